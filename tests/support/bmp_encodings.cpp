/*
 * Lists the BMP variants a reader is tested with, each a name and the format settings for the
 * writer. The plain formats are written once and doubled into both row orders, giving twelve
 * entries; six special ones follow, for eighteen in all.
 */
#include "support/bmp_encodings.hpp"

namespace bmptest {

// GoogleTest finds this through the argument's namespace, so it must stay beside Encoding.
void PrintTo(const Encoding& encoding, std::ostream* out) { *out << encoding.name; }

std::vector<Encoding> bmpEncodings(const Palettes& palettes) {
  using C = Compression;
  const std::vector<Encoding> bothOrders = {
      {"Palette1", {.bitsPerPixel = 1, .palette = palettes.two}},
      {"Palette4", {.bitsPerPixel = 4, .palette = palettes.many}},
      {"Palette8", {.bitsPerPixel = 8, .palette = palettes.many}},
      {"Rgb555", {.bitsPerPixel = 16}},
      {"Rgb24", {.bitsPerPixel = 24}},
      {"Rgb32", {.bitsPerPixel = 32}},
  };
  std::vector<Encoding> all;
  // The loop takes a copy, so the bottom-up entry is stored before the same copy is renamed and
  // flipped.
  for (Encoding e : bothOrders) {
    all.push_back(e);
    e.name += "TopDown";
    e.format.topDown = true;
    all.push_back(e);
  }
  // These appear in one row order each; run-length data has no top-down form.
  const std::vector<Encoding> others = {
      {"Rle4", {.bitsPerPixel = 4, .compression = C::kRle4, .palette = palettes.many}},
      {"Rle8", {.bitsPerPixel = 8, .compression = C::kRle8, .palette = palettes.many}},
      {"Rgb16Masks565",
       {.bitsPerPixel = 16, .compression = C::kBitfields, .masks = {0xF800, 0x07E0, 0x001F}}},
      {"Rgb32MasksTopDownV5",
       {.infoSize = 124,
        .bitsPerPixel = 32,
        .compression = C::kBitfields,
        .topDown = true,
        .masks = {0xFF0000, 0xFF00, 0xFF}}},
      {"Palette8TopDownV4",
       {.infoSize = 108, .bitsPerPixel = 8, .topDown = true, .palette = palettes.many}},
      {"Os2CoreHeader", {.infoSize = 12, .bitsPerPixel = 8, .palette = palettes.many}},
  };
  all.insert(all.end(), others.begin(), others.end());
  return all;
}

}  // namespace bmptest
