/*
 * Draws one glyph of a bitmap font as a grid of LEDs and turns mouse and key strokes on it into
 * edits, inside a window for choosing, changing and saving fonts. The edited state lives in a
 * FontEditing object, which the window owns and the grid merely points to. Controls call that
 * object, its changed signal runs refresh(), and refresh() brings the controls and the grid back
 * in line with it. Choosing another font replaces the object in startEditing(), so the grid must
 * be moved to the new one before the old one is destroyed. Unsaved work is settled before a font
 * is replaced or the window closes.
 */
#include "ui/font_editor_window.hpp"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/font_saving.hpp"
#include "editor/messages.hpp"
#include "file/user_folders.hpp"
#include "fileio/file_names.hpp"
#include "render/led_painter.hpp"
#include "ui/led_grid_accessible.hpp"
#include "ui/led_grid_widget.hpp"
#include "ui/led_preview.hpp"
#include "ui/standard_dialogs.hpp"

namespace ui {
namespace {

// The pitch is the step from one LED's left or top edge to the next one's; the margin is the
// border of the panel before the first LED.
constexpr int kPitch = model::kLedPitch;
constexpr int kMargin = 4;

QString fontsFolder() { return pctfile::userFontsFolder(); }

}  // namespace

// The code is in upper-case hexadecimal, filled with zeros to at least four digits: 0x41 gives "A
// (U+0041)", while 0x1F600 keeps its five digits as U+1F600.
QString glyphItemText(char32_t codePoint) {
  const char32_t one[] = {codePoint};
  return QString::fromUcs4(one, 1) + QStringLiteral(" (U+") +
         QString::number(static_cast<uint>(codePoint), 16).toUpper().rightJustified(4, QLatin1Char('0')) +
         QLatin1Char(')');
}

GlyphGrid::GlyphGrid(editor::FontEditing& editing, QWidget* parent)
    : QWidget(parent), editing_(&editing) {
  setFocusPolicy(Qt::StrongFocus);
  installLedTableAccessibility();
  // Starts the snapshot from the present glyph, so the first showGlyph() reports differences from
  // it and not from an empty grid.
  if (const fonts::BitmapGlyph* glyph = editing_->glyph()) shown_ = *glyph;
}

// Forgets a stroke in progress without ending it, since it belonged to the previous object. With
// strokeButton_ cleared, further moves of a button still held do nothing until the next press.
void GlyphGrid::setEditing(editor::FontEditing& editing) {
  editing_ = &editing;
  strokeButton_ = Qt::NoButton;
  keyStroke_ = false;
  showGlyph();
}

// Compares the glyph with shown_, the copy kept from the last call, and announces what differs to
// accessibility tools. The copy is needed because the glyph is edited in place: by now the old
// pixels exist nowhere else in the grid. No glyph counts as a size of zero by zero.
void GlyphGrid::showGlyph() {
  const fonts::BitmapGlyph* glyph = editing_->glyph();
  const std::optional<fonts::BitmapGlyph> before = std::exchange(
      shown_, glyph ? std::optional<fonts::BitmapGlyph>(*glyph) : std::nullopt);
  const int width = before ? before->width : 0;
  const int rows = before ? static_cast<int>(before->rows.size()) : 0;
  if (width != ledColumns() || rows != ledRows()) {
    announceLedTableResized(*this);
    updateGeometry();
  }
  // The lambda answers how a cell was before the change. A cell outside the old size counts as
  // unlit, which keeps lit() within the old glyph's bounds when the glyph has grown.
  announceLedChanges(*this, [&before, width, rows](int column, int row) {
    return column < width && row < rows && before->lit(column, row);
  });
  // Pulls the cursor back into a glyph that became smaller: at column 7, narrowing to 5 columns
  // moves it to column 4. The inner max keeps the upper bound at 0 when there is no glyph, as
  // std::clamp needs a bound not below the lower one.
  const QPoint inside(std::clamp(cursor_.x(), 0, std::max(0, ledColumns() - 1)),
                      std::clamp(cursor_.y(), 0, std::max(0, ledRows() - 1)));
  if (inside != cursor_) moveCursor(inside);
  update();
}

// Sized for the largest glyph allowed, so the hint stays the same while the width is edited or
// another glyph is chosen.
QSize GlyphGrid::sizeHint() const {
  return {2 * kMargin + kPitch * fonts::kMaxGlyphWidth + 1,
          2 * kMargin + kPitch * fonts::kMaxBitmapHeight + 1};
}

QRect GlyphGrid::cellRect(int column, int row) const {
  return {kMargin + kPitch * column, kMargin + kPitch * row, model::kLedSize, model::kLedSize};
}

// Gives false outside the glyph, and `column` and `row` are to be used only after true. The gap
// after an LED belongs to that LED's cell, so a stroke finds no dead strips between them.
bool GlyphGrid::cellAt(QPoint point, int& column, int& row) const {
  // Checked before dividing, because integer division rounds toward zero: a point one pixel inside
  // the margin would give -1 / kPitch, which is 0, and so hit the first column.
  if (point.x() < kMargin || point.y() < kMargin) return false;
  column = (point.x() - kMargin) / kPitch;
  row = (point.y() - kMargin) / kPitch;
  return column < ledColumns() && row < ledRows();
}

// The height is the font's, shared by its glyphs, while the width belongs to the single glyph.
// Both are 0 when no glyph is chosen.
int GlyphGrid::ledRows() const { return editing_->glyph() ? editing_->font().height : 0; }

int GlyphGrid::ledColumns() const {
  const fonts::BitmapGlyph* glyph = editing_->glyph();
  return glyph ? glyph->width : 0;
}

bool GlyphGrid::ledLit(int column, int row) const {
  const fonts::BitmapGlyph* glyph = editing_->glyph();
  return glyph && glyph->lit(column, row);
}

std::optional<QPoint> GlyphGrid::ledCellAt(QPoint local) const {
  int column = 0;
  int row = 0;
  if (!cellAt(local, column, row)) return std::nullopt;
  return QPoint(column, row);
}

// Repaints just the cell left and the cell entered. An unchanged position returns early, so
// pushing against an edge or dragging within one LED announces nothing.
void GlyphGrid::moveCursor(QPoint to) {
  if (to == cursor_) return;
  update(cellRect(cursor_.x(), cursor_.y()));
  cursor_ = to;
  update(cellRect(cursor_.x(), cursor_.y()));
  announceCursor(*this);
}

void GlyphGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const fonts::BitmapGlyph* glyph = editing_->glyph();
  if (!glyph) return;
  const int height = editing_->font().height;
  painter.setPen(Qt::NoPen);
  painter.setBrush(render::kDarkFill);
  // The panel follows the present glyph's size, not the widget's, so a narrow glyph leaves the
  // rest of the widget unpainted.
  painter.drawRoundedRect(QRect(0, 0, 2 * kMargin + kPitch * glyph->width + 1,
                                2 * kMargin + kPitch * height + 1),
                          kMargin * 2, kMargin * 2);
  painter.setPen(QPen(Qt::black, 2));
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < glyph->width; ++column) {
      painter.setBrush(glyph->lit(column, row) ? render::kLitFill : render::kDarkFill);
      // The pen is 2 wide and reaches 1 to each side of the outline; drawing the circle 1 further
      // in keeps it within the cell, which is the area moveCursor() repaints.
      painter.drawEllipse(QRectF(cellRect(column, row)).adjusted(1, 1, -1, -1));
    }
  }
  // A font can have a current glyph without columns to stand on only at width 0; the frame is then
  // left out, as it is without the focus.
  if (hasFocus() && glyph->width > 0) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    paintCursorFrame(painter, cellRect(cursor_.x(), cursor_.y()));
  }
}

