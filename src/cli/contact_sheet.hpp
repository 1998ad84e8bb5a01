#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include "model/image_set.hpp"

// A picture of a whole set for people: every slot drawn as the editor's window draws
// its LEDs, with its number and caption above, six slots a row.
namespace cli {

inline constexpr int kContactColumns = 6;
inline constexpr int kContactRows = (model::kSlotCount + kContactColumns - 1) / kContactColumns;
inline constexpr int kMinScalePercent = 10;
inline constexpr int kMaxScalePercent = 100;
// About 1670 x 880 pixels: the whole set on a full HD screen.
inline constexpr int kDefaultScalePercent = 25;

class ContactSheetLayout {
 public:
  explicit ContactSheetLayout(int scalePercent);

  QSize size() const;
  // Where the window's panel, with the margin the window leaves around it, lands.
  QRect panelTile(model::SlotIndex slot) const;
  QRect captionRect(model::SlotIndex slot) const;
  int captionPixelSize() const { return captionPixelSize_; }
  // The window's drawing: the panel and its margin, in window pixels.
  static QSize windowTile();

 private:
  QSize tile_;
  int captionPixelSize_;
  int captionHeight_;
};

QImage renderContactSheet(const model::ImageSet& set, int scalePercent);

}  // namespace cli
