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

QString notAnImageNameText(const QString& path) {
  return QStringLiteral("\"%1\" does not end in .bmp or .png").arg(path);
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
  if (const auto exit = parseArguments(parser, kExport, arguments, 2)) return *exit;
  const QString setPath = parser.positionalArguments()[0];
  const QString sheetPath = parser.positionalArguments()[1];

  const std::optional<ImageKind> kind = imageKindOf(sheetPath);
  if (!kind) return usageError(kExport, notAnImageNameText(sheetPath));
  const Result<model::ImageSet> set = readImageSet(setPath);
  if (!set.ok()) return report(kExport, set.error(), kBadInput);
  if (const Status saved = saveImage(sheetPath, sheetImage(*set), *kind); !saved) {
    return report(kExport, sheetPath + QStringLiteral(": ") + saved.error(), kBadInput);
  }
  return kSuccess;
}

int runImport(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Makes an image set file from a sheet of 44 x 528 pixels, slot s in rows 8s to 8s + 7,\n"
      "as 'pct export' writes it. A pixel lights its LED when it is pure black (red, green and\n"
      "blue 0), as in the editor's import; a BMP is read by the editor's own decoder.\n"
      "The display options come from --rate-mode and --idle-mode, else from --base, else 0."));
  parser.addPositionalArgument(QStringLiteral("SHEET"), QStringLiteral("The sheet: .bmp or .png."));
  parser.addPositionalArgument(QStringLiteral("OUT.pct"),
                               QStringLiteral("The image set file to write."));
  const QCommandLineOption rateOption = displayModeOption(kRateDisplayMode);
  const QCommandLineOption idleOption = displayModeOption(kIdleDisplayMode);
  const QCommandLineOption baseOption(
      QStringLiteral("base"), QStringLiteral("Take the display options from this set file."),
      QStringLiteral("FILE.pct"));
  parser.addOptions({rateOption, idleOption, baseOption});
  if (const auto exit = parseArguments(parser, kImport, arguments, 2)) return *exit;
  const QString sheetPath = parser.positionalArguments()[0];
  const QString outPath = parser.positionalArguments()[1];

  const std::optional<ImageKind> kind = imageKindOf(sheetPath);
  if (!kind) return usageError(kImport, notAnImageNameText(sheetPath));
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
    const Result<model::ImageSet> base = readImageSet(parser.value(baseOption));
    if (!base.ok()) return report(kImport, base.error(), kBadInput);
    for (const DisplayMode* mode : modeFor) set[mode->offset] = (*base)[mode->offset];
  }
  for (std::size_t i = 0; i < modes.size(); ++i) {
    if (modes[i]) set[modeFor[i]->offset] = static_cast<std::uint8_t>(*modes[i]);
  }

  const Result<SlotGrids> grids = readSheet(sheetPath, *kind);
  if (!grids.ok())
    return report(kImport, sheetPath + QStringLiteral(": ") + grids.error(), kBadInput);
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
          "pixels, pure black lit, all else dark. A BMP is read by the editor's own decoder, a\n"
          "PNG by Qt. The other slots and the display options stay as they are.\n\n") +
      slotListText());
  parser.addPositionalArgument(QStringLiteral("FILE.pct"), QStringLiteral("The image set file."));
  parser.addPositionalArgument(QStringLiteral("SLOT"),
                               QStringLiteral("The slot's number or exact caption."));
  parser.addPositionalArgument(QStringLiteral("PICTURE"),
                               QStringLiteral("The picture: .bmp or .png."));
  const QCommandLineOption outputOption(
      {QStringLiteral("o"), QStringLiteral("output")},
      QStringLiteral("Write the result here instead of replacing FILE.pct."),
      QStringLiteral("OUT.pct"));
  parser.addOption(outputOption);
  if (const auto exit = parseArguments(parser, kSetSlot, arguments, 3)) return *exit;
  const QStringList positional = parser.positionalArguments();
  const QString setPath = positional[0];
  const QString picturePath = positional[2];
  const QString outPath = parser.isSet(outputOption) ? parser.value(outputOption) : setPath;

  const std::optional<model::SlotIndex> slot = findSlot(positional[1].toStdString());
  if (!slot) return usageError(kSetSlot, noSuchSlotText(positional[1]));
  const std::optional<ImageKind> kind = imageKindOf(picturePath);
  if (!kind) return usageError(kSetSlot, notAnImageNameText(picturePath));

  Result<model::ImageSet> set = readImageSet(setPath);
  if (!set.ok()) return report(kSetSlot, set.error(), kBadInput);
  const Result<model::LedGrid> grid = importPicture(picturePath, *kind);
  if (!grid.ok())
    return report(kSetSlot, picturePath + QStringLiteral(": ") + grid.error(), kBadInput);
  model::storeSlotGrid(*set, *slot, *grid);
  if (const Status written = writeImageSet(outPath, *set); !written) {
    return report(kSetSlot, written.error(), kBadInput);
  }
  return kSuccess;
}

}  // namespace cli
