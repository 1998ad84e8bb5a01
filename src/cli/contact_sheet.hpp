#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

#include "model/image_set.hpp"

// A picture of a whole set for people: every slot drawn as the editor's window draws
// its LEDs, or as the device shows them, with its number and caption above, six slots a
// row.
namespace cli {

// How a slot's LEDs are drawn: on the window's green panel, or as the device's round dots
// on black (render::DeviceLook).
enum class SheetLook { kPanel, kDevice };

inline constexpr int kContactColumns = 6;
inline constexpr int kMinScalePercent = 10;
inline constexpr int kMaxScalePercent = 100;
// About 1670 x 880 pixels: the whole set on a full HD screen.
inline constexpr int kDefaultScalePercent = 25;

class ContactSheetLayout {
 public:
  ContactSheetLayout(int scalePercent, int panelCount, SheetLook look = SheetLook::kPanel);

  QSize size() const;
  // Where the window's panel, with the margin the window leaves around it, lands.
  QRect panelTile(int index) const;
  // Where the LEDs' picture lands in that tile: all of it for the panel, whose picture
  // holds the window's margin; inside a margin of white for the device's look.
  QRect ledsRect(int index) const;
  QRect captionRect(int index) const;
  int captionPixelSize() const { return captionPixelSize_; }
  // The window's drawing: the panel and its margin, in window pixels.
  static QSize windowTile();
  // What a tile is at 100 %: the window's drawing, or the device's look at about its size
  // with the window's margin.
  static QSize fullTile(SheetLook look);

 private:
  QSize tile_;
  int ledsMargin_;
  int captionPixelSize_;
  int captionHeight_;
  int rows_;
};

struct CaptionedPanel {
  model::LedGrid grid;
  QString caption;
};

// Panels with their captions, kContactColumns a row.
QImage renderPanels(const std::vector<CaptionedPanel>& panels, int scalePercent,
                    SheetLook look = SheetLook::kPanel);
// Every slot of a set, under its number and caption.
QImage renderContactSheet(const model::ImageSet& set, int scalePercent,
                          SheetLook look = SheetLook::kPanel);

}  // namespace cli
