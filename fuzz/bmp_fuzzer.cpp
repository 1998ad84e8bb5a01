// libFuzzer target for the bitmap decoder. Built without libFuzzer, the same entry point
// runs under replay_main.cpp over stored inputs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "import/bitmap.hpp"
#include "import/byte_source.hpp"
#include "import/decode.hpp"
#include "import/import_bitmap.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const bmp::LoadResult result = bmp::decodeBitmap(data, size);
  // Bytes in memory can be truncated or invalid, never unopenable.
  if (!result.ok() && result.error().kind != bmp::LoadErrorKind::kTruncated &&
      result.error().kind != bmp::LoadErrorKind::kInvalid) {
    std::abort();
  }
  if (result.ok()) {
    const bmp::Picture& picture = *result;
    if (picture.width < 0 || picture.height < 0) std::abort();
    for (int y = 0; y < bmp::kAreaHeight; ++y) {
      for (int x = 0; x < bmp::kAreaWidth; ++x) {
        if (picture.has(x, y) && (x >= picture.width || y >= picture.height)) std::abort();
      }
    }
    (void)bmp::ledStates(picture);
  }
  // The band reader takes the same header checks, and more rows of the same data.
  bmp::MemorySource source(data, size);
  const bmp::BandsResult bands = bmp::decodeBitmapBands(source, size % 64, 3);
  if (bands.ok() != result.ok()) std::abort();
  if (bands.ok() && bands->size() != 3) std::abort();
  return 0;
}
