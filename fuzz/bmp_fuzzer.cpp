// libFuzzer target for the bitmap decoder. Built without libFuzzer, the same entry point
// runs under replay_main.cpp over stored inputs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "import/bitmap.hpp"
#include "import/import_bitmap.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const bmp::LoadResult result = bmp::decodeBitmap(data, size);
  // Bytes in memory can be truncated or invalid, never unopenable.
  if (!result.ok() && result.error().kind == bmp::LoadErrorKind::kCannotOpen) std::abort();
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
  return 0;
}
