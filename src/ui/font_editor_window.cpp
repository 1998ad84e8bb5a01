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

#include "editor/font_saving.hpp"
#include "editor/messages.hpp"
#include "file/user_fonts_folder.hpp"
#include "fileio/file_names.hpp"
#include "render/led_painter.hpp"
#include "ui/led_preview.hpp"
#include "ui/standard_dialogs.hpp"

namespace ui {
namespace {

constexpr int kPitch = model::kLedPitch;
constexpr int kMargin = 4;

QString fontsFolder() { return pctfile::userFontsFolder(); }

}  // namespace

QString glyphItemText(char32_t codePoint) {
  const char32_t one[] = {codePoint};
  return QString::fromUcs4(one, 1) + QStringLiteral(" (U+") +
         QString::number(static_cast<uint>(codePoint), 16).toUpper().rightJustified(4, QLatin1Char('0')) +
         QLatin1Char(')');
}

GlyphGrid::GlyphGrid(editor::FontEditing& editing, QWidget* parent)
    : QWidget(parent), editing_(editing) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(false);
}

QSize GlyphGrid::sizeHint() const {
  return {2 * kMargin + kPitch * fonts::kMaxGlyphWidth + 1,
          2 * kMargin + kPitch * fonts::kMaxBitmapHeight + 1};
}

QRect GlyphGrid::cellRect(int column, int row) const {
  return {kMargin + kPitch * column, kMargin + kPitch * row, model::kLedSize, model::kLedSize};
}

bool GlyphGrid::cellAt(QPoint point, int& column, int& row) const {
  const fonts::BitmapGlyph* glyph = editing_.glyph();
  if (!glyph || point.x() < kMargin || point.y() < kMargin) return false;
  column = (point.x() - kMargin) / kPitch;
  row = (point.y() - kMargin) / kPitch;
  return column < glyph->width && row < editing_.font().height;
}

void GlyphGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const fonts::BitmapGlyph* glyph = editing_.glyph();
  if (!glyph) return;
  const int height = editing_.font().height;
  painter.setPen(Qt::NoPen);
  painter.setBrush(render::kDarkFill);
  painter.drawRoundedRect(QRect(0, 0, 2 * kMargin + kPitch * glyph->width + 1,
                                2 * kMargin + kPitch * height + 1),
                          kMargin * 2, kMargin * 2);
  painter.setPen(QPen(Qt::black, 2));
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < glyph->width; ++column) {
      painter.setBrush(glyph->lit(column, row) ? render::kLitFill : render::kDarkFill);
      painter.drawEllipse(QRectF(cellRect(column, row)).adjusted(1, 1, -1, -1));
    }
  }
  if (hasFocus()) {
    painter.setPen(QPen(Qt::yellow, 2, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cellRect(cursorColumn_, cursorRow_));
  }
}

void GlyphGrid::mousePressEvent(QMouseEvent* event) {
  int column = 0;
  int row = 0;
  if (!cellAt(event->position().toPoint(), column, row)) return;
  if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
  cursorColumn_ = column;
  cursorRow_ = row;
  editing_.beginStroke(column, row, event->button() == Qt::LeftButton);
}

void GlyphGrid::mouseMoveEvent(QMouseEvent* event) {
  int column = 0;
  int row = 0;
  if (cellAt(event->position().toPoint(), column, row)) editing_.continueStroke(column, row);
}

void GlyphGrid::mouseReleaseEvent(QMouseEvent*) { editing_.endStroke(); }

void GlyphGrid::keyPressEvent(QKeyEvent* event) {
  const fonts::BitmapGlyph* glyph = editing_.glyph();
  if (!glyph) return QWidget::keyPressEvent(event);
  int dc = 0;
  int dr = 0;
  switch (event->key()) {
    case Qt::Key_Left: dc = -1; break;
    case Qt::Key_Right: dc = 1; break;
    case Qt::Key_Up: dr = -1; break;
    case Qt::Key_Down: dr = 1; break;
    case Qt::Key_Space:
      editing_.beginStroke(cursorColumn_, cursorRow_, true);
      editing_.endStroke();
      return;
    default: return QWidget::keyPressEvent(event);
  }
  const bool paint = event->modifiers() & Qt::ShiftModifier;
  if (paint && !keyStroke_) {
    editing_.beginStroke(cursorColumn_, cursorRow_, true);
    keyStroke_ = true;
  }
  cursorColumn_ = std::clamp(cursorColumn_ + dc, 0, glyph->width - 1);
  cursorRow_ = std::clamp(cursorRow_ + dr, 0, editing_.font().height - 1);
  if (paint) editing_.continueStroke(cursorColumn_, cursorRow_);
  update();
}

