#pragma once

#include <QMainWindow>
#include <memory>
#include <vector>

#include "editor/picture_history.hpp"
#include "model/geometry.hpp"
#include "model/image_store.hpp"
#include "model/picture_transforms.hpp"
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

  // Whether the pictures or the options differ from the set as last saved or opened.
  bool hasUnsavedChanges() const;

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private slots:
  void clearOnFirstActivation();
  void pressLed(model::LedNumber n);
  void dragOverLed(model::LedNumber n);
  void selectSlot();
  void copySlot();
  void pasteSlot();
  void clearSlot();
  void openSet();
  void saveSet();
  void importBitmap();
  void undo();
  void redo();
  void writeText();
  void fillDefaultSet();

 private:
  void buildControls(QWidget* client);
  void buildMenu();
  void buildEditMenu();
  // Runs the dialog; on acceptance remembers the name and runs `accept` with it.
  // Returns whether `accept` ran and succeeded.
  bool runFileAction(FileDialog dialog, bool (EditorWindow::*accept)(const QString&));
  bool openSetFile(const QString& path);
  bool saveSetFile(const QString& path);
  bool importBitmapFile(const QString& path);
  // With unsaved changes, asks whether to save them first. Returns whether the caller
  // may go on (saved, or not to be saved).
  bool settleUnsavedChanges();
  void markSaved();
  // Replaces the current slot's picture with `transform` of it: one undo step.
  void transformPicture(model::LedGrid (*transform)(const model::LedGrid&));
  // Puts the frame at its fixed place, moved just enough to fit the screen it opens on.
  void placeFrame();
  void openStartFile();
  // Brings every control in line with the store, without raising events.
  void render();

  model::ImageStore& store_;
  std::unique_ptr<Dialogs> dialogs_;
  bool activated_ = false;
  editor::PictureHistory history_;
  bool strokeLights_ = false;   // the state a drag stroke gives the LEDs it enters
  model::ImageSet savedSet_{};  // as last saved or opened, option bytes included
  QString offered_[3];          // the last accepted name of each file dialog
  QString startFile_;           // opened after the first activation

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
  QMenu* editMenu_ = nullptr;
  QAction* undoAction_ = nullptr;
  QAction* redoAction_ = nullptr;
  // Shift left, right, up, down; flip horizontally, vertically; invert.
  struct PictureAction {
    QAction* action;
    model::LedGrid (*transform)(const model::LedGrid&);
  };
  std::vector<PictureAction> pictureActions_;
  QPushButton* copyButton_ = nullptr;
  QPushButton* pasteButton_ = nullptr;
  QFrame* copyMarkerFrame_ = nullptr;
  QLabel* copyMarker_ = nullptr;
  QComboBox* rateModeBox_ = nullptr;
  QComboBox* idleModeBox_ = nullptr;
  QPushButton* clearButton_ = nullptr;
};

}  // namespace ui
