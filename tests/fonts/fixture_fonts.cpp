#include "fixture_fonts.hpp"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <system_error>

namespace fonts::test {

testfonts::BdfFont smallFont() {
  testfonts::BdfFont font;
  font.glyphs = {
      {U'L', {"#..", "#..", "#..", "###", "..."}}, {U'I', {"#", "#", "#", "#", "."}},
      {U'-', {"...", "...", "##.", "...", "..."}}, {U'.', {"...", "...", "...", ".#.", "..."}, 3},
      {U'y', {"#.#", "#.#", ".##", "..#", "##."}}, {U' ', {"...", "...", "...", "...", "..."}, 3},
  };
  return font;
}

TempFolder::TempFolder() {
  static std::atomic<int> count{0};
  folder_ = std::filesystem::temp_directory_path() /
            ("zeda-fonts-" + std::to_string(getpid()) + "-" + std::to_string(count++));
  std::filesystem::create_directories(folder_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

bool haveBdfToPcf() { return std::string(ZEDA_BDFTOPCF).size() > 0; }

bool convertToPcf(const std::string& bdf, const std::string& pcf, bool gzip) {
  if (!haveBdfToPcf()) return false;
  std::string command = std::string("'") + ZEDA_BDFTOPCF + "' '" + bdf + "'";
  command += gzip ? " | gzip -c > '" + pcf + "'" : " > '" + pcf + "'";
  return std::system(command.c_str()) == 0;
}

std::vector<std::string> rowsOf(const model::LedGrid& grid, int columns) {
  std::vector<std::string> rows(model::kRows);
  for (int r = 0; r < model::kRows; ++r)
    for (int c = 0; c < columns; ++c) rows[r] += grid[model::ledNumber(c, r)] ? '#' : '.';
  return rows;
}

}  // namespace fonts::test
