/*
 * Edits one bitmap font in place and turns each finished change into an undoable step. Edits write
 * straight into the font, and only afterwards does record() push a command holding the glyph
 * before and after; undo and redo write those copies back through putGlyph(). A stroke stays
 * outside the history until endStroke(), so whatever changes the current character or records
 * another step ends or drops the stroke first. The sample picture is redrawn after each change of
 * glyphs or text, before listeners hear of it.
 */
#include "editor/font_editing.hpp"

#include <QUndoCommand>
#include <algorithm>
#include <cstdlib>

namespace editor {
namespace {

// One glyph change: the glyph before and after (nothing where there was or is none).
class GlyphCommand : public QUndoCommand {
 public:
  GlyphCommand(FontEditing& editing, Step step, char32_t codePoint,
               std::optional<fonts::BitmapGlyph> before, std::optional<fonts::BitmapGlyph> after)
      : QUndoCommand(stepName(step)),
        editing_(editing),
        step_(step),
        codePoint_(codePoint),
        before_(std::move(before)),
        after_(std::move(after)) {}
  // Changes of one glyph's width in a row are one step.
  int id() const override { return step_ == Step::kGlyphWidth ? 1 : -1; }
  // QUndoStack offers only a command with the same id, so the cast holds. Whole glyphs are
  // compared, not just widths: a width that comes back with different LEDs is still a step, while
  // an identical glyph makes the step obsolete and the stack drops it.
  bool mergeWith(const QUndoCommand* other) override {
    const auto* next = static_cast<const GlyphCommand*>(other);
    if (next->codePoint_ != codePoint_) return false;
    after_ = next->after_;
    setObsolete(after_ == before_);
    return true;
  }
  // The change is already made when the step is pushed.
  void redo() override {
    // QUndoStack::push() calls redo() at once; that first call must do nothing, because putGlyph()
    // would drop a stroke and signal again for a change already in the font.
    if (done_) editing_.putGlyph(codePoint_, after_);
    done_ = true;
  }
  void undo() override { editing_.putGlyph(codePoint_, before_); }

