// pct export, import and set-slot: pictures in and out of a set file.
#include "cli/command_line.hpp"
#include "cli/commands.hpp"
#include "cli/display_mode_names.hpp"
#include "cli/image_files.hpp"
#include "cli/picture_import.hpp"
#include "cli/sheet.hpp"
#include "cli/slot_pictures.hpp"

namespace cli {
namespace {

const QString kExport = QStringLiteral("export");
const QString kImport = QStringLiteral("import");
const QString kSetSlot = QStringLiteral("set-slot");

const QString kPixelRuleHelp = QStringLiteral(
    "A pixel lights its LED when it is opaque enough (alpha at least half) and pure black\n"
    "(red, green and blue 0), or with --threshold N when its luminance is below N.");

QCommandLineOption thresholdOption() {
  return QCommandLineOption(
      QStringLiteral("threshold"),
      QStringLiteral("Light a pixel when its luminance (0.299 R + 0.587 G + 0.114 B) is below N, "
                     "0 to %1, rather than only when it is pure black: for anti-aliased or "
                     "dark grey drawings.")
          .arg(kMaxThreshold),
      QStringLiteral("N"));
}

// The rule the options ask for; the error is a usage error's text.
Result<PixelRule> pixelRule(const QCommandLineParser& parser, const QCommandLineOption& option) {
  const Result<std::optional<int>> threshold = intOptionValue(parser, option, 0, kMaxThreshold);
  if (!threshold) return threshold.error();
  return PixelRule{*threshold};
}

void warnAboutDarkPixels(const QString& command, const QString& path, const PixelTally& tally) {
  if (const std::optional<QString> text = darkPixelsWarning(tally)) {
    warn(command, aboutFile(path, *text));
  }
}

}  // namespace

int runExport(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Writes all 66 pictures as one sheet of 44 x 528 pixels to edit in any pixel editor:\n"
      "slot s in rows 8s to 8s + 7, a lit LED black, a dark one white. The sheet is a BMP or\n"
      "a PNG by its extension. 'pct import' reads it back."));
  parser.addPositionalArgument(QStringLiteral("FILE.pct"), QStringLiteral("The image set file."));
  parser.addPositionalArgument(QStringLiteral("SHEET"),
                               QStringLiteral("The sheet to write: .bmp or .png."));
  const Result<Parsed> parsed = parseArguments(parser, kExport, arguments, {}, 2);
  if (!parsed) return usageError(kExport, parsed.error());
  if (*parsed == Parsed::kHelpShown) return kSuccess;
  const QString setPath = parser.positionalArguments()[0];
  const QString sheetPath = parser.positionalArguments()[1];

  const Result<ImageKind> kind = imageKindOf(sheetPath);
  if (!kind) return usageError(kExport, kind.error());
  if (const Status apart = refuseOutputOverInput(sheetPath, {setPath}); !apart)
    return usageError(kExport, apart.error());
  const Result<model::ImageSet> set = readImageSet(kExport, setPath);
  if (!set.ok()) return report(kExport, set.error(), kBadInput);
  if (const Status saved = saveImage(sheetPath, sheetImage(*set), *kind, kSheetNoun); !saved) {
    return report(kExport, aboutFile(sheetPath, saved.error()), kBadInput);
  }
  return kSuccess;
}

