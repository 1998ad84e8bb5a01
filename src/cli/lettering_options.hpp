#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <optional>
#include <string>

#include "fonts/font.hpp"
#include "fonts/text_layout.hpp"

// The lettering options of pct text and pct new, which give the LEDs of the editor's
// lettering dialogs for the same choices: --font NAME|FILE (a name as pct fonts lists it, or
// any font file), --height N (a scalable font's), --interval N, --offset N and
// --tabular-digits.
namespace cli {

// The warning pct text and pct new give, as the text dialog names them, for the characters
// the chosen font lacks: "font lacks: Ж, у; drawn from the built-in font" (those the
// built-in font lacks too: "as a box").
QString missingCharactersText(const std::u32string& missing);
// The user's fonts folder (pctfile::userFontsFolder()) as the fonts library takes it.
std::string userFontsFolderName();

class LetteringOptions {
 public:
  LetteringOptions();

  QList<QCommandLineOption> options() const {
    return {font_, height_, interval_, offset_, tabularDigits_};
  }
  // Whether any of them was given.
  bool given(const QCommandLineParser& parser) const;

  // Opens the font and reads the style. Nothing when they are ready; otherwise the exit code,
  // the usage error or the font's failure reported for `command`.
  std::optional<int> read(const QCommandLineParser& parser, const QString& command);

  // After read(): "Встроенный" and the default style when no option was given.
  const fonts::Font& font() const { return *chosen_; }
  const fonts::TextStyle& style() const { return style_; }

 private:
  QCommandLineOption font_;
  QCommandLineOption height_;
  QCommandLineOption interval_;
  QCommandLineOption offset_;
  QCommandLineOption tabularDigits_;
  std::optional<fonts::Font> chosen_;
  fonts::TextStyle style_;
};

}  // namespace cli
