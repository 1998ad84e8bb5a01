#include "ui/client_scroll_area.hpp"

#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <memory>

namespace ui {

ClientScrollArea::ClientScrollArea(QWidget* client, QWidget* parent) : QScrollArea(parent) {
  setObjectName(QStringLiteral("ClientArea"));
  setAccessibleName(QStringLiteral("Окно редактора"));
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);  // the controls inside take the focus, not the area
  setWidget(client);
}

QSize ClientScrollArea::sizeHint() const {
  const int frame = 2 * frameWidth();
  return widget()->size() + QSize(frame, frame);
}

QSize ClientScrollArea::minimumSizeHint() const {
  // Room for both scroll bars and a little of the client between them.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  return {4 * bar, 4 * bar};
}

void fitToScreen(QWidget* window) {
  const QScreen* screen = window->screen();
  if (!screen) return;
  // The frame is known once the window is shown; before, it is taken as none.
  const QSize frame = window->frameGeometry().size() - window->geometry().size();
  const QSize room = screen->availableGeometry().size() - frame;
  if (const auto* area = window->findChild<ClientScrollArea*>()) area->fitClient(room);
  QLayout* layout = window->layout();
  // The natural size as the layout would fix it, whatever constraint holds now.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->invalidate();
  const QSize natural = layout->totalSizeHint();
  if (natural.width() <= room.width() && natural.height() <= room.height()) {
    layout->activate();
    return;
  }
  // A scroll bar along one side takes room from the other: given where there is some, so
  // that a window cut only in width does not need a second bar.
  const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  QSize wanted = natural;
  if (natural.width() > room.width()) wanted.rheight() += bar;
  if (natural.height() > room.height()) wanted.rwidth() += bar;
  layout->setSizeConstraint(QLayout::SetDefaultConstraint);
  window->setMinimumSize(layout->totalMinimumSize());
  window->setMaximumSize(wanted);
  window->resize(wanted.boundedTo(room));
}

void followScreen(QWidget* window) {
  QWindow* handle = window->windowHandle();
  if (!handle) return;
  // Owned by the window; the free area of one screen at a time is watched.
  auto* watcher = new QObject(window);
  auto area = std::make_shared<QMetaObject::Connection>();
  const auto watch = [window, watcher, area](QScreen* screen) {
    QObject::disconnect(*area);
    if (screen) {
      *area = QObject::connect(screen, &QScreen::availableGeometryChanged, watcher,
                               [window] { fitToScreen(window); });
    }
  };
  watch(handle->screen());
  QObject::connect(handle, &QWindow::screenChanged, watcher, [window, watch](QScreen* screen) {
    watch(screen);
    fitToScreen(window);
  });
}

}  // namespace ui
