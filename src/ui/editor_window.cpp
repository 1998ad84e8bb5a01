#include "ui/editor_window.hpp"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "editor/messages.hpp"
#include "editor/set_files.hpp"
#include "model/default_set.hpp"
#include "model/display_options.hpp"
#include "render/app_icon.hpp"
#include "ui/led_grid_widget.hpp"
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

model::LedGrid shiftedLeft(const model::LedGrid& g) {
  return model::shifted(g, model::ShiftDirection::kLeft);
}
model::LedGrid shiftedRight(const model::LedGrid& g) {
  return model::shifted(g, model::ShiftDirection::kRight);
}
model::LedGrid shiftedUp(const model::LedGrid& g) {
  return model::shifted(g, model::ShiftDirection::kUp);
}
model::LedGrid shiftedDown(const model::LedGrid& g) {
  return model::shifted(g, model::ShiftDirection::kDown);
}

}  // namespace

EditorWindow::EditorWindow(model::ImageStore& store, const QString& applicationTitle,
                           std::unique_ptr<Dialogs> dialogs)
    : store_(store),
      dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtDialogs>(this, applicationTitle)),
      history_(store) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral(
      "Конфигуратор изображений статической светодиодной матрицы KVRT для Tovrenne V3"));
  setWindowIcon(render::applicationIcon());
  setFont(pixelFont(11));

  auto* client = new QWidget(this);
  client->setFixedSize(kClientSize);
  setCentralWidget(client);
  buildControls(client);
  buildMenu();
  buildEditMenu();
  connect(&history_.stack(), &QUndoStack::indexChanged, this, [this] { render(); });
  // A fixed border: the window keeps the size of its client area and menu bar.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  move(kFramePosition);
}

EditorWindow::~EditorWindow() {
  // The stack tells of its clearing while it is destroyed, after the controls are gone.
  history_.stack().disconnect(this);
}

void EditorWindow::buildControls(QWidget* client) {
  ledGrid_ = new LedGridWidget(client);
  ledGrid_->setObjectName(QStringLiteral("Shape1"));
  ledGrid_->setAccessibleName(QStringLiteral("Светодиодная матрица"));
  connect(ledGrid_, &LedGridWidget::ledPressed, this, &EditorWindow::pressLed);
  connect(ledGrid_, &LedGridWidget::ledDraggedOver, this, &EditorWindow::dragOverLed);

  preview_ = new PreviewBox(client);
  preview_->setObjectName(QStringLiteral("PaintBox1"));
  preview_->setAccessibleName(QStringLiteral("Импортированное изображение"));
  preview_->move(848, 488);

  copyMarkerFrame_ = new QFrame(client);
  copyMarkerFrame_->setObjectName(QStringLiteral("Bevel1"));
  copyMarkerFrame_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  copyMarkerFrame_->setGeometry(88, 256, 33, 25);

  copyMarker_ = new QLabel(QStringLiteral(" "), client);
  copyMarker_->setObjectName(QStringLiteral("Label1"));
  copyMarker_->setFont(pixelFont(19));
  copyMarker_->setAccessibleName(QStringLiteral("Метка копирования"));
  copyMarker_->move(96, 257);
  copyMarker_->adjustSize();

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
  clearButton_ = makeButton(client, "Button3", "Очистить", {8, 256, 65, 25});
  connect(copyButton_, &QPushButton::clicked, this, &EditorWindow::copySlot);
  connect(pasteButton_, &QPushButton::clicked, this, &EditorWindow::pasteSlot);
  connect(clearButton_, &QPushButton::clicked, this, &EditorWindow::clearSlot);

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
  fileMenu_->addSeparator()->setObjectName(QStringLiteral("N5"));
  exitAction_ = addFileAction("FileExit1", "Выход", QKeySequence());

  connect(openAction_, &QAction::triggered, this, &EditorWindow::openSet);
  connect(saveAction_, &QAction::triggered, this, &EditorWindow::saveSet);
  connect(importAction_, &QAction::triggered, this, &EditorWindow::importBitmap);
  connect(exitAction_, &QAction::triggered, this, &QWidget::close);
}

