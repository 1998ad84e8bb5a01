/*
 * Builds the editor window in code at fixed pixel positions and ties its controls to the image
 * store. A user action reaches a handler, which calls the matching store operation and then
 * render(), so the controls show what the store holds and not what the click assumed. File actions
 * first pass through runFileAction(), which asks for a name, and then report their outcome in a
 * message box. The choices of the two option boxes are kept in the boxes themselves and are handed
 * to the file code as indices. The first activation of the window brings the first render().
 */
#include "ui/KVRT_config.hpp"

#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>

#include "file/image_set_file.hpp"
#include "import/import_bitmap.hpp"
#include "model/display_options.hpp"
#include "ui/app_icon.hpp"
#include "ui/led_grid_widget.hpp"
#include "ui/preview_box.hpp"
#include "ui/slot_list.hpp"

namespace ui {
namespace {

constexpr QSize kClientSize{1264, 295};
constexpr QPoint kFramePosition{229, 393};

// Sized in pixels, not points, so the text keeps its proportion to the fixed control geometry
// whatever the font resolution. The style hint picks a sans serif substitute where the named
// family is not installed.
QFont pixelFont(int pixelHeight) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelHeight);
  return font;
}

// The parent owns the button. The object name is read as Latin-1, while the caption is UTF-8
// because it holds Cyrillic text.
QPushButton* makeButton(QWidget* parent, const char* name, const char* text, QRect geometry) {
  auto* button = new QPushButton(QString::fromUtf8(text), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(geometry);
  button->setAutoDefault(true);  // Enter presses the focused button, as Space does
  return button;
}

// The box is editable, so its text may match neither entry; ItemIndex() then gives -1.
QComboBox* makeOptionBox(QWidget* parent, const char* name,
                         const std::array<const char*, 2>& entries, QRect geometry) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);  // typing never adds an entry
  for (const char* entry : entries) box->addItem(QString::fromUtf8(entry));
  box->setGeometry(geometry);
  box->setCurrentIndex(0);
  return box;
}

}  // namespace

// The store is kept by reference and must outlive the window. A null `dialogs` selects the real
// dialogs, which are given this window.
TForm1::TForm1(model::ImageStore& store, const QString& applicationTitle,
               std::unique_ptr<Dialogs> dialogs)
    : store_(store),
      dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtDialogs>(this, applicationTitle)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral(
      "Конфигуратор изображений статической светодиодной матрицы KVRT для Tovrenne V3"));
  setWindowIcon(applicationIcon());
  setFont(pixelFont(11));

  auto* client = new QWidget(this);
  client->setFixedSize(kClientSize);
  setCentralWidget(client);
  buildControls(client);
  buildMenu();
  // A fixed border: the window keeps the size of its client area and menu bar.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // A first placement, before the frame's size is known; event() repeats it on the first
  // activation.
  move(kFramePosition);
}

TForm1::~TForm1() = default;

