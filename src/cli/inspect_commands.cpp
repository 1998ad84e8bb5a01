// pct info and pct show: reading a set without a window.
#include "cli/arguments.hpp"
#include "cli/cli_messages.hpp"
#include "cli/commands.hpp"
#include "cli/display_mode_names.hpp"
#include "cli/set_io.hpp"
#include "cli/slot_lists.hpp"
#include "cli/slot_pictures.hpp"
#include "cli/terminal_drawing.hpp"

namespace cli {
namespace {

const QString kInfo = QStringLiteral("info");
const QString kShow = QStringLiteral("show");

// The number the set holds at mode.offset picks both the short name and the editor's wording, so
// it has to be a valid index into them: 0 or 1, the two values the modes have names for. The
// negative width pads the short name on the right to five characters, which lines up the wording
// of the two options.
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
  CommandLine command(
      kInfo,
      QStringLiteral(
          "Checks an image set file as the editor opens it (exactly 23234 bytes) and prints its\n"
          "two display options and, for each slot, its number, its lit LEDs and its caption.\n"
          "A byte other than 0x00 or 0xFF is reported as a warning with its offset."));
  command.addPositional(QStringLiteral("FILE.pct"), QStringLiteral("The image set file."));
  if (const std::optional<int> stop = command.parse(arguments)) return *stop;
  const QString path = command.positional()[0];

  const Result<model::ImageSet> set = readImageSet(kInfo, path);
  // The error text already carries the file's name, so it is reported as it is.
  if (!set.ok()) return report(kInfo, set.error(), kBadInput);

  QString text = optionLine(kRateDisplayMode, *set) + optionLine(kIdleDisplayMode, *set);
  text += QStringLiteral("\nslot  lit  caption\n");
  const auto& captions = model::slotCaptions();
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    // The widths match the headings: numbers are right-aligned in four characters under "slot" and
    // in three under "lit". A picture of 44 x 8 LEDs has at most 352 lit, so three digits are
    // enough.
    text += QStringLiteral("%1  %2  %3\n")
                .arg(slot, 4)
                .arg(litCount(model::slotGrid(*set, slot)), 3)
                .arg(QString::fromStdString(captions[slot]));
  }
  printOut(text);
  return kSuccess;
}

// Settles which slots to draw, reads the set, and builds the whole text before printing, so an
// error leaves nothing half drawn on standard output.
int runShow(const QStringList& arguments) {
  CommandLine command(
      kShow, QStringLiteral(
                 "Draws the picture of each slot of SLOTS, or of every slot, as text: '%1' a lit\n"
                 "LED, '%2' a dark one, the top row first, under the slot's number and\n"
                 "caption; the slots in the order SLOTS names them, a blank line between.\n\n")
                     .arg(QChar::fromLatin1(kLitChar))
                     .arg(QChar::fromLatin1(kDarkChar)) +
                 slotListSyntaxText() + QLatin1Char('\n') + slotListText());
  command.addPositional(QStringLiteral("FILE.pct"), QStringLiteral("The image set file."));
  command.addPositional(
      QStringLiteral("SLOTS"),
      QStringLiteral("A slot's number or exact caption, or a list such as 0-7,16,USB; all "
                     "when left out."),
      Arity::kOptional);
  if (const std::optional<int> stop = command.parse(arguments)) return *stop;
  const QStringList positional = command.positional();

  std::vector<model::SlotIndex> shown;
  // SLOTS is resolved before the file is opened: a mistake in it is a usage error whether or not
  // the file can be read.
  if (positional.size() > 1) {
    Result<std::vector<model::SlotIndex>> named = slotListArgument(positional[1]);
    if (!named) return usageError(kShow, named.error());
    // Takes the vector out of the result instead of copying it; named is not used afterwards.
    shown = std::move(named).value();
  } else {
    for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) shown.push_back(slot);
  }
  const Result<model::ImageSet> set = readImageSet(kShow, positional[0]);
  if (!set.ok()) return report(kShow, set.error(), kBadInput);

  QString text;
  for (const model::SlotIndex slot : shown) {
    // The separator goes in front of every picture but the first, so the output neither begins nor
    // ends with a blank line. Two slots give heading, picture, blank line, heading, picture.
    if (!text.isEmpty()) text += QLatin1Char('\n');
    text += slotHeading(slot) + QString::fromStdString(drawLeds(model::slotGrid(*set, slot)));
  }
  printOut(text);
  return kSuccess;
}

}  // namespace cli
