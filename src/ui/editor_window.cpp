#include "ui/editor_window.hpp"

#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "editor/messages.hpp"
#include "editor/recent_sets.hpp"
#include "editor/session_recovery.hpp"
#include "exchange/image_files.hpp"
#include "exchange/sheet.hpp"
#include "exchange/text_form.hpp"
#include "model/display_options.hpp"
#include "render/app_icon.hpp"
#include "ui/led_grid_widget.hpp"
#include "ui/overview_window.hpp"
#include "ui/picture_dialog.hpp"
#include "ui/preview_box.hpp"
#include "ui/slot_list.hpp"
#include "ui/text_dialog.hpp"
#include "ui/window_placement.hpp"

namespace ui {
namespace {

constexpr QSize kClientSize{1264, 295};
constexpr QPoint kFramePosition{229, 393};

QFont pixelFont(int pixelHeight) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelHeight);
  return font;
}

QPushButton* makeButton(QWidget* parent, const char* name, const char* text, QRect geometry) {
  auto* button = new QPushButton(QString::fromUtf8(text), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(geometry);
  button->setAutoDefault(true);  // Enter presses the focused button, as Space does
  return button;
}

QComboBox* makeOptionBox(QWidget* parent, const char* name,
                         const std::array<const char*, 2>& entries, QRect geometry) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);  // typing never adds an entry
  for (const char* entry : entries) box->addItem(QString::fromUtf8(entry));
  box->setGeometry(geometry);
  return box;
}

// Chooses an entry and shows the start of its text, as a choice from the list does; a
// long text would otherwise show its end.
void chooseOption(QComboBox* box, int index) {
  box->setCurrentIndex(index);
  box->lineEdit()->setCursorPosition(0);
}

// "Отменить" alone, or with the name of the step it would take back.
QString historyItemText(const char* verb, const QString& step) {
  const QString text = QString::fromUtf8(verb);
  return step.isEmpty() ? text : text + QStringLiteral(" «") + step + u'»';
}

}  // namespace

EditorWindow::EditorWindow(editor::EditorSession& session, const QString& applicationTitle,
                           std::unique_ptr<Dialogs> dialogs)
    : session_(session),
      dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtDialogs>(this, applicationTitle)) {
  setObjectName(QStringLiteral("Form1"));
  title_ = QStringLiteral(
      "Конфигуратор изображений статической светодиодной матрицы KVRT для Tovrenne V3");
  setWindowTitle(title_);
  setWindowIcon(render::applicationIcon());
  setFont(pixelFont(11));

  auto* client = new QWidget(this);
  client->setFixedSize(kClientSize);
  setCentralWidget(client);
  buildControls(client);
  buildMenu();
  buildEditMenu();
  buildViewMenu();
  connect(&session_, &editor::EditorSession::changed, this, &EditorWindow::refresh);
  // Files dropped from a file manager: a set, a picture or a sheet.
  setAcceptDrops(true);
  // A fixed border: the window keeps the size of its client area and menu bar.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  move(kFramePosition);
}

EditorWindow::~EditorWindow() {
  // The overview outlives this class's members while QWidget deletes the children.
  if (overview_) disconnect(overview_, nullptr, this, nullptr);
}

