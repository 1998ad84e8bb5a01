#include "fonts/font_list.hpp"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <tuple>

#include "model/pixel_font.hpp"

namespace fonts {
namespace {

struct ConfigDeleter {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct ObjectSetDeleter {
  void operator()(FcObjectSet* set) const { FcObjectSetDestroy(set); }
};
struct FontSetDeleter {
  void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
struct StrListDeleter {
  void operator()(FcStrList* list) const { FcStrListDone(list); }
};
using Config = std::unique_ptr<FcConfig, ConfigDeleter>;

// A style worth naming: not the family's plain face.
bool plainStyle(const std::string& style) {
  return style.empty() || style == "Regular" || style == "Medium" || style == "Normal" ||
         style == "Book";
}

std::string xmlEscaped(const FcChar8* text) {
  std::string escaped;
  for (const char* c = reinterpret_cast<const char*>(text); *c != '\0'; ++c) {
    switch (*c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += *c;
    }
  }
  return escaped;
}

void appendElements(std::string& xml, FcStrList* list, const char* element) {
  std::unique_ptr<FcStrList, StrListDeleter> owned(list);
  if (!owned) return;
  while (FcChar8* path = FcStrListNext(owned.get()))
    xml += std::string("<") + element + ">" + xmlEscaped(path) + "</" + element + ">";
}

// The system's font folders and cache folders, without its rules: the system's own
// configuration is loaded but not built, so no font is read for it.
Config bitmapFriendlyConfig() {
  const Config system(FcInitLoadConfig());
  if (!system) return nullptr;
  std::string xml = "<?xml version=\"1.0\"?><fontconfig>";
  appendElements(xml, FcConfigGetFontDirs(system.get()), "dir");
  appendElements(xml, FcConfigGetCacheDirs(system.get()), "cachedir");
  xml += "</fontconfig>";
  Config own(FcConfigCreate());
  if (!own ||
      !FcConfigParseAndLoadFromMemory(own.get(), reinterpret_cast<const FcChar8*>(xml.c_str()),
                                      FcFalse) ||
      !FcConfigBuildFonts(own.get()))
    return nullptr;
  return own;
}

struct Candidate {
  std::string file;
  int faceIndex = 0;
  std::string family;
  std::string style;
  double pixelSize = 0;
  int characters = 0;
};

std::string text(FcPattern* pattern, const char* object) {
  FcChar8* value = nullptr;
  return FcPatternGetString(pattern, object, 0, &value) == FcResultMatch
             ? reinterpret_cast<const char*>(value)
             : std::string();
}

// "micro" for ".../micro.pcf.gz": the name of a file without its extensions.
std::string fileStem(const std::string& path) {
  std::string name = path.substr(path.find_last_of('/') + 1);
  name = name.substr(0, name.find('.', 1));
  return name;
}

std::vector<Candidate> bitmapCandidates(FcConfig* config) {
  std::unique_ptr<FcPattern, PatternDeleter> all(
      FcPatternBuild(nullptr, FC_SCALABLE, FcTypeBool, FcFalse, static_cast<char*>(nullptr)));
  std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(
      FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, FC_STYLE, FC_PIXEL_SIZE, FC_CHARSET,
                       static_cast<char*>(nullptr)));
  std::vector<Candidate> candidates;
  if (!all || !objects) return candidates;
  std::unique_ptr<FcFontSet, FontSetDeleter> found(FcFontList(config, all.get(), objects.get()));
  if (!found) return candidates;
  for (int i = 0; i < found->nfont; ++i) {
    FcPattern* pattern = found->fonts[i];
    Candidate candidate;
    candidate.file = text(pattern, FC_FILE);
    candidate.family = text(pattern, FC_FAMILY);
    candidate.style = text(pattern, FC_STYLE);
    FcPatternGetInteger(pattern, FC_INDEX, 0, &candidate.faceIndex);
    // Without a pixel size the font is opened to find out.
    if (FcPatternGetDouble(pattern, FC_PIXEL_SIZE, 0, &candidate.pixelSize) == FcResultMatch &&
        std::lround(candidate.pixelSize) > kMaxBitmapHeight)
      continue;
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(pattern, FC_CHARSET, 0, &charset) == FcResultMatch)
      candidate.characters = static_cast<int>(FcCharSetCount(charset));
    if (!candidate.file.empty()) candidates.push_back(std::move(candidate));
  }
  return candidates;
}

}  // namespace

std::vector<FontEntry> builtInFonts() {
  return {{"Встроенный", model::kGlyphHeight, {}, 0, BuiltInFont::kStandard},
          {"Встроенный узкий", model::kGlyphHeight, {}, 0, BuiltInFont::kNarrow}};
}

std::vector<FontEntry> installedBitmapFonts() {
  std::vector<FontEntry> entries;
  const Config config = bitmapFriendlyConfig();
  if (!config) return entries;
  std::vector<Candidate> candidates = bitmapCandidates(config.get());
  // The one with the most characters first, so that it gives the name (the Unicode
  // misc-fixed file before the same face in one 8-bit encoding); then by file, so the choice
  // does not depend on fontconfig's order.
  std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    return std::tie(b.characters, a.file, a.faceIndex) <
           std::tie(a.characters, b.file, b.faceIndex);
  });
  std::set<std::string> names;
  for (const Candidate& candidate : candidates) {
    const model::Result<Font, FontError> font =
        Font::open(candidate.file, kMaxBitmapHeight, candidate.faceIndex);
    if (!font || font->scalable()) continue;
    // fontconfig names a font without a family after its file ("micro.pcf" for
    // micro.pcf.gz): the font's own name comes first, then the file's without extensions.
    std::string name = font->familyName();
    if (name.empty())
      name = fileStem(candidate.file);
    else if (!candidate.family.empty())
      name = candidate.family;
    name += ' ';
    if (font->nominalWidth() > 0) name += std::to_string(font->nominalWidth()) + 'x';
    name += std::to_string(font->lineHeight());
    if (!plainStyle(candidate.style)) name += ' ' + candidate.style;
    if (!names.insert(name).second) continue;
    entries.push_back(
        {name, font->lineHeight(), candidate.file, candidate.faceIndex, BuiltInFont::kStandard});
  }
  std::sort(entries.begin(), entries.end(),
            [](const FontEntry& a, const FontEntry& b) { return a.name < b.name; });
  return entries;
}

const std::vector<FontEntry>& fontList() {
  static const std::vector<FontEntry> list = [] {
    std::vector<FontEntry> all = builtInFonts();
    std::vector<FontEntry> installed = installedBitmapFonts();
    all.insert(all.end(), installed.begin(), installed.end());
    return all;
  }();
  return list;
}

model::Result<Font, FontError> openFont(const FontEntry& entry, int scalableHeight) {
  if (entry.isBuiltIn()) return Font::builtIn(entry.builtIn);
  return Font::open(entry.file, entry.height > 0 ? entry.height : scalableHeight, entry.faceIndex);
}

}  // namespace fonts
