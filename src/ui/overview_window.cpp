#include "ui/overview_window.hpp"

#include <QApplication>
#include <QDrag>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <bitset>
#include <cmath>

#include "editor/messages.hpp"
#include "model/device_state.hpp"
#include "model/slot_catalogue.hpp"
#include "render/led_thumbnail.hpp"
#include "ui/slot_thumbnail.hpp"
#include "ui/window_placement.hpp"

namespace ui {
namespace {

constexpr int kMargin = 8;
constexpr int kSpacing = 6;  // between thumbnails
constexpr int kMaxScale = 4;
// Room for the window's frame and title bar, unknown before the first show.
constexpr QSize kFrameAllowance{16, 40};

int widestGroup() {
  int columns = 0;
  for (const model::SlotGroup& group : model::kSlotGroups)
    columns = std::max(columns, group.columns);
  return columns;
}

// The sheet of thumbnails at `scale`: headings included, margins around.
QSize sheetSize(qreal scale, const QFont& font) {
  const QSize cell = SlotThumbnail::sizeFor(scale, font);
  const int heading = QFontMetrics(font).height() + kSpacing;
  int height = kMargin;
  for (const model::SlotGroup& group : model::kSlotGroups) {
    height += heading + group.rows * (cell.height() + kSpacing);
  }
  const int columns = widestGroup();
  return {2 * kMargin + columns * cell.width() + (columns - 1) * kSpacing, height + kMargin};
}

// The group laid out as a table (more than one row) that holds `slot`, if any.
const model::SlotGroup* tableOf(model::SlotIndex slot) {
  for (const model::SlotGroup& group : model::kSlotGroups) {
    if (group.rows > 1 && slot >= group.first && slot < group.first + group.columns * group.rows)
      return &group;
  }
  return nullptr;
}

}  // namespace

OverviewWindow::OverviewWindow(editor::EditorSession& session, StandardDialogs& dialogs,
                               QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool), session_(session), dialogs_(dialogs), mainWindow_(mainWindow) {
  setObjectName(QStringLiteral("OverviewWindow"));
  setWindowTitle(QStringLiteral("Обзор набора"));
  setFont(mainWindow->font());
  setFocusPolicy(Qt::StrongFocus);  // the keys of the selection come here
  build();
  connect(&session_, &editor::EditorSession::changed, this, &OverviewWindow::refresh);
}

OverviewWindow::~OverviewWindow() = default;

void OverviewWindow::build() {
  const QScreen* screen = mainWindow_->screen();
  const QRect available = screen->availableGeometry();
  const QSize room = available.size() - kFrameAllowance;
  // The largest whole number of screen pixels per LED that fits, counted in screen pixels
  // so that a scaled screen shrinks the thumbnails as far as a small one; a screen too
  // small for the smallest scrolls.
  const qreal ratio = screen->devicePixelRatio();
  scale_ = render::kMinThumbnailScale / ratio;
  for (int pixels = static_cast<int>(kMaxScale * ratio); pixels > render::kMinThumbnailScale;
       --pixels) {
    const QSize size = sheetSize(pixels / ratio, font());
    if (size.width() <= room.width() && size.height() <= room.height()) {
      scale_ = pixels / ratio;
      break;
    }
  }

  auto* sheet = new QWidget;
  sheet->setObjectName(QStringLiteral("OverviewSheet"));
  const QSize cell = SlotThumbnail::sizeFor(scale_, font());
  QFont headingFont = font();
  headingFont.setBold(true);
  int y = kMargin;
  int row = 0;
  for (const model::SlotGroup& group : model::kSlotGroups) {
    auto* heading = new QLabel(QString::fromUtf8(group.title), sheet);
    heading->setFont(headingFont);
    heading->move(kMargin, y);
    y += QFontMetrics(font()).height() + kSpacing;
    for (int column = 0; column < group.columns; ++column) {
      for (int r = 0; r < group.rows; ++r) {
        const model::SlotIndex slot = group.first + column * group.rows + r;
        auto* thumbnail = new SlotThumbnail(slot, scale_, sheet);
        thumbnail->setObjectName(QStringLiteral("OverviewSlot%1").arg(slot));
        thumbnail->move(kMargin + column * (cell.width() + kSpacing),
                        y + r * (cell.height() + kSpacing));
        thumbnails_[slot] = thumbnail;
        cells_[slot] = QPoint(column, row + r);
        connect(thumbnail, &SlotThumbnail::pressed, this, &OverviewWindow::press);
        connect(thumbnail, &SlotThumbnail::released, this, &OverviewWindow::release);
        connect(thumbnail, &SlotThumbnail::doubleClicked, this,
                &OverviewWindow::bringMainWindowForward);
        connect(thumbnail, &SlotThumbnail::dragStarted, this, &OverviewWindow::startDrag);
        connect(thumbnail, &SlotThumbnail::dropped, this, &OverviewWindow::drop);
        connect(thumbnail, &SlotThumbnail::filesDropped, this, &OverviewWindow::filesDropped);
      }
    }
    y += group.rows * (cell.height() + kSpacing);
    row += group.rows;
  }
  sheet->resize(sheetSize(scale_, font()));

  scrollArea_ = new QScrollArea(this);
  scrollArea_->setFocusPolicy(Qt::NoFocus);
  scrollArea_->setFrameShape(QFrame::NoFrame);
  scrollArea_->setWidget(sheet);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scrollArea_);
  resize(sheet->size().boundedTo(room));
  if (sheet->width() <= room.width() && sheet->height() <= room.height()) {
    // It fits: no scroll bar, even where a fractional screen scale rounds the window a
    // pixel smaller than the sheet (the margin gives that pixel).
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }

