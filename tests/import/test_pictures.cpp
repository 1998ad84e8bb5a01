/*
 * Fills images with seeded runs of colour and copies an image's top left part into a Picture,
 * pixel by pixel, for comparison with a decoder's result.
 */
#include "test_pictures.hpp"

#include <random>

namespace bmptest {

Image randomImage(int width, int height, int colours, std::uint32_t seed) {
  static constexpr Rgb kColours[] = {kBlack, kWhite, kRed, kBlue};
  std::mt19937 random(seed);
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width;) {
      // colours must be 1 to 4: 0 would divide by zero, 5 could read past the table.
      const Rgb colour = kColours[random() % colours];
      for (int run = 1 + random() % 6; run > 0 && x < width; --run) image.at(x++, y) = colour;
    }
  }
  return image;
}

bmp::Picture expectedPicture(const Image& image) {
  bmp::Picture picture;
  picture.width = image.width;
  picture.height = image.height;
  for (int y = 0; y < bmp::kAreaHeight && y < image.height; ++y) {
    for (int x = 0; x < bmp::kAreaWidth && x < image.width; ++x) {
      picture.area[y * bmp::kAreaWidth + x] = image.at(x, y);
      picture.present[y * bmp::kAreaWidth + x] = true;
    }
  }
  return picture;
}

}  // namespace bmptest
