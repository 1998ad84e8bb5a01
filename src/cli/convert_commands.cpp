// pct export, import and set-slot: pictures in and out of a set file.
#include <algorithm>
#include <iterator>

#include "cli/arguments.hpp"
#include "cli/cli_messages.hpp"
#include "cli/commands.hpp"
#include "cli/display_mode_names.hpp"
#include "cli/error_texts.hpp"
#include "cli/image_io.hpp"
#include "cli/native_names.hpp"
#include "cli/set_change.hpp"
#include "cli/set_io.hpp"
#include "cli/slot_pictures.hpp"
#include "exchange/image_files.hpp"
#include "exchange/picture_conversion.hpp"
#include "exchange/sheet.hpp"
#include "import/bitmap.hpp"

namespace cli {
namespace {

using exchange::PixelRule;
using exchange::PixelTally;

// Each name goes both to the command-line object and to the error reports, so the help and the
// errors speak of the same command.
const QString kExport = QStringLiteral("export");
const QString kImport = QStringLiteral("import");
const QString kSetSlot = QStringLiteral("set-slot");

// Put into the help of import and set-slot alike, so a change to the pixel rule has to be told
// here once.
const QString kPixelRuleHelp = QStringLiteral(
    "A pixel lights its LED when it is opaque enough (alpha at least half) and pure black\n"
    "(red, green and blue 0), or with --threshold N when its luminance is below N.");

// The upper bound in the help comes from the same constant that pixelRule() checks against, so the
// two cannot drift apart. The caller keeps the returned option, because pixelRule() looks its
// value up by it after parsing.
QCommandLineOption thresholdOption() {
  return QCommandLineOption(
      QStringLiteral("threshold"),
      QStringLiteral("Light a pixel when its luminance (0.299 R + 0.587 G + 0.114 B) is below N, "
                     "0 to %1, rather than only when it is pure black: for anti-aliased or "
                     "dark grey drawings.")
          .arg(exchange::kMaxThreshold),
      QStringLiteral("N"));
}

// The rule the options ask for; the error is a usage error's text.
Result<PixelRule> pixelRule(const QCommandLineParser& parser, const QCommandLineOption& option) {
  // There are two layers here: the Result fails for a value that cannot be used, while the
  // optional inside is empty when the option was left out.
  const Result<std::optional<int>> threshold =
      intOptionValue(parser, option, 0, exchange::kMaxThreshold);
  if (!threshold) return threshold.error();
  // An empty optional is passed on as it is and stands for the pure black rule.
  return PixelRule{*threshold};
}

// Read in both directions: set-slot turns the typed word into a placement, and pictureErrorText()
// turns a placement back into its word. Every placement that set-slot can use has to be listed, as
// that second search relies on finding it.
constexpr std::pair<const char*, exchange::Placement> kPlacements[] = {
    {"contain", exchange::Placement::kContain},
    {"cover", exchange::Placement::kCover},
    {"stretch", exchange::Placement::kStretch},
    {"none", exchange::Placement::kNone},
};
// The words are spelled out again in the option's help and in its usage error, so a new entry has
// to be added in all three places.
constexpr std::pair<const char*, exchange::Dither> kDithers[] = {
    {"none", exchange::Dither::kNone},
    {"floyd-steinberg", exchange::Dither::kFloydSteinberg},
    {"ordered", exchange::Dither::kOrdered},
};

// A BMP at 1:1 goes through the editor's decoder, which reads only the top-left 44 x 8
// of any size and any BMP encoding; a PNG through Qt's PNG reader alone; anything else
// through whichever of Qt's readers knows it.
exchange::Result<QImage> readPicture(const QString& path, exchange::Placement placement) {
  // Judged by the path alone; the optional is empty for a name that tells no known kind.
  const std::optional<exchange::ImageKind> kind = exchange::imageKindOf(path);
  if (kind == exchange::ImageKind::kPng) return exchange::readPng(nativeName(path));
  // An empty kind is unequal to kBmp, so files with other names leave here too. A BMP that is to
  // be fitted also does, since fitting needs the whole picture and the code below keeps only the
  // corner.
  if (kind != exchange::ImageKind::kBmp || placement != exchange::Placement::kNone) {
    return exchange::readPicture(nativeName(path));
  }
  const bmp::LoadResult loaded = bmp::loadBitmapFile(nativeName(path).toStdString());
  // ImageError can hold the decoder's own error, so imageErrorText() can later tell it from a file
  // error or a Qt reader's error.
  if (!loaded) return exchange::ImageError{loaded.error()};
  // The image is never larger than the matrix but may be smaller: a 100 x 5 BMP gives 44 x 5, and
  // a 20 x 20 one gives 20 x 8. The braces give std::min two arguments of the same type.
  QImage image(std::min(loaded->width, int{model::kColumns}),
               std::min(loaded->height, int{model::kRows}), QImage::Format_ARGB32);
  // What the file ended before stays transparent, so dark.
  image.fill(Qt::transparent);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const bmp::Rgb rgb = loaded->at(x, y);
      // qRgb() sets alpha to 255, so a decoded black pixel passes the opacity test and can light
      // its LED. A pixel the file lacks keeps the alpha of 0 from the fill.
      if (loaded->has(x, y)) image.setPixel(x, y, qRgb(rgb.r, rgb.g, rgb.b));
    }
  }
  return image;
}