void EditorWindow::buildControls(QWidget* client) {
  ledGrid_ = new LedGridWidget(client);
  ledGrid_->setObjectName(QStringLiteral("Shape1"));
  ledGrid_->setAccessibleName(QStringLiteral("Светодиодная матрица"));
  connect(ledGrid_, &LedGridWidget::ledPressed, &session_, &editor::EditorSession::pressLed);
  connect(ledGrid_, &LedGridWidget::ledDraggedOver, &session_, &editor::EditorSession::dragOverLed);

  preview_ = new PreviewBox(client);
  preview_->setObjectName(QStringLiteral("PaintBox1"));
  preview_->setAccessibleName(QStringLiteral("Импортированное изображение"));
  preview_->move(848, 488);

  copyMarkerFrame_ = new QFrame(client);
  copyMarkerFrame_->setObjectName(QStringLiteral("Bevel1"));
  copyMarkerFrame_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  copyMarkerFrame_->setGeometry(88, 256, 33, 25);
  const QString markerHint =
      QStringLiteral("«M»: изображение скопировано кнопкой «Копировать» и ждёт кнопки «Вставить»");
  copyMarkerFrame_->setToolTip(markerHint);

  copyMarker_ = new QLabel(QStringLiteral(" "), client);
  copyMarker_->setObjectName(QStringLiteral("Label1"));
  copyMarker_->setFont(pixelFont(19));
  copyMarker_->setAccessibleName(QStringLiteral("Метка копирования"));
  copyMarker_->move(96, 257);
  copyMarker_->adjustSize();
  copyMarker_->setToolTip(markerHint);

  slotList_ = new SlotList(client);
  slotList_->setObjectName(QStringLiteral("ListBox1"));
  slotList_->setAccessibleName(QStringLiteral("Список режимов"));
  slotList_->setGeometry(1104, 8, 153, 273);
  slotList_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  slotList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  slotList_->setTextElideMode(Qt::ElideNone);  // long captions are cut at the edge
  for (const std::string& caption : model::slotCaptions()) {
    auto* item = new QListWidgetItem(QString::fromStdString(caption), slotList_);
    item->setSizeHint(QSize(0, 13));
  }
  connect(slotList_, &SlotList::userSelected, this, &EditorWindow::selectSlot);

  // Never enabled; they lie below the normal client area.
  showButton_ = makeButton(client, "BitBtn1", "отобразить на экране ", {72, 480, 217, 25});
  storeButton_ = makeButton(client, "BitBtn2", "записать с экрана", {312, 480, 217, 25});
  toggleButton_ = makeButton(client, "BitBtn3", "нажатие на лед", {544, 480, 217, 25});
  for (QPushButton* b : {showButton_, storeButton_, toggleButton_}) b->setEnabled(false);

  copyButton_ = makeButton(client, "Button1", "Копировать", {136, 256, 75, 25});
  pasteButton_ = makeButton(client, "Button2", "Вставить", {224, 256, 75, 25});
  pasteButton_->setEnabled(false);
  rateModeBox_ =
      makeOptionBox(client, "ComboBox1", model::kRateDisplayModeEntries, {320, 256, 337, 21});
  idleModeBox_ =
      makeOptionBox(client, "ComboBox2", model::kIdleDisplayModeEntries, {672, 256, 401, 21});
  rateModeBox_->setAccessibleName(QStringLiteral("Отображение частоты"));
  idleModeBox_->setAccessibleName(QStringLiteral("Отображение при нулевом потоке"));
  chooseOption(rateModeBox_, 0);
  chooseOption(idleModeBox_, 0);
  for (QComboBox* box : {rateModeBox_, idleModeBox_}) {
    // A long entry is cut under the arrow: the tooltip shows it whole.
    box->setToolTip(box->currentText());
    connect(box, &QComboBox::currentTextChanged, this, [this, box](const QString& text) {
      box->setToolTip(text);
      forwardDisplayModes();
    });
  }
  clearButton_ = makeButton(client, "Button3", "Очистить", {8, 256, 65, 25});
  connect(copyButton_, &QPushButton::clicked, &session_, &editor::EditorSession::copySlot);
  connect(pasteButton_, &QPushButton::clicked, &session_, &editor::EditorSession::pasteSlot);
  connect(clearButton_, &QPushButton::clicked, &session_, &editor::EditorSession::clearSlot);

  // Disabled buttons are passed over.
  QWidget* order[] = {slotList_,    showButton_,  storeButton_, toggleButton_, copyButton_,
                      pasteButton_, rateModeBox_, idleModeBox_, clearButton_};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
  slotList_->setFocus();  // the focus is in the list when the window first takes it
}

