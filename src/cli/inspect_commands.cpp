// pct info and pct show: reading a set without a window.
#include "cli/command_line.hpp"
#include "cli/commands.hpp"
#include "cli/display_mode_names.hpp"
#include "cli/slot_pictures.hpp"
#include "cli/terminal_drawing.hpp"

namespace cli {
namespace {

const QString kInfo = QStringLiteral("info");
const QString kShow = QStringLiteral("show");

QString optionLine(const DisplayMode& mode, const model::ImageSet& set) {
  const int entry = set[mode.offset];
  return QStringLiteral("%1  %2 %3  %4\n")
      .arg(QLatin1String(mode.name))
      .arg(entry)
      .arg(QLatin1String(mode.shortNames[entry]), -5)
      .arg(QString::fromUtf8(mode.entries[entry]));
}

QString slotHeading(model::SlotIndex slot) {
  return QStringLiteral("%1  %2\n")
      .arg(slot)
      .arg(QString::fromStdString(model::slotCaptions()[slot]));
}

}  // namespace

int runInfo(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Checks an image set file as the editor opens it (exactly 23234 bytes) and prints its\n"
      "two display options and, for each slot, its number, its lit LEDs and its caption.\n"
      "A byte other than 0x00 or 0xFF is reported as a warning with its offset."));
  parser.addPositionalArgument(QStringLiteral("FILE.pct"), QStringLiteral("The image set file."));
  const Result<Parsed> parsed = parseArguments(parser, kInfo, arguments, {}, 1);
  if (!parsed) return usageError(kInfo, parsed.error());
  if (*parsed == Parsed::kHelpShown) return kSuccess;
  const QString path = parser.positionalArguments()[0];

  const Result<model::ImageSet> set = readImageSet(kInfo, path);
  if (!set.ok()) return report(kInfo, set.error(), kBadInput);

  QString text = optionLine(kRateDisplayMode, *set) + optionLine(kIdleDisplayMode, *set);
  text += QStringLiteral("\nslot  lit  caption\n");
  const auto& captions = model::slotCaptions();
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    text += QStringLiteral("%1  %2  %3\n")
                .arg(slot, 4)
                .arg(litCount(model::slotGrid(*set, slot)), 3)
                .arg(QString::fromStdString(captions[slot]));
  }
  printOut(text);
  return kSuccess;
}

int runShow(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Draws the picture of one slot, or of every slot, as text: '%1' a lit LED,\n"
                     "'%2' a dark one, the top row first, under the slot's number and caption.\n\n")
          .arg(QChar::fromLatin1(kLitChar))
          .arg(QChar::fromLatin1(kDarkChar)) +
      slotListText());
  parser.addPositionalArgument(QStringLiteral("FILE.pct"), QStringLiteral("The image set file."));
  parser.addPositionalArgument(
      QStringLiteral("SLOT"),
      QStringLiteral("A slot's number or exact caption; all when left out."),
      QStringLiteral("[SLOT]"));
  const Result<Parsed> parsed = parseArguments(parser, kShow, arguments, {}, 1, 1);
  if (!parsed) return usageError(kShow, parsed.error());
  if (*parsed == Parsed::kHelpShown) return kSuccess;
  const QStringList positional = parser.positionalArguments();

  std::optional<model::SlotIndex> only;
  if (positional.size() > 1) {
    const Result<model::SlotIndex> slot = slotArgument(positional[1]);
    if (!slot) return usageError(kShow, slot.error());
    only = *slot;
  }
  const Result<model::ImageSet> set = readImageSet(kShow, positional[0]);
  if (!set.ok()) return report(kShow, set.error(), kBadInput);

  QString text;
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    if (only && slot != *only) continue;
    if (!text.isEmpty()) text += QLatin1Char('\n');
    text += slotHeading(slot) + QString::fromStdString(drawLeds(model::slotGrid(*set, slot)));
  }
  printOut(text);
  return kSuccess;
}

}  // namespace cli
