#pragma once

#include <QMainWindow>
#include <QUrl>
#include <memory>
#include <vector>

#include "editor/editor_session.hpp"
#include "model/geometry.hpp"
#include "ui/dialogs.hpp"

class QAction;
class QImage;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

namespace editor {
class RecentSets;
class SessionRecovery;
}  // namespace editor

namespace ui {

class LedGridWidget;
class OverviewWindow;
class PreviewBox;
class SlotList;

// The editor window: a view of the editing session. It forwards every event to the
// session and shows what the session's change signal names; it keeps no editing state.
// Controls carry their designer names as objectName() (src/README.md maps them to the
// members below).
class EditorWindow : public QMainWindow {
  Q_OBJECT

 public:
  // `dialogs` answers the file dialogs and shows the message boxes; by default the
  // real ones.
  EditorWindow(editor::EditorSession& session, const QString& applicationTitle,
               std::unique_ptr<Dialogs> dialogs = nullptr);
  ~EditorWindow() override;

  // Opens `path` once the first activation has cleared the set, as the File menu's open
  // does with that name accepted: same checks, same boxes. For a file named on the
  // command line; call it before the window is shown.
  void openFileAtStart(const QString& path);
  // Keeps a recovery copy of unsaved work and offers the copies of editors that died,
  // after the first activation; call it before the window is shown.
  void setRecovery(editor::SessionRecovery* recovery);
  // The sets opened or saved lately, in the menu "Недавние наборы".
  void setRecentSets(editor::RecentSets* recentSets);

  // Reads the picture and opens the picture dialog for it; OK puts the result into
  // `slot` (which becomes current) as one step. For a picture dropped on a slot's
  // thumbnail as much as for the File menu. Returns whether the picture was put.
  bool importPictureInto(model::SlotIndex slot, const QString& path);
  // What a drop of this one file does: a .pct opens (the unsaved-changes question
  // first), a sheet of 66 pictures replaces them all after a question, any other picture
  // opens the picture dialog for `slot`, anything else is refused.
  void openDroppedFile(const QString& path, model::SlotIndex slot);
  // Files dropped on the window (`slot`: the current one) or on a thumbnail of the
  // overview: one file is taken as above, after the drop returns; several are refused.
  void takeDroppedFiles(const QList<QUrl>& urls, model::SlotIndex slot);

  // The option box's index: the entry whose text it shows, -1 for typed text.
  static int optionIndex(const QComboBox* box);

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private slots:
  void clearOnFirstActivation();
  void selectSlot();
  void openSet();
  void saveSet();
  void importBitmap();
  void writeText();
  void fillDefaultSet();
  void showOverview(bool shown);
  void copyPicture();
  void pastePicture();
  void importPicture();
  void importSheet();
  void exportSheet();

 private:
  void buildControls(QWidget* client);
  void buildMenu();
  void buildEditMenu();
  void buildViewMenu();
  // The picture operations: whether each would change anything, and whether it reaches
  // several selected slots.
  void showPictureActions();
  // Runs the dialog, offering the name last accepted in it; on acceptance runs `accept`
  // with the name. Returns whether `accept` ran and succeeded.
  bool runFileAction(FileDialog dialog, bool (EditorWindow::*accept)(const QString&));
  bool openSetFile(const QString& path);
  bool saveSetFile(const QString& path);
  bool importBitmapFile(const QString& path);
  bool importPictureFile(const QString& path);
  bool importSheetFile(const QString& path);
  bool exportSheetFile(const QString& path);
  bool runPictureDialog(model::SlotIndex slot, const QImage& picture);
  // With unsaved changes, asks whether to save them first. Returns whether the caller
  // may go on (saved, or not to be saved).
  bool settleUnsavedChanges();
  // Puts the frame at its fixed place, moved just enough to fit the screen it opens on.
  void placeFrame();
  // After the first activation: the recovery copies are offered, then the start file opens.
  void afterFirstActivation();
  void offerRecoveryCopies();
  void showRecoveryNotice(const QString& text);
  void rememberRecent(const QString& path);
  void showRecentSets();
  void openRecent(const QString& path);
  // Brings the controls that show what `change` names in line with the session.
  void refresh(const editor::SessionChange& change);
  model::DisplayModes boxModes() const;
  // Chooses the entries of the session's options in the boxes; `evenIfShown` replaces a
  // typed text that stands for the same option too.
  void showDisplayModes(bool evenIfShown);
  void forwardDisplayModes();

  editor::EditorSession& session_;
  std::unique_ptr<Dialogs> dialogs_;
  bool activated_ = false;  // the list shows no selection before the first activation
  QString startFile_;       // opened after the first activation
  editor::SessionRecovery* recovery_ = nullptr;
  editor::RecentSets* recentSets_ = nullptr;
  QString title_;  // without a notice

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
  QAction* importPictureAction_ = nullptr;
  QAction* importSheetAction_ = nullptr;
  QAction* exportSheetAction_ = nullptr;
  QAction* exitAction_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  QMenu* editMenu_ = nullptr;
  QAction* undoAction_ = nullptr;
  QAction* redoAction_ = nullptr;
  QAction* copyPictureAction_ = nullptr;
  QAction* pastePictureAction_ = nullptr;
  // Shift left, right, up, down; flip horizontally, vertically; invert.
  struct PictureAction {
    QAction* action;
    editor::PictureOperation operation;
  };
  std::vector<PictureAction> pictureActions_;
  QPushButton* copyButton_ = nullptr;
  QPushButton* pasteButton_ = nullptr;
  QFrame* copyMarkerFrame_ = nullptr;
  QLabel* copyMarker_ = nullptr;
  QComboBox* rateModeBox_ = nullptr;
  QComboBox* idleModeBox_ = nullptr;
  QPushButton* clearButton_ = nullptr;
  QAction* overviewAction_ = nullptr;
  OverviewWindow* overview_ = nullptr;  // made the first time it opens
};

}  // namespace ui
