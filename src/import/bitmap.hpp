#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fileio/regular_file.hpp"
#include "import/errors.hpp"
#include "model/result.hpp"

// Reading a Windows bitmap (BMP) file, but only the part the import uses: the
// top-left 44 x 8 pixels, or for a sheet of pictures, bands of 44 x 8 further down.
// Plain C++; errors are kinds (errors.hpp), which the front ends put into words.
namespace bmp {

inline constexpr int kAreaWidth = 44;
inline constexpr int kAreaHeight = 8;

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A decoded picture: its size and the colours of its import area, in display order
// (y = 0 is the top row whatever the file's row order). For a band, the area holds the
// band's rows instead, y = 0 being its top row.
struct Picture {
  std::int32_t width = 0;
  std::int32_t height = 0;
  // Row-major, index y * kAreaWidth + x.
  std::array<Rgb, kAreaWidth * kAreaHeight> area{};
  // False where the position lies outside the picture or the file ended before it.
  std::array<bool, kAreaWidth * kAreaHeight> present{};

  bool has(int x, int y) const { return present[y * kAreaWidth + x]; }
  Rgb at(int x, int y) const { return area[y * kAreaWidth + x]; }
};

using LoadResult = model::Result<Picture, LoadError>;

// The file is opened read-only (a regular file only) and closed on every path.
LoadResult loadBitmapFile(const std::string& path);
// The same over a file the caller has opened.
LoadResult decodeBitmapFile(fileio::RegularFile& file);
// The same decoder over bytes in memory (fuzzing, tests).
LoadResult decodeBitmap(const std::uint8_t* data, std::size_t size);

using BandsResult = model::Result<std::vector<Picture>, LoadError>;

// `count` bands of 44 x 8, one under the other from row `top` (0 is the top row): band i
// is what the import area would be if the picture began at row top + 8 i, with the same
// colours, the same checks and the same errors as loadBitmapFile. Rows below the picture
// are not present. The file is read once, the memory taken grows with `count` only.
BandsResult loadBitmapBands(const std::string& path, std::uint32_t top, std::size_t count);
// The same over a file the caller has opened.
BandsResult decodeBitmapBands(fileio::RegularFile& file, std::uint32_t top, std::size_t count);

}  // namespace bmp
