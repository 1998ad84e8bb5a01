#pragma once

#include <QMainWindow>
#include <memory>

#include "model/geometry.hpp"
#include "model/image_store.hpp"
#include "ui/dialogs.hpp"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

namespace ui {

class LedGridWidget;
class PreviewBox;
class SlotList;

// The editor window. It renders the store's state and forwards every event to the
// store's operations; the store knows nothing of the window. Controls carry their
// designer names as objectName() (src/README.md maps them to the members below).
class EditorWindow : public QMainWindow {
  Q_OBJECT

 public:
  // `dialogs` answers the file dialogs and shows the message boxes; by default the
  // real ones.
  EditorWindow(model::ImageStore& store, const QString& applicationTitle,
               std::unique_ptr<Dialogs> dialogs = nullptr);
  ~EditorWindow() override;

  // Opens `path` once the first activation has cleared the set, as the File menu's open
  // does with that name accepted: same checks, same boxes. For a file named on the
  // command line; call it before the window is shown.
  void openFileAtStart(const QString& path);

  // The option box's index: the entry whose text it shows, -1 for typed text.
  static int optionIndex(const QComboBox* box);

 protected:
  bool event(QEvent* event) override;

 private slots:
  void clearOnFirstActivation();
  void pressLed(model::LedNumber n);
  void selectSlot();
  void copySlot();
  void pasteSlot();
  void clearSlot();
  void openSet(const QString& path);
  void saveSet(const QString& path);
  void importBitmap(const QString& path);

 private:
  void buildControls(QWidget* client);
  void buildMenu();
  // Runs the dialog; on acceptance remembers the name and runs `accept` with it.
  void runFileAction(FileDialog dialog, void (EditorWindow::*accept)(const QString&));
  // Puts the frame at its fixed place, moved just enough to fit the screen it opens on.
  void placeFrame();
  void openStartFile();
  // Brings every control in line with the store, without raising events.
  void render();

  model::ImageStore& store_;
  std::unique_ptr<Dialogs> dialogs_;
  bool activated_ = false;
  QString offered_[3];  // the last accepted name of each file dialog
  QString startFile_;   // opened after the first activation

  LedGridWidget* ledGrid_ = nullptr;
  SlotList* slotList_ = nullptr;
  QPushButton* showButton_ = nullptr;    // never enabled
  QPushButton* storeButton_ = nullptr;   // never enabled
  QPushButton* toggleButton_ = nullptr;  // never enabled
  PreviewBox* preview_ = nullptr;
  QMenu* fileMenu_ = nullptr;
  QAction* openAction_ = nullptr;
  QAction* saveAction_ = nullptr;
  QAction* importAction_ = nullptr;
  QAction* exitAction_ = nullptr;
  QPushButton* copyButton_ = nullptr;
  QPushButton* pasteButton_ = nullptr;
  QFrame* copyMarkerFrame_ = nullptr;
  QLabel* copyMarker_ = nullptr;
  QComboBox* rateModeBox_ = nullptr;
  QComboBox* idleModeBox_ = nullptr;
  QPushButton* clearButton_ = nullptr;
};

}  // namespace ui
