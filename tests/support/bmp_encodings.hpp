#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "support/bmp_writer.hpp"

// The BMP encodings other programs write, for tests that must read every one of them.
namespace bmptest {

struct Encoding {
  std::string name;  // for test names and failure messages
  Format format;
};

// Test names and failure messages show the encoding's name, not its bytes.
void PrintTo(const Encoding& encoding, std::ostream* out);

// The palettes an indexed encoding is given: the test's own colours, so that it decides
// where black lies among them.
struct Palettes {
  std::vector<Rgb> many;  // 4 and 8 bits: at most 16 colours
  std::vector<Rgb> two;   // 1 bit
};

// Each bit depth in both row orders (run-length data bottom-up only), bit masks, and the
// core, V4 and V5 headers; the formats without a palette ignore `palettes`.
std::vector<Encoding> bmpEncodings(const Palettes& palettes);

}  // namespace bmptest
