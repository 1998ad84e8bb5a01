#include "cli/contact_sheet.hpp"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

#include "cli/slot_pictures.hpp"
#include "model/slot_catalogue.hpp"
#include "render/device_look.hpp"
#include "render/led_painter.hpp"

namespace cli {
namespace {

constexpr int kPadding = 8;
// Captions stay readable when the panels are small.
constexpr int kMinCaptionPixelSize = 12;
constexpr int kFullCaptionPixelSize = 28;
// The device's look at this pitch is within a pixel of the window's panel, so both looks
// lay a sheet out alike.
constexpr int kFullDevicePitch = 24;
// The window's margin around its panel, which parts the tiles of the device's look.
constexpr int kDeviceMargin = render::kPanelRect.left();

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

// The pitch nearest the tile, for dots as sharp as the device's look draws them; the
// picture is then fitted to the tile.
int devicePitch(int scalePercent) {
  return std::clamp(scaled(kFullDevicePitch, scalePercent), render::kMinDeviceLookPitch,
                    render::kMaxDeviceLookPitch);
}

}  // namespace

QSize ContactSheetLayout::fullTile(SheetLook look) {
  if (look == SheetLook::kPanel) return windowTile();
  return render::deviceLookSize(kFullDevicePitch) + QSize(2 * kDeviceMargin, 2 * kDeviceMargin);
}

ContactSheetLayout::ContactSheetLayout(int scalePercent, int panelCount, SheetLook look)
    : tile_(scaled(fullTile(look).width(), scalePercent),
            scaled(fullTile(look).height(), scalePercent)),
      ledsMargin_(look == SheetLook::kPanel ? 0 : scaled(kDeviceMargin, scalePercent)),
      captionPixelSize_(
          std::max(kMinCaptionPixelSize, scaled(kFullCaptionPixelSize, scalePercent))),
      captionHeight_(captionPixelSize_ * 3 / 2),
      rows_((panelCount + kContactColumns - 1) / kContactColumns) {}

QSize ContactSheetLayout::windowTile() {
  const QRect panel = render::kPanelRect;
  return {panel.right() + 1 + panel.left(), panel.bottom() + 1 + panel.top()};
}

QSize ContactSheetLayout::size() const {
  return {2 * kPadding + kContactColumns * tile_.width(),
          2 * kPadding + rows_ * (captionHeight_ + tile_.height())};
}

QRect ContactSheetLayout::captionRect(int index) const {
  const int x = kPadding + index % kContactColumns * tile_.width();
  const int y = kPadding + index / kContactColumns * (captionHeight_ + tile_.height());
  return {x, y, tile_.width(), captionHeight_};
}

QRect ContactSheetLayout::panelTile(int index) const {
  return {captionRect(index).bottomLeft() + QPoint(0, 1), tile_};
}

QRect ContactSheetLayout::ledsRect(int index) const {
  return panelTile(index).adjusted(ledsMargin_, ledsMargin_, -ledsMargin_, -ledsMargin_);
}

QImage renderPanels(const std::vector<CaptionedPanel>& panels, int scalePercent, SheetLook look) {
  const ContactSheetLayout layout(scalePercent, static_cast<int>(panels.size()), look);
  QImage sheet(layout.size(), QImage::Format_RGB32);
  sheet.fill(Qt::white);

  const render::LedPainter ledPainter;
  std::optional<render::DeviceLook> deviceLook;
  if (look == SheetLook::kDevice) deviceLook.emplace(devicePitch(scalePercent));
  QPainter painter(&sheet);
  QFont font = painter.font();
  font.setPixelSize(layout.captionPixelSize());
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QFontMetrics metrics(font);

  for (int index = 0; index < static_cast<int>(panels.size()); ++index) {
    const QRect leds = layout.ledsRect(index);
    QImage panel = deviceLook ? deviceLook->draw(panels[index].grid)
                              : renderPanel(ledPainter, panels[index].grid);
    if (panel.size() != leds.size()) {
      panel = panel.scaled(leds.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    painter.drawImage(leds.topLeft(), panel);
    const QRect captionArea = layout.captionRect(index).adjusted(kPadding, 0, -kPadding, 0);
    painter.drawText(
        captionArea, Qt::AlignLeft | Qt::AlignBottom,
        metrics.elidedText(panels[index].caption, Qt::ElideRight, captionArea.width()));
  }
  return sheet;
}

QImage renderContactSheet(const model::ImageSet& set, int scalePercent, SheetLook look) {
  const auto& captions = model::slotCaptions();
  std::vector<CaptionedPanel> panels;
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    panels.push_back({model::slotGrid(set, slot), QStringLiteral("%1  %2").arg(slot).arg(
                                                      QString::fromStdString(captions[slot]))});
  }
  return renderPanels(panels, scalePercent, look);
}

}  // namespace cli