void EditorWindow::buildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  fileMenu_ = bar->addMenu(QStringLiteral("Файл"));
  fileMenu_->setObjectName(QStringLiteral("N1"));
  const auto addFileAction = [this](const char* name, const char* text, QKeySequence shortcut) {
    QAction* action = fileMenu_->addAction(QString::fromUtf8(text));
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    // Shortcuts work whatever control has the focus, an option box's text included.
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);  // the window, so the shortcut needs no open menu
    return action;
  };
  openAction_ = addFileAction("FileOpen1", "Открыть файл с изображениями",
                              QKeySequence(Qt::CTRL | Qt::Key_O));
  saveAction_ = addFileAction("FileSaveAs1", "Сохранить файл изображений",
                              QKeySequence(Qt::CTRL | Qt::Key_S));
  importAction_ = addFileAction("FileOpen2", "Импортировать одиночное изображение",
                                QKeySequence(Qt::CTRL | Qt::Key_I));
  importPictureAction_ = addFileAction("FileImportPicture", "Импортировать изображение...", {});
  importSheetAction_ =
      addFileAction("FileImportSheet", "Импортировать набор из изображения...", {});
  exportSheetAction_ =
      addFileAction("FileExportSheet", "Экспортировать набор в изображение...", {});
  recentMenu_ = fileMenu_->addMenu(QStringLiteral("Недавние наборы"));
  recentMenu_->setObjectName(QStringLiteral("FileRecent"));
  recentMenu_->menuAction()->setObjectName(QStringLiteral("FileRecentMenu"));
  recentMenu_->setToolTipsVisible(true);  // each set's full path
  showRecentSets();
  fileMenu_->addSeparator()->setObjectName(QStringLiteral("N5"));
  exitAction_ = addFileAction("FileExit1", "Выход", QKeySequence());

  connect(openAction_, &QAction::triggered, this, &EditorWindow::openSet);
  connect(saveAction_, &QAction::triggered, this, &EditorWindow::saveSet);
  connect(importAction_, &QAction::triggered, this, &EditorWindow::importBitmap);
  connect(exitAction_, &QAction::triggered, this, &QWidget::close);
  connect(importPictureAction_, &QAction::triggered, this, &EditorWindow::importPicture);
  connect(importSheetAction_, &QAction::triggered, this, &EditorWindow::importSheet);
  connect(exportSheetAction_, &QAction::triggered, this, &EditorWindow::exportSheet);
}

void EditorWindow::buildEditMenu() {
  editMenu_ = menuBar()->addMenu(QStringLiteral("Правка"));
  editMenu_->setObjectName(QStringLiteral("EditMenu"));
  const auto addEditAction = [this](const char* name, const QString& text,
                                    const QList<QKeySequence>& shortcuts) {
    QAction* action = editMenu_->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(shortcuts);
    // A focused text field keeps its own keys (Ctrl+Z undoes the typing there): Qt asks
    // it first, and only keys it leaves reach these window-wide shortcuts.
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    return action;
  };
  undoAction_ = addEditAction("EditUndo", "Отменить", {QKeySequence(Qt::CTRL | Qt::Key_Z)});
  redoAction_ = addEditAction(
      "EditRedo", "Повторить",
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  connect(undoAction_, &QAction::triggered, &session_, &editor::EditorSession::undo);
  connect(redoAction_, &QAction::triggered, &session_, &editor::EditorSession::redo);
  editMenu_->addSeparator()->setObjectName(QStringLiteral("EditSeparator1"));
  // The picture to and from other programs. In an option box's text field Ctrl+C and
  // Ctrl+V copy and paste its text, as Ctrl+Z undoes its typing.
  copyPictureAction_ = addEditAction("EditCopyPicture", "Копировать изображение",
                                     {QKeySequence(Qt::CTRL | Qt::Key_C)});
  pastePictureAction_ = addEditAction("EditPastePicture", "Вставить изображение...",
                                      {QKeySequence(Qt::CTRL | Qt::Key_V)});
  connect(copyPictureAction_, &QAction::triggered, this, &EditorWindow::copyPicture);
  connect(pastePictureAction_, &QAction::triggered, this, &EditorWindow::pastePicture);
  editMenu_->addSeparator()->setObjectName(QStringLiteral("EditSeparator3"));

  // Ctrl+Shift with arrows and letters: the slot list's keys are plain arrows, pages and
  // letters, a text field keeps Ctrl+Shift+arrows for selecting words, and the File menu
  // has Ctrl+O, Ctrl+S and Ctrl+I.
  using editor::PictureOperation;
  struct Item {
    const char* name;
    PictureOperation operation;
    QKeySequence shortcut;
  };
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
    QAction* action =
        addEditAction(item.name, editor::operationName(item.operation), {item.shortcut});
    connect(action, &QAction::triggered, &session_,
            [this, operation = item.operation] { session_.apply(operation); });
    pictureActions_.push_back({action, item.operation});
  }
  editMenu_->addSeparator()->setObjectName(QStringLiteral("EditSeparator2"));
  connect(addEditAction("EditText", "Текст...", {QKeySequence(Qt::CTRL | Qt::Key_T)}),
          &QAction::triggered, this, &EditorWindow::writeText);
  connect(addEditAction("EditDefaultSet", "Заполнить набор по умолчанию...", {}),
          &QAction::triggered, this, &EditorWindow::fillDefaultSet);
}

