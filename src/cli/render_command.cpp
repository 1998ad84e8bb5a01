// pct render: a contact sheet of a whole set.
#include "cli/command_line.hpp"
#include "cli/commands.hpp"
#include "cli/contact_sheet.hpp"
#include "cli/image_files.hpp"

namespace cli {

int runRender(const QStringList& arguments) {
  const QString command = QStringLiteral("render");
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Draws every slot as the editor's window draws it (the green panel, lit LEDs\n"
                     "white, dark ones green) under its number and caption, %1 slots a row, into\n"
                     "one picture: a PNG, or a BMP by the extension.")
          .arg(kContactColumns));
  parser.addPositionalArgument(QStringLiteral("FILE.pct"), QStringLiteral("The image set file."));
  parser.addPositionalArgument(QStringLiteral("OUT.png"), QStringLiteral("The picture to write."));
  const QCommandLineOption scaleOption(
      QStringLiteral("scale"),
      QStringLiteral(
          "Size of each panel in percent of the window's, %1 to %2; %3 (the whole set on a "
          "full HD screen) when left out.")
          .arg(kMinScalePercent)
          .arg(kMaxScalePercent)
          .arg(kDefaultScalePercent),
      QStringLiteral("N"));
  const Result<Parsed> parsed = parseArguments(parser, command, arguments, {scaleOption}, 2);
  if (!parsed) return usageError(command, parsed.error());
  if (*parsed == Parsed::kHelpShown) return kSuccess;
  const QString setPath = parser.positionalArguments()[0];
  const QString outPath = parser.positionalArguments()[1];

  const Result<std::optional<int>> scale =
      intOptionValue(parser, scaleOption, kMinScalePercent, kMaxScalePercent);
  if (!scale) return usageError(command, scale.error());
  const Result<ImageKind> kind = imageKindOf(outPath);
  if (!kind) return usageError(command, kind.error());
  if (const Status apart = refuseOutputOverInput(outPath, {setPath}); !apart)
    return usageError(command, apart.error());

  const Result<model::ImageSet> set = readImageSet(command, setPath);
  if (!set.ok()) return report(command, set.error(), kBadInput);
  const QImage picture = renderContactSheet(*set, scale->value_or(kDefaultScalePercent));
  if (const Status saved = saveImage(outPath, picture, *kind, kPictureNoun); !saved) {
    return report(command, aboutFile(outPath, saved.error()), kBadInput);
  }
  return kSuccess;
}

}  // namespace cli
