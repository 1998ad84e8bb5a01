// Draws the README's pictures of the device's view and of a comparison, from the default
// set: `compare_shot device.png comparison.png`. Offscreen; run by hand when either look
// changes.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <cstdio>

#include "ui/device_window.hpp"
#include "ui/led_grid_widget.hpp"
#include "shot_window.hpp"

int main(int argc, char** argv) {
  if (!uishot::takesPictures(argc, 2, "compare_shot device.png comparison.png")) return 2;
  uishot::Editor shot(argc, argv);
  editor::EditorSession& session = shot.session;
  ui::EditorWindow& form = shot.form;
  session.fillDefaultSet();
  // "24 бит - 96.0 кГц" behind "16 бит - 96.0 кГц": the depths differ, the rates align.
  session.selectSlot(29);
  session.compareWith(editor::CompareWith::kNext);

  form.findChild<QAction*>(QStringLiteral("ViewDevice"))->trigger();
  auto* device = form.findChild<ui::DeviceWindow*>();
  if (!device) return 1;
  // A 24-bit 96 kHz stream on S/PDIF-1.
  device->findChild<QComboBox*>(QStringLiteral("DeviceInput"))->setCurrentIndex(1);
  device->findChild<QComboBox*>(QStringLiteral("DeviceKind"))->setCurrentIndex(2);
  device->findChild<QComboBox*>(QStringLiteral("DeviceDepth"))->setCurrentIndex(1);
  device->findChild<QComboBox*>(QStringLiteral("DeviceRate"))->setCurrentIndex(3);
  device->adjustSize();
  QApplication::processEvents();
  auto* grid = form.findChild<ui::LedGridWidget*>(QStringLiteral("Shape1"));
  if (!device->grab().save(QString::fromLocal8Bit(argv[1])) ||
      !grid->grab().save(QString::fromLocal8Bit(argv[2]))) {
    std::fprintf(stderr, "compare_shot: cannot draw or save the pictures\n");
    return 1;
  }
  return 0;
}
