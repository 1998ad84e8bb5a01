/*
 * Decodes run-length coded rows through a state machine that takes one byte at a time, so a run,
 * literal or delta may be split between two calls of feed. State, counters and cursor persist
 * between the calls; put writes indices and moves the cursor, and endOperation decides after each
 * run, literal, delta or end of line whether to go on. The cursor never returns to an earlier row,
 * which lets decoding stop before the data ends.
 */
#include "import/rle.hpp"

#include <algorithm>

namespace bmp {

// Stored rows count from the bottom: height 100, top 0 and rows 8 keep rows 92 to 99, while height
// 5 keeps rows 0 to 4. firstAreaRow_ is computed from lastAreaRow_, which must stay declared
// before it.
RleDecoder::RleDecoder(bool nibbles, std::uint32_t width, std::uint32_t height, std::uint32_t top,
                       std::uint32_t rows)
    : nibbles_(nibbles),
      width_(width),
      areaWidth_(std::min<std::uint32_t>(width, kAreaWidth)),
      lastAreaRow_(top < height ? height - 1 - top : 0),
      // With no row kept, one above lastAreaRow_: nothing lies between them.
      firstAreaRow_(lastAreaRow_ + 1 - (top < height ? std::min(rows, height - top) : 0)) {
  const std::size_t pixels = std::size_t{lastAreaRow_ + 1 - firstAreaRow_} * kAreaWidth;
  area_.index.resize(pixels);
  area_.present.resize(pixels);
  if (pixels == 0) state_ = State::kFinished;
}

void RleDecoder::put(std::uint32_t count, std::uint8_t value, bool alternate) {
  if (row_ >= firstAreaRow_ && row_ <= lastAreaRow_) {
    const std::size_t y = lastAreaRow_ - row_;  // counted from the top kept row
    const std::uint32_t end = std::min<std::uint64_t>(std::uint64_t{x_} + count, areaWidth_);
    for (std::uint32_t x = x_, i = 0; x < end; ++x, ++i) {
      std::uint8_t index = value;
      // An RLE4 run of 5 with value 0x1F gives 1, 15, 1, 15, 1.
      if (alternate) index = i % 2 == 0 ? value >> 4 : value & 0x0F;
      area_.index[y * kAreaWidth + x] = index;
      area_.present[y * kAreaWidth + x] = true;
    }
  }
  // The cursor advances even where nothing is kept, since later pixels and deltas count from it.
  x_ = static_cast<std::uint32_t>(std::min<std::uint64_t>(std::uint64_t{x_} + count, width_));
}

void RleDecoder::endOperation() {
  const bool passedRows = row_ > lastAreaRow_;
  // Later operations could only move right or up from here.
  const bool passedArea = row_ == lastAreaRow_ && x_ >= areaWidth_;
  state_ = passedRows || passedArea ? State::kFinished : State::kCount;
}

std::size_t RleDecoder::feed(std::span<const std::uint8_t> bytes) {
  std::size_t used = 0;
  while (used < bytes.size() && state_ != State::kFinished) {
    const std::uint8_t byte = bytes[used++];
    switch (state_) {
      case State::kCount:
        if (byte == 0) {
          state_ = State::kEscape;
        } else {
          count_ = byte;
          state_ = State::kRunValue;
        }
        break;
      case State::kRunValue:
        put(count_, byte, nibbles_);
        endOperation();
        break;
      case State::kEscape:
        if (byte == 0) {  // end of line
          x_ = 0;
          ++row_;
          endOperation();
        } else if (byte == 1) {  // end of bitmap
          state_ = State::kFinished;
        } else if (byte == 2) {
          state_ = State::kDeltaX;
        } else {
          literalPixels_ = byte;
          // RLE4 rounds up: 5 pixels take 3 bytes, the last giving only its high nibble, and one
          // padding byte follows.
          literalBytes_ = nibbles_ ? (byte + 1u) / 2 : byte;
          literalPadding_ = literalBytes_ % 2 != 0;
          state_ = State::kLiteral;
        }
        break;
      case State::kLiteral: {
        const std::uint32_t pixels = nibbles_ ? std::min<std::uint32_t>(literalPixels_, 2) : 1;
        put(pixels, byte, nibbles_);
        literalPixels_ -= pixels;
        if (--literalBytes_ == 0) {
          if (literalPadding_) {
            state_ = State::kLiteralPadding;
          } else {
            endOperation();
          }
        }
        break;
      }
      case State::kLiteralPadding:
        endOperation();
        break;
      case State::kDeltaX:
        deltaX_ = byte;
        state_ = State::kDeltaY;
        break;
      case State::kDeltaY:
        x_ = std::min(x_ + deltaX_, width_);  // x_ <= width_ < 2^31: no overflow
        row_ += byte;
        endOperation();
        break;
      case State::kFinished:
        break;
    }
  }
  return used;
}

}  // namespace bmp
