// pct copy and pct clear: the editor's Копировать/Вставить and Очистить, on many slots.
#include <limits>

#include "cli/command_line.hpp"
#include "cli/commands.hpp"
#include "cli/slot_lists.hpp"

namespace cli {
namespace {

const QString kCopy = QStringLiteral("copy");
const QString kClear = QStringLiteral("clear");

// TO... takes any number of lists; the parser needs a bound it can add to without overflow.
constexpr int kAnyNumber = std::numeric_limits<int>::max() / 2;

}  // namespace

int runCopy(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Copies the picture of slot FROM into every slot that TO names, as the\n"
                     "editor's Копировать and Вставить do for one. FROM may be among them: it\n"
                     "keeps its picture. The set is written once.\n\n") +
      slotListSyntaxText() + QLatin1Char('\n') + slotListText());
  parser.addPositionalArgument(QStringLiteral("FILE.pct"), QStringLiteral("The image set file."));
  parser.addPositionalArgument(QStringLiteral("FROM"),
                               QStringLiteral("One slot's number or exact caption."));
  parser.addPositionalArgument(
      QStringLiteral("TO"),
      QStringLiteral("Slots, as SLOTS below; more than one list may be given."),
      QStringLiteral("TO..."));
  const Result<Parsed> parsed =
      parseArguments(parser, kCopy, arguments, {outputOption()}, 3, kAnyNumber);
  if (!parsed) return usageError(kCopy, parsed.error());
  if (*parsed == Parsed::kHelpShown) return kSuccess;
  const QStringList positional = parser.positionalArguments();
  const QString setPath = positional[0];
  const QString outPath = outputPath(parser, setPath);

  const Result<std::vector<model::SlotIndex>> from = slotListArgument(positional[1]);
  if (!from) return usageError(kCopy, from.error());
  if (from->size() != 1) {
    return usageError(kCopy,
                      QStringLiteral("FROM is one slot, not the list \"%1\"").arg(positional[1]));
  }
  std::vector<model::SlotIndex> targets;
  for (const QString& list : positional.mid(2)) {
    const Result<std::vector<model::SlotIndex>> named = slotListArgument(list);
    if (!named) return usageError(kCopy, named.error());
    targets.insert(targets.end(), named->begin(), named->end());
  }
  return rewriteImageSet(kCopy, setPath, outPath, [&](model::ImageSet& set) {
    // Taken once, before any slot changes, so FROM among the targets changes nothing.
    const model::LedGrid picture = model::slotGrid(set, from->front());
    for (const model::SlotIndex slot : targets) model::storeSlotGrid(set, slot, picture);
  });
}

int runClear(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Darkens every LED of the slots that SLOTS names, as the editor's Очистить\n"
                     "does for one. The set is written once.\n\n") +
      slotListSyntaxText() + QLatin1Char('\n') + slotListText());
  parser.addPositionalArgument(QStringLiteral("FILE.pct"), QStringLiteral("The image set file."));
  parser.addPositionalArgument(
      QStringLiteral("SLOTS"),
      QStringLiteral("A slot's number or exact caption, or a list such as 0-7,16,USB."));
  const Result<Parsed> parsed = parseArguments(parser, kClear, arguments, {outputOption()}, 2);
  if (!parsed) return usageError(kClear, parsed.error());
  if (*parsed == Parsed::kHelpShown) return kSuccess;
  const QStringList positional = parser.positionalArguments();
  const QString setPath = positional[0];
  const QString outPath = outputPath(parser, setPath);

  const Result<std::vector<model::SlotIndex>> targets = slotListArgument(positional[1]);
  if (!targets) return usageError(kClear, targets.error());
  return rewriteImageSet(kClear, setPath, outPath, [&](model::ImageSet& set) {
    for (const model::SlotIndex slot : *targets) model::storeSlotGrid(set, slot, model::LedGrid{});
  });
}

}  // namespace cli