// Cropping helps only where just the top-left corner is used; a picture that is scaled
// to the matrix anyway can be scaled down first.
QString pictureErrorText(const exchange::ImageError& error, exchange::Placement placement) {
  // The general text is always the start of the answer; advice is added only for a picture that is
  // too large.
  const QString text = imageErrorText(error, kPictureNoun);
  // Null when the error is a file error or a BMP decoder's error, and those get no advice.
  const auto* picture = std::get_if<exchange::PictureError>(&error);
  if (!picture || picture->kind != exchange::ImageErrorKind::kTooLarge) return text;
  if (placement == exchange::Placement::kNone) {
    return text + QStringLiteral("; only the top-left 44 x 8 is used, so crop it");
  }
  // The search cannot fail: kNone was dealt with above, and any other placement came out of this
  // same table when the option was read. That is why the result is used without a test against the
  // end.
  const auto fit = std::find_if(std::begin(kPlacements), std::end(kPlacements),
                                [&](const auto& named) { return named.second == placement; });
  // For kCover the advice begins "; --fit cover scales it to 44 x 8 anyway".
  return text + QStringLiteral("; --fit %1 scales it to 44 x 8 anyway, so scale it down first")
                    .arg(QLatin1String(fit->first));
}

// Only warns: the caller goes on and stores the dark picture, and the exit code does not change.
void warnAboutDarkPixels(const QString& command, const QString& path, const PixelTally& tally) {
  if (const std::optional<QString> text = darkPixelsWarning(tally)) {
    warn(command, aboutFile(path, *text));
  }
}

}  // namespace

// What the arguments alone can show to be wrong is refused as a usage error before the set is
// read. Failures with the files' content or with saving come after that and end in kBadInput.
int runExport(const QStringList& arguments) {
  CommandLine command(
      kExport,
      QStringLiteral(
          "Writes all 66 pictures as one sheet of 44 x 528 pixels to edit in any pixel editor:\n"
          "slot s in rows 8s to 8s + 7, a lit LED black, a dark one white. The sheet is a BMP or\n"
          "a PNG by its extension. 'pct import' reads it back."));
  command.addPositional(QStringLiteral("FILE.pct"), QStringLiteral("The image set file."));
  command.addPositional(QStringLiteral("SHEET"),
                        QStringLiteral("The sheet to write: .bmp or .png."));
  // A value here is the exit code to end with at once. The indexing below relies on parse() having
  // stopped the command when a file name is left out.
  if (const std::optional<int> stop = command.parse(arguments)) return *stop;
  const QString setPath = command.positional()[0];
  const QString sheetPath = command.positional()[1];

  // This is the imageKindOf() that gives an error text for an unusable extension, unlike
  // exchange::imageKindOf() in readPicture(), which gives an empty optional.
  const Result<ImageKind> kind = imageKindOf(sheetPath);
  if (!kind) return usageError(kExport, kind.error());
  // Without this check, giving the same path twice would replace the set file with its own sheet.
  if (const Status apart = refuseOutputOverInput(sheetPath, {setPath}); !apart)
    return usageError(kExport, apart.error());
  const Result<model::ImageSet> set = readImageSet(kExport, setPath);
  if (!set.ok()) return report(kExport, set.error(), kBadInput);
  // The kind found from the extension decides the encoding, so the file's name and its content
  // agree.
  if (const Status saved = saveImage(sheetPath, exchange::sheetImage(*set), *kind, kSheetNoun);
      !saved) {
    return report(kExport, aboutFile(sheetPath, saved.error()), kBadInput);
  }
  return kSuccess;
}

