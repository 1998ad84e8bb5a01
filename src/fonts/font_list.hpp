#pragma once

#include <string>
#include <vector>

#include "fonts/font.hpp"

// The fonts a user chooses from: the built-in ones first, then the bitmap fonts installed on
// the system that are at most 8 LEDs high. Looking them up reads fontconfig's caches (on
// Windows, the font folders) and opens each candidate: done when first asked for, never at
// start-up.
namespace fonts {

struct FontEntry {
  std::string name;  // shown: "Встроенный", or family and size ("Fixed 5x7", "Clean 6x8 Bold")
  int height = 0;    // the line's rows; 0 for a file whose font is not known yet
  std::string file;  // empty for a built-in font
  int faceIndex = 0;
  BuiltInFont builtIn = BuiltInFont::kStandard;  // the font, where `file` is empty

  bool isBuiltIn() const { return file.empty(); }
  friend bool operator==(const FontEntry&, const FontEntry&) = default;
};

std::vector<FontEntry> builtInFonts();

// Asks the system anew each time (installedBitmapCandidates(): on Linux fontconfig, through a
// configuration of its own that includes the system's font folders but none of its rules,
// since Debian's rules hide bitmap fonts; on Windows the system's and the user's font
// folders). Sorted by name; of the files that give one name, the one with the most
// characters. Empty where fontconfig cannot start.
std::vector<FontEntry> installedBitmapFonts();

// builtInFonts() then installedBitmapFonts(), looked up on the first call and kept.
const std::vector<FontEntry>& fontList();

// The entry's font, at the entry's height; one without a height (a file the user chose) at
// `scalableHeight` if it is scalable.
model::Result<Font, FontError> openFont(const FontEntry& entry,
                                        int scalableHeight = kDefaultScalableHeight);

}  // namespace fonts
