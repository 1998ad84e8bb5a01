#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <QString>
#include <vector>

#include "model/image_set.hpp"

// A picture of a whole set for people: every slot drawn as the editor's window draws
// its LEDs, with its number and caption above, six slots a row.
namespace cli {

inline constexpr int kContactColumns = 6;
inline constexpr int kMinScalePercent = 10;
inline constexpr int kMaxScalePercent = 100;
// About 1670 x 880 pixels: the whole set on a full HD screen.
inline constexpr int kDefaultScalePercent = 25;

class ContactSheetLayout {
 public:
  ContactSheetLayout(int scalePercent, int panelCount);

  QSize size() const;
  // Where the window's panel, with the margin the window leaves around it, lands.
  QRect panelTile(int index) const;
  QRect captionRect(int index) const;
  int captionPixelSize() const { return captionPixelSize_; }
  // The window's drawing: the panel and its margin, in window pixels.
  static QSize windowTile();

 private:
  QSize tile_;
  int captionPixelSize_;
  int captionHeight_;
  int rows_;
};

struct CaptionedPanel {
  model::LedGrid grid;
  QString caption;
};

// Panels with their captions, kContactColumns a row.
QImage renderPanels(const std::vector<CaptionedPanel>& panels, int scalePercent);
// Every slot of a set, under its number and caption.
QImage renderContactSheet(const model::ImageSet& set, int scalePercent);

}  // namespace cli