  // Over the main window's middle, at the top of the screen, moved to fit.
  const QPoint wanted(mainWindow_->frameGeometry().center().x() - width() / 2, available.top());
  move(fittedFramePosition(wanted, size() + kFrameAllowance, available));
}

int OverviewWindow::scale() const {
  return static_cast<int>(std::floor(scale_ * screen()->devicePixelRatio() + 1e-6));
}

std::unique_ptr<QMimeData> OverviewWindow::dragData(model::SlotIndex slot) const {
  QList<int> sources;
  if (session_.selection()[slot] && session_.selectedCount() > 1) {
    for (model::SlotIndex s = 0; s < model::kSlotCount; ++s) {
      if (session_.selection()[s]) sources << s;
    }
  } else {
    sources << slot;
  }
  return std::unique_ptr<QMimeData>(slotsMimeData(sources));
}

void OverviewWindow::showEvent(QShowEvent* event) {
  // Changes while hidden were not followed: catch up with all of them at once.
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    thumbnails_[slot]->setPicture(session_.picture(slot));
  }
  showMarks();
  showUnused();
  QWidget::showEvent(event);
  setFocus();
  emit shown();
}

void OverviewWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // The keyboard goes back to the main window, wherever the platform would send it.
  if (QApplication::activeWindow() == this) mainWindow_->activateWindow();
  pendingClick_ = -1;
  emit hidden();
}

void OverviewWindow::refresh(const editor::SessionChange& change) {
  if (!isVisible()) return;
  if (change.pictures.any()) {
    for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
      if (change.pictures[slot]) thumbnails_[slot]->setPicture(session_.picture(slot));
    }
  }
  if (change.currentSlot || change.selection) showMarks();
  if (change.displayModes) showUnused();
}

void OverviewWindow::showUnused() {
  const std::bitset<model::kSlotCount> unused = model::unusedSlots(session_.displayModes());
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    thumbnails_[slot]->setUnused(unused[slot]);
  }
}

void OverviewWindow::showMarks() {
  const model::SlotIndex current = session_.currentSlot();
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    thumbnails_[slot]->setMarks(slot == current, session_.selection()[slot]);
  }
  scrollArea_->ensureWidgetVisible(thumbnails_[current], 0, 0);
}

void OverviewWindow::press(model::SlotIndex slot, Qt::KeyboardModifiers modifiers) {
  pendingClick_ = -1;
  if (modifiers & Qt::ControlModifier) {
    session_.toggleSelected(slot);
  } else if (modifiers & Qt::ShiftModifier) {
    selectRangeTo(slot);
  } else if (session_.selection()[slot] && session_.selectedCount() > 1) {
    pendingClick_ = slot;
  } else {
    session_.selectSlot(slot);
  }
}

