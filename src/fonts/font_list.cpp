#include "fonts/font_list.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <tuple>

#include "fonts/font_candidates.hpp"
#include "model/pixel_font.hpp"

namespace fonts {
namespace {

// A style worth naming: not the family's plain face.
bool plainStyle(const std::string& style) {
  return style.empty() || style == "Regular" || style == "Medium" || style == "Normal" ||
         style == "Book";
}

using Candidate = FontCandidate;

// "micro" for ".../micro.pcf.gz": the name of a file without its extensions.
std::string fileStem(const std::string& path) {
  std::string name = path.substr(path.find_last_of("/\\") + 1);
  name = name.substr(0, name.find('.', 1));
  return name;
}

}  // namespace

std::vector<FontEntry> builtInFonts() {
  return {{"Встроенный", model::kGlyphHeight, {}, 0, BuiltInFont::kStandard},
          {"Встроенный узкий", model::kGlyphHeight, {}, 0, BuiltInFont::kNarrow}};
}

std::vector<FontEntry> installedBitmapFonts() {
  std::vector<FontEntry> entries;
  std::vector<Candidate> candidates = installedBitmapCandidates();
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
