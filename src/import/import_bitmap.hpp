#pragma once

#include <string>

#include "import/bitmap.hpp"
#include "model/image_store.hpp"

namespace bmp {

// LED n takes the pixel at x = n div 8, y = 7 - (n mod 8); it is lit exactly when
// that pixel exists and is pure black (alpha and palette index play no part).
model::LedGrid ledStates(const Picture& picture);

// The process-wide holder of the last successfully loaded picture. A failed load
// leaves the picture it held.
class ImportBitmapHolder {
 public:
  // Empty on success, the error text otherwise.
  std::string load(const std::string& path);
  const Picture& picture() const { return picture_; }

 private:
  Picture picture_;
};

ImportBitmapHolder& ImportBitmap();

}  // namespace bmp
