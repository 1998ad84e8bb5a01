// pct set-slot: one picture into one slot, the rest of the file kept.
#include <QImage>

#include "pct_fixture.hpp"

namespace clitest {
namespace {

constexpr bmp::Rgb kRed{255, 0, 0};

class SetSlot : public PctTest {
 protected:
  // The set with `slot` replaced by what the editor's import makes of the picture.
  static model::ImageSet withPicture(model::ImageSet set, model::SlotIndex slot,
                                     const bmptest::Image& picture) {
    putSlot(set, slot, bmptest::expectedLeds(picture));
    return set;
  }
};

// By number or by caption (three spaces in "0 бит   -"), only that slot's 352 bytes
// change, and both options stay.
TEST_F(SetSlot, ReplacesExactlyTheNamedSlot) {
  const model::ImageSet set = randomSet(7, 1, 1);
  write("set.pct", fileBytes(set));
  const bmptest::Image picture = randomImage(44, 8, {bmptest::kBlack, bmptest::kWhite, kRed}, 3);
  write("picture.bmp", bmptest::writeBmp(picture, {}));

  struct Case {
    QString slot;
    model::SlotIndex index;
  };
  for (const Case& c : {Case{"0", 0}, Case{"65", 65}, Case{"0 бит   - 44.1 кГц", 16},
                        Case{"DoP64 в сетке 48.0 кГц", 57}}) {
    SCOPED_TRACE(c.slot.toStdString());
    succeed({"set-slot", path("set.pct"), c.slot, path("picture.bmp"), "-o", path("out.pct")});
    EXPECT_EQ(read("out.pct"), fileBytes(withPicture(set, c.index, picture)));
  }
  EXPECT_EQ(read("set.pct"), fileBytes(set));
}

TEST_F(SetSlot, WithoutOutputReplacesTheFileItself) {
  const model::ImageSet set = randomSet(8);
  write("set.pct", fileBytes(set));
  const bmptest::Image picture = randomImage(44, 8, {bmptest::kBlack, bmptest::kWhite}, 4);
  write("picture.bmp", bmptest::writeBmp(picture, {}));
  succeed({"set-slot", path("set.pct"), "12", path("picture.bmp")});
  EXPECT_EQ(read("set.pct"), fileBytes(withPicture(set, 12, picture)));
  EXPECT_EQ(files(), QStringList({"picture.bmp", "set.pct"}));
}

// As in the editor: only the top-left 44 x 8 counts, and what lies outside a smaller
// picture stays dark. PNG pictures are cut by pct itself, so both sizes matter there.
TEST_F(SetSlot, PngUsesTheTopLeft44By8) {
  const model::ImageSet set = randomSet(9);
  write("set.pct", fileBytes(set));
  for (const QSize size : {QSize(20, 5), QSize(100, 30)}) {
    SCOPED_TRACE(size.width());
    bmptest::Image picture =
        randomImage(size.width(), size.height(), {bmptest::kBlack, bmptest::kWhite}, 6);
    QImage png(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
      for (int x = 0; x < size.width(); ++x) {
        const bmp::Rgb c = picture.at(x, y);
        png.setPixel(x, y, qRgb(c.r, c.g, c.b));
      }
    }
    ASSERT_TRUE(png.save(path("picture.png")));
    succeed({"set-slot", path("set.pct"), "30", path("picture.png"), "-o", path("out.pct")});
    EXPECT_EQ(read("out.pct"), fileBytes(withPicture(set, 30, picture)));
  }
}

}  // namespace
}  // namespace clitest