void GlyphGrid::mousePressEvent(QMouseEvent* event) {
  // Another button during a stroke is ignored, as on the main grid.
  if (strokeButton_ != Qt::NoButton) return;
  if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
  int column = 0;
  int row = 0;
  if (!cellAt(event->position().toPoint(), column, row)) return;
  // Set before beginStroke(), whose change may come back through refresh() to this grid while the
  // call is still running.
  strokeButton_ = event->button();
  moveCursor({column, row});
  // The last argument tells the left button from the right; the keyboard strokes below pass true
  // and so act like the left one.
  editing_->beginStroke(column, row, event->button() == Qt::LeftButton);
}

void GlyphGrid::mouseMoveEvent(QMouseEvent* event) {
  if (strokeButton_ == Qt::NoButton) return;
  int column = 0;
  int row = 0;
  // Outside the glyph the move is skipped but the stroke stays open, so dragging back in goes on
  // with the same stroke.
  if (cellAt(event->position().toPoint(), column, row)) {
    moveCursor({column, row});
    editing_->continueStroke(column, row);
  }
}

void GlyphGrid::mouseReleaseEvent(QMouseEvent* event) {
  // Only the button that began the stroke ends it.
  if (event->button() != strokeButton_) return;
  strokeButton_ = Qt::NoButton;
  editing_->endStroke();
}