void EditorWindow::buildViewMenu() {
  QMenu* view = menuBar()->addMenu(QStringLiteral("Вид"));
  view->setObjectName(QStringLiteral("ViewMenu"));
  overviewAction_ = view->addAction(QStringLiteral("Обзор набора"));
  overviewAction_->setObjectName(QStringLiteral("ViewOverview"));
  overviewAction_->setCheckable(true);
  // Ctrl+Shift+O: the File menu has Ctrl+O, "Правка" Ctrl+Shift with arrows, H, V and I.
  overviewAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
  overviewAction_->setShortcutContext(Qt::WindowShortcut);
  addAction(overviewAction_);
  connect(overviewAction_, &QAction::toggled, this, &EditorWindow::showOverview);
}

void EditorWindow::showOverview(bool shown) {
  if (!shown) {
    if (overview_) overview_->close();
    return;
  }
  if (!overview_) {
    overview_ = new OverviewWindow(session_, *dialogs_, this);
    // The menus' shortcuts work while the overview has the focus too.
    overview_->addActions(actions());
    connect(overview_, &OverviewWindow::filesDropped, this, &EditorWindow::takeDroppedFiles);
    connect(overview_, &OverviewWindow::hidden, this, [this] {
      overviewAction_->setChecked(false);
      session_.collapseSelection();
    });
  }
  overview_->show();
  overview_->raise();
  overview_->activateWindow();
}

void EditorWindow::showPictureActions() {
  const int selected = session_.selectedCount();
  for (const PictureAction& item : pictureActions_) {
    item.action->setEnabled(session_.changes(item.operation));
    const QString name = editor::operationName(item.operation);
    const QString text = selected > 1 ? editor::selectionActionName(name, selected) : name;
    if (item.action->text() != text) item.action->setText(text);
  }
}

bool EditorWindow::runFileAction(FileDialog dialog, bool (EditorWindow::*accept)(const QString&)) {
  const std::optional<QString> name = dialogs_->askFileName(dialog, session_.lastFile(dialog));
  if (!name) return false;
  return (this->*accept)(*name);
}

bool EditorWindow::settleUnsavedChanges() {
  if (!session_.hasUnsavedChanges()) return true;
  switch (dialogs_->askToSaveChanges()) {
    case SaveChanges::kSave:
      return runFileAction(FileDialog::kSaveSet, &EditorWindow::saveSetFile);
    case SaveChanges::kDiscard:
      return true;
    case SaveChanges::kCancel:
      return false;
  }
  return false;
}

void EditorWindow::closeEvent(QCloseEvent* event) {
  if (settleUnsavedChanges()) {
    // Saved, not to be saved, or nothing unsaved: no copy is needed any more.
    if (recovery_) recovery_->close();
    event->accept();
  } else {
    event->ignore();
  }
}

bool EditorWindow::event(QEvent* event) {
  // Only the first activation clears the set; coming back from a dialog, a message
  // box or another application must not.
  if (event->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    // The frame's size is known now: put the frame, not the client area, in place.
    placeFrame();
    clearOnFirstActivation();
    // Queued, so no message box is shown inside the activation event.
    QTimer::singleShot(0, this, &EditorWindow::afterFirstActivation);
  }
  return QMainWindow::event(event);
}

void EditorWindow::openFileAtStart(const QString& path) { startFile_ = path; }