void GlyphGrid::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Shift && keyStroke_) {
    keyStroke_ = false;
    editing_.endStroke();
  }
  QWidget::keyReleaseEvent(event);
}

void GlyphGrid::focusOutEvent(QFocusEvent* event) {
  if (keyStroke_) editing_.endStroke();
  keyStroke_ = false;
  QWidget::focusOutEvent(event);
}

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
  add_ = new QPushButton(QStringLiteral("Добавить знак..."), this);
  add_->setObjectName(QStringLiteral("FontEditorAdd"));
  add_->setAccessibleName(add_->text());
  remove_ = new QPushButton(QStringLiteral("Удалить знак"), this);
  remove_->setObjectName(QStringLiteral("FontEditorRemove"));
  remove_->setAccessibleName(remove_->text());
  sampleText_ = new QLineEdit(QString::fromUtf16(editor::kDefaultFontSample), this);
  sampleText_->setObjectName(QStringLiteral("FontEditorSampleText"));
  sampleText_->setAccessibleName(QStringLiteral("Образец"));
  sample_ = new LedPreview(this);
  sample_->setObjectName(QStringLiteral("FontEditorSample"));
  sample_->setAccessibleName(QStringLiteral("Образец в шрифте"));
  saveAs_ = new QPushButton(QStringLiteral("Сохранить как..."), this);
  saveAs_->setObjectName(QStringLiteral("FontEditorSaveAs"));
  saveAs_->setAccessibleName(saveAs_->text());

  auto* top = new QFormLayout;
  top->addRow(QStringLiteral("Шрифт:"), fontBox_);
  auto* glyphs = new QVBoxLayout;
  auto* glyphsLabel = new QLabel(QStringLiteral("Знаки"), this);
  glyphsLabel->setBuddy(glyphList_);
  glyphs->addWidget(glyphsLabel);
  glyphs->addWidget(glyphList_);
  glyphs->addWidget(add_);
  glyphs->addWidget(remove_);
  auto* editing = new QVBoxLayout;
  auto* widthRow = new QFormLayout;
  widthRow->addRow(QStringLiteral("Ширина:"), width_);
  editing->addLayout(widthRow);
  // The grid is made with the first font; its place is kept here.
  auto* gridPlace = new QVBoxLayout;
  editing->addLayout(gridPlace);
  editing->addStretch();
  auto* middle = new QHBoxLayout;
  middle->addLayout(glyphs);
  middle->addLayout(editing, 1);
  auto* sampleRow = new QFormLayout;
  sampleRow->addRow(QStringLiteral("Образец:"), sampleText_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(middle);
  layout->addLayout(sampleRow);
  layout->addWidget(sample_);
  layout->addWidget(saveAs_, 0, Qt::AlignRight);

  fillFontList();
  startEditing(fonts::bitmapFontOf(fonts::Font::builtIn(fonts::BuiltInFont::kStandard),
                                   entries_.front().name));
  grid_ = new GlyphGrid(*editing_, this);
  grid_->setObjectName(QStringLiteral("FontEditorGlyph"));
  grid_->setAccessibleName(QStringLiteral("Знак"));
  gridPlace->addWidget(grid_);
  refresh();

  connect(fontBox_, &QComboBox::activated, this, &FontEditorWindow::fontChosen);
  connect(glyphList_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row < 0) return;
    auto it = editing_->font().glyphs.begin();
    std::advance(it, row);
    editing_->choose(it->first);
  });
  connect(width_, &QSpinBox::valueChanged, this, [this](int n) { editing_->setWidth(n); });
  connect(add_, &QPushButton::clicked, this, &FontEditorWindow::addGlyph);
  connect(remove_, &QPushButton::clicked, this, [this] { editing_->removeGlyph(); });
  connect(sampleText_, &QLineEdit::textChanged, this,
          [this](const QString& text) { editing_->setSampleText(text); });
  connect(saveAs_, &QPushButton::clicked, this, &FontEditorWindow::saveAs);
  // The editor's own history, while this window has the focus.
  auto* undo = new QShortcut(QKeySequence::Undo, this);
  connect(undo, &QShortcut::activated, this, [this] { editing_->history().undo(); });
  auto* redo = new QShortcut(QKeySequence::Redo, this);
  connect(redo, &QShortcut::activated, this, [this] { editing_->history().redo(); });
}

void FontEditorWindow::fillFontList() {
  entries_ = fonts::fontList(fileio::fileNameBytes(fontsFolder()).toStdString());
  const QSignalBlocker blocker(fontBox_);
  fontBox_->clear();
  for (const fonts::FontEntry& entry : entries_) fontBox_->addItem(QString::fromStdString(entry.name));
  fontBox_->setCurrentIndex(chosen_ < fontBox_->count() ? chosen_ : 0);
}