// `client` becomes the parent of each control and deletes them, so the members are plain pointers.
// Nothing is read from the store's state here; the controls hold neutral values until render()
// runs.
void TForm1::buildControls(QWidget* client) {
  Shape1 = new LedGridWidget(client);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  connect(Shape1, &LedGridWidget::ledPressed, this, &TForm1::ledMouseDown);

  PaintBox1 = new PreviewBox(client);
  PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
  // The client area is 295 pixels high, so a top edge at 488 puts this box outside what the window
  // shows.
  PaintBox1->move(848, 488);

  Bevel1 = new QFrame(client);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Bevel1->setGeometry(88, 256, 33, 25);

  // Created after Bevel1 and therefore stacked above it, so the copy marker appears on top of the
  // frame.
  Label1 = new QLabel(QStringLiteral(" "), client);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setFont(pixelFont(19));
  Label1->move(96, 257);
  Label1->adjustSize();

  ListBox1 = new SlotList(client);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setGeometry(1104, 8, 153, 273);
  ListBox1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  ListBox1->setTextElideMode(Qt::ElideNone);  // long captions are cut at the edge
  for (const std::string& caption : model::slotCaptions()) {
    auto* item = new QListWidgetItem(QString::fromStdString(caption), ListBox1);
    // Fixes the row height at 13 pixels whatever the font asks for; the list, 273 pixels high,
    // shows about 20 rows.
    item->setSizeHint(QSize(0, 13));
  }
  connect(ListBox1, &SlotList::userSelected, this, &TForm1::ListBox1Click);

  // Never enabled; they lie below the normal client area.
  BitBtn1 = makeButton(client, "BitBtn1", "отобразить на экране ", {72, 480, 217, 25});
  BitBtn2 = makeButton(client, "BitBtn2", "записать с экрана", {312, 480, 217, 25});
  BitBtn3 = makeButton(client, "BitBtn3", "нажатие на лед", {544, 480, 217, 25});
  for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) b->setEnabled(false);

  Button1 = makeButton(client, "Button1", "Копировать", {136, 256, 75, 25});
  Button2 = makeButton(client, "Button2", "Вставить", {224, 256, 75, 25});
  // Nothing can be pasted yet; render() enables the button once the store holds a copy.
  Button2->setEnabled(false);
  ComboBox1 =
      makeOptionBox(client, "ComboBox1", model::kRateDisplayModeEntries, {320, 256, 337, 21});
  ComboBox2 =
      makeOptionBox(client, "ComboBox2", model::kIdleDisplayModeEntries, {672, 256, 401, 21});
  Button3 = makeButton(client, "Button3", "Очистить", {8, 256, 65, 25});
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);

  // Disabled buttons are passed over.
  QWidget* order[] = {ListBox1, BitBtn1,   BitBtn2,   BitBtn3, Button1,
                      Button2,  ComboBox1, ComboBox2, Button3};
  // Each call links one neighbouring pair, so nine controls take eight calls, made from front to
  // back to form one chain.
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
  ListBox1->setFocus();  // the focus is in the list when the window first takes it
}

void TForm1::buildMenu() {
  QMenuBar* MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  N1 = MainMenu1->addMenu(QStringLiteral("Файл"));
  N1->setObjectName(QStringLiteral("N1"));
  // Adds the action to the menu and to the window alike. An empty key sequence, as for the exit
  // action, leaves it without a shortcut.
  const auto addFileAction = [this](const char* name, const char* text, QKeySequence shortcut) {
    QAction* action = N1->addAction(QString::fromUtf8(text));
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    // Shortcuts work whatever control has the focus, an option box's text included.
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);  // the window, so the shortcut needs no open menu
    return action;
  };
  FileOpen1 = addFileAction("FileOpen1", "Открыть файл с изображениями",
                            QKeySequence(Qt::CTRL | Qt::Key_O));
  FileSaveAs1 = addFileAction("FileSaveAs1", "Сохранить файл изображений",
                              QKeySequence(Qt::CTRL | Qt::Key_S));
  FileOpen2 = addFileAction("FileOpen2", "Импортировать одиночное изображение",
                            QKeySequence(Qt::CTRL | Qt::Key_I));
  N1->addSeparator()->setObjectName(QStringLiteral("N5"));
  FileExit1 = addFileAction("FileExit1", "Выход", QKeySequence());

  connect(FileOpen1, &QAction::triggered, this,
          [this] { runFileAction(FileDialog::FileOpen1, &TForm1::FileOpen1Accept); });
  connect(FileSaveAs1, &QAction::triggered, this,
          [this] { runFileAction(FileDialog::FileSaveAs1, &TForm1::FileSaveAs1Accept); });
  connect(FileOpen2, &QAction::triggered, this,
          [this] { runFileAction(FileDialog::FileOpen2, &TForm1::FileOpen2Accept); });
  connect(FileExit1, &QAction::triggered, this, &QWidget::close);
}