void EditorWindow::setRecovery(editor::SessionRecovery* recovery) {
  recovery_ = recovery;
  connect(recovery_, &editor::SessionRecovery::writeFailed, this,
          &EditorWindow::showRecoveryNotice);
  connect(recovery_, &editor::SessionRecovery::writeSucceeded, this,
          [this] { setWindowTitle(title_); });
}

void EditorWindow::setRecentSets(editor::RecentSets* recentSets) {
  recentSets_ = recentSets;
  showRecentSets();
}

void EditorWindow::afterFirstActivation() {
  offerRecoveryCopies();
  const QString path = std::exchange(startFile_, QString());
  // Restored work is unsaved: the start file does not replace it without asking.
  if (!path.isEmpty() && settleUnsavedChanges()) openSetFile(path);
}

void EditorWindow::offerRecoveryCopies() {
  if (!recovery_) return;
  for (editor::RecoveryCopy& copy : recovery_->orphans()) {
    switch (dialogs_->askToRecover(editor::recoveryQuestion(copy.content().savedAt))) {
      case RecoveryAnswer::kRestore:
        recovery_->restore(std::move(copy));
        // The window holds one set: the other copies wait for the next start.
        showDisplayModes(true);
        return;
      case RecoveryAnswer::kDelete:
        recovery_->discard(std::move(copy));
        break;
      case RecoveryAnswer::kLater:
        break;
    }
  }
}

void EditorWindow::showRecoveryNotice(const QString& text) {
  // Said once and without a box: editing goes on, the pictures stay in memory.
  setWindowTitle(title_ + QStringLiteral(" — ") + text);
}

void EditorWindow::rememberRecent(const QString& path) {
  if (!recentSets_) return;
  recentSets_->add(path);
  showRecentSets();
}

void EditorWindow::showRecentSets() {
  recentMenu_->clear();
  const QStringList paths = recentSets_ ? recentSets_->paths() : QStringList();
  for (const QString& path : paths) {
    QAction* item = recentMenu_->addAction(QFileInfo(path).fileName());
    item->setToolTip(path);
    connect(item, &QAction::triggered, this, [this, path] { openRecent(path); });
  }
  recentMenu_->addSeparator();
  QAction* clear = recentMenu_->addAction(QStringLiteral("Очистить список"));
  clear->setObjectName(QStringLiteral("FileRecentClear"));
  clear->setEnabled(!paths.isEmpty());
  connect(clear, &QAction::triggered, this, [this] {
    if (recentSets_) recentSets_->clear();
    showRecentSets();
  });
}

void EditorWindow::openRecent(const QString& path) {
  if (settleUnsavedChanges()) openSetFile(path);
}

void EditorWindow::placeFrame() {
  const QScreen* screen = QGuiApplication::screenAt(kFramePosition);
  if (!screen) screen = this->screen();
  move(fittedFramePosition(kFramePosition, frameGeometry().size(), screen->availableGeometry()));
}