// Arrows, Home, End, Page Up and Page Down move the cursor, and with Shift held they draw along.
// The stroke opens at the first such move and stays open over further ones until Shift is released
// or the focus goes, so a whole run of moves is one stroke.
void GlyphGrid::keyPressEvent(QKeyEvent* event) {
  const int columns = ledColumns();
  const int rows = ledRows();
  // Keys with Ctrl or Alt are the window's (Ctrl+Z undoes).
  if (columns == 0 || rows == 0 || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    return QWidget::keyPressEvent(event);
  }
  QPoint to = cursor_;
  switch (event->key()) {
    case Qt::Key_Left: to.rx() -= 1; break;
    case Qt::Key_Right: to.rx() += 1; break;
    case Qt::Key_Up: to.ry() -= 1; break;
    case Qt::Key_Down: to.ry() += 1; break;
    case Qt::Key_Home: to.setX(0); break;
    case Qt::Key_End: to.setX(columns - 1); break;
    case Qt::Key_PageUp: to.setY(0); break;
    case Qt::Key_PageDown: to.setY(rows - 1); break;
    case Qt::Key_Space:
      // Auto-repeat is dropped so that holding Space makes a single stroke, and Space is ignored
      // while a Shift stroke is open, since it would begin a second one inside it.
      if (keyStroke_ || event->isAutoRepeat()) return;
      editing_->beginStroke(cursor_.x(), cursor_.y(), true);
      editing_->endStroke();
      return;
    default: return QWidget::keyPressEvent(event);
  }
  // Stops at the edges instead of wrapping: Left in column 0 stays there, and Right in the last of
  // 5 columns stays at 4.
  to = {std::clamp(to.x(), 0, columns - 1), std::clamp(to.y(), 0, rows - 1)};
  const bool paint = event->modifiers() & Qt::ShiftModifier;
  if (paint && !keyStroke_) {
    // The first move presses the LED it starts from, as the left button would.
    editing_->beginStroke(cursor_.x(), cursor_.y(), true);
    keyStroke_ = true;
  }
  // Comes after the stroke was begun, because beginStroke() above needs the cell the cursor is
  // leaving.
  moveCursor(to);
  if (paint) editing_->continueStroke(to.x(), to.y());
}

void GlyphGrid::keyReleaseEvent(QKeyEvent* event) {
  // Without an open stroke, releasing Shift changes nothing here; the base class gets the event in
  // both cases.
  if (event->key() == Qt::Key_Shift && keyStroke_) {
    keyStroke_ = false;
    editing_->endStroke();
  }
  QWidget::keyReleaseEvent(event);
}

void GlyphGrid::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  announceCursor(*this);
}