 private:
  FontEditing& editing_;
  Step step_;
  char32_t codePoint_;
  std::optional<fonts::BitmapGlyph> before_;
  std::optional<fonts::BitmapGlyph> after_;
  bool done_ = false;
};

std::optional<fonts::BitmapGlyph> glyphIn(const fonts::BitmapFont& font, char32_t codePoint) {
  const auto found = font.glyphs.find(codePoint);
  if (found == font.glyphs.end()) return std::nullopt;
  return found->second;
}

}  // namespace

// saved_ copies font_, not the parameter, which has been moved from by then; this relies on font_
// being declared before saved_.
FontEditing::FontEditing(fonts::BitmapFont font, QObject* parent)
    : QObject(parent), font_(std::move(font)), saved_(font_) {
  if (!font_.glyphs.empty()) {
    current_ = font_.glyphs.count(U'0') ? U'0' : font_.glyphs.begin()->first;
  }
  connect(&history_, &QUndoStack::indexChanged, this, &FontEditing::changed);
  drawSample();
}

// The stack is destroyed after this body but before the QObject base cuts connections, so its last
// indexChanged would otherwise still be passed on as changed().
FontEditing::~FontEditing() { disconnect(&history_, nullptr, this, nullptr); }

// The pointer leads into font_ and dies when that glyph is erased or revert() replaces the font;
// copy the glyph to keep it.
const fonts::BitmapGlyph* FontEditing::glyph() const {
  if (!current_) return nullptr;
  const auto found = font_.glyphs.find(*current_);
  return found == font_.glyphs.end() ? nullptr : &found->second;
}

void FontEditing::choose(char32_t codePoint) {
  if (!font_.glyphs.count(codePoint) || current_ == codePoint) return;
  // Must come before current_ changes, since endStroke() compares and records under the current
  // character.
  endStroke();
  current_ = codePoint;
  emit changed();
}

void FontEditing::beginStroke(int column, int row, bool toggle) {
  const fonts::BitmapGlyph* shown = glyph();
  if (!shown || column < 0 || column >= shown->width || row < 0 || row >= font_.height) return;
  endStroke();
  // The state to paint is fixed here for the whole stroke: toggling a dark LED gives lit, toggling
  // a lit one gives dark, and without toggle it is dark.
  stroke_ = Stroke{*shown, toggle && !shown->lit(column, row), column, row};
  font_.glyphs.at(*current_).setLit(column, row, stroke_->lit);
  drawSample();
  emit changed();
}

void FontEditing::continueStroke(int column, int row) {
  if (!stroke_) return;
  fonts::BitmapGlyph& edited = font_.glyphs.at(*current_);
  // Leaving the glyph keeps the last LED reached, so coming back in draws a straight line from
  // there.
  if (column < 0 || column >= edited.width || row < 0 || row >= font_.height) return;
  if (column == stroke_->column && row == stroke_->row) return;
  // Every LED on the straight way from the one last reached (Bresenham's line).
  const int dc = std::abs(column - stroke_->column);
  const int dr = -std::abs(row - stroke_->row);
  const int sc = column > stroke_->column ? 1 : -1;
  const int sr = row > stroke_->row ? 1 : -1;
  int c = stroke_->column;
  int r = stroke_->row;
  int error = dc + dr;
  bool painted = false;
  while (c != column || r != row) {
    // Both tests must use the same doubled error, so it is taken before either changes it. From
    // (0,0) to (3,1), dc is 3, dr is -1 and error starts at 2: the loop visits (1,0), (2,1) and
    // (3,1). The starting LED is left out, being painted already.
    const int twice = 2 * error;
    if (twice >= dr) {
      error += dr;
      c += sc;
    }
    if (twice <= dc) {
      error += dc;
      r += sr;
    }
    if (edited.lit(c, r) != stroke_->lit) {
      edited.setLit(c, r, stroke_->lit);
      painted = true;
    }
  }
  stroke_->column = column;
  stroke_->row = row;
  stroke_->moved = true;
  if (!painted) return;
  drawSample();
  emit changed();
}

void FontEditing::endStroke() {
  if (!stroke_) return;
  const Stroke stroke = std::move(*stroke_);
  // Cleared before recording, because the push signals listeners at once and a nested endStroke()
  // must find nothing to record.
  stroke_.reset();
  // Darkening LEDs that were dark already leaves the glyph equal, and no step is made.
  if (stroke.before != glyphIn(font_, *current_)) {
    record(stroke.moved ? Step::kStroke : Step::kPress, *current_, stroke.before);
  }
}

void FontEditing::setWidth(int columns) {
  const fonts::BitmapGlyph* shown = glyph();
  columns = std::clamp(columns, fonts::kMinGlyphWidth, fonts::kMaxGlyphWidth);
  if (!shown || shown->width == columns) return;
  endStroke();
  // A copy, since shown points at the very glyph that is resized next; taken after endStroke() so
  // that the stroke remains its own step.
  const std::optional<fonts::BitmapGlyph> before = *shown;
  font_.glyphs.at(*current_).setWidth(columns);
  drawSample();
  record(Step::kGlyphWidth, *current_, before);
  emit changed();
}

bool FontEditing::addGlyph(char32_t codePoint) {
  if (font_.glyphs.count(codePoint)) return false;
  endStroke();
  const auto zero = font_.glyphs.find(U'0');
  const int width = zero != font_.glyphs.end() && zero->second.width > 0
                        ? zero->second.width
                        : std::max(fonts::kMinGlyphWidth, font_.height / 2);
  font_.addGlyph(codePoint, width);
  current_ = codePoint;
  drawSample();
  record(Step::kAddGlyph, codePoint, std::nullopt);
  emit changed();
  return true;
}

void FontEditing::removeGlyph() {
  if (!glyph()) return;
  endStroke();
  // Both copies are needed: putGlyph() erases the glyph and moves current_ to a neighbour.
  const char32_t gone = *current_;
  const std::optional<fonts::BitmapGlyph> before = *glyph();
  putGlyph(gone, std::nullopt);
  record(Step::kRemoveGlyph, gone, before);
}

void FontEditing::putGlyph(char32_t codePoint, const std::optional<fonts::BitmapGlyph>& glyph) {
  stroke_.reset();
  if (glyph) {
    font_.glyphs[codePoint] = *glyph;
    current_ = codePoint;
  } else if (font_.glyphs.count(codePoint)) {
    auto next = font_.glyphs.erase(font_.glyphs.find(codePoint));
    // With A, B and C, removing B makes C current, and removing C steps back to B. Removing the
    // sole glyph leaves next at the end, so nothing is current.
    if (next == font_.glyphs.end() && next != font_.glyphs.begin()) --next;
    current_ = next == font_.glyphs.end() ? std::nullopt : std::optional(next->first);
  }
  drawSample();
  emit changed();
}

// Call it only once font_ holds the new state, which is read here as the step's after; the stack
// takes ownership of the command.
void FontEditing::record(Step step, char32_t codePoint,
                         const std::optional<fonts::BitmapGlyph>& before) {
  history_.push(new GlyphCommand(*this, step, codePoint, before, glyphIn(font_, codePoint)));
}

void FontEditing::markSaved(std::string family) {
  font_.family = std::move(family);
  saved_ = font_;
  emit changed();
}

void FontEditing::revert() {
  // Dropped first, as clearing the history can signal listeners while the old font is still in
  // place.
  stroke_.reset();
  history_.clear();
  font_ = saved_;
  if (current_ && !font_.glyphs.count(*current_)) {
    current_ = font_.glyphs.empty() ? std::nullopt : std::optional(font_.glyphs.begin()->first);
  }
  drawSample();
  emit changed();
}

void FontEditing::setSampleText(QString text) {
  if (text == sampleText_) return;
  sampleText_ = std::move(text);
  drawSample();
  emit changed();
}

void FontEditing::drawSample() { sample_ = sampleOf(font_, sampleText_); }

std::optional<char32_t> glyphCodeOf(const QString& typed) {
  std::optional<char32_t> code;
  const std::u32string chars = typed.toStdU32String();
  // Checked before trimming, so a single space counts as itself, and a lone "0" is the character,
  // not a code.
  if (chars.size() == 1) {
    code = chars.front();
  } else {
    const QString text = typed.trimmed();
    const bool prefixed = text.startsWith(QLatin1String("U+"), Qt::CaseInsensitive) ||
                          text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    const QString digits = text.mid(2);
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    // toUInt() takes signs and spaces too: only hex digits are a code.
    const bool hex = !digits.isEmpty() && digits.size() <= 6 &&
                     std::all_of(digits.begin(), digits.end(), [](QChar ch) {
                       const char16_t u = ch.toLower().unicode();
                       return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f');
                     });
    if (prefixed && hex && ok) code = value;
  }
  if (!code || *code > 0x10FFFF || (*code >= 0xD800 && *code <= 0xDFFF) ||
      QChar::category(*code) == QChar::Other_Control) {
    return std::nullopt;
  }
  return code;
}

model::LedGrid sampleOf(const fonts::BitmapFont& font, const QString& text) {
  model::LedGrid grid{};
  std::vector<const fonts::BitmapGlyph*> line;
  int width = 0;
  for (const char32_t c : text.toStdU32String()) {
    const auto found = font.glyphs.find(c);
    if (found == font.glyphs.end()) continue;
    if (!line.empty()) width += 1;
    line.push_back(&found->second);
    width += found->second.width;
  }
  // With 8 rows, a font 7 high starts at row 1 and one 8 high at row 0.
  const int top = (model::kRows - font.height + 1) / 2;
  // Negative for a line wider than the matrix: 50 columns on 44 start at -3, so both ends are cut
  // off.
  int column = (model::kColumns - width) / 2;
  for (const fonts::BitmapGlyph* g : line) {
    for (int c = 0; c < g->width; ++c, ++column) {
      // Skipped columns still advance the position through the loop header, which keeps later
      // glyphs in place.
      if (column < 0 || column >= model::kColumns) continue;
      for (int r = 0; r < font.height && r < static_cast<int>(g->rows.size()); ++r) {
        const int row = top + r;
        if (row >= 0 && row < model::kRows && g->lit(c, r)) grid[model::ledNumber(column, row)] = true;
      }
    }
    ++column;
  }
  return grid;
}

}  // namespace editor