void EditorWindow::buildEditMenu() {
  editMenu_ = menuBar()->addMenu(QStringLiteral("Правка"));
  editMenu_->setObjectName(QStringLiteral("EditMenu"));
  const auto addEditAction = [this](const char* name, const char* text,
                                    const QList<QKeySequence>& shortcuts) {
    QAction* action = editMenu_->addAction(QString::fromUtf8(text));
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
  connect(undoAction_, &QAction::triggered, this, &EditorWindow::undo);
  connect(redoAction_, &QAction::triggered, this, &EditorWindow::redo);
  editMenu_->addSeparator()->setObjectName(QStringLiteral("EditSeparator1"));

  // Ctrl+Shift with arrows and letters: the slot list's keys are plain arrows, pages and
  // letters, a text field keeps Ctrl+Shift+arrows for selecting words, and the File menu
  // has Ctrl+O, Ctrl+S and Ctrl+I.
  struct Item {
    const char* name;
    const char* text;
    QKeySequence shortcut;
    model::LedGrid (*transform)(const model::LedGrid&);
  };
  const Item items[] = {
      {"EditShiftLeft", "Сдвинуть влево", Qt::CTRL | Qt::SHIFT | Qt::Key_Left, &shiftedLeft},
      {"EditShiftRight", "Сдвинуть вправо", Qt::CTRL | Qt::SHIFT | Qt::Key_Right, &shiftedRight},
      {"EditShiftUp", "Сдвинуть вверх", Qt::CTRL | Qt::SHIFT | Qt::Key_Up, &shiftedUp},
      {"EditShiftDown", "Сдвинуть вниз", Qt::CTRL | Qt::SHIFT | Qt::Key_Down, &shiftedDown},
      {"EditFlipHorizontal", "Отразить по горизонтали", Qt::CTRL | Qt::SHIFT | Qt::Key_H,
       &model::flippedHorizontally},
      {"EditFlipVertical", "Отразить по вертикали", Qt::CTRL | Qt::SHIFT | Qt::Key_V,
       &model::flippedVertically},
      {"EditInvert", "Инвертировать", Qt::CTRL | Qt::SHIFT | Qt::Key_I, &model::inverted},
  };
  for (const Item& item : items) {
    QAction* action = addEditAction(item.name, item.text, {item.shortcut});
    connect(action, &QAction::triggered, this,
            [this, transform = item.transform] { transformPicture(transform); });
    pictureActions_.push_back({action, item.transform});
  }
  editMenu_->addSeparator()->setObjectName(QStringLiteral("EditSeparator2"));
  connect(addEditAction("EditText", "Текст...", {QKeySequence(Qt::CTRL | Qt::Key_T)}),
          &QAction::triggered, this, &EditorWindow::writeText);
  connect(addEditAction("EditDefaultSet", "Заполнить набор по умолчанию...", {}),
          &QAction::triggered, this, &EditorWindow::fillDefaultSet);
}

bool EditorWindow::runFileAction(FileDialog dialog, bool (EditorWindow::*accept)(const QString&)) {
  QString& offered = offered_[static_cast<int>(dialog)];
  const std::optional<QString> name = dialogs_->askFileName(dialog, offered);
  if (!name) return false;
  offered = *name;
  return (this->*accept)(*name);
}

bool EditorWindow::hasUnsavedChanges() const {
  return store_.setAsSaved(optionIndex(rateModeBox_), optionIndex(idleModeBox_)) != savedSet_;
}

void EditorWindow::markSaved() {
  savedSet_ = store_.setAsSaved(optionIndex(rateModeBox_), optionIndex(idleModeBox_));
}

bool EditorWindow::settleUnsavedChanges() {
  if (!hasUnsavedChanges()) return true;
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
    openStartFile();
  }
  return QMainWindow::event(event);
}

void EditorWindow::openFileAtStart(const QString& path) { startFile_ = path; }

