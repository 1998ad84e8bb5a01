#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <optional>

#include "editor/step_names.hpp"
#include "fonts/bitmap_font.hpp"
#include "model/image_set.hpp"

// The font editor's state without its window: a copy of a font, the character chosen, a
// stroke of the glyph's grid under way, the history of every glyph change (a QUndoStack of
// its own, not the set's), the font as last saved and the sample line drawn in the font.
namespace editor {

inline constexpr char16_t kDefaultFontSample[] = u"24-96 DSD64 USB";

class FontEditing : public QObject {
  Q_OBJECT

 public:
  explicit FontEditing(fonts::BitmapFont font, QObject* parent = nullptr);
  // Says nothing while it goes: the history clearing itself is no change to show.
  ~FontEditing() override;

  const fonts::BitmapFont& font() const { return font_; }
  // The character whose glyph the grid shows; nothing in a font without characters.
  std::optional<char32_t> current() const { return current_; }
  const fonts::BitmapGlyph* glyph() const;
  void choose(char32_t codePoint);

  // A press on the glyph's LED: `toggle` (the left button, Space) turns it to its other
  // state, otherwise (the right button) darkens it; the stroke paints that state into every
  // LED on the straight way to each LED it reaches, so a fast drag leaves no gaps, until
  // endStroke(), which records one step: "Нажатие", or "Рисование" once it went on from
  // the LED pressed, as the main grid names them.
  void beginStroke(int column, int row, bool toggle);
  void continueStroke(int column, int row);
  void endStroke();

  // Columns of the current glyph (fonts::kMinGlyphWidth to kMaxGlyphWidth), added or taken
  // away at the right; one step "Ширина знака", which the next change of the same glyph's
  // width joins (a spin box's arrows held make one step, none where it comes back).
  void setWidth(int columns);
  // A dark glyph as wide as the font's "0" (or half its height) becomes current; one step.
  // False, with nothing changed, where the font has it already. Step "Добавить знак".
  bool addGlyph(char32_t codePoint);
  // The current glyph goes; the next one (or the one before) becomes current. One step,
  // "Удалить знак".
  void removeGlyph();

  QUndoStack& history() { return history_; }

  // Glyph changes since the font was last saved (or opened).
  bool unsaved() const { return font_.glyphs != saved_.glyphs; }
  // After saving as `family`: the font's name and nothing unsaved.
  void markSaved(std::string family);
  // Back to the font as last saved, with no history.
  void revert();

  const QString& sampleText() const { return sampleText_; }
  void setSampleText(QString text);
  // The sample line in the font, centred on the 44 x 8 matrix, the line's rows centred
  // (a spare row above), one dark column between characters; characters the font lacks
  // are left out.
  const model::LedGrid& sample() const { return sample_; }

  // Puts a glyph (or, with nothing, its absence) in place; the history's steps call it.
  void putGlyph(char32_t codePoint, const std::optional<fonts::BitmapGlyph>& glyph);

 signals:
  // The font, the current character, the history or the sample changed.
  void changed();

 private:
  void record(Step step, char32_t codePoint, const std::optional<fonts::BitmapGlyph>& before);
  void drawSample();

  fonts::BitmapFont font_;
  fonts::BitmapFont saved_;
  std::optional<char32_t> current_;
  QUndoStack history_;
  struct Stroke {
    std::optional<fonts::BitmapGlyph> before;
    bool lit = false;
    int column = 0;  // the LED the stroke last reached
    int row = 0;
    bool moved = false;  // it went on from the LED pressed
  };
  std::optional<Stroke> stroke_;
  QString sampleText_ = QString::fromUtf16(kDefaultFontSample);
  model::LedGrid sample_{};
};

// The character "Добавить знак..." was given: one character typed as it is (a space too),
// or its code, "U+0034" or "0x34". Nothing for anything else, a control character, a
// surrogate or a code past U+10FFFF.
std::optional<char32_t> glyphCodeOf(const QString& typed);

// `text` in `font` as the sample shows it.
model::LedGrid sampleOf(const fonts::BitmapFont& font, const QString& text);

}  // namespace editor
