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
  parser.addOption(scaleOption);
  if (const Proceed go = parseArguments(parser, command, arguments, 2); !go) return go.error();
  const QString setPath = parser.positionalArguments()[0];
  const QString outPath = parser.positionalArguments()[1];

  int scale = kDefaultScalePercent;
  if (parser.isSet(scaleOption)) {
    bool number = false;
    scale = parser.value(scaleOption).toInt(&number);
    if (!number || scale < kMinScalePercent || scale > kMaxScalePercent) {
      return usageError(command,
                        QStringLiteral("--scale \"%1\" is not a whole number from %2 to %3")
                            .arg(parser.value(scaleOption))
                            .arg(kMinScalePercent)
                            .arg(kMaxScalePercent));
    }
  }
  const std::optional<ImageKind> kind = imageKindOf(outPath);
  if (!kind)
    return usageError(command, QStringLiteral("\"%1\" does not end in .png or .bmp").arg(outPath));

  if (const Proceed go = refuseOutputOverInput(command, outPath, {setPath}); !go) return go.error();

  const Result<model::ImageSet> set = readImageSet(setPath);
  if (!set.ok()) return report(command, set.error(), kBadInput);
  if (const Status saved = saveImage(outPath, renderContactSheet(*set, scale), *kind, kPictureNoun);
      !saved) {
    return report(command, outPath + QStringLiteral(": ") + saved.error(), kBadInput);
  }
  return kSuccess;
}

}  // namespace cli