// Shared by the three file actions. The dialog's value indexes `offered_`, so the values of
// FileDialog must stay within 0 to 2. A cancelled dialog leaves the remembered name and the store
// as they were.
void TForm1::runFileAction(FileDialog dialog, void (TForm1::*accept)(const QString&)) {
  QString& offered = offered_[static_cast<int>(dialog)];
  const std::optional<QString> name = dialogs_->askFileName(dialog, offered);
  if (!name) return;
  // Remembered before the handler runs, so a name whose file then fails to load is still offered
  // the next time.
  offered = *name;
  (this->*accept)(*name);
}

bool TForm1::event(QEvent* event) {
  // Only the first activation clears the set; coming back from a dialog, a message
  // box or another application must not.
  if (event->type() == QEvent::WindowActivate && !activated_) {
    // Set before the work starts, so another activation arriving meanwhile cannot run it twice.
    activated_ = true;
    // The frame's size is known now: put the frame, not the client area, in place.
    move(kFramePosition);
    FormActivate();
  }
  return QMainWindow::event(event);
}

// An entry's text typed out in full counts as that entry; a difference in one letter or its case
// gives -1.
int TForm1::ItemIndex(const QComboBox* box) {
  // Qt keeps the old index while the user types; the text decides.
  return box->findText(box->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

// Copies state one way, from the store to the controls, and is called after each store operation.
// The option boxes are left out because the store does not supply their values.
void TForm1::render() {
  Shape1->setGrid(store_.grid());
  // The selection is touched only when it differs, so a click that the store accepted is not
  // applied to the list a second time.
  if (ListBox1->ItemIndex() != store_.listIndex()) ListBox1->setItemIndex(store_.listIndex());
  Label1->setText(QString::fromLatin1(store_.copyMarkerText()));
  // No layout manages the label, so it must be resized by hand to fit the new text.
  Label1->adjustSize();
  Button2->setEnabled(store_.copyHeld());
}

void TForm1::FormActivate() {
  store_.FormActivate();
  render();
}

void TForm1::ledMouseDown(model::LedNumber n) {
  store_.ledMouseDown(n);
  render();
}

// The list has already moved when this runs. Should the store settle on another index, render()
// moves the selection back to it.
void TForm1::ListBox1Click() {
  store_.ListBox1Click(ListBox1->ItemIndex());
  render();
}

void TForm1::Button1Click() {
  store_.Button1Click();
  render();
}

void TForm1::Button2Click() {
  store_.Button2Click();
  render();
}

void TForm1::Button3Click() {
  store_.Button3Click();
  render();
}

// The option boxes and the display are updated only on success, with the indices that came from
// the file. The message is shown in either case.
void TForm1::FileOpen1Accept(const QString& path) {
  const pctfile::ReadResult result = pctfile::FileOpen1Accept(path, store_);
  if (result.ok) {
    ComboBox1->setCurrentIndex(result.rateItemIndex);
    ComboBox2->setCurrentIndex(result.idleItemIndex);
    render();
  }
  dialogs_->ShowNotice(result.message);
}

// Reads the option boxes at the moment of saving; typed text that matches no entry is passed on as
// -1.
void TForm1::FileSaveAs1Accept(const QString& path) {
  const pctfile::SaveResult result =
      pctfile::FileSaveAs1Accept(path, store_, ItemIndex(ComboBox1), ItemIndex(ComboBox2));
  dialogs_->ShowNotice(result.message);
}

// The error check comes before any change, so a bitmap that fails to load leaves the preview and
// the current picture alone. On success the preview gets the bitmap and the store gets the LED
// states derived from it.
void TForm1::FileOpen2Accept(const QString& path) {
  bmp::ImportBitmapHolder& holder = bmp::ImportBitmap();
  const std::string error = holder.load(QFile::encodeName(path).toStdString());
  if (!error.empty()) {
    dialogs_->showError(QString::fromStdString(error));
    return;
  }
  PaintBox1->setPicture(holder.picture());
  store_.setGrid(bmp::ledStates(holder.picture()));
  render();
  dialogs_->ShowNotice(QStringLiteral("Изображение импортировано в текущий режим."));
}

}  // namespace ui
