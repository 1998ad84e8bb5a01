#include "ui/editor_window.hpp"

#include <QAbstractItemView>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "editor/messages.hpp"
#include "editor/session_recovery.hpp"
#include "model/display_options.hpp"
#include "model/slot_catalogue.hpp"
#include "render/app_icon.hpp"
#include "render/led_painter.hpp"
#include "ui/arrow_keys.hpp"
#include "ui/client_scroll_area.hpp"
#include "ui/device_window.hpp"
#include "ui/font_editor_window.hpp"
#include "ui/edit_actions.hpp"
#include "ui/file_actions.hpp"
#include "ui/grid_keyboard.hpp"
#include "ui/imported_bitmap_view.hpp"
#include "ui/led_grid_widget.hpp"
#include "ui/led_position.hpp"
#include "ui/menus.hpp"
#include "ui/overview_window.hpp"
#include "ui/slot_list.hpp"
#include "ui/window_placement.hpp"

namespace ui {
namespace {

constexpr QSize kClientSize{1264, 295};
constexpr QPoint kFramePosition{229, 393};
constexpr int kNarrowestBox = 64;  // an option box shows a few letters and its arrow

// The font of the window's texts (not the LEDs' pixel font, which draws on the matrix).
QFont windowFont(int pixelHeight) {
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

}  // namespace

EditorWindow::EditorWindow(editor::EditorSession& session, const QString& applicationTitle,
                           std::unique_ptr<StandardDialogs> dialogs)
    : session_(session),
      dialogs_(dialogs ? std::move(dialogs)
                       : std::make_unique<QtStandardDialogs>(this, applicationTitle)) {
  setObjectName(QStringLiteral("Form1"));
  title_ = QStringLiteral(
      "Конфигуратор изображений статической светодиодной матрицы KVRT для Tovrenne V3");
  setWindowTitle(title_);
  setWindowIcon(render::applicationIcon());
  setFont(windowFont(11));

  client_ = new QWidget(this);
  client_->setFixedSize(kClientSize);
  auto* area = new ClientScrollArea(client_, this);
  area->setFitter([this](QSize room) { fitClient(room); });
  setCentralWidget(area);
  buildControls(client_);
  files_ = new FileActions(session_, *dialogs_, this);
  edits_ = new EditActions(session_, *dialogs_, *files_, this);
  menus_ = new Menus(this, session_, *files_, *edits_);
  connect(files_, &FileActions::setReplaced, this, [this] { showDisplayModes(true); });
  connect(files_, &FileActions::bitmapImported, importedBitmap_, &ImportedBitmapView::setPicture);
  connect(menus_, &Menus::overviewToggled, this, &EditorWindow::showOverview);
  connect(menus_, &Menus::deviceViewRequested, this, &EditorWindow::showDeviceWindow);
  connect(menus_, &Menus::fontEditorRequested, this, &EditorWindow::showFontEditor);
  connect(&session_, &editor::EditorSession::changed, this, &EditorWindow::refresh);
  // Files dropped from a file manager (a set, a picture or a sheet) go to the file actions.
  setAcceptDrops(true);
  installEventFilter(files_);
  // A fixed border: the window keeps the size of its client area and menu bar, unless
  // the screen is too small for it (fitToScreen()).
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
  ledGrid_->setAccessibleName(QStringLiteral("Светодиоды"));
  new GridKeyboard(ledGrid_, session_);
  connect(ledGrid_, &LedGridWidget::strokeBegun, &session_, &editor::EditorSession::beginStroke);
  connect(ledGrid_, &LedGridWidget::strokeMoved, &session_, &editor::EditorSession::continueStroke);
  connect(ledGrid_, &LedGridWidget::strokeEnded, &session_, &editor::EditorSession::endStroke);

  importedBitmap_ = new ImportedBitmapView(client);
  importedBitmap_->setObjectName(QStringLiteral("PaintBox1"));
  importedBitmap_->setAccessibleName(QStringLiteral("Импортированное изображение"));
  importedBitmap_->move(848, 488);

  copyMarkerFrame_ = new QFrame(client);
  copyMarkerFrame_->setObjectName(QStringLiteral("Bevel1"));
  copyMarkerFrame_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  copyMarkerFrame_->setGeometry(88, 256, 33, 25);
  const QString markerHint =
      QStringLiteral("«M»: изображение скопировано кнопкой «Копировать» и ждёт кнопки «Вставить»");
  copyMarkerFrame_->setToolTip(markerHint);

  copyMarker_ = new QLabel(QStringLiteral(" "), client);
  copyMarker_->setObjectName(QStringLiteral("Label1"));
  copyMarker_->setFont(windowFont(19));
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
    item->setToolTip(item->text());  // the whole caption, where the list cuts it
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
                      pasteButton_, rateModeBox_, idleModeBox_, clearButton_,  ledGrid_};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
  slotList_->setFocus();  // the focus is in the list when the window first takes it
  new ArrowKeys(client, ledGrid_, session_);