void OverviewWindow::release(model::SlotIndex slot) {
  if (pendingClick_ != slot) return;
  pendingClick_ = -1;
  session_.selectSlot(slot);
}

void OverviewWindow::bringMainWindowForward(model::SlotIndex slot) {
  session_.selectSlot(slot);
  mainWindow_->raise();
  mainWindow_->activateWindow();
}

void OverviewWindow::startDrag(model::SlotIndex slot) {
  pendingClick_ = -1;
  auto* drag = new QDrag(thumbnails_[slot]);
  drag->setMimeData(dragData(slot).release());
  drag->setPixmap(thumbnails_[slot]->grab());
  drag->exec(Qt::CopyAction);
}

void OverviewWindow::drop(const QList<int>& sources, model::SlotIndex target) {
  const QString pastGroup = editor::copyPastGroupQuestion(int(sources.size()), target);
  if (!pastGroup.isEmpty() && !dialogs_.confirm(pastGroup)) return;
  const auto copied =
      session_.copySlots(std::vector<model::SlotIndex>(sources.begin(), sources.end()), target);
  if (copied) return;
  if (const auto refused = editor::copyRefusedMessage(copied.error(), target)) {
    showMessage(dialogs_, *refused);
  }
}

void OverviewWindow::selectRangeTo(model::SlotIndex slot) {
  const model::SlotIndex start = session_.rangeStart();
  const model::SlotGroup* table = tableOf(slot);
  if (!table || tableOf(start) != table) {
    session_.selectRange(slot);
    return;
  }
  // Inside one table, the rectangle between the two cells as seen, not the slots between
  // them in list order, which run down every column in turn.
  const QPoint a = cells_[start], b = cells_[slot];
  const QRect rectangle(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                        QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
  std::bitset<model::kSlotCount> chosen;
  for (model::SlotIndex s = table->first; s < table->first + table->columns * table->rows; ++s) {
    if (rectangle.contains(cells_[s])) chosen.set(s);
  }
  session_.selectSlots(chosen, slot);
}

model::SlotIndex OverviewWindow::neighbour(model::SlotIndex slot, int key) const {
  if (key == Qt::Key_Left || key == Qt::Key_Right) {
    // Along the row as seen; past its end, on to the start of the next row (or back to the
    // end of the one before), as in reading.
    const QPoint cell = cells_[slot];
    const int step = key == Qt::Key_Right ? 1 : -1;
    model::SlotIndex next = -1, wrapped = -1;
    for (model::SlotIndex s = 0; s < model::kSlotCount; ++s) {
      if (cells_[s] == QPoint(cell.x() + step, cell.y())) next = s;
      if (cells_[s].y() == cell.y() + step &&
          (wrapped < 0 || (cells_[s].x() - cells_[wrapped].x()) * step < 0))
        wrapped = s;
    }
    return next >= 0 ? next : wrapped >= 0 ? wrapped : slot;
  }
  // Up and down: the nearest column of the row above or below.
  const int row = cells_[slot].y() + (key == Qt::Key_Up ? -1 : 1);
  model::SlotIndex best = slot;
  int bestColumn = -1;
  for (model::SlotIndex s = 0; s < model::kSlotCount; ++s) {
    if (cells_[s].y() == row && cells_[s].x() <= cells_[slot].x() && cells_[s].x() > bestColumn) {
      best = s;
      bestColumn = cells_[s].x();
    }
  }
  return best;
}

void OverviewWindow::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  const int key = event->key();
  if (key == Qt::Key_Escape && modifiers == Qt::NoModifier) {
    close();
  } else if (event->matches(QKeySequence::SelectAll)) {
    session_.selectAll();
  } else if ((key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up ||
              key == Qt::Key_Down) &&
             (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
    const model::SlotIndex to = neighbour(session_.currentSlot(), key);
    if (modifiers == Qt::ShiftModifier) {
      selectRangeTo(to);
    } else {
      session_.selectSlot(to);
    }
  } else {
    QWidget::keyPressEvent(event);
  }
}

}  // namespace ui