// The set is built in memory in a fixed order: zeros, then the base's display options, then the
// options given by name, then the pictures. OUT.pct is written last, so a failure in any earlier
// step leaves it as it was.
int runImport(const QStringList& arguments) {
  CommandLine command(
      kImport,
      QStringLiteral("Makes an image set file from a sheet of 44 x 528 pixels, slot s in rows 8s "
                     "to 8s + 7,\nas 'pct export' writes it.\n") +
          kPixelRuleHelp +
          QStringLiteral(
              "\nA BMP is read by the editor's own decoder, which lights pure black only.\n"
              "The display options come from --rate-mode and --idle-mode, else from --base, else "
              "0."));
  command.addPositional(QStringLiteral("SHEET"), QStringLiteral("The sheet: .bmp or .png."));
  command.addPositional(QStringLiteral("OUT.pct"), QStringLiteral("The image set file to write."));
  // These options need names of their own because each is used twice: parse() gets them all, and
  // the values are looked up by the same objects afterwards.
  const QCommandLineOption rateOption = displayModeOption(kRateDisplayMode);
  const QCommandLineOption idleOption = displayModeOption(kIdleDisplayMode);
  const QCommandLineOption baseOption(
      QStringLiteral("base"), QStringLiteral("Take the display options from this set file."),
      QStringLiteral("FILE.pct"));
  const QCommandLineOption threshold = thresholdOption();
  if (const std::optional<int> stop =
          command.parse(arguments, {rateOption, idleOption, baseOption, threshold})) {
    return *stop;
  }
  const QCommandLineParser& parser = command.parser();
  const QString sheetPath = command.positional()[0];
  const QString outPath = command.positional()[1];

  const Result<ImageKind> kind = imageKindOf(sheetPath);
  if (!kind) return usageError(kImport, kind.error());
  const Result<PixelRule> rule = pixelRule(parser, threshold);
  if (!rule) return usageError(kImport, rule.error());
  // Tests whether a threshold was given, not its number, so --threshold 0 with a BMP sheet is
  // refused too.
  if (rule->threshold && *kind == ImageKind::kBmp) {
    return usageError(kImport, QStringLiteral("--threshold applies to PNG sheets; a BMP sheet is "
                                              "read with the editor's rule, pure black only"));
  }
  // The set may replace its --base: that is how a sheet's edits keep a set's options.
  if (const Status apart = refuseOutputOverInput(outPath, {sheetPath}); !apart)
    return usageError(kImport, apart.error());
  // Options given by name win over the base file's.
  std::array<std::optional<int>, 2> modes;
  // modes, modeFor and optionFor run in parallel: index 0 is the rate mode and index 1 the idle
  // mode in all three. A change of order in one has to be made in the others.
  const std::array<const DisplayMode*, 2> modeFor = {&kRateDisplayMode, &kIdleDisplayMode};
  const std::array<const QCommandLineOption*, 2> optionFor = {&rateOption, &idleOption};
  for (std::size_t i = 0; i < modes.size(); ++i) {
    // Both modes are read before any file is opened, so a mistyped mode is a usage error even when
    // the base file is bad as well. An option left out gives an empty entry.
    const Result<std::optional<int>> mode = displayModeValue(parser, *optionFor[i], *modeFor[i]);
    if (!mode) return usageError(kImport, mode.error());
    modes[i] = *mode;
  }

  // The braces zero the whole set, which is where the last default of 0 for the display options
  // comes from.
  model::ImageSet set{};
  if (parser.isSet(baseOption)) {
    const Result<model::ImageSet> base = readImageSet(kImport, parser.value(baseOption));
    if (!base.ok()) return report(kImport, base.error(), kBadInput);
    // Only the two option bytes are taken over. The base's pictures play no part, since the sheet
    // brings one for every slot.
    for (const DisplayMode* mode : modeFor) set[mode->offset] = (*base)[mode->offset];
  }
  // Has to come after the base, or the base's bytes would win. The test is for presence, so with a
  // base whose rate mode is 1, --rate-mode 0 still sets the byte to 0.
  for (std::size_t i = 0; i < modes.size(); ++i) {
    if (modes[i]) set[modeFor[i]->offset] = static_cast<std::uint8_t>(*modes[i]);
  }

  // Filled by readSheet() while it applies the rule, and used only for the warning.
  PixelTally tally;
  const exchange::Result<SlotGrids> grids =
      exchange::readSheet(nativeName(sheetPath), *kind, *rule, tally);
  if (!grids.ok()) {
    return report(kImport, aboutFile(sheetPath, imageErrorText(grids.error(), kSheetNoun)),
                  kBadInput);
  }
  // Said only once the sheet has been read whole, so a failed import reports its error alone.
  warnAboutDarkPixels(kImport, sheetPath, tally);
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    model::storeSlotGrid(set, slot, (*grids)[slot]);
  }
  // The first and only write of the command, with both the options and all slots in place.
  if (const Status written = writeImageSet(outPath, set); !written) {
    return report(kImport, written.error(), kBadInput);
  }
  return kSuccess;
}

