// pct render: the contact sheet.
#include <QImage>

#include "cli/contact_sheet.hpp"
#include "cli/font_panels.hpp"
#include "model/pixel_font.hpp"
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

// The device's look: the same sheet, each tile a black panel with round dots, bright where
// lit and dim where dark, at every scale; the LEDs' centres found from the tile alone.
TEST_F(Render, DeviceLookDrawsEachSlotsLedsOnBlack) {
  model::ImageSet set{};
  light(set, 0, model::ledNumber(0, 0));
  light(set, 65, model::ledNumber(43, 7));
  light(set, 30, model::ledNumber(20, 4));
  write("set.pct", fileBytes(set));

  for (const int scale : {10, 25, 100}) {
    SCOPED_TRACE(scale);
    succeed({"render", path("set.pct"), path("device.png"), "--look", "device", "--scale",
             QString::number(scale)});
    const QImage sheet(path("device.png"));
    const cli::ContactSheetLayout layout(scale, model::kSlotCount, cli::SheetLook::kDevice);
    ASSERT_EQ(sheet.size(), layout.size());
    // One LED's place of panel all round the 44 x 8 dots.
    const auto centre = [&](model::SlotIndex slot, int column, int row) {
      const QRect tile = layout.ledsRect(slot);
      return sheet.pixelColor(tile.x() + static_cast<int>((column + 1.5) * tile.width() / 46.0),
                              tile.y() + static_cast<int>((row + 1.5) * tile.height() / 10.0));
    };
    const struct {
      model::SlotIndex slot;
      int column;
      int row;
      bool lit;
    } probes[] = {{0, 0, 0, true},   {1, 0, 0, false},   {65, 43, 7, true}, {65, 42, 7, false},
                  {30, 20, 4, true}, {30, 21, 4, false}, {29, 20, 4, false}};
    for (const auto& probe : probes) {
      const QColor c = centre(probe.slot, probe.column, probe.row);
      EXPECT_TRUE(probe.lit ? c.value() > 200 : c.value() < 80)
          << "slot " << probe.slot << " at " << probe.column << "," << probe.row << ": "
          << c.name().toStdString();
    }
    // The panel between the dots is black, not the window's green, inside a white margin.
    const QRect leds = layout.ledsRect(1);
    EXPECT_LT(sheet.pixelColor(leds.topLeft() + QPoint(1, 1)).value(), 20);
    EXPECT_TRUE(layout.panelTile(1).contains(leds));
    EXPECT_EQ(sheet.pixelColor(layout.panelTile(1).topLeft()), QColor(Qt::white));
  }
}

// --look panel is the sheet drawn without it, byte for byte.
TEST_F(Render, PanelLookIsTheDefault) {
  write("set.pct", fileBytes(randomSet(12)));
  succeed({"render", path("set.pct"), path("default.png")});
  succeed({"render", path("set.pct"), path("panel.png"), "--look", "panel"});
  EXPECT_EQ(read("default.png"), read("panel.png"));
  const PctRun run = runPct({"render", path("set.pct"), path("x.png"), "--look", "glow"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_FALSE(files().contains("x.png"));
}

// Every glyph whole on the picture `pct font` writes: each panel's lit columns are those
// of its caption's glyphs, so a glyph left out or cut at an edge changes the count.
TEST_F(Render, FontDrawsEveryGlyphWhole) {
  const std::vector<cli::CaptionedPanel> panels = cli::fontPanels();
  std::u32string captions;
  for (const cli::CaptionedPanel& panel : panels) captions += panel.caption.toStdU32String();
  std::u32string glyphs;
  for (char32_t c : model::fontCodePoints())
    if (c != U' ') glyphs += c;
  EXPECT_EQ(captions, glyphs);

  succeed({"font", path("font.png")});
  const QImage picture(path("font.png"));
  const cli::ContactSheetLayout layout(cli::kDefaultScalePercent, static_cast<int>(panels.size()));
  ASSERT_EQ(picture.size(), layout.size());
  for (std::size_t i = 0; i < panels.size(); ++i) {
    const std::u32string caption = panels[i].caption.toStdU32String();
    SCOPED_TRACE(panels[i].caption.toStdString());
    int inked = 0;
    for (char32_t c : caption) {
      const model::Glyph& glyph = model::glyphFor(c);
      for (int column = 0; column < glyph.width; ++column) {
        bool any = false;
        for (int row = 0; row < model::kGlyphHeight; ++row) any = any || glyph.lit(column, row);
        inked += any ? 1 : 0;
      }
    }
    int lit = 0;
    for (int column = 0; column < model::kColumns; ++column) {
      bool any = false;
      for (int row = 0; row < model::kRows; ++row) {
        const QColor c = ledFill(picture, layout, static_cast<model::SlotIndex>(i),
                                 model::ledNumber(column, row), cli::kDefaultScalePercent);
        any = any || looksLit(c);
      }
      lit += any ? 1 : 0;
    }
    EXPECT_EQ(lit, inked);
  }
}

}  // namespace
}  // namespace clitest
