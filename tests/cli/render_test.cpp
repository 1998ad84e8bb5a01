// pct render: the contact sheet.
#include <QImage>

#include "cli/contact_sheet.hpp"
#include "pct_fixture.hpp"

namespace clitest {
namespace {

class Render : public PctTest {
 protected:
  // The colour at the middle of LED `led` of `slot`, where the window draws its fill.
  static QColor ledFill(const QImage& sheet, const cli::ContactSheetLayout& layout,
                        model::SlotIndex slot, model::LedNumber led, int scalePercent) {
    const model::Square square = model::ledSquare(led);
    const QRect tile = layout.panelTile(slot);
    const double scale = scalePercent / 100.0;
    return sheet.pixelColor(tile.x() + static_cast<int>((square.x + square.width / 2.0) * scale),
                            tile.y() + static_cast<int>((square.y + square.height / 2.0) * scale));
  }
  static bool looksLit(const QColor& c) { return c.red() > 160 && c.blue() > 160; }
  static bool looksDark(const QColor& c) { return c.red() < 60 && c.green() > 80 && c.blue() < 60; }
};

TEST_F(Render, DefaultFitsAFullHdScreen) {
  const QSize size = cli::ContactSheetLayout(cli::kDefaultScalePercent, model::kSlotCount).size();
  EXPECT_LE(size.width(), 1920);
  EXPECT_LE(size.height(), 1080);
}

// Each slot in its own tile, white where lit, green where dark, with a caption above.
TEST_F(Render, DrawsEverySlotInItsTile) {
  model::ImageSet set{};
  light(set, 7, 0);
  light(set, 65, 351);
  light(set, 30, model::ledNumber(20, 4));
  write("set.pct", fileBytes(set));

  for (const int scale : {10, 25, 60}) {
    SCOPED_TRACE(scale);
    QStringList arguments = {"render", path("set.pct"), path("sheet.png")};
    if (scale != cli::kDefaultScalePercent) arguments += {"--scale", QString::number(scale)};
    succeed(arguments);
    const QImage sheet(path("sheet.png"));
    const cli::ContactSheetLayout layout(scale, model::kSlotCount);
    ASSERT_EQ(sheet.size(), layout.size());

    const struct {
      model::SlotIndex slot;
      model::LedNumber led;
      bool lit;
    } probes[] = {{7, 0, true},
                  {8, 0, false},
                  {6, 0, false},
                  {65, 351, true},
                  {64, 351, false},
                  {30, model::ledNumber(20, 4), true},
                  {30, model::ledNumber(21, 4), false}};
    for (const auto& probe : probes) {
      const QColor c = ledFill(sheet, layout, probe.slot, probe.led, scale);
      EXPECT_TRUE(probe.lit ? looksLit(c) : looksDark(c))
          << "slot " << probe.slot << " LED " << probe.led << ": " << c.name().toStdString();
    }
    // Text needs fonts and a GUI application; a blank caption means neither worked.
    const QRect caption = layout.captionRect(12);
    int inked = 0;
    for (int y = caption.top(); y <= caption.bottom(); ++y) {
      for (int x = caption.left(); x <= caption.right(); ++x)
        inked += sheet.pixelColor(x, y).value() < 128;
    }
    EXPECT_GT(inked, 20);
  }
}

}  // namespace
}  // namespace clitest
