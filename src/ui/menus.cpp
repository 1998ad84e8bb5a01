/*
 * Fills the main window's menu bar in one pass when Menus is constructed, then keeps it in step
 * with the session through refresh. Items are made by addWindowItem and connected to the file
 * actions, the edit actions, the session, the window or a signal of Menus itself, so little work
 * is done here. The drawing tools and the comparison submenu live in helper objects that refresh
 * also forwards to. It uses their pointers unchecked, so it may be called only once the
 * constructor has finished.
 */
#include "ui/menus.hpp"

#include <QMainWindow>
#include <QMenuBar>

#include "ui/compare_menu.hpp"
#include "ui/drawing_controls.hpp"
#include "ui/edit_actions.hpp"
#include "ui/file_actions.hpp"
#include "ui/window_items.hpp"

namespace ui {
namespace {

// "Отменить" alone, or with the name of the step it would take back.
QString historyItemText(const char* verb, const QString& step) {
  const QString text = QString::fromUtf8(verb);
  // A step "Текст" turns "Отменить" into "Отменить «Текст»". An empty step gives the verb alone,
  // which is what refresh relies on when there is nothing to take back.
  return step.isEmpty() ? text : text + QStringLiteral(" «") + step + u'»';
}

}  // namespace

Menus::Menus(QMainWindow* window, editor::EditorSession& session, FileActions& files,
             EditActions& edits)
    : QObject(window), window_(window), session_(session) {
  window->menuBar()->setObjectName(QStringLiteral("MainMenu1"));
  buildFileMenu(files);
  buildEditMenu(edits);
  // Made between the edit and view menus because the bar shows menus in the order they are added.
  drawing_ = new DrawingControls(window, session);
  connect(drawing_, &DrawingControls::fontEditorRequested, this, &Menus::fontEditorRequested);
  buildViewMenu();
}

void Menus::buildFileMenu(FileActions& files) {
  QMenu* menu = window_->menuBar()->addMenu(QStringLiteral("Файл"));
  menu->setObjectName(QStringLiteral("N1"));
  // The reference captures are used only while this function runs. What the connection keeps is
  // `files` and the member pointer `run`. An item given {} as its shortcut still passes a list
  // holding one empty key sequence.
  const auto add = [&](const char* name, const char* text, QKeySequence shortcut,
                       void (FileActions::*run)()) {
    QAction* action = addWindowItem(window_, menu, name, QString::fromUtf8(text), {shortcut});
    connect(action, &QAction::triggered, &files, run);
  };
  add("FileOpen1", "Открыть файл с изображениями", QKeySequence(Qt::CTRL | Qt::Key_O),
      &FileActions::openSet);
  add("FileSaveAs1", "Сохранить файл изображений", QKeySequence(Qt::CTRL | Qt::Key_S),
      &FileActions::saveSet);
  add("FileOpen2", "Импортировать одиночное изображение", QKeySequence(Qt::CTRL | Qt::Key_I),
      &FileActions::importBitmap);
  add("FileImportPicture", "Импортировать изображение...", {}, &FileActions::importPicture);
  add("FileImportSheet", "Импортировать набор из изображения...", {}, &FileActions::importSheet);
  add("FileExportSheet", "Экспортировать набор в изображение...", {}, &FileActions::exportSheet);
  recentMenu_ = menu->addMenu(QStringLiteral("Недавние наборы"));
  recentMenu_->setObjectName(QStringLiteral("FileRecent"));
  // A submenu and the action that opens it are separate objects, so each needs its own object name
  // to be found by.
  recentMenu_->menuAction()->setObjectName(QStringLiteral("FileRecentMenu"));
  recentMenu_->setToolTipsVisible(true);  // each set's full path
  files.setRecentSets(nullptr, recentMenu_);
  menu->addSeparator()->setObjectName(QStringLiteral("N5"));
  QAction* exit = addWindowItem(window_, menu, "FileExit1", QStringLiteral("Выход"), {});
  // Going through close() gives the window its close event, so it can still refuse, which quitting
  // the application outright would not ensure.
  connect(exit, &QAction::triggered, window_, &QWidget::close);
}

void Menus::buildEditMenu(EditActions& edits) {
  QMenu* menu = window_->menuBar()->addMenu(QStringLiteral("Правка"));
  menu->setObjectName(QStringLiteral("EditMenu"));
  undoAction_ = addWindowItem(window_, menu, "EditUndo", QStringLiteral("Отменить"),
                              {QKeySequence(Qt::CTRL | Qt::Key_Z)});
  redoAction_ = addWindowItem(
      window_, menu, "EditRedo", QStringLiteral("Повторить"),
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  connect(undoAction_, &QAction::triggered, &session_, &editor::EditorSession::undo);
  connect(redoAction_, &QAction::triggered, &session_, &editor::EditorSession::redo);
  menu->addSeparator()->setObjectName(QStringLiteral("EditSeparator1"));
  // The picture to and from other programs. In an option box's text field Ctrl+C and
  // Ctrl+V copy and paste its text, as Ctrl+Z undoes its typing.
  connect(addWindowItem(window_, menu, "EditCopyPicture", QStringLiteral("Копировать изображение"),
                        {QKeySequence(Qt::CTRL | Qt::Key_C)}),
          &QAction::triggered, &edits, &EditActions::copyPicture);
  // Only a selected block can be cut; a text field's Ctrl+X stays its own.
  cutAction_ =
      addWindowItem(window_, menu, "EditCutPicture", QStringLiteral("Вырезать изображение"),
                    {QKeySequence(Qt::CTRL | Qt::Key_X)});
  // Stays off until refresh reports an overlay or tool change and the session has a selection.
  // While disabled, the action does not answer its shortcut either.
  cutAction_->setEnabled(false);
  connect(cutAction_, &QAction::triggered, &edits, &EditActions::cutPicture);
  connect(
      addWindowItem(window_, menu, "EditPastePicture", QStringLiteral("Вставить изображение..."),
                    {QKeySequence(Qt::CTRL | Qt::Key_V)}),
      &QAction::triggered, &edits, &EditActions::pastePicture);
  menu->addSeparator()->setObjectName(QStringLiteral("EditSeparator3"));

  // Ctrl+Shift with arrows and letters: the slot list's keys are plain arrows, pages and
  // letters, a text field keeps Ctrl+Shift+arrows for selecting words, and the File menu
  // has Ctrl+O, Ctrl+S and Ctrl+I.
  using editor::PictureOperation;
  struct Item {
    const char* name;
    PictureOperation operation;
    QKeySequence shortcut;
  };
  // The order here is the order in the menu. A new operation needs only a row: the loop below
  // supplies its text, connection and later updates.
  const Item items[] = {
      {"EditShiftLeft", PictureOperation::kShiftLeft, Qt::CTRL | Qt::SHIFT | Qt::Key_Left},
      {"EditShiftRight", PictureOperation::kShiftRight, Qt::CTRL | Qt::SHIFT | Qt::Key_Right},
      {"EditShiftUp", PictureOperation::kShiftUp, Qt::CTRL | Qt::SHIFT | Qt::Key_Up},
      {"EditShiftDown", PictureOperation::kShiftDown, Qt::CTRL | Qt::SHIFT | Qt::Key_Down},
      {"EditFlipHorizontal", PictureOperation::kFlipHorizontally, Qt::CTRL | Qt::SHIFT | Qt::Key_H},
      {"EditFlipVertical", PictureOperation::kFlipVertically, Qt::CTRL | Qt::SHIFT | Qt::Key_V},
      {"EditInvert", PictureOperation::kInvert, Qt::CTRL | Qt::SHIFT | Qt::Key_I},
  };
  for (const Item& item : items) {
    QAction* action = addWindowItem(window_, menu, item.name, editor::operationName(item.operation),
                                    {item.shortcut});
    // The operation is captured by value because `item` refers to a local array that is gone by
    // the time the user picks the item.
    connect(action, &QAction::triggered, &session_,
            [this, operation = item.operation] { session_.apply(operation); });
    pictureActions_.push_back({action, item.operation});
  }
  menu->addSeparator()->setObjectName(QStringLiteral("EditSeparator2"));
  connect(addWindowItem(window_, menu, "EditText", QStringLiteral("Текст..."),
                        {QKeySequence(Qt::CTRL | Qt::Key_T)}),
          &QAction::triggered, &edits, &EditActions::writeText);
  connect(addWindowItem(window_, menu, "EditDefaultSet",
                        QStringLiteral("Заполнить набор по умолчанию..."), {}),
          &QAction::triggered, &edits, &EditActions::fillDefaultSet);
}

void Menus::buildViewMenu() {
  QMenu* menu = window_->menuBar()->addMenu(QStringLiteral("Вид"));
  menu->setObjectName(QStringLiteral("ViewMenu"));
  // Ctrl+Shift+O: the File menu has Ctrl+O, "Правка" Ctrl+Shift with arrows, H, V and I.
  overviewAction_ = addWindowItem(window_, menu, "ViewOverview", QStringLiteral("Обзор набора"),
                                  {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)});
  overviewAction_->setCheckable(true);
  // toggled, unlike triggered, also fires when code calls setChecked() on overviewAction(), and
  // not when the state stays the same. Listeners therefore hear of each real change once, whoever
  // made it.
  connect(overviewAction_, &QAction::toggled, this, &Menus::overviewToggled);
  connect(addWindowItem(window_, menu, "ViewDevice", QStringLiteral("Как на устройстве"), {}),
          &QAction::triggered, this, &Menus::deviceViewRequested);
  compareMenu_ = new CompareMenu(menu, window_, session_);
}

void Menus::refresh(const editor::SessionChange& change) {
  compareMenu_->refresh(change);
  if (change.grid || change.selection || change.pictures.any()) showPictureActions();
  // The block that can be cut is not the set of selected slots: change.selection speaks of the
  // slots, so it is not tested here.
  if (change.overlay || change.tool) cutAction_->setEnabled(session_.hasSelection());
  drawing_->refresh(change);
  // Whether a step exists decides if the item is enabled, while its name decides only the text. A
  // missing name becomes an empty string, so a disabled item drops the name of the step it last
  // offered.
  if (change.history) {
    const editor::HistoryNames names = session_.historyNames();
    undoAction_->setEnabled(names.undo.has_value());
    undoAction_->setText(historyItemText("Отменить", names.undo.value_or(QString())));
    redoAction_->setEnabled(names.redo.has_value());
    redoAction_->setText(historyItemText("Повторить", names.redo.value_or(QString())));
  }
}

// Called when the grid, the slot selection or a picture changed, since each may alter what an
// operation would do.
void Menus::showPictureActions() {
  const int selected = session_.selectedCount();
  for (const PictureAction& item : pictureActions_) {
    item.action->setEnabled(session_.wouldChange(item.operation));
    const QString name = editor::operationName(item.operation);
    // The text is built afresh from the operation's plain name, never from the item's current
    // text, so counts cannot pile up. With 3 slots selected the name goes through
    // selectionActionName with 3; with 1 it is the plain name again.
    const QString text = selected > 1 ? editor::selectionActionName(name, selected) : name;
    if (item.action->text() != text) item.action->setText(text);
  }
}

}  // namespace ui
