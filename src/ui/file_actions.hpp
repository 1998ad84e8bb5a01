#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <array>

#include "editor/editor_session.hpp"
#include "editor/file_kinds.hpp"
#include "import/bitmap.hpp"
#include "ui/standard_dialogs.hpp"

class QImage;
class QMenu;
class QWidget;

namespace editor {
class RecentSets;
class SessionRecovery;
}  // namespace editor

namespace ui {

// The items of the menu "Файл" and every other way a file comes in: the file dialogs
// (each offering the name last given to it), open, save, the imports and the export, the
// recent sets, the picture dialog, the recovery question at start and the unsaved-changes
// question. Files from outside the dialogs (a drop, the command line, a recent set) all
// go through openFiles().
class FileActions : public QObject {
  Q_OBJECT

 public:
  // `window` is the parent of the picture dialog.
  FileActions(editor::EditorSession& session, StandardDialogs& dialogs, QWidget* window);

  // The sets opened or saved lately, listed in `menu` ("Недавние наборы").
  void setRecentSets(editor::RecentSets* recentSets, QMenu* menu);
  void setRecovery(editor::SessionRecovery* recovery) { recovery_ = recovery; }
  // Opened by afterFirstActivation(), as a recent set is.
  void openAtStart(const QString& path) { startFile_ = path; }
  // The recovery copies of editors that died are offered, then the start file opens.
  void afterFirstActivation();

  // With unsaved changes, asks whether to save them first. Returns whether the caller
  // may go on (saved, or not to be saved).
  bool settleUnsavedChanges();

  // The items of "Файл", each through its file dialog.
  void openSet();
  void saveSet();
  void importBitmap();
  void importPicture();
  void importSheet();
  void exportSheet();

  // The one way in for files given from outside the dialogs: what fileKindOf() takes
  // them for decides. A picture goes to `slot` through the picture dialog.
  void openFiles(const QStringList& paths, model::SlotIndex slot, editor::FileOrigin origin);
  // Files dropped on the window (`slot`: the current one) or on a thumbnail: taken by
  // openFiles() once the drop has returned, so the program they came from is not kept
  // waiting while a question or the picture dialog is open.
  void takeDroppedFiles(const QList<QUrl>& urls, model::SlotIndex slot);

  // Takes the drops of files on the window it filters the events of: any drop of files is
  // taken, so that one the editor refuses is said why; a picture goes to the current slot.
  bool eventFilter(QObject* watched, QEvent* event) override;

  // The picture dialog for `picture`; OK puts the result into `slot` (which becomes
  // current) as one step. Returns whether the picture was put.
  bool putPicture(model::SlotIndex slot, const QImage& picture);

 signals:
  // A set was opened or restored: the option boxes show its options, whatever was typed.
  void setReplaced();
  // The picture a bitmap import decoded, shown beside the grid.
  void bitmapImported(const bmp::Picture& picture);

 private:
  // Runs the dialog, offering the name last accepted in it; on acceptance runs `accept`
  // with the name. Returns whether `accept` ran and succeeded.
  bool runFileDialog(FileDialog dialog, bool (FileActions::*accept)(const QString&));
  bool openSetFile(const QString& path);
  bool saveSetFile(const QString& path);
  bool importBitmapFile(const QString& path);
  bool importPictureFile(const QString& path);
  bool importPictureInto(model::SlotIndex slot, const QString& path);
  bool importSheetFile(const QString& path);
  bool exportSheetFile(const QString& path);
  void remember(FileDialog dialog, const QString& path);
  void offerRecoveryCopies();
  void rememberRecent(const QString& path);
  void showRecentSets();

  editor::EditorSession& session_;
  StandardDialogs& dialogs_;
  QWidget* window_;
  editor::SessionRecovery* recovery_ = nullptr;
  editor::RecentSets* recentSets_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  QString startFile_;
  std::array<QString, kFileDialogCount> lastFiles_;  // empty until a name is given
};

}  // namespace ui