void GlyphGrid::focusOutEvent(QFocusEvent* event) {
  // Once the focus is elsewhere the release of Shift no longer arrives here, so the stroke has to
  // end now or it would stay open.
  if (keyStroke_) editing_->endStroke();
  keyStroke_ = false;
  QWidget::focusOutEvent(event);
}

// The order matters: the controls come first, then the font list, the editing object, the grid
// that needs that object, and the layout. Signals are connected last, so filling the controls does
// not act on the font.
FontEditorWindow::FontEditorWindow(StandardDialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), dialogs_(dialogs) {
  setObjectName(QStringLiteral("FontEditor"));
  setWindowTitle(QStringLiteral("Редактор шрифта[*]"));
  setAccessibleName(QStringLiteral("Редактор шрифта"));

  fontBox_ = new QComboBox(this);
  fontBox_->setObjectName(QStringLiteral("FontEditorFont"));
  fontBox_->setAccessibleName(QStringLiteral("Шрифт"));
  glyphList_ = new QListWidget(this);
  glyphList_->setObjectName(QStringLiteral("FontEditorGlyphs"));
  glyphList_->setAccessibleName(QStringLiteral("Знаки"));
  width_ = new QSpinBox(this);
  width_->setObjectName(QStringLiteral("FontEditorWidth"));
  width_->setAccessibleName(QStringLiteral("Ширина"));
  width_->setRange(fonts::kMinGlyphWidth, fonts::kMaxGlyphWidth);
  // A number typed takes effect when complete: "12" must not pass through 1, which would
  // cut the glyph to one column on the way.
  width_->setKeyboardTracking(false);
  add_ = new QPushButton(QStringLiteral("Добавить знак..."), this);
  add_->setObjectName(QStringLiteral("FontEditorAdd"));
  add_->setAccessibleName(add_->text());
  remove_ = new QPushButton(QStringLiteral("Удалить знак"), this);
  remove_->setObjectName(QStringLiteral("FontEditorRemove"));
  remove_->setAccessibleName(remove_->text());
  undo_ = new QPushButton(QStringLiteral("Отменить"), this);
  undo_->setObjectName(QStringLiteral("FontEditorUndo"));
  undo_->setAccessibleName(undo_->text());
  redo_ = new QPushButton(QStringLiteral("Повторить"), this);
  redo_->setObjectName(QStringLiteral("FontEditorRedo"));
  redo_->setAccessibleName(redo_->text());
  for (QPushButton* button : {add_, remove_, undo_, redo_}) button->setAutoDefault(false);
  sampleText_ = new QLineEdit(QString::fromUtf16(editor::kDefaultFontSample), this);
  sampleText_->setObjectName(QStringLiteral("FontEditorSampleText"));
  sampleText_->setAccessibleName(QStringLiteral("Образец"));
  sample_ = new LedPreview(this);
  sample_->setObjectName(QStringLiteral("FontEditorSample"));
  sample_->setAccessibleName(QStringLiteral("Образец в шрифте"));
  saveAs_ = new QPushButton(QStringLiteral("Сохранить как..."), this);
  saveAs_->setObjectName(QStringLiteral("FontEditorSaveAs"));
  saveAs_->setAccessibleName(saveAs_->text());

  // Must run before startEditing(), which takes the name of the first entry; it therefore relies
  // on the list having at least one.
  fillFontList();
  // grid_ is still null here, so startEditing() leaves out the grid and its refresh.
  startEditing(fonts::bitmapFontOf(fonts::Font::builtIn(fonts::BuiltInFont::kStandard),
                                   entries_.front().name));
  grid_ = new GlyphGrid(*editing_, this);
  grid_->setObjectName(QStringLiteral("FontEditorGlyph"));
  grid_->setAccessibleName(QStringLiteral("Знак"));

  auto* top = new QFormLayout;
  auto* fontLabel = new QLabel(QStringLiteral("Шрифт:"), this);
  fontLabel->setBuddy(fontBox_);
  top->addRow(fontLabel, fontBox_);
  auto* glyphs = new QVBoxLayout;
  auto* glyphsLabel = new QLabel(QStringLiteral("Знаки"), this);
  glyphsLabel->setBuddy(glyphList_);
  glyphs->addWidget(glyphsLabel);
  glyphs->addWidget(glyphList_);
  glyphs->addWidget(add_);
  glyphs->addWidget(remove_);
  auto* editing = new QVBoxLayout;
  auto* widthRow = new QHBoxLayout;
  auto* widthLabel = new QLabel(QStringLiteral("Ширина:"), this);
  widthLabel->setBuddy(width_);
  widthRow->addWidget(widthLabel);
  widthRow->addWidget(width_);
  widthRow->addStretch();
  widthRow->addWidget(undo_);
  widthRow->addWidget(redo_);
  editing->addLayout(widthRow);
  editing->addWidget(grid_);
  editing->addStretch();
  auto* middle = new QHBoxLayout;
  middle->addLayout(glyphs);
  middle->addLayout(editing, 1);
  auto* sampleRow = new QFormLayout;
  auto* sampleLabel = new QLabel(QStringLiteral("Образец:"), this);
  sampleLabel->setBuddy(sampleText_);
  sampleRow->addRow(sampleLabel, sampleText_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(middle);
  layout->addLayout(sampleRow);
  layout->addWidget(sample_);
  layout->addWidget(saveAs_, 0, Qt::AlignRight);
  // Makes up for the refresh startEditing() left out, now that the grid exists.
  refresh();

  // activated is sent for a choice by the user, not for setCurrentIndex(), so the code can set the
  // box back or move it without coming into fontChosen() again.
  connect(fontBox_, &QComboBox::activated, this, &FontEditorWindow::fontChosen);
  connect(glyphList_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && row < static_cast<int>(listed_.size())) {
      editing_->choose(listed_[static_cast<std::size_t>(row)]);
    }
  });
  connect(width_, &QSpinBox::valueChanged, this, [this](int n) { editing_->setWidth(n); });
  connect(add_, &QPushButton::clicked, this, &FontEditorWindow::addGlyph);
  // The lambdas here look up editing_ when they run. A connection straight to the present object
  // would end with it at the next startEditing().
  connect(remove_, &QPushButton::clicked, this, [this] { editing_->removeGlyph(); });
  connect(undo_, &QPushButton::clicked, this, [this] { editing_->history().undo(); });
  connect(redo_, &QPushButton::clicked, this, [this] { editing_->history().redo(); });
  connect(sampleText_, &QLineEdit::textChanged, this,
          [this](const QString& text) { editing_->setSampleText(text); });
  connect(saveAs_, &QPushButton::clicked, this, &FontEditorWindow::saveAs);
  // The editor's own history while this window is active; the main window's items do not
  // reach here, as its shortcuts belong to its own window. A focused text field keeps its
  // own Ctrl+Z for its typing.
  auto* undo = new QShortcut(QKeySequence::Undo, this);
  connect(undo, &QShortcut::activated, this, [this] { editing_->history().undo(); });
  auto* redo = new QShortcut(QKeySequence::Redo, this);
  connect(redo, &QShortcut::activated, this, [this] { editing_->history().redo(); });
}