  // Their places at the panel's full size, from which a smaller panel moves them.
  for (QWidget* control : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control != ledGrid_) placed_.push_back({control, control->geometry()});
  }
  // A box made narrow by a small panel still lists its entries whole.
  rateModeBox_->view()->setMinimumWidth(rateModeBox_->width());
  idleModeBox_->view()->setMinimumWidth(idleModeBox_->width());

  // Below the client area, so the controls keep their places.
  QStatusBar* status = statusBar();
  status->setObjectName(QStringLiteral("StatusBar"));
  status->setAccessibleName(QStringLiteral("Строка состояния"));
  status->setSizeGripEnabled(false);
  auto* position = new LedPositionLabel(ledGrid_, status);
  position->setObjectName(QStringLiteral("LedPosition"));
  status->addWidget(position);
}

bool EditorWindow::overviewInView() const {
  return overview_ && overview_->isVisible() && !overview_->isMinimized() &&
         overview_->windowHandle() && overview_->windowHandle()->isExposed();
}

void EditorWindow::showOverview(bool shown) {
  QAction* item = menus_->overviewAction();
  // A window manager minimises and restores the overview on its own, with the main window
  // or without, and may not say so: a request to close an overview out of view brings it
  // back instead.
  if (!shown && overview_ && !overviewInView()) {
    const QSignalBlocker quiet(item);
    item->setChecked(true);
    shown = true;
  }
  if (!shown) {
    if (overview_) overview_->close();
    return;
  }
  if (!overview_) {
    overview_ = new OverviewWindow(session_, *dialogs_, this);
    // The menus' shortcuts work while the overview has the focus too.
    overview_->addActions(actions());
    connect(overview_, &OverviewWindow::filesDropped, files_, &FileActions::takeDroppedFiles);
    // The item follows what the overview did; only the user's toggling asks showOverview(),
    // which would take a close of an overview now out of view as a call to bring it back.
    connect(overview_, &OverviewWindow::hidden, this, [this] {
      const QSignalBlocker quiet(menus_->overviewAction());
      menus_->overviewAction()->setChecked(false);
      session_.collapseSelection();
    });
    // Brought back by the window manager (with the main window): the item says so.
    connect(overview_, &OverviewWindow::shown, this, [this] {
      const QSignalBlocker quiet(menus_->overviewAction());
      menus_->overviewAction()->setChecked(true);
    });
  }
  if (overview_->isVisible() && !overviewInView()) {
    // Minimised or unmapped behind Qt's back: mapped afresh, which every window manager
    // shows; the hide on the way is no closing.
    const QSignalBlocker quiet(overview_);
    overview_->hide();
  }
  // Minimised, it counts as closed (hideEvent()); shown so, it would stay an icon, and the
  // window manager would minimise the main window it belongs to as well.
  overview_->setWindowState(overview_->windowState() & ~Qt::WindowMinimized);
  overview_->show();
  overview_->raise();
  overview_->activateWindow();
  if (!item->isChecked()) {
    const QSignalBlocker quiet(item);
    item->setChecked(true);
  }
}

