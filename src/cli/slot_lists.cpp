#include "cli/slot_lists.hpp"

#include <QStringList>
#include <algorithm>
#include <optional>

#include "cli/slot_pictures.hpp"

namespace cli {
namespace {

// Above every slot number, and small enough that adding a digit cannot overflow.
constexpr int kPastEveryNumber = 1000;

// A whole number of ASCII digits only, as findSlot() reads a slot number; values past
// kPastEveryNumber stay there, so a long run of digits is still "past 65", not a wrap.
std::optional<int> digitsValue(const QString& text) {
  if (text.isEmpty()) return std::nullopt;
  int value = 0;
  for (const QChar c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = std::min(value * 10 + (c.unicode() - u'0'), kPastEveryNumber);
  }
  return value;
}

QString pastLastText(int number, const QString& item, const QString& given) {
  const QString shown = number >= kPastEveryNumber ? item : QString::number(number);
  QString text =
      QStringLiteral("slot %1 is past the last slot, %2").arg(shown).arg(model::kSlotCount - 1);
  if (item != given) text += QStringLiteral(" (in \"%1\")").arg(given);
  return text;
}

// One item of the list: a slot, or a range of them, appended to `found`.
Status addItem(const QString& item, const QString& given, std::vector<model::SlotIndex>& found) {
  if (item.isEmpty()) {
    if (given.trimmed().isEmpty()) {
      return QStringLiteral(
          "no slot given: name one by its number or caption, or list several as in "
          "\"0-7,16,USB\"");
    }
    return QStringLiteral("\"%1\" has an empty item: a \",\" with no slot before or after it")
        .arg(given);
  }
  if (const std::optional<model::SlotIndex> slot = findSlot(item.toStdString())) {
    found.push_back(*slot);
    return model::Done{};
  }
  if (const std::optional<int> number = digitsValue(item)) {
    if (*number >= model::kSlotCount) return pastLastText(*number, item, given);
    found.push_back(*number);
    return model::Done{};
  }
  const qsizetype dash = item.indexOf(u'-');
  if (dash >= 0) {
    const QString firstText = item.left(dash).trimmed();
    const QString lastText = item.mid(dash + 1).trimmed();
    const std::optional<int> first = digitsValue(firstText);
    const std::optional<int> last = digitsValue(lastText);
    if (first && last) {
      if (*first >= model::kSlotCount) return pastLastText(*first, firstText, given);
      if (*last >= model::kSlotCount) return pastLastText(*last, lastText, given);
      if (*first > *last) {
        return QStringLiteral("the range \"%1\" runs backwards; write it as \"%2-%3\"")
            .arg(item)
            .arg(*last)
            .arg(*first);
      }
      for (int slot = *first; slot <= *last; ++slot) found.push_back(slot);
      return model::Done{};
    }
    // "5-", "-5", "-": a range with an end left out, not a caption that was mistyped.
    if ((firstText.isEmpty() || first) && (lastText.isEmpty() || last)) {
      return QStringLiteral("the range \"%1\" lacks its %2")
          .arg(item, first  ? QStringLiteral("last slot")
                     : last ? QStringLiteral("first slot")
                            : QStringLiteral("first and last slots"));
    }
  }
  QString text = QStringLiteral(
                     "no slot \"%1\": give its number, 0 to %2, its caption exactly as the "
                     "editor lists it, or a range of numbers such as 0-7")
                     .arg(item)
                     .arg(model::kSlotCount - 1);
  if (item != given) text += QStringLiteral(" (in \"%1\")").arg(given);
  return text;
}

}  // namespace

Result<std::vector<model::SlotIndex>> slotListArgument(const QString& given) {
  std::vector<model::SlotIndex> found;
  if (const std::optional<model::SlotIndex> slot = findSlot(given.toStdString())) {
    found.push_back(*slot);
    return found;
  }
  for (const QString& item : given.split(u',')) {
    if (const Status added = addItem(item.trimmed(), given, found); !added) return added.error();
  }
  // Each slot once, where it is first named: a slot listed twice is not shifted twice.
  std::vector<model::SlotIndex> once;
  for (const model::SlotIndex slot : found) {
    if (std::find(once.begin(), once.end(), slot) == once.end()) once.push_back(slot);
  }
  return once;
}

QString slotListSyntaxText() {
  return QStringLiteral(
      "SLOTS is one slot or a list: numbers, captions and ranges of numbers, separated\n"
      "by \",\", as in \"0-7\", \"16-47,58\" or \"0-7,USB\"; a range includes both ends.\n"
      "A caption is matched exactly first, so \"S/PDIF-1\" is a slot, not a range.\n"
      "A slot named twice counts once.\n");
}

}  // namespace cli
