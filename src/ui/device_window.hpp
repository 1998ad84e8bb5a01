#pragma once

#include <QWidget>
#include <optional>

#include "editor/editor_session.hpp"
#include "model/device_state.hpp"
#include "render/device_look.hpp"

class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace ui {

// "Как на устройстве": a window of its own, not modal, that shows the picture the device
// would show in a state the user sets up, drawn as its LEDs look. The slot follows the
// state and the session's display options; the picture follows every edit. It is drawn
// once per change that touches it, never per paint. It never grows past the screen's free
// area: the picture is drawn smaller where the screen is narrow, and the rest scrolls.
class DeviceWindow : public QWidget {
  Q_OBJECT

 public:
  DeviceWindow(editor::EditorSession& session, QWidget* parent);

  model::DeviceState state() const { return state_; }
  model::SlotIndex shownSlot() const { return shown_; }
  // How many times the picture was drawn: once per change that reaches it.
  int drawCount() const { return drawCount_; }

 signals:
  // "Открыть в редакторе" made the shown slot current: the editor is wanted in front.
  void openedInEditor();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void refresh(const editor::SessionChange& change);
  // The screen's free area less the frame.
  QSize room() const;
  // The pitch the picture is drawn at: "Масштаб", or less where the screen is too narrow.
  int drawnPitch() const;
  // The size the content asks, bounded by the screen's free area.
  void fitWindow();
  // The boxes to the state, the rows that state reads, then the picture.
  void takeState();
  void showSlot();
  void draw();

  editor::EditorSession& session_;
  QScrollArea* scrollArea_ = nullptr;
  QFormLayout* form_ = nullptr;
  QComboBox* input_ = nullptr;
  QComboBox* kind_ = nullptr;
  QComboBox* depth_ = nullptr;
  QComboBox* rate_ = nullptr;
  QComboBox* dsdRate_ = nullptr;
  QComboBox* grid_ = nullptr;
  QSpinBox* scale_ = nullptr;
  QLabel* picture_ = nullptr;
  QLabel* caption_ = nullptr;
  QPushButton* open_ = nullptr;
  std::optional<render::DeviceLook> look_;  // made again when the scale changes
  model::DeviceState state_;
  model::SlotIndex shown_ = 0;
  int drawCount_ = 0;
};

}  // namespace ui
