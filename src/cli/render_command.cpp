// pct render: a contact sheet of a whole set.
#include "cli/arguments.hpp"
#include "cli/cli_messages.hpp"
#include "cli/commands.hpp"
#include "cli/contact_sheet.hpp"
#include "cli/image_io.hpp"
#include "cli/set_io.hpp"

namespace cli {
namespace {

const QString kRender = QStringLiteral("render");

// The names accepted after --look, each with the look it selects. The text "panel or device"
// passed to namedOptionValue() and the option's help are written out separately, so a look added
// here has to be added there too.
constexpr std::pair<const char*, SheetLook> kLooks[] = {
    {"panel", SheetLook::kPanel},
    {"device", SheetLook::kDevice},
};

}  // namespace

int runRender(const QStringList& arguments) {
  CommandLine command(
      kRender,
      QStringLiteral("Draws every slot as the editor's window draws it (the green panel, lit LEDs\n"
                     "white, dark ones green), or with --look device as the device's LEDs look,\n"
                     "under its number and caption, %1 slots a row, into one picture: a PNG, or\n"
                     "a BMP by the extension.")
          .arg(kContactColumns));
  command.addPositional(QStringLiteral("FILE.pct"), QStringLiteral("The image set file."));
  command.addPositional(QStringLiteral("OUT.png"), QStringLiteral("The picture to write."));
  const QCommandLineOption scaleOption(
      QStringLiteral("scale"),
      QStringLiteral(
          "Size of each panel in percent of the window's, %1 to %2; %3 (the whole set on a "
          "full HD screen) when left out.")
          .arg(kMinScalePercent)
          .arg(kMaxScalePercent)
          .arg(kDefaultScalePercent),
      QStringLiteral("N"));
  const QCommandLineOption lookOption(
      QStringLiteral("look"),
      QStringLiteral("panel (the window's green panel; when left out) or device (round dots "
                     "with a soft glow on a black panel, as on the device)."),
      QStringLiteral("LOOK"));
  // A value here is the exit code to return at once; the positional arguments are read only when
  // there is none.
  if (const std::optional<int> stop = command.parse(arguments, {scaleOption, lookOption})) {
    return *stop;
  }
  const QString setPath = command.positional()[0];
  const QString outPath = command.positional()[1];

  // Two layers: an error is a bad value and ends the command, while an empty optional means the
  // option was left out and value_or() below supplies the default.
  const Result<std::optional<int>> scale =
      intOptionValue(command.parser(), scaleOption, kMinScalePercent, kMaxScalePercent);
  if (!scale) return usageError(kRender, scale.error());
  const Result<std::optional<SheetLook>> look =
      namedOptionValue(command.parser(), lookOption, kLooks, QStringLiteral("panel or device"));
  if (!look) return usageError(kRender, look.error());
  const Result<ImageKind> kind = imageKindOf(outPath);
  if (!kind) return usageError(kRender, kind.error());
  // Checked before anything is opened, because writing the picture over FILE.pct would destroy the
  // set it is drawn from. Like the checks above, it ends in a usage error; failures from here on
  // are reported with kBadInput.
  if (const Status apart = refuseOutputOverInput(outPath, {setPath}); !apart)
    return usageError(kRender, apart.error());

  const Result<model::ImageSet> set = readImageSet(kRender, setPath);
  if (!set.ok()) return report(kRender, set.error(), kBadInput);
  const QImage picture = renderContactSheet(*set, scale->value_or(kDefaultScalePercent),
                                            look->value_or(SheetLook::kPanel));
  // The path is added here with aboutFile(), whereas the error from readImageSet() already names
  // its file and is reported as it stands.
  if (const Status saved = saveImage(outPath, picture, *kind, kPictureNoun); !saved) {
    return report(kRender, aboutFile(outPath, saved.error()), kBadInput);
  }
  return kSuccess;
}

}  // namespace cli
