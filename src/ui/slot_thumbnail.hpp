#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QUrl>
#include <QWidget>
#include <optional>

#include "model/image_set.hpp"

class QMimeData;

namespace ui {

inline constexpr char16_t kUnusedText[] = u"При текущих параметрах отображения не показывается";

// What a drag of thumbnails carries: the slots whose pictures it copies, in order.
inline constexpr char kSlotsMimeType[] = "application/x-zedavozazu-slots";
QMimeData* slotsMimeData(const QList<int>& sources);
// The slots a drop carries; empty for anything else.
QList<int> slotsFromMimeData(const QMimeData* data);

// One slot of the overview: its picture in small, framed while it is the current slot, on
// the selection's colour while selected, with its short caption under it. Its accessible
// name is the slot's caption as the slot list shows it; its description says how many
// LEDs are lit. It repaints only what a change touches.
class SlotThumbnail : public QWidget {
  Q_OBJECT

 public:
  // `scale` logical pixels per LED: a whole number of screen pixels, a fraction of a
  // logical pixel on a scaled screen.
  SlotThumbnail(model::SlotIndex slot, qreal scale, QWidget* parent);

  model::SlotIndex slot() const { return slot_; }
  const model::LedGrid& picture() const { return picture_; }
  bool isCurrent() const { return current_; }
  bool isSelected() const { return selected_; }
  // The widget's size for `scale` logical pixels per LED and captions in `font`.
  static QSize sizeFor(qreal scale, const QFont& font);

  void setPicture(const model::LedGrid& picture);
  void setMarks(bool current, bool selected);
  // A slot that no device state shows under the current options: its picture is dimmed,
  // and the tooltip and the description say why.
  void setUnused(bool unused);
  bool isUnused() const { return unused_; }

 signals:
  // The left button.
  void pressed(model::SlotIndex slot, Qt::KeyboardModifiers modifiers);
  void released(model::SlotIndex slot);
  void doubleClicked(model::SlotIndex slot);
  // The pointer moved far enough with the button down for a drag.
  void dragStarted(model::SlotIndex slot);
  void dropped(const QList<int>& sources, model::SlotIndex target);
  // Files from another program, dropped on this slot.
  void filesDropped(const QList<QUrl>& urls, model::SlotIndex target);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QRect pictureRect() const;
  QColor unusedVeil() const;
  // LED images in device pixels: `scale_` on a plain screen, more on a scaled one.
  int deviceScale() const;

  const model::SlotIndex slot_;
  const qreal scale_;
  model::LedGrid picture_{};
  QImage image_;  // the picture as drawn, made again when it is out of date
  bool imageValid_ = false;
  bool current_ = false;
  bool selected_ = false;
  bool unused_ = false;
  std::optional<QPoint> pressedAt_;  // the left button is down, not yet dragging
};

}  // namespace ui
