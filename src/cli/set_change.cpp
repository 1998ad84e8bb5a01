/*
 * Carries the shared part of commands that change an image set. The constructor declares FILE.pct
 * and the slot argument, parse() turns them into paths and slot numbers, and rewrite() reads the
 * set, applies a callback to it in memory and writes it out; changeSlots() is a rewrite() over the
 * parsed slots. parse() has to return without an exit code before the others are used, since they
 * depend on the members it fills.
 */
#include "cli/set_change.hpp"

#include <algorithm>

#include "cli/cli_messages.hpp"
#include "cli/set_io.hpp"
#include "cli/slot_lists.hpp"

namespace cli {
namespace {

const QString kOutput = QStringLiteral("output");

// The command's own description, then how its slots are written and which there are.
QString helpWithSlots(const QString& description, SlotsArgument how) {
  // With kOwn the description is returned unchanged, so a command that wants slot help has to put
  // it into its own description, as runCopy() does.
  switch (how) {
    case SlotsArgument::kList:
      return description + slotListSyntaxText() + QLatin1Char('\n') + slotListText();
    case SlotsArgument::kOne:
      return description + slotListText();
    case SlotsArgument::kOwn:
      break;
  }
  return description;
}

}  // namespace

QCommandLineOption outputOption() {
  return QCommandLineOption({QStringLiteral("o"), kOutput},
                            QStringLiteral("Write the result here instead of replacing FILE.pct."),
                            QStringLiteral("OUT.pct"));
}

SetChange::SetChange(const QString& command, const QString& description, SlotsArgument how)
    : CommandLine(command, helpWithSlots(description, how)), slotsArgument_(how) {
  addPositional(QStringLiteral("FILE.pct"), QStringLiteral("The image set file."));
  if (how == SlotsArgument::kList) {
    addPositional(
        QStringLiteral("SLOTS"),
        QStringLiteral("A slot's number or exact caption, or a list such as 0-7,16,USB."));
  } else if (how == SlotsArgument::kOne) {
    addPositional(QStringLiteral("SLOT"), QStringLiteral("The slot's number or exact caption."));
  }
}

std::optional<int> SetChange::parse(const QStringList& arguments,
                                    const QList<QCommandLineOption>& options) {
  QList<QCommandLineOption> all = options;
  // A caller that lists the output option itself keeps its place in the help; adding it again
  // would define the same names twice.
  if (std::none_of(all.begin(), all.end(), [](const QCommandLineOption& option) {
        return option.names().contains(kOutput);
      })) {
    all += outputOption();
  }
  if (const std::optional<int> stop = CommandLine::parse(arguments, all)) return stop;
  const QStringList given = positional();
  setPath_ = given[0];
  // Without --output both paths are equal, so rewrite() replaces the input file.
  outPath_ = parser().isSet(kOutput) ? parser().value(kOutput) : setPath_;
  if (slotsArgument_ == SlotsArgument::kList) {
    Result<std::vector<model::SlotIndex>> named = slotListArgument(given[1]);
    if (!named) return usageError(named.error());
    targets_ = std::move(named).value();
  } else if (slotsArgument_ == SlotsArgument::kOne) {
    const Result<model::SlotIndex> slot = slotArgument(given[1]);
    if (!slot) return usageError(slot.error());
    targets_ = {*slot};
  }
  return std::nullopt;
}

QStringList SetChange::rest() const {
  // Skips FILE.pct, and also the slot argument unless the command reads its own slots.
  return positional().mid(slotsArgument_ == SlotsArgument::kOwn ? 1 : 2);
}

int SetChange::rewrite(const std::function<Status(model::ImageSet&)>& change) const {
  Result<model::ImageSet> set = readImageSet(command(), setPath_);
  if (!set) return report(command(), set.error(), kBadInput);
  // Returning here leaves the output file untouched, even if the callback had already altered part
  // of the set in memory.
  if (const Status changed = change(*set); !changed) {
    return report(command(), changed.error(), kBadInput);
  }
  if (const Status written = writeImageSet(outPath_, *set); !written) {
    return report(command(), written.error(), kBadInput);
  }
  return kSuccess;
}

int SetChange::changeSlots(const std::function<model::LedGrid(model::LedGrid)>& change) const {
  return rewrite([&](model::ImageSet& set) -> Status {
    // Each grid is read from the set being changed, so a slot listed twice would be changed twice.
    // slotListArgument() removes duplicates, which keeps this to one change a slot.
    for (const model::SlotIndex slot : targets_) {
      model::storeSlotGrid(set, slot, change(model::slotGrid(set, slot)));
    }
    return model::Done{};
  });
}

}  // namespace cli