// Reads the fonts anew and refills the box, keeping chosen_ as the index shown while it is in
// range and showing the first entry otherwise. It does not correct chosen_ itself: after a change
// of the list, callers find the font again by name.
void FontEditorWindow::fillFontList() {
  entries_ = fonts::fontList(fileio::fileNameBytes(fontsFolder()).toStdString());
  const QSignalBlocker blocker(fontBox_);
  fontBox_->clear();
  for (const fonts::FontEntry& entry : entries_) fontBox_->addItem(QString::fromStdString(entry.name));
  fontBox_->setCurrentIndex(chosen_ < fontBox_->count() ? chosen_ : 0);
}

// The first entry of that name wins; -1 means none, which the callers turn into index 0.
int FontEditorWindow::indexOfFont(const std::string& name) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

void FontEditorWindow::fontChosen(int index) {
  // Choosing the font already being edited does nothing, so it neither asks about changes nor
  // loses them.
  if (index < 0 || index >= static_cast<int>(entries_.size()) || index == chosen_) return;
  // Opened first: a font that cannot be used is said, and the font being edited stays
  // with its changes, unasked.
  const fonts::FontEntry entry = entries_[static_cast<std::size_t>(index)];
  model::Result<fonts::Font, fonts::FontError> opened = fonts::openFont(entry, fonts::kMaxBitmapHeight);
  if (!opened) {
    // The box already shows the user's choice by now, so it is set back to the font still being
    // edited.
    fontBox_->setCurrentIndex(chosen_);
    showMessage(dialogs_, editor::fontErrorMessage(opened.error(), QString::fromStdString(entry.file)));
    return;
  }
  if (!settleUnsavedChanges()) {
    fontBox_->setCurrentIndex(chosen_);
    return;
  }
  // Saving may have added a font to the list: the chosen one is found again by its name.
  chosen_ = std::max(0, indexOfFont(entry.name));
  // Needed even though the user chose the entry: if a font just saved was listed ahead of it,
  // index 3 has become 4, and the refilled box was showing the old font.
  fontBox_->setCurrentIndex(chosen_);
  startEditing(fonts::bitmapFontOf(*opened, entry.name));
}

