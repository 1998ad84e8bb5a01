// A selected block on the clipboard and back: which pictures float as a block, and the
// place only this editor's data carries.
#include <gtest/gtest.h>

#include <QMimeData>
#include <memory>

#include "exchange/clipboard_data.hpp"
#include "exchange/text_form.hpp"

namespace exchange {
namespace {

// The text has one line per row, with # for a lit LED. The origin may be negative, for a block
// that hangs over the left edge.
TEST(ClipboardBlock, ABlockGoesAsPixelsTextAndPlaceAndComesBackWhole) {
  model::LedBlock block{3, 2, {}};
  block.setLit(0, 0, true);
  block.setLit(2, 1, true);
  // The caller owns the returned data, so it is held in a unique_ptr.
  const std::unique_ptr<QMimeData> data(clipboardDataOf(block, {-1, 6}));
  EXPECT_EQ(data->text(), QStringLiteral("#..\n..#\n"));
  const QImage image = qvariant_cast<QImage>(data->imageData());
  ASSERT_EQ(image.size(), QSize(3, 2));
  EXPECT_EQ(blockOfSmallPicture(image), block);
  EXPECT_EQ(blockOriginOf(data.get()), (model::LedPosition{-1, 6}));

  // The same picture without the editor's own format still has pixels but no place.
  QMimeData foreign;
  foreign.setImageData(image);
  EXPECT_EQ(blockOriginOf(&foreign), std::nullopt);
  EXPECT_EQ(blockOriginOf(nullptr), std::nullopt);
  // Besides malformed text, a place is refused when no block could show there: column 44 lies just
  // past the last one, and row -8 is a full matrix height above the first.
  for (const char* bad : {"", "1", "a,2", "44,0", "0,-8", "1,2,3"}) {
    QMimeData odd;
    odd.setData(QStringLiteral("application/x-zedavozazu-block-origin"), bad);
    EXPECT_EQ(blockOriginOf(&odd), std::nullopt) << bad;
  }
}

// Neither side may exceed the matrix, and 44 x 8 itself doesn't float. 45 x 1 is refused for its
// width, however few pixels it has.
TEST(ClipboardBlock, OnlyPicturesSmallerThanTheMatrixFloat) {
  const struct {
    int width;
    int height;
    bool floats;
  } cases[] = {{1, 1, true},  {43, 8, true},  {44, 7, true},  {44, 8, false},
               {45, 1, false}, {1, 9, false}, {88, 16, false}};
  for (const auto& c : cases) {
    QImage image(c.width, c.height, QImage::Format_RGB32);
    image.fill(Qt::black);
    const std::optional<model::LedBlock> block = blockOfSmallPicture(image);
    EXPECT_EQ(block.has_value(), c.floats) << c.width << " x " << c.height;
    if (block) {
      EXPECT_EQ(block->width, c.width);
      EXPECT_TRUE(block->lit(c.width - 1, c.height - 1));
    }
  }
}

}  // namespace
}  // namespace exchange
