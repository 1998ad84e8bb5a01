#include "ui/slot_thumbnail.hpp"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "model/slot_catalogue.hpp"
#include "render/led_thumbnail.hpp"

namespace ui {
namespace {

constexpr int kPad = 3;  // the current slot's frame, and a pixel of air inside it
constexpr int kFrame = 2;

QString litDescription(const model::LedGrid& picture) {
  // Made once per count: a press changes the description of its thumbnail every time.
  static std::array<QString, model::kLedCount + 1> texts;
  const auto lit = std::count(picture.begin(), picture.end(), true);
  QString& text = texts[static_cast<std::size_t>(lit)];
  if (text.isEmpty()) {
    text = lit == 0 ? QStringLiteral("пусто")
                    : QStringLiteral("светится %1 из %2").arg(lit).arg(model::kLedCount);
  }
  return text;
}

// What the picture holds, and, for a slot no state shows, that too: the one does not hide
// the other.
QString describe(const model::LedGrid& picture, bool unused) {
  if (!unused) return litDescription(picture);
  QString clause = QString::fromUtf16(kUnusedText);
  clause[0] = clause[0].toLower();
  return litDescription(picture) + QStringLiteral("; ") + clause;
}

// The picture's logical size at `scale` logical pixels per LED, whole pixels rounded up.
QSize pictureSize(qreal scale) {
  return {static_cast<int>(std::ceil(model::kColumns * scale - 1e-6)),
          static_cast<int>(std::ceil(model::kRows * scale - 1e-6))};
}

}  // namespace

QMimeData* slotsMimeData(const QList<int>& sources) {
  QStringList numbers;
  for (int slot : sources) numbers << QString::number(slot);
  auto* data = new QMimeData;
  data->setData(QString::fromLatin1(kSlotsMimeType), numbers.join(u',').toLatin1());
  return data;
}

QList<int> slotsFromMimeData(const QMimeData* data) {
  QList<int> sources;
  if (!data || !data->hasFormat(QString::fromLatin1(kSlotsMimeType))) return sources;
  for (const QByteArray& number : data->data(QString::fromLatin1(kSlotsMimeType)).split(',')) {
    bool ok = false;
    const int slot = number.toInt(&ok);
    if (!ok || slot < 0 || slot >= model::kSlotCount) return {};
    sources << slot;
  }
  return sources;
}

QColor SlotThumbnail::unusedVeil() const {
  // Most of the way to the window's colour: the picture stays readable, plainly set back.
  QColor veil = palette().color(QPalette::Window);
  veil.setAlpha(170);
  return veil;
}

SlotThumbnail::SlotThumbnail(model::SlotIndex slot, qreal scale, QWidget* parent)
    : QWidget(parent), slot_(slot), scale_(scale) {
  setAttribute(Qt::WA_OpaquePaintEvent);  // it fills itself: nothing behind it repaints
  setFocusPolicy(Qt::NoFocus);
  setAcceptDrops(true);
  const QString caption = QString::fromStdString(model::slotCaptions()[slot]);
  setToolTip(caption);
  setAccessibleName(caption);
  setAccessibleDescription(describe(picture_, unused_));
  resize(sizeFor(scale, font()));
}

QSize SlotThumbnail::sizeFor(qreal scale, const QFont& font) {
  const QSize picture = pictureSize(scale);
  return {picture.width() + 2 * kPad,
          picture.height() + 2 * kPad + QFontMetrics(font).height() + 1};
}

QRect SlotThumbnail::pictureRect() const { return {QPoint(kPad, kPad), pictureSize(scale_)}; }

int SlotThumbnail::deviceScale() const {
  // Rounded within a hair: 4/3 logical pixels at 150 % are 2 screen pixels, not 1.99.
  return std::max(render::kMinThumbnailScale,
                  static_cast<int>(std::floor(scale_ * devicePixelRatioF() + 1e-6)));
}

void SlotThumbnail::setPicture(const model::LedGrid& picture) {
  if (picture == picture_) return;
  // A press changes one LED: it is redrawn alone, and only its square repaints.
  constexpr int kFewLeds = 8;
  int changed = 0;
  for (model::LedNumber n = 0; n < model::kLedCount; ++n) changed += picture[n] != picture_[n];
  if (imageValid_ && changed <= kFewLeds && image_.devicePixelRatio() == devicePixelRatioF()) {
    const int device = deviceScale();
    const qreal ratio = image_.devicePixelRatio();
    for (model::LedNumber n = 0; changed > 0; ++n) {
      if (picture[n] == picture_[n]) continue;
      --changed;
      render::setThumbnailLed(image_, device, n, picture[n]);
      const QRectF square(render::thumbnailLedRect(device, n));
      update(QRectF(square.topLeft() / ratio, square.size() / ratio)
                 .toAlignedRect()
                 .translated(pictureRect().topLeft()));
    }
  } else {
    imageValid_ = false;
    update(pictureRect());
  }
  picture_ = picture;
  const QString description = describe(picture_, unused_);
  if (description != accessibleDescription()) setAccessibleDescription(description);
}

void SlotThumbnail::setUnused(bool unused) {
  if (unused == unused_) return;
  unused_ = unused;
  const QString caption = QString::fromStdString(model::slotCaptions()[slot_]);
  setToolTip(unused ? QString::fromUtf16(kUnusedText) : caption);
  setAccessibleDescription(describe(picture_, unused));
  update(pictureRect());
}

void SlotThumbnail::setMarks(bool current, bool selected) {
  if (current == current_ && selected == selected_) return;
  current_ = current;
  selected_ = selected;
  update();
}

void SlotThumbnail::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect picture = pictureRect();
  // A change of the picture alone repaints only the picture.
  if (!picture.contains(event->rect())) {
    painter.fillRect(rect(), palette().color(selected_ ? QPalette::Highlight : QPalette::Window));
    if (current_) {
      painter.setPen(QPen(palette().color(QPalette::WindowText), kFrame));
      painter.setBrush(Qt::NoBrush);
      const qreal half = kFrame / 2.0;
      painter.drawRect(
          QRectF(picture).adjusted(-kPad + half, -kPad + half, kPad - half, kPad - half));
    }
    painter.setPen(palette().color(selected_ ? QPalette::HighlightedText : QPalette::WindowText));
    const QRect caption(0, picture.bottom() + 1 + kPad, width(),
                        height() - picture.bottom() - 1 - kPad);
    const QString text = QString::fromStdString(model::slotShortCaptions()[slot_]);
    painter.drawText(caption, Qt::AlignHCenter | Qt::AlignTop,
                     fontMetrics().elidedText(text, Qt::ElideRight, width()));
  }
  if (!imageValid_) {
    // In device pixels, so that each LED is a whole number of them on a scaled screen.
    image_ = render::thumbnailImage(picture_, deviceScale(), devicePixelRatioF());
    imageValid_ = true;
  }
  // At a fractional screen scale the LEDs' whole pixels may not fill the rectangle.
  if (image_.deviceIndependentSize() != QSizeF(picture.size())) {
    painter.fillRect(picture, Qt::black);
  } else if (picture.contains(event->rect())) {
    // One LED's square, as a press asks: only that part of the picture is copied.
    const QRect exposed = event->rect();
    const qreal ratio = image_.devicePixelRatio();
    painter.drawImage(QRectF(exposed), image_,
                      QRectF(QPointF(exposed.topLeft() - picture.topLeft()) * ratio,
                             QSizeF(exposed.size()) * ratio));
    if (unused_) painter.fillRect(exposed, unusedVeil());
    return;
  }
  painter.drawImage(picture.topLeft(), image_);
  if (unused_) painter.fillRect(picture, unusedVeil());
}