int EditorWindow::optionIndex(const QComboBox* box) {
  // Qt keeps the old index while the user types; the text decides.
  return box->findText(box->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void EditorWindow::refresh(const editor::SessionChange& change) {
  if (change.grid) ledGrid_->setGrid(session_.grid());
  if (change.grid || change.selection || change.pictures.any()) showPictureActions();
  if (change.currentSlot) {
    const int row = activated_ ? session_.currentSlot() : -1;
    if (slotList_->selectedRow() != row) slotList_->setSelectedRow(row);
  }
  if (change.copy) {
    // The copy marker: "M" while a copy is held.
    copyMarker_->setText(session_.copyHeld() ? QStringLiteral("M") : QStringLiteral(" "));
    copyMarker_->adjustSize();
    // Qt would hand the focus of a control that becomes disabled to the next one, an
    // option box with its text selected, where the next key replaces the option.
    if (!session_.copyHeld() && pasteButton_->hasFocus()) slotList_->setFocus();
    pasteButton_->setEnabled(session_.copyHeld());
  }
  if (change.history) {
    const QUndoStack& history = session_.history();
    undoAction_->setEnabled(history.canUndo());
    undoAction_->setText(historyItemText("Отменить", history.undoText()));
    redoAction_->setEnabled(history.canRedo());
    redoAction_->setText(historyItemText("Повторить", history.redoText()));
  }
  if (change.displayModes) showDisplayModes(false);
  if (change.unsaved && !session_.hasUnsavedChanges()) setWindowTitle(title_);
}

// The text decides: an entry's text chooses it, any other text counts as the second.
model::DisplayModes EditorWindow::boxModes() const {
  using model::IdleDisplayMode;
  using model::RateDisplayMode;
  return {
      optionIndex(rateModeBox_) == 0 ? RateDisplayMode::kWithBitDepth : RateDisplayMode::kRateAlone,
      optionIndex(idleModeBox_) == 0 ? IdleDisplayMode::kBitDepth
                                     : IdleDisplayMode::kSelectedInput};
}

void EditorWindow::showDisplayModes(bool evenIfShown) {
  const model::DisplayModes modes = session_.displayModes();
  const model::DisplayModes shown = boxModes();
  // A text the user typed stands for the second entry: it stays while that is the mode.
  if (evenIfShown || modes.rate != shown.rate) {
    chooseOption(rateModeBox_, modes.rate == model::RateDisplayMode::kWithBitDepth ? 0 : 1);
  }
  if (evenIfShown || modes.idle != shown.idle) {
    chooseOption(idleModeBox_, modes.idle == model::IdleDisplayMode::kBitDepth ? 0 : 1);
  }
}

void EditorWindow::forwardDisplayModes() { session_.setDisplayModes(boxModes()); }

void EditorWindow::clearOnFirstActivation() {
  session_.start();
  refresh(editor::SessionChange::everything());
}

void EditorWindow::selectSlot() { session_.selectSlot(slotList_->selectedRow()); }

void EditorWindow::writeText() {
  TextDialog dialog(this);
  if (dialog.exec() != QDialog::Accepted) return;
  session_.putText(dialog.picture());
}

void EditorWindow::fillDefaultSet() {
  if (!dialogs_->confirm(QStringLiteral(
          "Заменить все 66 изображений изображениями по умолчанию? Параметры не изменятся."))) {
    return;
  }
  session_.fillDefaultSet();
}

void EditorWindow::openSet() {
  if (settleUnsavedChanges()) runFileAction(FileDialog::kOpenSet, &EditorWindow::openSetFile);
}

void EditorWindow::saveSet() { runFileAction(FileDialog::kSaveSet, &EditorWindow::saveSetFile); }

void EditorWindow::importBitmap() {
  runFileAction(FileDialog::kImportBitmap, &EditorWindow::importBitmapFile);
}

bool EditorWindow::openSetFile(const QString& path) {
  const editor::Outcome opened = session_.openSet(path);
  // The boxes show the entries of the file, whatever text was typed into them.
  if (opened.ok) {
    showDisplayModes(true);
    rememberRecent(path);
  }
  dialogs_->showNotice(opened.text);
  return opened.ok;
}

bool EditorWindow::saveSetFile(const QString& path) {
  const editor::Outcome saved = session_.saveSet(path);
  if (saved.ok) rememberRecent(path);
  dialogs_->showNotice(saved.text);
  return saved.ok;
}

bool EditorWindow::importBitmapFile(const QString& path) {
  const editor::ImportOutcome imported = session_.importBitmap(path);
  if (!imported.outcome.ok) {
    dialogs_->showError(imported.outcome.text);
    return false;
  }
  preview_->setPicture(*imported.picture);
  dialogs_->showNotice(imported.outcome.text);
  return true;
}

}  // namespace ui

namespace ui {

void EditorWindow::copyPicture() {
  // Twice: as pixels for picture editors, one per LED and lit black on white as on a
  // sheet, so a round trip is exact; and as text for anything else.
  auto* data = new QMimeData;
  data->setImageData(exchange::matrixImage(session_.grid()));
  data->setText(exchange::textOf(session_.grid()));
  QGuiApplication::clipboard()->setMimeData(data);
}

void EditorWindow::pastePicture() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data && data->hasImage()) {
    const QImage image = qvariant_cast<QImage>(data->imageData());
    if (!image.isNull()) {
      runPictureDialog(session_.currentSlot(), image);
      return;
    }
  }
  if (data && data->hasText() && !data->text().isEmpty()) {
    if (const std::optional<model::LedGrid> grid = exchange::gridFromText(data->text())) {
      runPictureDialog(session_.currentSlot(), exchange::matrixImage(*grid));
    } else {
      dialogs_->showError(editor::kClipboardTextShapeText);
    }
    return;
  }
  dialogs_->showError(editor::kClipboardEmptyText);
}

