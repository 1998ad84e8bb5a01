// pct edit, new, text and font: pictures made by the editor's own operations and font.
#include <QFileInfo>
#include <QImage>
#include <algorithm>
#include <string>

#include "cli/arguments.hpp"
#include "cli/cli_messages.hpp"
#include "cli/commands.hpp"
#include "cli/contact_sheet.hpp"
#include "cli/error_texts.hpp"
#include "cli/font_panels.hpp"
#include "cli/image_io.hpp"
#include "cli/lettering_options.hpp"
#include "cli/native_names.hpp"
#include "cli/set_change.hpp"
#include "cli/set_io.hpp"
#include "file/file_access.hpp"
#include "fonts/bdf_writer.hpp"
#include "fonts/bitmap_font.hpp"
#include "fonts/default_lettering.hpp"
#include "fonts/font_list.hpp"
#include "fonts/text_layout.hpp"
#include "fonts/user_fonts.hpp"
#include "model/default_set.hpp"
#include "model/picture_transforms.hpp"
#include "model/text_picture.hpp"

namespace cli {
namespace {

// The command names, given to the command objects and to report(), warn() and usageError(), so
// that a message begins "pct new: " and the like.
const QString kEdit = QStringLiteral("edit");
const QString kNew = QStringLiteral("new");
const QString kText = QStringLiteral("text");
const QString kFont = QStringLiteral("font");

// A shift of the whole picture a full turn or more gains nothing, but costs nothing either.
constexpr int kMaxShiftTimes = 1000;

// Word-to-value tables for namedOptionValue(), which gets the wording of the choices separately; a
// word added here needs that wording and the option's help changed too.
constexpr std::pair<const char*, model::ShiftDirection> kDirections[] = {
    {"left", model::ShiftDirection::kLeft},
    {"right", model::ShiftDirection::kRight},
    {"up", model::ShiftDirection::kUp},
    {"down", model::ShiftDirection::kDown},
};
constexpr std::pair<const char*, char> kFlips[] = {{"h", 'h'}, {"v", 'v'}};
// Both spellings give kCentre; the help and the error text name only "centre".
constexpr std::pair<const char*, model::TextAlign> kAlignments[] = {
    {"left", model::TextAlign::kLeft},
    {"centre", model::TextAlign::kCentre},
    {"center", model::TextAlign::kCentre},
    {"right", model::TextAlign::kRight},
};

}  // namespace

// Turns the one chosen operation into a function from picture to picture and hands it to
// changeSlots(), whose exit code it returns. The option checks come first, so a usage error ends
// the command before changeSlots() is called.
int runEdit(const QStringList& arguments) {
  SetChange command(
      kEdit,
      QStringLiteral("Changes the pictures of SLOTS as the editor's menu Правка does: shifts each\n"
                     "by one LED (what leaves one edge comes back at the other), flips it, or\n"
                     "inverts it. Give exactly one of --shift, --flip and --invert. The set is\n"
                     "written once, with every slot changed.\n\n"),
      SlotsArgument::kList);
  const QCommandLineOption shiftOption(QStringLiteral("shift"),
                                       QStringLiteral("left, right, up or down."),
                                       QStringLiteral("DIRECTION"));
  const QCommandLineOption timesOption(
      QStringLiteral("times"),
      QStringLiteral("Shift this many LEDs, 1 to %1; 1 when left out.").arg(kMaxShiftTimes),
      QStringLiteral("N"));
  const QCommandLineOption flipOption(
      QStringLiteral("flip"),
      QStringLiteral("h (left and right change places) or v (top and bottom)."),
      QStringLiteral("AXIS"));
  const QCommandLineOption invertOption(QStringLiteral("invert"),
                                        QStringLiteral("Light the dark LEDs and darken the lit."));
  // A value from parse() is the exit code to stop with; only an empty one lets the command go on.
  // An option queried below must also be in this list, or the parser does not know it.
  if (const std::optional<int> stop =
          command.parse(arguments, {shiftOption, timesOption, flipOption, invertOption})) {
    return *stop;
  }
  const QCommandLineParser& parser = command.parser();
  // Each bool counts as 0 or 1: --shift with --flip gives 2, none of the three gives 0, and both
  // are refused.
  const int operations = int{parser.isSet(shiftOption)} + int{parser.isSet(flipOption)} +
                         int{parser.isSet(invertOption)};
  if (operations != 1) {
    return command.usageError(QStringLiteral("give exactly one of --shift, --flip and --invert"));
  }
  // Without this check --times beside --flip or --invert would be silently ignored, since only the
  // shift branch reads it.
  if (parser.isSet(timesOption) && !parser.isSet(shiftOption)) {
    return command.usageError(QStringLiteral("--times goes with --shift only"));
  }

  std::function<model::LedGrid(model::LedGrid)> change;
  if (parser.isSet(shiftOption)) {
    const Result<std::optional<model::ShiftDirection>> direction = namedOptionValue(
        parser, shiftOption, kDirections, QStringLiteral("left, right, up or down"));
    if (!direction) return command.usageError(direction.error());
    const Result<std::optional<int>> times = intOptionValue(parser, timesOption, 1, kMaxShiftTimes);
    if (!times) return command.usageError(times.error());
    // The first * opens the Result, the second the optional, which counts on --shift having been
    // given. Both values are copied into the function, as the locals they come from end with this
    // block while `change` is used after it.
    change = [direction = **direction, times = times->value_or(1)](model::LedGrid grid) {
      // One LED per step: with 44 columns, --shift left --times 45 ends where a single step does,
      // since 44 steps bring the picture back round.
      for (int i = 0; i < times; ++i) grid = model::shifted(grid, direction);
      return grid;
    };
  } else if (parser.isSet(flipOption)) {
    const Result<std::optional<char>> axis =
        namedOptionValue(parser, flipOption, kFlips, QStringLiteral("h or v"));
    if (!axis) return command.usageError(axis.error());
    change = [axis = **axis](const model::LedGrid& grid) {
      return axis == 'h' ? model::flippedHorizontally(grid) : model::flippedVertically(grid);
    };
  } else {
    change = [](const model::LedGrid& grid) { return model::inverted(grid); };
  }
  return command.changeSlots(change);
}

// Builds the whole set in memory, first the two mode bytes, then the pictures unless --empty, and
// writes it once at the end; errors in the options or the font return before OUT.pct is written.
int runNew(const QStringList& arguments) {
  CommandLine command(
      kNew,
      QStringLiteral(
          "Writes a new image set file: every slot's picture made from its state in the device's\n"
          "own short forms (\"USB\", \"16-44,1\", \"DSD64/44\", \"44,1кГц\"), centred, as the\n"
          "editor's \"Заполнить набор по умолчанию...\" makes them, in the font and style of\n"
          "--font, --height, --interval and --offset; or 66 dark pictures with --empty."));
  command.addPositional(QStringLiteral("OUT.pct"), QStringLiteral("The image set file to write."));
  const QCommandLineOption rateOption = displayModeOption(kRateDisplayMode);
  const QCommandLineOption idleOption = displayModeOption(kIdleDisplayMode);
  const QCommandLineOption emptyOption(QStringLiteral("empty"),
                                       QStringLiteral("All 66 pictures dark."));
  LetteringOptions lettering;
  if (const std::optional<int> stop =
          command.parse(arguments, QList<QCommandLineOption>{rateOption, idleOption, emptyOption} +
                                       lettering.options())) {
    return *stop;
  }
  const QCommandLineParser& parser = command.parser();
  if (parser.isSet(emptyOption) && lettering.given(parser)) {
    return command.usageError(QStringLiteral(
        "--empty takes no --font, --height, --interval, --offset or --tabular-digits"));
  }

  // Starts zero-filled; with --empty nothing but the two mode bytes is set after this, so the
  // pictures stay dark.
  model::ImageSet set{};
  std::u32string missing;  // of all the default texts, each once
  // The pairs hold pointers, so neither options nor modes are copied. A mode that is not given is
  // stored as 0, with --empty as well.
  for (const auto& [option, mode] :
       {std::pair{&rateOption, &kRateDisplayMode}, std::pair{&idleOption, &kIdleDisplayMode}}) {
    const Result<std::optional<int>> value = displayModeValue(parser, *option, *mode);
    if (!value) return usageError(kNew, value.error());
    set[mode->offset] = static_cast<std::uint8_t>(value->value_or(0));
  }
  if (!parser.isSet(emptyOption)) {
    // read() has to come before font() and style() are used; it is skipped with --empty, which
    // draws no text.
    if (const std::optional<int> stop = lettering.read(parser, kNew)) return *stop;
    for (model::SlotIndex s = 0; s < model::kSlotCount; ++s) {
      const fonts::DefaultPicture picture =
          fonts::defaultSlotPicture(lettering.font(), s, lettering.style());
      model::storeSlotGrid(set, s, picture.grid);
      // Kept in the order first met: a character lacking in the texts of several slots is added
      // once, and so named once in the warning.
      for (char32_t c : picture.missing)
        if (missing.find(c) == std::u32string::npos) missing += c;
    }
  }
  if (const Status written = writeImageSet(parser.positionalArguments()[0], set); !written) {
    return report(kNew, written.error(), kBadInput);
  }
  // Reached only once the file is written; the warning leaves the exit code at success.
  if (!missing.empty()) warn(kNew, missingCharactersText(missing));
  return kSuccess;
}

// Draws the text once, before the set is changed, and gives that one picture to all the chosen
// slots. The order matters: a font error or a text that is too wide returns before changeSlots()
// is called.
int runText(const QStringList& arguments) {
  SetChange command(
      kText,
      QStringLiteral(
          "Replaces the pictures of SLOTS with a line of text, as the editor's \"Текст...\"\n"
          "draws it for the same font and style. The built-in font has printable ASCII,\n"
          "Russian letters and °; a character the chosen font lacks is drawn from it, and\n"
          "one it lacks too, or a byte that is not UTF-8, shows as a box.\n"
          "A text wider than the matrix's 44 columns is an error unless --clip.\n"
          "A text that begins with \"-\" goes after \"--\", which ends the options:\n"
          "  pct text FILE.pct 3 -- -3dB\n\n"),
      SlotsArgument::kList);
  command.addPositional(QStringLiteral("TEXT"), QStringLiteral("The text (UTF-8)."));
  const QCommandLineOption alignOption(
      QStringLiteral("align"), QStringLiteral("left, centre or right; centre when left out."),
      QStringLiteral("WHERE"));
  const QCommandLineOption clipOption(
      QStringLiteral("clip"), QStringLiteral("Cut a text that is too wide at the matrix's edges."));
  LetteringOptions lettering;
  if (const std::optional<int> stop = command.parse(
          arguments, QList<QCommandLineOption>{alignOption, clipOption} + lettering.options())) {
    return *stop;
  }
  const Result<std::optional<model::TextAlign>> align = namedOptionValue(
      command.parser(), alignOption, kAlignments, QStringLiteral("left, centre or right"));
  if (!align) return command.usageError(align.error());
  if (const std::optional<int> stop = lettering.read(command.parser(), kText)) return *stop;
  const QString given = command.rest()[0];
  // The argument's own bytes: one that is not UTF-8 draws the box, as a missing glyph does.
  const QByteArray text = nativeName(given);
  // A view does not own its bytes, so `text` has to stay a named variable that lives until the
  // drawing is done.
  const std::string_view bytes(text.constData(), static_cast<std::size_t>(text.size()));
  const fonts::TextPicture drawn = fonts::drawText(
      lettering.font(), bytes, align->value_or(model::TextAlign::kCentre), lettering.style());
  const int overflow = drawn.overflow;
  // A text 50 columns wide has an overflow of 6 on the matrix's 44: an error here, but let through
  // with --clip.
  if (overflow > 0 && !command.parser().isSet(clipOption)) {
    return report(kText,
                  QStringLiteral("\"%1\" is %2 columns wide, %3 more than the matrix's %4; shorten "
                                 "it or give --clip")
                      .arg(given)
                      .arg(drawn.width)
                      .arg(overflow)
                      .arg(model::kColumns),
                  kBadInput);
  }
  // The slot's old picture is ignored: each call returns the same drawn grid.
  const int changed = command.changeSlots([&](const model::LedGrid&) { return drawn.grid; });
  // Only after success, so a failed change is not followed by a warning about a picture that was
  // not stored.
  if (changed == kSuccess && !drawn.missing.empty())
    warn(kText, missingCharactersText(drawn.missing));
  return changed;
}

namespace {

// pct font --bdf: the font, listed or a file, written out as BDF for any font tool.
int writeFontAsBdf(const QString& given, const QString& outPath) {
  // Stays empty when `given` is to be opened as a path. An existing file wins over a listed font
  // of the same name; a name that is neither is tried as a path too, and that failure is what gets
  // reported.
  std::optional<fonts::FontEntry> entry;
  if (!QFileInfo::exists(given))
    entry = fonts::findListedFont(userFontsFolderName(), given.toStdString());
  model::Result<fonts::Font, fonts::FontError> opened =
      entry ? fonts::openFont(*entry) : fonts::Font::open(nativeName(given).toStdString());
  if (!opened)
    return report(kFont, aboutFile(given, fontErrorText(opened.error(), !entry)), kBadInput);
  // The family name for the BDF: the listed name, else the font's own, else the file's name
  // without its last extension, so "a.b.ttf" gives "a.b".
  const std::string family = entry ? entry->name
                             : opened->familyName().empty()
                                 ? QFileInfo(given).completeBaseName().toStdString()
                                 : opened->familyName();
  // The BDF is built in full before the write begins; the callback below only hands over finished
  // bytes.
  const std::string bytes = fonts::bdfBytes(fonts::bitmapFontOf(*opened, family));
  const model::Status<pctfile::FileError> written = pctfile::writeFileSafely(
      nativeName(outPath),
      [&bytes] { return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())); });
  if (!written) {
    return report(kFont,
                  aboutFile(outPath, fileErrorText(written.error(), QStringLiteral("the font"))),
                  kBadInput);
  }
  return kSuccess;
}

}  // namespace