// Replaces the edited font without asking, so unsaved changes must be settled before the call. The
// new object takes over the sample text typed so far.
void FontEditorWindow::startEditing(fonts::BitmapFont font) {
  auto next = std::make_unique<editor::FontEditing>(std::move(font));
  next->setSampleText(sampleText_->text());
  connect(next.get(), &editor::FontEditing::changed, this, &FontEditorWindow::refresh);
  // The grid shows the new state before the old one goes.
  if (grid_) grid_->setEditing(*next);
  // Destroys the previous object, and with it its undo history and its connection to refresh().
  editing_ = std::move(next);
  if (grid_) refresh();
}

// Runs after each change of the edited font and rereads everything from it, so no control has to
// know what changed. It needs editing_ and grid_ to be set.
void FontEditorWindow::refresh() {
  const fonts::BitmapFont& font = editing_->font();
  {
    // Without the block, rebuilding the list and setting its row would send currentRowChanged and
    // choose glyphs in the object being shown. The blocker on the width does the same for
    // setWidth().
    const QSignalBlocker blocker(glyphList_);
    // Rebuilt only when the characters differ (an added or removed glyph, a reverted font),
    // not on every stroke.
    const bool same = listed_.size() == font.glyphs.size() &&
                      std::equal(listed_.begin(), listed_.end(), font.glyphs.begin(),
                                 [](char32_t c, const auto& glyph) { return c == glyph.first; });
    if (!same) {
      listed_.clear();
      glyphList_->clear();
      for (const auto& [codePoint, glyph] : font.glyphs) {
        listed_.push_back(codePoint);
        glyphList_->addItem(glyphItemText(codePoint));
      }
    }
    const auto at = editing_->current()
                        ? std::find(listed_.begin(), listed_.end(), *editing_->current())
                        : listed_.end();
    // Row -1 clears the selection when no glyph is current.
    glyphList_->setCurrentRow(at == listed_.end() ? -1 : static_cast<int>(at - listed_.begin()));
  }
  const fonts::BitmapGlyph* glyph = editing_->glyph();
  {
    const QSignalBlocker blocker(width_);
    width_->setEnabled(glyph != nullptr);
    // Without a glyph the box keeps its last number, greyed out, as its range offers no value for
    // none.
    if (glyph) width_->setValue(glyph->width);
  }
  remove_->setEnabled(glyph != nullptr);
  const QUndoStack& history = editing_->history();
  undo_->setEnabled(history.canUndo());
  redo_->setEnabled(history.canRedo());
  // Puts the verb before the step's name in quotation marks; when there is nothing to undo or redo
  // the name is empty and so is the tip.
  const auto stepTip = [](const char* verb, const QString& step) {
    return step.isEmpty() ? QString() : QString::fromUtf8(verb) + QStringLiteral(" «") + step + u'»';
  };
  undo_->setToolTip(stepTip("Отменить", history.undoText()));
  redo_->setToolTip(stepTip("Повторить", history.redoText()));
  undo_->setAccessibleDescription(history.undoText());
  redo_->setAccessibleDescription(history.redoText());
  sample_->setGrid(editing_->sample());
  grid_->showGlyph();
  setWindowModified(editing_->unsaved());
}