void SlotThumbnail::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressedAt_ = event->position().toPoint();
  emit pressed(slot_, event->modifiers());
}

void SlotThumbnail::mouseMoveEvent(QMouseEvent* event) {
  if (!pressedAt_ || !(event->buttons() & Qt::LeftButton)) return;
  if ((event->position().toPoint() - *pressedAt_).manhattanLength() <
      QApplication::startDragDistance()) {
    return;
  }
  pressedAt_.reset();
  emit dragStarted(slot_);
}

void SlotThumbnail::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressedAt_) return;
  pressedAt_.reset();
  emit released(slot_);
}

void SlotThumbnail::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit doubleClicked(slot_);
}

void SlotThumbnail::dragEnterEvent(QDragEnterEvent* event) {
  // Files are taken whatever they are, so that one the editor refuses is said why.
  if (!slotsFromMimeData(event->mimeData()).isEmpty() || event->mimeData()->hasUrls()) {
    event->acceptProposedAction();
  }
}

void SlotThumbnail::dropEvent(QDropEvent* event) {
  const QList<int> sources = slotsFromMimeData(event->mimeData());
  if (!sources.isEmpty()) {
    event->acceptProposedAction();
    emit dropped(sources, slot_);
  } else if (event->mimeData()->hasUrls()) {
    event->acceptProposedAction();
    emit filesDropped(event->mimeData()->urls(), slot_);
  }
}

}  // namespace ui