void EditorWindow::importPicture() {
  runFileAction(FileDialog::kImportPicture, &EditorWindow::importPictureFile);
}

void EditorWindow::importSheet() {
  runFileAction(FileDialog::kImportSheet, &EditorWindow::importSheetFile);
}

void EditorWindow::exportSheet() {
  runFileAction(FileDialog::kExportSheet, &EditorWindow::exportSheetFile);
}

bool EditorWindow::importPictureFile(const QString& path) {
  return importPictureInto(session_.currentSlot(), path);
}

bool EditorWindow::importPictureInto(model::SlotIndex slot, const QString& path) {
  const editor::PictureOutcome read = session_.readPicture(path);
  if (!read.outcome.ok) {
    dialogs_->showError(read.outcome.text);
    return false;
  }
  return runPictureDialog(slot, read.picture);
}

bool EditorWindow::runPictureDialog(model::SlotIndex slot, const QImage& picture) {
  PictureDialog dialog(picture, this);
  if (dialog.exec() != QDialog::Accepted) return false;
  session_.importPicture(slot, dialog.picture());
  return true;
}

bool EditorWindow::importSheetFile(const QString& path) {
  const editor::Outcome imported = session_.importSheet(path);
  if (!imported.ok) {
    dialogs_->showError(imported.text);
    return false;
  }
  dialogs_->showNotice(imported.text);
  return true;
}

bool EditorWindow::exportSheetFile(const QString& path) {
  const editor::Outcome exported = session_.exportSheet(path);
  if (!exported.ok) {
    dialogs_->showError(exported.text);
    return false;
  }
  dialogs_->showNotice(exported.text);
  return true;
}

namespace {

// The one local file a drop carries; nothing for several, none or a remote one.
std::optional<QString> droppedFile(const QList<QUrl>& urls) {
  if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
  return urls.front().toLocalFile();
}

}  // namespace

void EditorWindow::dragEnterEvent(QDragEnterEvent* event) {
  // Any drop of files is taken, so that one the window refuses is said why.
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void EditorWindow::dragMoveEvent(QDragMoveEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void EditorWindow::dropEvent(QDropEvent* event) {
  if (!event->mimeData()->hasUrls()) return;
  event->acceptProposedAction();
  takeDroppedFiles(event->mimeData()->urls(), session_.currentSlot());
}

void EditorWindow::takeDroppedFiles(const QList<QUrl>& urls, model::SlotIndex slot) {
  const std::optional<QString> path = droppedFile(urls);
  // After the drop returns: the program the file came from is not kept waiting while a
  // question or the picture dialog is open.
  QTimer::singleShot(0, this, [this, path, slot] {
    if (!path) {
      dialogs_->showError(editor::kDropOneFileText);
      return;
    }
    openDroppedFile(*path, slot);
  });
}

void EditorWindow::openDroppedFile(const QString& path, model::SlotIndex slot) {
  const QFileInfo info(path);
  if (info.isDir()) {
    dialogs_->showError(editor::kDropFolderText);
    return;
  }
  if (info.suffix().compare(QLatin1String("pct"), Qt::CaseInsensitive) == 0) {
    if (settleUnsavedChanges()) openSetFile(path);
    return;
  }
  const std::optional<QSize> size = exchange::pictureSize(QFile::encodeName(path));
  // The size `pct export` writes, in a format `pct import` reads: a whole set.
  if (size && *size == exchange::kSheetSize && exchange::imageKindOf(path)) {
    if (dialogs_->confirm(editor::kSheetQuestion)) importSheetFile(path);
    return;
  }
  // Anything else is read as a picture; one no reader knows is refused with the reason.
  importPictureInto(slot, path);
}

}  // namespace ui