void EditorWindow::closeEvent(QCloseEvent* event) {
  // Unsaved glyphs are asked about first: the font editor goes with this window.
  if (fontEditor_ && fontEditor_->isVisible() && !fontEditor_->close()) {
    event->ignore();
    return;
  }
  if (files_->settleUnsavedChanges()) {
    // Saved, not to be saved, or nothing unsaved: no copy is needed any more.
    if (recovery_) {
      if (auto closed = recovery_->close(); !closed) {
        showMessage(*dialogs_,
                    editor::recoveryNotRemovedMessage(closed.error(), recovery_->copyFile()));
      }
    }
    // Standing on its own, it would keep the application running.
    if (deviceWindow_) deviceWindow_->close();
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
    // The frame's size is known now: fit it to the screen and put the frame, not the
    // client area, in place.
    fitToScreen(this);
    followScreen(this);
    placeFrame();
    clearOnFirstActivation();
    // Queued, so no message box is shown inside the activation event.
    QTimer::singleShot(0, files_, &FileActions::afterFirstActivation);
  }
  return QMainWindow::event(event);
}

void EditorWindow::openFileAtStart(const QString& path) { files_->openAtStart(path); }

void EditorWindow::setRecovery(editor::SessionRecovery* recovery) {
  recovery_ = recovery;
  files_->setRecovery(recovery);
  connect(recovery_, &editor::SessionRecovery::writeFailed, this,
          &EditorWindow::showRecoveryNotice);
  // The work saved again ends a failed write's notice, not this one: the copy stays on
  // disk until a write replaces it. The session's change may come either side of it.
  connect(recovery_, &editor::SessionRecovery::removeFailed, this, [this](const QString& text) {
    showRecoveryNotice(text);
    copyLeftNoticed_ = true;
  });
  connect(recovery_, &editor::SessionRecovery::writeSucceeded, this, [this] {
    copyLeftNoticed_ = false;
    setWindowTitle(title_);
  });
}

void EditorWindow::setRecentSets(editor::RecentSets* recentSets) {
  files_->setRecentSets(recentSets, menus_->recentMenu());
}

void EditorWindow::showRecoveryNotice(const QString& text) {
  // Said once and without a box: editing goes on, the pictures stay in memory.
  setWindowTitle(title_ + QStringLiteral(" — ") + text);
}

void EditorWindow::fitClient(QSize room) {
  layOutClient(1);
  QLayout* frame = layout();
  frame->setSizeConstraint(QLayout::SetFixedSize);
  frame->invalidate();
  // The menu bar, the tool bar and the status bar keep their heights; the client area
  // spans the window's width.
  const int around = frame->totalSizeHint().height() - kClientSize.height();
  const QSize panel = render::kPanelRect.size();
  const QSize rest = kClientSize - panel;
  // A pixel to spare: the panel's size is rounded up.
  const qreal wide = qreal(room.width() - rest.width() - 1) / panel.width();
  const qreal high = qreal(room.height() - around - rest.height() - 1) / panel.height();
  // Below the smallest scale the option boxes would be too narrow to use: the rest scrolls.
  layOutClient(std::max(std::min({1.0, wide, high}), smallestPanelScale()));
}

qreal EditorWindow::smallestPanelScale() const {
  // Laid out at the full size: how far the list may come left while both boxes keep
  // kNarrowestBox before it.
  const QRect first = rateModeBox_->geometry(), second = idleModeBox_->geometry();
  const int rowEnd = second.x() + second.width();
  const int gap = second.x() - (first.x() + first.width());
  const int spare = rowEnd - first.x() - gap - 2 * kNarrowestBox;
  return std::max(0.1, 1.0 - qreal(spare) / render::kPanelRect.width());
}