// Makes two independent outputs, a picture and a BDF file, of which at least one must be asked
// for. The BDF is written first, and if that fails the command returns its exit code without
// drawing the picture.
int runFont(const QStringList& arguments) {
  CommandLine command(
      kFont,
      QStringLiteral(
          "Draws every character of one of the editor's built-in fonts on LED panels, as the\n"
          "window shows them, into one picture: a PNG, or a BMP by the extension. With --bdf,\n"
          "writes any font --font takes (a listed name, built-in ones included, or a file) as a\n"
          "BDF file for editing in a font tool; a font's own BDF in the fonts folder is then\n"
          "offered by its name (see pct fonts)."));
  command.addPositional(QStringLiteral("OUT.png"),
                        QStringLiteral("The picture to write; may be left out with --bdf."),
                        Arity::kOptional);
  const QCommandLineOption fontOption(
      QStringLiteral("font"),
      QStringLiteral("\"Встроенный\" (when left out) or \"Встроенный узкий\"; with --bdf alone, "
                     "any name pct fonts lists or a font file."),
      QStringLiteral("NAME"));
  const QCommandLineOption bdfOption(
      QStringLiteral("bdf"),
      QStringLiteral("Write the font as a BDF file: every character, each its width, as "
                     "pct text draws it."),
      QStringLiteral("OUT.bdf"));
  if (const std::optional<int> stop = command.parse(arguments, {fontOption, bdfOption}))
    return *stop;
  const QCommandLineParser& parser = command.parser();
  const bool picture = !command.positional().isEmpty();
  if (!picture && !parser.isSet(bdfOption))
    return command.usageError(QStringLiteral("give OUT.png, --bdf OUT.bdf or both"));
  // Without --font the first built-in font's name stands in, so the steps below need no case for a
  // missing option.
  const QString fontName = parser.isSet(fontOption)
                               ? parser.value(fontOption)
                               : QString::fromStdString(fonts::builtInFonts()[0].name);
  // Read for the picture alone; with only --bdf it keeps this value and goes unused.
  fonts::BuiltInFont which = fonts::BuiltInFont::kStandard;
  // A picture can show built-in fonts only, so OUT.png narrows what --font may name even beside
  // --bdf: "--font my.ttf --bdf OUT.bdf" passes, while the same with OUT.png is a usage error. The
  // check comes before either file is written.
  if (picture) {
    bool found = false;
    for (const fonts::FontEntry& entry : fonts::builtInFonts()) {
      if (entry.name != fontName.toStdString()) continue;
      which = entry.builtIn;
      found = true;
    }
    if (!found) {
      return command.usageError(
          notAChoiceText(fontOption, fontName,
                         QStringLiteral("\"Встроенный\" or \"Встроенный узкий\" for a picture")));
    }
  }
  if (parser.isSet(bdfOption)) {
    if (const int written = writeFontAsBdf(fontName, parser.value(bdfOption)); written != kSuccess)
      return written;
  }
  if (!picture) return kSuccess;
  const QString outPath = command.positional()[0];
  // The path alone decides the format; one that gives no known kind is a usage error.
  const Result<ImageKind> kind = imageKindOf(outPath);
  if (!kind) return usageError(kFont, kind.error());
  if (const Status saved = saveImage(outPath, renderPanels(fontPanels(which), kDefaultScalePercent),
                                     *kind, kPictureNoun);
      !saved) {
    return report(kFont, aboutFile(outPath, saved.error()), kBadInput);
  }
  return kSuccess;
}

}  // namespace cli