void EditorWindow::openStartFile() {
  if (startFile_.isEmpty()) return;
  // Queued, so its message box is not shown inside the activation event.
  QTimer::singleShot(0, this, [this, path = std::exchange(startFile_, QString())] {
    offered_[static_cast<int>(FileDialog::kOpenSet)] = path;
    openSetFile(path);
  });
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

void EditorWindow::render() {
  ledGrid_->setGrid(store_.grid());
  if (slotList_->selectedRow() != store_.listIndex()) slotList_->setSelectedRow(store_.listIndex());
  copyMarker_->setText(QString::fromLatin1(store_.copyMarkerText()));
  copyMarker_->adjustSize();
  // Qt would hand the focus of a control that becomes disabled to the next one, an
  // option box with its text selected, where the next key replaces the option.
  if (!store_.copyHeld() && pasteButton_->hasFocus()) slotList_->setFocus();
  pasteButton_->setEnabled(store_.copyHeld());
  undoAction_->setEnabled(history_.stack().canUndo());
  redoAction_->setEnabled(history_.stack().canRedo());
  for (const PictureAction& item : pictureActions_) {
    item.action->setEnabled(item.transform(store_.grid()) != store_.grid());
  }
}

void EditorWindow::clearOnFirstActivation() {
  store_.clearAll();
  markSaved();
  render();
}

void EditorWindow::pressLed(model::LedNumber n) {
  history_.recordStroke(true, [&] { store_.pressLed(n); });
  strokeLights_ = store_.lit(n);
  render();
}

void EditorWindow::dragOverLed(model::LedNumber n) {
  history_.recordStroke(false, [&] { store_.paintLed(n, strokeLights_); });
  render();
}

void EditorWindow::selectSlot() {
  store_.selectSlot(slotList_->selectedRow());
  render();
}

void EditorWindow::copySlot() {
  store_.copySlot();
  render();
}

void EditorWindow::pasteSlot() {
  history_.record([&] { store_.pasteSlot(); });
  render();
}

void EditorWindow::clearSlot() {
  history_.record([&] { store_.clearSlot(); });
  render();
}

void EditorWindow::transformPicture(model::LedGrid (*transform)(const model::LedGrid&)) {
  history_.record([&] { store_.setGrid(transform(store_.grid())); });
  render();
}

void EditorWindow::writeText() {
  TextDialog dialog(this);
  if (dialog.exec() != QDialog::Accepted) return;
  history_.record([&] { store_.setGrid(dialog.picture()); });
  render();
}

void EditorWindow::fillDefaultSet() {
  if (!dialogs_->confirm(QStringLiteral(
          "Заменить все 66 изображений изображениями по умолчанию? Параметры не изменятся."))) {
    return;
  }
  history_.recordAllSlots([&] { store_.setPictures(model::defaultSlotPictures()); });
  render();
}

void EditorWindow::undo() { history_.stack().undo(); }

void EditorWindow::redo() { history_.stack().redo(); }

void EditorWindow::openSet() {
  if (settleUnsavedChanges()) runFileAction(FileDialog::kOpenSet, &EditorWindow::openSetFile);
}

void EditorWindow::saveSet() { runFileAction(FileDialog::kSaveSet, &EditorWindow::saveSetFile); }

void EditorWindow::importBitmap() {
  runFileAction(FileDialog::kImportBitmap, &EditorWindow::importBitmapFile);
}

bool EditorWindow::openSetFile(const QString& path) {
  const auto opened = editor::openImageSet(path, store_);
  if (!opened) {
    dialogs_->showNotice(editor::fileErrorText(opened.error()));
    return false;
  }
  chooseOption(rateModeBox_, opened->rate);
  chooseOption(idleModeBox_, opened->idle);
  history_.clear();
  markSaved();
  render();
  dialogs_->showNotice(editor::kReadText);
  return true;
}

bool EditorWindow::saveSetFile(const QString& path) {
  const pctfile::WriteResult saved =
      editor::saveImageSet(path, store_, optionIndex(rateModeBox_), optionIndex(idleModeBox_));
  if (saved) markSaved();
  dialogs_->showNotice(saved ? editor::kSavedText : editor::fileErrorText(saved.error()));
  return saved.ok();
}

bool EditorWindow::importBitmapFile(const QString& path) {
  std::optional<bmp::LoadResult> imported;
  history_.record([&] { imported.emplace(editor::importBitmap(path, store_)); });
  if (!imported->ok()) {
    dialogs_->showError(editor::bitmapErrorText(imported->error(), path));
    return false;
  }
  preview_->setPicture(**imported);
  render();
  dialogs_->showNotice(editor::kImportedText);
  return true;
}

}  // namespace ui
