// pct set-slot: one picture into one slot, the rest of the file kept.
#include <QImage>
#include <QPainter>

#include "exchange/image_files.hpp"
#include "exchange/picture_conversion.hpp"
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

// Any picture Qt reads, placed and lit as the window's picture dialog does for the same
// choices: the test works out the LEDs with the library both share.
TEST_F(SetSlot, PlacesAnyPictureAsThePictureDialogDoes) {
  const model::ImageSet set = randomSet(10);
  write("set.pct", fileBytes(set));
  QImage photo(300, 100, QImage::Format_RGB32);
  for (int y = 0; y < photo.height(); ++y) {
    for (int x = 0; x < photo.width(); ++x) {
      const int v = (x * 255 / 299 + y) % 256;
      photo.setPixel(x, y, qRgb(v, v / 2, 255 - v));
    }
  }
  QPainter(&photo).fillRect(20, 10, 60, 50, Qt::black);
  ASSERT_TRUE(photo.save(path("photo.jpg"), "JPEG", 90));
  ASSERT_TRUE(photo.save(path("photo.gif")) || photo.save(path("photo.png")));
  const QString second = QFile::exists(path("photo.gif")) ? "photo.gif" : "photo.png";

  using exchange::Dither;
  using exchange::Placement;
  struct Case {
    QStringList options;
    exchange::ConversionOptions expected;
  };
  const Case cases[] = {
      {{"--fit", "contain"}, {.placement = Placement::kContain, .threshold = std::nullopt}},
      {{"--fit", "cover", "--threshold", "128"}, {.placement = Placement::kCover}},
      {{"--fit", "stretch", "--threshold", "90", "--dither", "floyd-steinberg"},
       {.placement = Placement::kStretch, .threshold = 90, .dither = Dither::kFloydSteinberg}},
      {{"--fit", "contain", "--dither", "ordered", "--invert"},
       {.placement = Placement::kContain,
        .threshold = std::nullopt,
        .dither = Dither::kOrdered,
        .invert = true}},
      {{"--threshold", "200"}, {.placement = Placement::kNone, .threshold = 200}},
  };
  for (const QString& name : {QString("photo.jpg"), second}) {
    const exchange::Result<QImage> picture = exchange::readPicture(QFile::encodeName(path(name)));
    ASSERT_TRUE(picture.ok());
    for (const Case& c : cases) {
      SCOPED_TRACE((name + ' ' + c.options.join(' ')).toStdString());
      succeed(QStringList{"set-slot", path("set.pct"), "40", path(name), "-o", path("out.pct")} +
              c.options);
      exchange::PixelTally tally;
      model::ImageSet expected = set;
      putSlot(expected, 40,
              exchange::convert(exchange::PictureSource(*picture), c.expected, tally));
      EXPECT_EQ(read("out.pct"), fileBytes(expected));
    }
  }
}

// A BMP at 1:1 still goes through the editor's decoder; --invert swaps its LEDs last.
TEST_F(SetSlot, InvertSwapsTheDecodersLeds) {
  const model::ImageSet set = randomSet(11);
  write("set.pct", fileBytes(set));
  const bmptest::Image picture = randomImage(30, 6, {bmptest::kBlack, bmptest::kWhite}, 9);
  write("picture.bmp", bmptest::writeBmp(picture, {}));
  succeed(
      {"set-slot", path("set.pct"), "2", path("picture.bmp"), "--invert", "-o", path("out.pct")});
  model::LedGrid inverted = bmptest::expectedLeds(picture);
  for (bool& led : inverted) led = !led;
  model::ImageSet expected = set;
  putSlot(expected, 2, inverted);
  EXPECT_EQ(read("out.pct"), fileBytes(expected));
}

// A picture too large to read is refused with advice for the way it would be placed:
// cropping helps only where just the top-left corner is used.
TEST_F(SetSlot, TooLargePictureGetsAdviceForItsFit) {
  write("set.pct", fileBytes(randomSet(12)));
  QImage huge(6000, 6000, QImage::Format_Mono);
  huge.fill(1);
  ASSERT_TRUE(huge.save(path("huge.png")));
  const QString tooLarge = "huge.png: 6000 x 6000 pixels is larger than the ";
  const struct {
    QStringList options;
    QString advice;
  } cases[] = {
      {{}, "; only the top-left 44 x 8 is used, so crop it\n"},
      {{"--fit", "none"}, "; only the top-left 44 x 8 is used, so crop it\n"},
      {{"--fit", "contain"},
       "; --fit contain scales it to 44 x 8 anyway, so scale it down first\n"},
      {{"--fit", "cover"}, "; --fit cover scales it to 44 x 8 anyway, so scale it down first\n"},
      {{"--fit", "stretch"},
       "; --fit stretch scales it to 44 x 8 anyway, so scale it down first\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options.join(' ').toStdString());
    const PctRun run = runPct(
        QStringList{"set-slot", path("set.pct"), "8", path("huge.png"), "-o", path("out.pct")} +
        c.options);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(tooLarge)) << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith(c.advice)) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(path("out.pct")));
  }
}

}  // namespace
}  // namespace clitest
