#pragma once

#include <QMainWindow>
#include <memory>
#include <vector>

#include "editor/editor_session.hpp"
#include "model/geometry.hpp"
#include "ui/standard_dialogs.hpp"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace editor {
class RecentSets;
class SessionRecovery;
}  // namespace editor

namespace ui {

class DeviceWindow;
class FontEditorWindow;
class EditActions;
class FileActions;
class LedGridWidget;
class Menus;
class OverviewWindow;
class ImportedBitmapView;
class SlotList;

// The editor window: a view of the editing session. It builds its controls, forwards
// their events to the session and shows what the session's change signal names; it keeps
// no editing state. The menus (menus.*), the file actions (file_actions.*) and the edits
// that open a dialog or reach the clipboard (edit_actions.*) live in rooms of their own.
// Controls carry fixed objectName()s (`Shape1`, `ListBox1`, ...), by which tests and
// accessibility tools find them; src/README.md maps them to the members below.
class EditorWindow : public QMainWindow {
  Q_OBJECT

 public:
  // `dialogs` answers the file dialogs and shows the message boxes; by default the
  // real ones.
  EditorWindow(editor::EditorSession& session, const QString& applicationTitle,
               std::unique_ptr<StandardDialogs> dialogs = nullptr);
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

  // The option box's index: the entry whose text it shows, -1 for typed text.
  static int optionIndex(const QComboBox* box);

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildControls(QWidget* client);
  void clearOnFirstActivation();
  void selectSlot();
  void showOverview(bool shown);
  // Shown, not minimised and mapped: what the user sees, whatever Qt was told.
  bool overviewInView() const;
  void showDeviceWindow();
  // Un-minimised, raised and active: for a view that hands the user back to the editor.
  void comeForward();
  // "Редактор шрифта", made the first time it opens.
  void showFontEditor();
  // The compared slot's picture behind the grid.
  void showComparison();
  // Puts the frame at its fixed place, moved just enough to fit the screen it opens on.
  void placeFrame();
  // Where the fixed layout is larger than `room` (the window's at most), the LED panel is
  // drawn smaller to fit, down to smallestPanelScale(); the list stays beside it, the row
  // of buttons and boxes below it, and the boxes share what the row has left.
  void fitClient(QSize room);
  qreal smallestPanelScale() const;
  void layOutClient(qreal scale);
  void showRecoveryNotice(const QString& text);
  // Brings the controls that show what `change` names in line with the session.
  void refresh(const editor::SessionChange& change);
  model::DisplayModes boxModes() const;
  // Chooses the entries of the session's options in the boxes; `evenIfShown` replaces a
  // typed text that stands for the same option too.
  void showDisplayModes(bool evenIfShown);
  void forwardDisplayModes();

  editor::EditorSession& session_;
  std::unique_ptr<StandardDialogs> dialogs_;
  FileActions* files_ = nullptr;
  EditActions* edits_ = nullptr;
  Menus* menus_ = nullptr;
  bool activated_ = false;  // the list shows no selection before the first activation
  editor::SessionRecovery* recovery_ = nullptr;
  bool copyLeftNoticed_ = false;  // the title says a recovery copy could not be removed
  QString title_;  // without a notice

  QWidget* client_ = nullptr;
  struct Placed {
    QWidget* control;
    QRect at;  // at the panel's full size
  };
  std::vector<Placed> placed_;
  LedGridWidget* ledGrid_ = nullptr;
  SlotList* slotList_ = nullptr;
  QPushButton* showButton_ = nullptr;    // never enabled
  QPushButton* storeButton_ = nullptr;   // never enabled
  QPushButton* toggleButton_ = nullptr;  // never enabled
  ImportedBitmapView* importedBitmap_ = nullptr;
  QPushButton* copyButton_ = nullptr;
  QPushButton* pasteButton_ = nullptr;
  QFrame* copyMarkerFrame_ = nullptr;
  QLabel* copyMarker_ = nullptr;
  QComboBox* rateModeBox_ = nullptr;
  QComboBox* idleModeBox_ = nullptr;
  QPushButton* clearButton_ = nullptr;
  OverviewWindow* overview_ = nullptr;  // made the first time it opens
  DeviceWindow* deviceWindow_ = nullptr;  // made the first time it opens
  FontEditorWindow* fontEditor_ = nullptr;  // made the first time it opens
};

}  // namespace ui