int runImport(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Makes an image set file from a sheet of 44 x 528 pixels, slot s in rows 8s "
                     "to 8s + 7,\nas 'pct export' writes it.\n") +
      kPixelRuleHelp +
      QStringLiteral(
          "\nA BMP is read by the editor's own decoder, which lights pure black only.\n"
          "The display options come from --rate-mode and --idle-mode, else from --base, else 0."));
  parser.addPositionalArgument(QStringLiteral("SHEET"), QStringLiteral("The sheet: .bmp or .png."));
  parser.addPositionalArgument(QStringLiteral("OUT.pct"),
                               QStringLiteral("The image set file to write."));
  const QCommandLineOption rateOption = displayModeOption(kRateDisplayMode);
  const QCommandLineOption idleOption = displayModeOption(kIdleDisplayMode);
  const QCommandLineOption baseOption(
      QStringLiteral("base"), QStringLiteral("Take the display options from this set file."),
      QStringLiteral("FILE.pct"));
  const QCommandLineOption threshold = thresholdOption();
  const Result<Parsed> parsed = parseArguments(parser, kImport, arguments,
                                               {rateOption, idleOption, baseOption, threshold}, 2);
  if (!parsed) return usageError(kImport, parsed.error());
  if (*parsed == Parsed::kHelpShown) return kSuccess;
  const QString sheetPath = parser.positionalArguments()[0];
  const QString outPath = parser.positionalArguments()[1];

  const Result<ImageKind> kind = imageKindOf(sheetPath);
  if (!kind) return usageError(kImport, kind.error());
  const Result<PixelRule> rule = pixelRule(parser, threshold);
  if (!rule) return usageError(kImport, rule.error());
  if (rule->threshold && *kind == ImageKind::kBmp) {
    return usageError(kImport, QStringLiteral("--threshold applies to PNG sheets; a BMP sheet is "
                                              "read with the editor's rule, pure black only"));
  }
  // The set may replace its --base: that is how a sheet's edits keep a set's options.
  if (const Status apart = refuseOutputOverInput(outPath, {sheetPath}); !apart)
    return usageError(kImport, apart.error());
  // Options given by name win over the base file's.
  std::array<std::optional<int>, 2> modes;
  const std::array<const DisplayMode*, 2> modeFor = {&kRateDisplayMode, &kIdleDisplayMode};
  const std::array<const QCommandLineOption*, 2> optionFor = {&rateOption, &idleOption};
  for (std::size_t i = 0; i < modes.size(); ++i) {
    const Result<std::optional<int>> mode = displayModeValue(parser, *optionFor[i], *modeFor[i]);
    if (!mode) return usageError(kImport, mode.error());
    modes[i] = *mode;
  }

  model::ImageSet set{};
  if (parser.isSet(baseOption)) {
    const Result<model::ImageSet> base = readImageSet(kImport, parser.value(baseOption));
    if (!base.ok()) return report(kImport, base.error(), kBadInput);
    for (const DisplayMode* mode : modeFor) set[mode->offset] = (*base)[mode->offset];
  }
  for (std::size_t i = 0; i < modes.size(); ++i) {
    if (modes[i]) set[modeFor[i]->offset] = static_cast<std::uint8_t>(*modes[i]);
  }

  PixelTally tally;
  const Result<SlotGrids> grids = readSheet(sheetPath, *kind, *rule, tally);
  if (!grids.ok()) return report(kImport, aboutFile(sheetPath, grids.error()), kBadInput);
  warnAboutDarkPixels(kImport, sheetPath, tally);
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    model::storeSlotGrid(set, slot, (*grids)[slot]);
  }
  if (const Status written = writeImageSet(outPath, set); !written) {
    return report(kImport, written.error(), kBadInput);
  }
  return kSuccess;
}

int runSetSlot(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral(
          "Imports one picture into one slot, as the editor's import does: the top-left 44 x 8\n"
          "pixels, all else dark. A BMP is read by the editor's own decoder, a PNG by Qt.\n") +
      kPixelRuleHelp +
      QStringLiteral("\nThe other slots and the display options stay as they are.\n\n") +
      slotListText());
  parser.addPositionalArgument(QStringLiteral("FILE.pct"), QStringLiteral("The image set file."));
  parser.addPositionalArgument(QStringLiteral("SLOT"),
                               QStringLiteral("The slot's number or exact caption."));
  parser.addPositionalArgument(QStringLiteral("PICTURE"),
                               QStringLiteral("The picture: .bmp or .png."));
  const QCommandLineOption threshold = thresholdOption();
  const Result<Parsed> parsed =
      parseArguments(parser, kSetSlot, arguments, {outputOption(), threshold}, 3);
  if (!parsed) return usageError(kSetSlot, parsed.error());
  if (*parsed == Parsed::kHelpShown) return kSuccess;
  const QStringList positional = parser.positionalArguments();
  const QString setPath = positional[0];
  const QString picturePath = positional[2];
  const QString outPath = outputPath(parser, setPath);

  const Result<model::SlotIndex> slot = slotArgument(positional[1]);
  if (!slot) return usageError(kSetSlot, slot.error());
  const Result<ImageKind> kind = imageKindOf(picturePath);
  if (!kind) return usageError(kSetSlot, kind.error());
  const Result<PixelRule> rule = pixelRule(parser, threshold);
  if (!rule) return usageError(kSetSlot, rule.error());
  // The set file is meant to be replaced; the picture is not.
  if (const Status apart = refuseOutputOverInput(outPath, {picturePath}); !apart)
    return usageError(kSetSlot, apart.error());

  Result<model::ImageSet> set = readImageSet(kSetSlot, setPath);
  if (!set.ok()) return report(kSetSlot, set.error(), kBadInput);
  PixelTally tally;
  const Result<model::LedGrid> grid = importPicture(picturePath, *kind, *rule, tally);
  if (!grid.ok()) return report(kSetSlot, aboutFile(picturePath, grid.error()), kBadInput);
  warnAboutDarkPixels(kSetSlot, picturePath, tally);
  model::storeSlotGrid(*set, *slot, *grid);
  if (const Status written = writeImageSet(outPath, *set); !written) {
    return report(kSetSlot, written.error(), kBadInput);
  }
  return kSuccess;
}

}  // namespace cli