void FontEditorWindow::addGlyph() {
  const std::optional<QString> typed =
      dialogs_.askText(QStringLiteral("Знак или его код (U+0034, 0x34):"), QString());
  // A cancelled question and an empty answer both end quietly; only text that yields no character
  // gets a message.
  if (!typed || typed->isEmpty()) return;
  const std::optional<char32_t> codePoint = editor::glyphCodeOf(*typed);
  if (!codePoint) {
    showMessage(dialogs_, editor::glyphCodeRefusedMessage(*typed));
    return;
  }
  // A character the font has already is shown rather than replaced.
  if (!editing_->addGlyph(*codePoint)) editing_->choose(*codePoint);
}

// Asks for a name, checks it, confirms a replacement and writes the font. Each way out before the
// end returns false and leaves the font marked as unsaved, which is what stops a close or a change
// of font in settleUnsavedChanges().
bool FontEditorWindow::saveAs() {
  const std::optional<QString> name = dialogs_.askText(QStringLiteral("Имя шрифта:"), savedName_);
  if (!name) return false;
  const QString folder = fontsFolder();
  const auto target = editor::fontSaveTarget(folder, *name);
  if (!target) {
    showMessage(dialogs_, editor::fontSavedMessage(target.error(), *name, folder));
    return false;
  }
  if (target->exists && !dialogs_.confirm(editor::fontReplaceQuestion(*name))) return false;
  // Passes on whether the file existed when the user was asked, so replacing is requested only
  // after a yes to that question.
  const model::Status<editor::FontSaveError> saved =
      editor::saveFontAs(editing_->font(), folder, *name, target->exists);
  showMessage(dialogs_, editor::fontSavedMessage(saved, *name, folder));
  if (!saved) return false;
  // Offered as the name the next time, and set only after a successful save, so a refused name is
  // not offered again.
  savedName_ = *name;
  editing_->markSaved(name->toStdString());
  // The list now offers the font saved, and shows it as the one being edited.
  fillFontList();
  chosen_ = std::max(0, indexOfFont(name->toStdString()));
  // Shows the saved font without reopening it: the editing object and its history go on as they
  // are.
  fontBox_->setCurrentIndex(chosen_);
  return true;
}

// True means that the changes may go: there are none, they were saved, or the user gave them up.
// Choosing to save and then cancelling the name gives false.
bool FontEditorWindow::settleUnsavedChanges() {
  if (!editing_ || !editing_->unsaved()) return true;
  switch (dialogs_.askToSaveChanges()) {
    case SaveChanges::kSave:
      return saveAs();
    case SaveChanges::kDiscard:
      return true;
    case SaveChanges::kCancel:
      return false;
  }
  // Stands for a value outside the enumeration and keeps the changes, like a cancel.
  return false;
}

void FontEditorWindow::closeEvent(QCloseEvent* event) {
  // Refusing the event keeps the window open with its changes.
  if (!settleUnsavedChanges()) {
    event->ignore();
    return;
  }
  // The next opening starts from the font as last saved, not from the changes let go.
  editing_->revert();
  event->accept();
}

}  // namespace ui
