// The installed bitmap fonts as fontconfig lists them: the Linux form of
// installedBitmapCandidates() (font_candidates.hpp).
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <memory>
#include <string>

#include "fonts/font.hpp"
#include "fonts/font_candidates.hpp"

namespace fonts {
namespace {

// Each fontconfig object has its own release function, so each gets its own deleter; unique_ptr
// then releases it on every early return and skips the call for null.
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
// FcStrListDone ends the iteration and frees the list; the strings FcStrListNext hands out are not
// freed one by one.
struct StrListDeleter {
  void operator()(FcStrList* list) const { FcStrListDone(list); }
};
using Config = std::unique_ptr<FcConfig, ConfigDeleter>;

// Makes a folder path fit to stand as XML text: "/a&b" becomes "/a&amp;b". Other bytes are copied
// as they are, so UTF-8 passes through unchanged. `text` must not be null.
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

// Takes ownership of `list` and uses it up; a null list adds nothing to `xml`.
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
  // A fresh configuration holds only the folders written above, so a system rule that rejects
  // bitmap fonts has no effect here. The folders must be parsed in before FcConfigBuildFonts,
  // which scans them.
  Config own(FcConfigCreate());
  if (!own ||
      !FcConfigParseAndLoadFromMemory(own.get(), reinterpret_cast<const FcChar8*>(xml.c_str()),
                                      FcFalse) ||
      !FcConfigBuildFonts(own.get()))
    return nullptr;
  return own;
}


// The property's first value, copied because the string belongs to the pattern; empty where the
// pattern has none.
std::string text(FcPattern* pattern, const char* object) {
  FcChar8* value = nullptr;
  return FcPatternGetString(pattern, object, 0, &value) == FcResultMatch
             ? reinterpret_cast<const char*>(value)
             : std::string();
}

std::vector<FontCandidate> bitmapCandidates(FcConfig* config) {
  std::unique_ptr<FcPattern, PatternDeleter> all(
      FcPatternBuild(nullptr, FC_SCALABLE, FcTypeBool, FcFalse, static_cast<char*>(nullptr)));
  // FcFontList returns only the properties named here, so one read in the loop below must be in
  // this set.
  std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(
      FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, FC_STYLE, FC_PIXEL_SIZE, FC_CHARSET,
                       static_cast<char*>(nullptr)));
  std::vector<FontCandidate> candidates;
  if (!all || !objects) return candidates;
  std::unique_ptr<FcFontSet, FontSetDeleter> found(FcFontList(config, all.get(), objects.get()));
  if (!found) return candidates;
  for (int i = 0; i < found->nfont; ++i) {
    FcPattern* pattern = found->fonts[i];
    FontCandidate candidate;
    candidate.file = text(pattern, FC_FILE);
    candidate.family = text(pattern, FC_FAMILY);
    candidate.style = text(pattern, FC_STYLE);
    // A missing index leaves faceIndex at 0. The size check after it rounds first: 8.4 counts as 8
    // and stays, 8.5 counts as 9 and is skipped.
    FcPatternGetInteger(pattern, FC_INDEX, 0, &candidate.faceIndex);
    // Without a pixel size the font is opened to find out.
    if (FcPatternGetDouble(pattern, FC_PIXEL_SIZE, 0, &candidate.pixelSize) == FcResultMatch &&
        std::lround(candidate.pixelSize) > kMaxBitmapHeight)
      continue;
    // The set still belongs to the pattern and must not be destroyed here. Without one,
    // `characters` stays 0 and the face sorts after those with a known count.
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(pattern, FC_CHARSET, 0, &charset) == FcResultMatch)
      candidate.characters = static_cast<int>(FcCharSetCount(charset));
    if (!candidate.file.empty()) candidates.push_back(std::move(candidate));
  }
  return candidates;
}

}  // namespace

// The candidates hold copies of their strings, so they outlive the configuration released on
// return.
std::vector<FontCandidate> installedBitmapCandidates() {
  const Config config = bitmapFriendlyConfig();
  if (!config) return {};
  return bitmapCandidates(config.get());
}

}  // namespace fonts
