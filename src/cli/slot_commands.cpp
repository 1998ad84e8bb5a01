// pct copy and pct clear: the editor's Копировать/Вставить and Очистить, on many slots.
#include "cli/commands.hpp"
#include "cli/set_change.hpp"
#include "cli/slot_lists.hpp"

namespace cli {

int runCopy(const QStringList& arguments) {
  // FROM and TO do not fit the single slot argument that SetChange can declare, so this command
  // takes kOwn, adds both itself and appends the slot help here.
  SetChange command(
      QStringLiteral("copy"),
      QStringLiteral("Copies the picture of slot FROM into every slot that TO names, as the\n"
                     "editor's Копировать and Вставить do for one. FROM may be among them: it\n"
                     "keeps its picture. The set is written once.\n\n") +
          slotListSyntaxText() + QLatin1Char('\n') + slotListText(),
      SlotsArgument::kOwn);
  command.addPositional(QStringLiteral("FROM"),
                        QStringLiteral("One slot's number or exact caption."));
  // Has to be the last positional, as it takes all that remain; rest() then holds FROM first and
  // the TO lists after it.
  command.addPositional(QStringLiteral("TO"),
                        QStringLiteral("Slots, as SLOTS below; more than one list may be given."),
                        Arity::kOneOrMore);
  if (const std::optional<int> stop = command.parse(arguments)) return *stop;
  const QStringList given = command.rest();

  // FROM goes through the list reader and is judged by how many slots come out. "0-7" gives eight
  // and is refused, while "5,5" comes down to one slot and is accepted.
  const Result<std::vector<model::SlotIndex>> from = slotListArgument(given[0]);
  if (!from) return command.usageError(from.error());
  if (from->size() != 1) {
    return command.usageError(
        QStringLiteral("FROM is one slot, not the list \"%1\"").arg(given[0]));
  }
  std::vector<model::SlotIndex> targets;
  // Duplicates are removed within each list but not across lists. A slot named in two of them is
  // stored twice with the same picture, which changes nothing.
  for (const QString& list : given.mid(1)) {
    const Result<std::vector<model::SlotIndex>> named = slotListArgument(list);
    if (!named) return command.usageError(named.error());
    targets.insert(targets.end(), named->begin(), named->end());
  }
  return command.rewrite([&](model::ImageSet& set) -> Status {
    // Taken once, before any slot changes, so FROM among the targets changes nothing.
    const model::LedGrid picture = model::slotGrid(set, from->front());
    for (const model::SlotIndex slot : targets) model::storeSlotGrid(set, slot, picture);
    return model::Done{};
  });
}

int runClear(const QStringList& arguments) {
  SetChange command(
      QStringLiteral("clear"),
      QStringLiteral("Darkens every LED of the slots that SLOTS names, as the editor's Очистить\n"
                     "does for one. The set is written once.\n\n"),
      SlotsArgument::kList);
  if (const std::optional<int> stop = command.parse(arguments)) return *stop;
  // The old picture is ignored and a value-initialized grid, with every LED dark, is stored in its
  // place.
  return command.changeSlots([](const model::LedGrid&) { return model::LedGrid{}; });
}

}  // namespace cli