// SetChange deals with the set file, the slot and the output; this function adds the picture, its
// conversion options and the change itself. The options are all checked before rewrite() is
// called, so a bad one is a usage error and the picture is not read.
int runSetSlot(const QStringList& arguments) {
  SetChange command(
      kSetSlot,
      QStringLiteral(
          "Imports one picture into one slot. By default as the editor's BMP import does: the\n"
          "top-left 44 x 8 pixels, all else dark. With --fit, --dither or --invert, as the\n"
          "window's \"Импортировать изображение...\" does with the same choices. Any picture\n"
          "Qt reads is taken (PNG, JPEG, GIF, BMP, SVG where the plugin is installed); a BMP\n"
          "at 1:1 is read by the editor's own decoder.\n") +
          kPixelRuleHelp +
          QStringLiteral("\nThe other slots and the display options stay as they are.\n\n"),
      SlotsArgument::kOne);
  command.addPositional(QStringLiteral("PICTURE"), QStringLiteral("The picture."));
  const QCommandLineOption threshold = thresholdOption();
  const QCommandLineOption fitOption(
      QStringLiteral("fit"),
      QStringLiteral("contain (the whole picture, proportions kept, centred), cover (the whole "
                     "matrix, proportions kept, centred, the rest cut off), stretch, or none "
                     "(pixel for pixel from the top left); none when left out."),
      QStringLiteral("HOW"));
  const QCommandLineOption ditherOption(
      QStringLiteral("dither"),
      QStringLiteral("none, floyd-steinberg or ordered (4 x 4); none when left out. Without "
                     "--threshold, dithering works around %1.")
          .arg(exchange::kMidGrey),
      QStringLiteral("HOW"));
  const QCommandLineOption invertOption(
      QStringLiteral("invert"), QStringLiteral("Light the dark LEDs and darken the lit, last."));
  if (const std::optional<int> stop = command.parse(
          arguments, {outputOption(), threshold, fitOption, ditherOption, invertOption})) {
    return *stop;
  }
  const QCommandLineParser& parser = command.parser();
  // rest() leaves out the arguments SetChange takes for itself, so PICTURE is at index 0 here.
  const QString picturePath = command.rest()[0];

  const Result<PixelRule> rule = pixelRule(parser, threshold);
  if (!rule) return command.usageError(rule.error());
  // A word that is not in the table is an error, while an option left out gives an empty optional,
  // which becomes kNone below.
  const Result<std::optional<exchange::Placement>> placement = namedOptionValue(
      parser, fitOption, kPlacements, QStringLiteral("contain, cover, stretch or none"));
  if (!placement) return command.usageError(placement.error());
  const Result<std::optional<exchange::Dither>> dither = namedOptionValue(
      parser, ditherOption, kDithers, QStringLiteral("none, floyd-steinberg or ordered"));
  if (!dither) return command.usageError(dither.error());
  // With no option given this is the plain 1:1 import: nothing is scaled or dithered, and only
  // pure black lights. The placement also picks the reader in readPicture().
  const exchange::ConversionOptions options{
      .placement = placement->value_or(exchange::Placement::kNone),
      .threshold = rule->threshold,
      .dither = dither->value_or(exchange::Dither::kNone),
      .invert = parser.isSet(invertOption)};
  // The set file is meant to be replaced; the picture is not.
  if (const Status apart = refuseOutputOverInput(command.outPath(), {picturePath}); !apart)
    return command.usageError(apart.error());

  // The lambda holds references to this function's locals, so it must run before rewrite()
  // returns. The slot is stored as its last step, so when the picture cannot be read the set has
  // not been touched.
  return command.rewrite([&](model::ImageSet& set) -> Status {
    const exchange::Result<QImage> picture = readPicture(picturePath, options.placement);
    if (!picture.ok()) {
      return aboutFile(picturePath, pictureErrorText(picture.error(), options.placement));
    }
    PixelTally tally;
    // The placement, threshold, dithering and inversion are all applied in this one call, which
    // also counts the pixels for the warning.
    const model::LedGrid grid =
        exchange::convert(exchange::PictureSource(*picture), options, tally);
    warnAboutDarkPixels(kSetSlot, picturePath, tally);
    // The command was made with SlotsArgument::kOne, so the first target is the only one.
    model::storeSlotGrid(set, command.targets().front(), grid);
    return model::Done{};
  });
}

}  // namespace cli
