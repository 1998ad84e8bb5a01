// pct export and pct import: the 44 x 528 sheet.
#include <QColor>
#include <QImage>
#include <set>

#include "pct_fixture.hpp"
#include "support/bmp_encodings.hpp"

namespace clitest {
namespace {

using bmptest::Encoding;
using bmptest::Format;
using bmptest::kBlack;
using bmptest::kWhite;

constexpr bmp::Rgb kRed{255, 0, 0};
constexpr bmp::Rgb kGrey{64, 64, 64};

class Sheet : public PctTest {};

// Set to sheet to set to sheet: nothing is lost either way, in either format.
TEST_F(Sheet, RoundTripsThroughBmpAndPng) {
  const model::ImageSet set = randomSet(1, 1, 0);
  write("set.pct", fileBytes(set));
  for (const QString extension : {"bmp", "png"}) {
    SCOPED_TRACE(extension.toStdString());
    succeed({"export", path("set.pct"), path("sheet." + extension)});
    succeed({"import", path("sheet." + extension), path("back.pct"), "--base", path("set.pct")});
    EXPECT_EQ(read("back.pct"), fileBytes(set));
    succeed({"export", path("back.pct"), path("again." + extension)});
    EXPECT_EQ(read("again." + extension), read("sheet." + extension));
  }
}

// A round trip cannot see a sheet drawn upside down or with its slots swapped.
TEST_F(Sheet, ExportPutsSlotSInRows8sTo8sPlus7BlackWhereLit) {
  model::ImageSet set{};
  light(set, 0, model::ledNumber(0, 0));
  light(set, 17, model::ledNumber(43, 0));
  light(set, 65, model::ledNumber(43, 7));
  light(set, 65, model::ledNumber(2, 5));
  write("set.pct", fileBytes(set));
  succeed({"export", path("set.pct"), path("sheet.png")});

  const QImage sheet(path("sheet.png"));
  ASSERT_EQ(sheet.size(), QSize(44, 528));
  const std::set<std::pair<int, int>> black = {
      {0, 0}, {43, 8 * 17}, {43, 8 * 65 + 7}, {2, 8 * 65 + 5}};
  for (int y = 0; y < sheet.height(); ++y) {
    for (int x = 0; x < sheet.width(); ++x) {
      const QColor expected = black.count({x, y}) ? Qt::black : Qt::white;
      ASSERT_EQ(sheet.pixelColor(x, y), expected) << "pixel " << x << ", " << y;
    }
  }
}

const std::vector<bmp::Rgb> kFourColours = {kWhite, kRed, kGrey, kBlack};

// Sheets as pixel editors save them, black last among four colours and first of two.
// Each slot is read through the editor's decoder, so every row order, header and
// compression must land each band in its slot.
const std::vector<Encoding> kEncodings = bmptest::bmpEncodings({kFourColours, {kBlack, kWhite}});

class SheetEncoding : public PctTest, public testing::WithParamInterface<Encoding> {};

TEST_P(SheetEncoding, ImportLightsExactlyTheBlackPixelsOfEachBand) {
  const Format& format = GetParam().format;
  const auto& colours = format.palette.empty() ? kFourColours : format.palette;
  const bmptest::Image sheet = randomImage(44, 528, colours, 5);
  write("sheet.bmp", bmptest::writeBmp(sheet, format));
  succeed({"import", path("sheet.bmp"), path("set.pct")});
  EXPECT_EQ(read("set.pct"), fileBytes(setOf(sheet)));
}

INSTANTIATE_TEST_SUITE_P(Bmp, SheetEncoding, testing::ValuesIn(kEncodings),
                         [](const auto& info) { return info.param.name; });

struct PngPixel {
  const char* name;
  QImage::Format format;
  QColor colour;
  QStringList options;
  bool lit;
};

// PNG goes through Qt, under pct's rule: opaque enough (alpha at least half) and black,
// red, green and blue exactly 0 at the file's full precision, or with --threshold of a
// luminance below it.
TEST_F(Sheet, PngPixelLightsWhenOpaqueAndBlackOrDarkerThanTheThreshold) {
  const QStringList threshold128 = {"--threshold", "128"};
  const PngPixel cases[] = {
      {"black", QImage::Format_RGB32, QColor(0, 0, 0), {}, true},
      {"blue 1", QImage::Format_RGB32, QColor(0, 0, 1), {}, false},
      {"red 1", QImage::Format_RGB32, QColor(1, 0, 0), {}, false},
      {"16-bit blue 1", QImage::Format_RGBA64, QColor::fromRgba64(0, 0, 1, 65535), {}, false},
      {"transparent black", QImage::Format_ARGB32, QColor(0, 0, 0, 0), {}, false},
      {"black, alpha 127", QImage::Format_ARGB32, QColor(0, 0, 0, 127), {}, false},
      {"black, alpha 128", QImage::Format_ARGB32, QColor(0, 0, 0, 128), {}, true},
      {"16-bit alpha 32767", QImage::Format_RGBA64, QColor::fromRgba64(0, 0, 0, 32767), {}, false},
      {"16-bit alpha 32768", QImage::Format_RGBA64, QColor::fromRgba64(0, 0, 0, 32768), {}, true},
      {"transparent white", QImage::Format_ARGB32, QColor(255, 255, 255, 0), {}, false},
      {"grey 127 under 128", QImage::Format_RGB32, QColor(127, 127, 127), threshold128, true},
      {"grey 128 under 128", QImage::Format_RGB32, QColor(128, 128, 128), threshold128, false},
      // 0.299 * 255 = 76.2: pure red is dark by luminance though bright to the eye.
      {"red under 77", QImage::Format_RGB32, QColor(255, 0, 0), {"--threshold", "77"}, true},
      {"red under 76", QImage::Format_RGB32, QColor(255, 0, 0), {"--threshold", "76"}, false},
      {"transparent black under 128", QImage::Format_ARGB32, QColor(0, 0, 0, 0), threshold128,
       false},
      {"black under 0", QImage::Format_RGB32, QColor(0, 0, 0), {"--threshold", "0"}, false},
  };
  const model::SlotIndex slot = 5;
  const model::LedNumber led = model::ledNumber(10, 3);
  for (const PngPixel& c : cases) {
    SCOPED_TRACE(c.name);
    QImage sheet(44, 528, c.format);
    sheet.fill(Qt::white);
    sheet.setPixelColor(10, 8 * slot + 3, c.colour);
    ASSERT_TRUE(sheet.save(path("sheet.png")));
    succeed(QStringList{"import", path("sheet.png"), path("set.pct")} + c.options);
    model::ImageSet expected{};
    if (c.lit) light(expected, slot, led);
    EXPECT_EQ(read("set.pct"), fileBytes(expected));
  }
}

// A sheet of the wrong size would put bands into the wrong slots; nothing is written.
TEST_F(Sheet, WrongSizeIsRefusedAndOutputKept) {
  const QByteArray old = fileBytes(randomSet(2));
  struct Case {
    const char* name;
    QSize size;
  };
  for (const Case& c : {Case{"short.png", {44, 527}}, Case{"wide.png", {45, 528}},
                        Case{"picture.bmp", {44, 8}}, Case{"tall.bmp", {44, 536}}}) {
    SCOPED_TRACE(c.name);
    QImage image(c.size, QImage::Format_RGB32);
    image.fill(Qt::black);
    ASSERT_TRUE(image.save(path(c.name)));
    write("out.pct", old);
    const PctRun run = runPct({"import", path(c.name), path("out.pct")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(
        run.err.contains(QStringLiteral("%1 x %2").arg(c.size.width()).arg(c.size.height())))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("44 x 528")) << run.err.toStdString();
    EXPECT_EQ(read("out.pct"), old);
  }
}

}  // namespace
}  // namespace clitest