void EditorWindow::layOutClient(qreal scale) {
  ledGrid_->setScale(scale);
  const int dx = render::kPanelRect.width() - ledGrid_->width();
  const int dy = render::kPanelRect.height() - ledGrid_->height();
  QRect first, second;
  for (const auto& [control, at] : placed_) {
    if (at.top() >= kClientSize.height()) continue;  // below the client area: never shown
    if (at.left() > render::kPanelRect.right()) {
      // Beside the panel, as tall as the panel and the row below it.
      control->setGeometry(at.adjusted(-dx, 0, -dx, -dy));
    } else if (at.top() > render::kPanelRect.bottom()) {
      control->move(at.topLeft() - QPoint(0, dy));  // the row below the panel
    }
    if (control == rateModeBox_) first = at;
    if (control == idleModeBox_) second = at;
  }
  // The option boxes share what the row has before the list, in their proportion.
  const int end = second.x() + second.width() - dx;  // as far from the list as before
  const int gap = second.x() - (first.x() + first.width());
  const int room = end - first.x() - gap;
  const int natural = first.width() + second.width();
  const int firstWidth = room >= natural ? first.width() : room * first.width() / natural;
  const int secondWidth = room >= natural ? second.width() : room - firstWidth;
  rateModeBox_->setGeometry(first.left(), first.top() - dy, firstWidth, first.height());
  idleModeBox_->setGeometry(first.left() + firstWidth + gap, second.top() - dy, secondWidth,
                            second.height());
  client_->setFixedSize(kClientSize - QSize(dx, dy));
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
  if (change.grid || change.overlay) ledGrid_->setGrid(session_.shownGrid());
  if (change.overlay) ledGrid_->setOverlay(session_.overlay());
  if (change.tool) ledGrid_->setTool(session_.tool());
  const std::optional<model::SlotIndex> compared = session_.comparedSlot();
  if (change.comparison || (compared && change.pictures[*compared])) showComparison();
  menus_->refresh(change);
  if (change.currentSlot) {
    ledGrid_->setSlotCaption(QString::fromStdString(
        model::slotCaptions()[static_cast<std::size_t>(session_.currentSlot())]));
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
  if (change.displayModes) showDisplayModes(false);
  if (change.unsaved && !session_.hasUnsavedChanges() && !copyLeftNoticed_) {
    setWindowTitle(title_);
  }
}

void EditorWindow::showComparison() {
  const std::optional<model::SlotIndex> compared = session_.comparedSlot();
  if (!compared) {
    ledGrid_->setComparison(std::nullopt, false, {});
    return;
  }
  ledGrid_->setComparison(session_.picture(*compared), session_.comparison().differencesOnly(),
                          QString::fromStdString(model::slotCaptions()[*compared]));
}

void EditorWindow::showFontEditor() {
  if (!fontEditor_) {
    fontEditor_ = new FontEditorWindow(*dialogs_, this);
    // Placed once shown, at the size it takes on that screen.
    fontEditor_->show();
    placeOver(*fontEditor_, *this);
  }
  fontEditor_->show();
  fontEditor_->raise();
  fontEditor_->activateWindow();
}

void EditorWindow::showDeviceWindow() {
  if (!deviceWindow_) {
    deviceWindow_ = new DeviceWindow(session_, this);
    deviceWindow_->addActions(actions());  // the menus' shortcuts work there too
    // A window manager keeps a window above the one it belongs to; this one stands on its
    // own, so that "Открыть в редакторе" can bring the editor in front of it.
    deviceWindow_->winId();
    deviceWindow_->windowHandle()->setTransientParent(nullptr);
    connect(deviceWindow_, &DeviceWindow::openedInEditor, this, &EditorWindow::comeForward);
    // Placed once shown, at the size it takes on that screen.
    deviceWindow_->show();
    placeOver(*deviceWindow_, *this);
  }
  deviceWindow_->show();
  deviceWindow_->raise();
  deviceWindow_->activateWindow();
}

void EditorWindow::comeForward() {
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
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

}  // namespace ui
