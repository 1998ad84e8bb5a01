#pragma once

#include <string>
#include <vector>

// The bitmap font files a system has installed, as its own font lists know them: through
// fontconfig on Linux (font_candidates_fontconfig.cpp), from Windows' font folders read
// with FreeType on Windows (font_candidates_windows.cpp). font_list.cpp names and ranks
// them the same on both.
namespace fonts {

struct FontCandidate {
  std::string file;  // the name as the system spells it (UTF-8 on Windows)
  int faceIndex = 0;
  std::string family;  // empty where the list does not know it: the font's own is taken
  std::string style;
  double pixelSize = 0;  // 0 where unknown: the font is opened to find out
  int characters = 0;    // how many characters the face has, where known
};

// Every face that is not scalable and may have a size at most kMaxBitmapHeight high;
// empty where the system's list cannot be read.
std::vector<FontCandidate> installedBitmapCandidates();

}  // namespace fonts
