#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/image_set.hpp"
#include "support/bdf_writer.hpp"

// The test fonts of our own drawing, written to a folder of the test's own.
namespace fonts::test {

// A 5-row font (ascent 4, descent 1): L, I, '-', '.', 'y' (with a descender) and a
// 3-column space. '.' and '-' have dark columns beside their ink.
testfonts::BdfFont smallFont();

// A folder made for one test and removed with it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::string path(const std::string& name) const { return (folder_ / name).string(); }

 private:
  std::filesystem::path folder_;
};

// bdftopcf's output for a BDF file, gzip-compressed when `gzip`; false where bdftopcf is
// missing or fails.
bool convertToPcf(const std::string& bdf, const std::string& pcf, bool gzip);
bool haveBdfToPcf();

// The bytes as one gzip stream, as gzip writes them.
std::vector<std::uint8_t> gzipped(const std::vector<std::uint8_t>& bytes);

// The grid as 8 strings of '#' and '.', columns [0, columns).
std::vector<std::string> rowsOf(const model::LedGrid& grid, int columns = model::kColumns);

}  // namespace fonts::test