void FontEditorWindow::fontChosen(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size()) || index == chosen_) return;
  if (!settleUnsavedChanges()) {
    fontBox_->setCurrentIndex(chosen_);
    return;
  }
  const fonts::FontEntry& entry = entries_[static_cast<std::size_t>(index)];
  model::Result<fonts::Font, fonts::FontError> opened = fonts::openFont(entry, fonts::kMaxBitmapHeight);
  if (!opened) {
    showMessage(dialogs_, editor::fontErrorMessage(opened.error(), QString::fromStdString(entry.file)));
    fontBox_->setCurrentIndex(chosen_);
    return;
  }
  chosen_ = index;
  startEditing(fonts::bitmapFontOf(*opened, entry.name));
}

void FontEditorWindow::startEditing(fonts::BitmapFont font) {
  auto next = std::make_unique<editor::FontEditing>(std::move(font));
  next->setSampleText(sampleText_->text());
  connect(next.get(), &editor::FontEditing::changed, this, &FontEditorWindow::refresh);
  if (grid_) {
    // The grid refers to the state it shows: a new one for the new font.
    auto* grid = new GlyphGrid(*next, this);
    grid->setObjectName(grid_->objectName());
    grid->setAccessibleName(grid_->accessibleName());
    grid_->parentWidget()->layout()->replaceWidget(grid_, grid);
    delete grid_;
    grid_ = grid;
  }
  editing_ = std::move(next);
  if (grid_) refresh();
}

void FontEditorWindow::refresh() {
  const fonts::BitmapFont& font = editing_->font();
  {
    const QSignalBlocker blocker(glyphList_);
    if (glyphList_->count() != static_cast<int>(font.glyphs.size())) {
      glyphList_->clear();
      for (const auto& [codePoint, glyph] : font.glyphs) glyphList_->addItem(glyphItemText(codePoint));
    }
    int row = 0;
    for (const auto& [codePoint, glyph] : font.glyphs) {
      if (codePoint == editing_->current()) break;
      ++row;
    }
    glyphList_->setCurrentRow(editing_->current() ? row : -1);
  }
  const fonts::BitmapGlyph* glyph = editing_->glyph();
  {
    const QSignalBlocker blocker(width_);
    width_->setEnabled(glyph != nullptr);
    if (glyph) width_->setValue(glyph->width);
  }
  remove_->setEnabled(glyph != nullptr);
  sample_->setGrid(editing_->sample());
  grid_->updateGeometry();
  grid_->update();
  setWindowModified(editing_->unsaved());
}

void FontEditorWindow::addGlyph() {
  const std::optional<QString> typed =
      dialogs_.askText(QStringLiteral("Знак или его код (U+0034, 0x34):"), QString());
  if (!typed || typed->isEmpty()) return;
  const QString text = typed->trimmed();
  std::optional<char32_t> codePoint;
  const std::u32string chars = text.toStdU32String();
  if (chars.size() == 1) {
    codePoint = chars.front();
  } else {
    QString code = text.toUpper();
    if (code.startsWith(QStringLiteral("U+")) || code.startsWith(QStringLiteral("0X"))) code.remove(0, 2);
    bool ok = false;
    const uint value = code.toUInt(&ok, 16);
    if (ok && value > 0 && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF)) codePoint = value;
  }
  if (!codePoint) {
    showMessage(dialogs_, editor::errorMessage(
                              QStringLiteral("«%1» не знак и не код знака").arg(text)));
    return;
  }
  if (!editing_->addGlyph(*codePoint)) editing_->choose(*codePoint);
}

bool FontEditorWindow::saveAs() {
  const std::optional<QString> name =
      dialogs_.askText(QStringLiteral("Имя шрифта:"), QString());
  if (!name) return false;
  const QString folder = fontsFolder();
  const auto target = editor::fontSaveTarget(folder, *name);
  if (!target) {
    showMessage(dialogs_, editor::fontSavedMessage(target.error(), *name, folder));
    return false;
  }
  if (target->exists && !dialogs_.confirm(editor::fontReplaceQuestion(*name))) return false;
  const model::Status<editor::FontSaveError> saved =
      editor::saveFontAs(editing_->font(), folder, *name, target->exists);
  showMessage(dialogs_, editor::fontSavedMessage(saved, *name, folder));
  if (!saved) return false;
  editing_->markSaved(name->toStdString());
  fillFontList();
  return true;
}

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
  return false;
}

void FontEditorWindow::closeEvent(QCloseEvent* event) {
  if (!settleUnsavedChanges()) {
    event->ignore();
    return;
  }
  // The next opening starts from the font as last saved, not from the changes let go.
  editing_->revert();
  event->accept();
}

}  // namespace ui
