#include "cli/contact_sheet.hpp"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "cli/slot_pictures.hpp"
#include "model/slot_catalogue.hpp"
#include "render/led_painter.hpp"

namespace cli {
namespace {

constexpr int kPadding = 8;
// Captions stay readable when the panels are small.
constexpr int kMinCaptionPixelSize = 12;
constexpr int kFullCaptionPixelSize = 28;

int scaled(int length, int percent) {
  return std::max(1, static_cast<int>(std::lround(length * percent / 100.0)));
}

// One slot at the window's own size, then scaled as a whole: smoothing the finished
// picture keeps the circles round at any size.
QImage renderPanel(const render::LedPainter& painter, const model::LedGrid& grid) {
  QImage panel(ContactSheetLayout::windowTile(), QImage::Format_ARGB32_Premultiplied);
  panel.fill(Qt::white);
  QPainter p(&panel);
  render::LedPainter::paintPanel(p);
  painter.paintLeds(p, grid, panel.rect());
  return panel;
}

}  // namespace

ContactSheetLayout::ContactSheetLayout(int scalePercent)
    : tile_(scaled(windowTile().width(), scalePercent),
            scaled(windowTile().height(), scalePercent)),
      captionPixelSize_(
          std::max(kMinCaptionPixelSize, scaled(kFullCaptionPixelSize, scalePercent))),
      captionHeight_(captionPixelSize_ * 3 / 2) {}

QSize ContactSheetLayout::windowTile() {
  const QRect panel = render::kPanelRect;
  return {panel.right() + 1 + panel.left(), panel.bottom() + 1 + panel.top()};
}

QSize ContactSheetLayout::size() const {
  return {2 * kPadding + kContactColumns * tile_.width(),
          2 * kPadding + kContactRows * (captionHeight_ + tile_.height())};
}

QRect ContactSheetLayout::captionRect(model::SlotIndex slot) const {
  const int x = kPadding + slot % kContactColumns * tile_.width();
  const int y = kPadding + slot / kContactColumns * (captionHeight_ + tile_.height());
  return {x, y, tile_.width(), captionHeight_};
}

QRect ContactSheetLayout::panelTile(model::SlotIndex slot) const {
  return {captionRect(slot).bottomLeft() + QPoint(0, 1), tile_};
}

QImage renderContactSheet(const model::ImageSet& set, int scalePercent) {
  const ContactSheetLayout layout(scalePercent);
  QImage sheet(layout.size(), QImage::Format_RGB32);
  sheet.fill(Qt::white);

  const render::LedPainter ledPainter;
  QPainter painter(&sheet);
  QFont font = painter.font();
  font.setPixelSize(layout.captionPixelSize());
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QFontMetrics metrics(font);
  const auto& captions = model::slotCaptions();

  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    const QRect tile = layout.panelTile(slot);
    QImage panel = renderPanel(ledPainter, model::slotGrid(set, slot));
    if (panel.size() != tile.size()) {
      panel = panel.scaled(tile.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    painter.drawImage(tile.topLeft(), panel);

    const QString caption =
        QStringLiteral("%1  %2").arg(slot).arg(QString::fromStdString(captions[slot]));
    const QRect captionArea = layout.captionRect(slot).adjusted(kPadding, 0, -kPadding, 0);
    painter.drawText(captionArea, Qt::AlignLeft | Qt::AlignBottom,
                     metrics.elidedText(caption, Qt::ElideRight, captionArea.width()));
  }
  return sheet;
}

}  // namespace cli
