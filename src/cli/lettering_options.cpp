/*
 * Defines the lettering options, checks their values and opens the font they ask for. read() goes
 * through the numbers first, then settles the font: the built-in one without --font, otherwise an
 * existing file or a listed name. It leaves its results in chosen_ and style_, which font() and
 * style() hand out afterwards. missingCharactersText is separate and words the warning about
 * characters a font does not have.
 */
#include "cli/lettering_options.hpp"

#include <QFileInfo>

#include "cli/arguments.hpp"
#include "cli/cli_messages.hpp"
#include "cli/error_texts.hpp"
#include "cli/native_names.hpp"
#include "file/user_folders.hpp"
#include "fonts/font_list.hpp"
#include "fonts/user_fonts.hpp"

namespace cli {

std::string userFontsFolderName() { return nativeName(pctfile::userFontsFolder()).toStdString(); }

namespace {

// A character as a message shows it: a blank or a control character by its code.
QString shown(char32_t c) {
  // A space becomes U+0020 and a tab U+0009, padded to four digits; toUpper turns U+009f into
  // U+009F. From U+00A0 on, characters are shown as themselves.
  if (c <= U' ' || (c >= 0x7F && c < 0xA0))
    return QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
  return QString::fromUcs4(&c, 1);
}

QString listed(const std::u32string& characters) {
  QStringList names;
  for (char32_t c : characters) names << shown(c);
  return names.join(QStringLiteral(", "));
}

}  // namespace

// Sorts the missing characters by whether the standard built-in font has a glyph for them. If Ж
// and ☃ are missing and the built-in font has only Ж, the text ends "drawn from the built-in font,
// ☃ as a box". Expects at least one character.
QString missingCharactersText(const std::u32string& missing) {
  const fonts::Font builtIn = fonts::Font::builtIn(fonts::BuiltInFont::kStandard);
  std::u32string boxed;
  for (char32_t c : missing)
    if (builtIn.glyph(c) == nullptr) boxed += c;
  QString text = QStringLiteral("font lacks: ") + listed(missing) + QStringLiteral("; ");
  // boxed is picked from missing, so equal sizes mean the built-in font could supply none of them.
  if (boxed.size() == missing.size()) return text + QStringLiteral("shown as a box");
  text += QStringLiteral("drawn from the built-in font");
  if (!boxed.empty()) text += QStringLiteral(", %1 as a box").arg(listed(boxed));
  return text;
}

// The limits in the help texts are the constants read() checks against, so the two stay in step.
LetteringOptions::LetteringOptions()
    : font_(QStringLiteral("font"),
            QStringLiteral("The font: a name as 'pct fonts' lists it (\"Встроенный\" when left "
                           "out, \"Встроенный узкий\", \"Fixed 5x7\", a font of your own in the "
                           "fonts folder), or any font file FreeType reads (BDF, PCF, .pcf.gz, "
                           "OTB, FON, TTF, OTF)."),
            QStringLiteral("NAME|FILE")),
      height_(QStringLiteral("height"),
              QStringLiteral("A scalable font's height in LEDs, %1 to %2; %3 when left out.")
                  .arg(fonts::kMinScalableHeight)
                  .arg(fonts::kMaxScalableHeight)
                  .arg(fonts::kDefaultScalableHeight),
              QStringLiteral("N")),
      interval_(QStringLiteral("interval"),
                QStringLiteral("Dark columns between the characters' lit columns, %1 to %2; %3 "
                               "when left out.")
                    .arg(fonts::kMinInterval)
                    .arg(fonts::kMaxInterval)
                    .arg(fonts::kDefaultInterval),
                QStringLiteral("N")),
      offset_(QStringLiteral("offset"),
              QStringLiteral("Rows the line is raised (negative: lowered), %1 to %2; 0 when left "
                             "out.")
                  .arg(-fonts::kMaxVerticalOffset)
                  .arg(fonts::kMaxVerticalOffset),
              QStringLiteral("N")),
      tabularDigits_(QStringLiteral("tabular-digits"),
                     QStringLiteral("Every digit takes the widest digit's columns, centred in "
                                    "them, so that changing a digit moves nothing else.")) {}

// Looks only at whether an option is present, not at whether its value is valid; read() judges
// that.
bool LetteringOptions::given(const QCommandLineParser& parser) const {
  for (const QCommandLineOption& option : options())
    if (parser.isSet(option)) return true;
  return false;
}

std::optional<int> LetteringOptions::read(const QCommandLineParser& parser,
                                          const QString& command) {
  // All numbers are checked before any font is opened, so a bad number is reported even if the
  // font is unusable too. With several bad numbers, the first in the order height, interval,
  // offset is the one reported.
  const Result<std::optional<int>> height =
      intOptionValue(parser, height_, fonts::kMinScalableHeight, fonts::kMaxScalableHeight);
  if (!height) return usageError(command, height.error());
  const Result<std::optional<int>> interval =
      intOptionValue(parser, interval_, fonts::kMinInterval, fonts::kMaxInterval);
  if (!interval) return usageError(command, interval.error());
  const Result<std::optional<int>> offset =
      intOptionValue(parser, offset_, -fonts::kMaxVerticalOffset, fonts::kMaxVerticalOffset);
  if (!offset) return usageError(command, offset.error());
  style_ = {.interval = interval->value_or(fonts::kDefaultInterval),
            .offset = offset->value_or(0),
            .tabularDigits = parser.isSet(tabularDigits_)};

  // value_or hides whether --height was given, so the two checks below ask *height itself: naming
  // the default height explicitly is still an error where no height belongs.
  const int scalableHeight = height->value_or(fonts::kDefaultScalableHeight);
  if (!parser.isSet(font_)) {
    if (*height) return usageError(command, QStringLiteral("--height goes with a scalable --font"));
    chosen_.emplace(fonts::Font::builtIn(fonts::BuiltInFont::kStandard));
    return std::nullopt;
  }
  const QString given = parser.value(font_);
  // A file of that name first, so that a file in the working folder called like a listed
  // font is what it seems; then a listed name; then the file's own error.
  std::optional<fonts::FontEntry> entry;
  if (!QFileInfo::exists(given))
    entry = fonts::findListedFont(userFontsFolderName(), given.toStdString());
  model::Result<fonts::Font, fonts::FontError> opened =
      entry ? fonts::openFont(*entry, scalableHeight)
            : fonts::Font::open(nativeName(given).toStdString(), scalableHeight);
  if (!opened) {
    // Without a listed entry the argument may have been a mistyped name, which the second argument
    // passes on to the error text.
    return report(command, aboutFile(given, fontErrorText(opened.error(), !entry)), kBadInput);
  }
  // Whether a font is scalable is known only once it is open, so this check cannot join the ones
  // above.
  if (*height && !opened->scalable()) {
    return usageError(
        command,
        QStringLiteral("--height goes with a scalable font; \"%1\" is a bitmap font").arg(given));
  }
  // font() dereferences chosen_, which is filled only on the two paths that return std::nullopt;
  // call it only after one of those.
  chosen_.emplace(std::move(opened).value());
  return std::nullopt;
}

}  // namespace cli
