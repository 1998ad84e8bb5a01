#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "import/bitmap.hpp"

// Run-length coded pixels (4 and 8 bits), decoded byte by byte as they stream in, into
// the rows asked for only: memory grows with those rows, never with the picture's size.
namespace bmp {

inline constexpr int kAreaPixels = kAreaWidth * kAreaHeight;

// Palette indices of the kept rows, kAreaWidth wide, row-major from the first kept row's
// left end, like Picture::area.
struct IndexArea {
  std::vector<std::uint8_t> index;
  // False where the data never set the pixel: skipped by a delta or an end of line, or
  // left when the data ended. Such pixels have no colour.
  std::vector<bool> present;
};

class RleDecoder {
 public:
  // `nibbles`: RLE4 (two pixels a byte, high nibble first); otherwise RLE8. Keeps the
  // left kAreaWidth columns of `rows` rows from `top` (0 is the top row), as far as the
  // picture reaches; by default the import area. Rows run bottom-up, so the kept rows come
  // late in the data, the top one last.
  RleDecoder(bool nibbles, std::uint32_t width, std::uint32_t height, std::uint32_t top = 0,
             std::uint32_t rows = kAreaHeight);

  // Takes the next bytes of the data and returns how many it used: all of them, unless
  // decoding finished on the way.
  std::size_t feed(std::span<const std::uint8_t> bytes);

  // End of bitmap, or the cursor left the kept rows at the top, or it has passed their
  // last pixel so that nothing further can land in them (at once when none are kept).
  bool finished() const { return state_ == State::kFinished; }

  const IndexArea& area() const { return area_; }

 private:
  enum class State : std::uint8_t {
    kCount,           // a run's length, or 0 for an escape
    kRunValue,        // the index (RLE8) or index pair (RLE4) the run repeats
    kEscape,          // 0 end of line, 1 end of bitmap, 2 delta, 3.. a literal's length
    kLiteral,         // the literal's bytes
    kLiteralPadding,  // literals are padded to an even number of bytes
    kDeltaX,
    kDeltaY,
    kFinished,
  };

  // Writes `count` pixels from the cursor, alternating the high and low nibble of
  // `value` for RLE4, clipped to the row and kept only inside the kept rows.
  void put(std::uint32_t count, std::uint8_t value, bool alternate);
  // Back to kCount, or kFinished when nothing more can reach the kept rows.
  void endOperation();

  const bool nibbles_;
  const std::uint32_t width_;
  const std::uint32_t areaWidth_;  // min(width, kAreaWidth)
  // The kept rows are the stored rows from firstAreaRow_ up to lastAreaRow_, the top one
  // last; none when the rows asked lie below the picture. Both are at most height < 2^31,
  // so adding 256 cannot overflow.
  const std::uint32_t lastAreaRow_;
  const std::uint32_t firstAreaRow_;

  State state_ = State::kCount;
  std::uint32_t x_ = 0;  // never beyond width_: pixels past the row's end are dropped
  // Stored row, 0 at the bottom. Decoding ends once it passes lastAreaRow_, which one
  // operation does by at most 255: it stays below height + 256.
  std::uint32_t row_ = 0;
  std::uint8_t count_ = 0;
  std::uint32_t literalBytes_ = 0;   // still to come in the current literal
  std::uint32_t literalPixels_ = 0;  // pixels those bytes hold (RLE4: maybe one short)
  bool literalPadding_ = false;
  std::uint8_t deltaX_ = 0;
  IndexArea area_;
};

}  // namespace bmp
