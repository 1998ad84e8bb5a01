#pragma once

#include <QString>
#include <vector>

#include "cli/result.hpp"
#include "model/slot_catalogue.hpp"

// Several slots in one argument: "0-7,16-47,58", "0-7,USB", "S/PDIF-1".
namespace cli {

// The slots `given` names, in the order it names them, each once. Items are separated by
// ","; an item is a slot's number, its caption exactly as the editor lists it, or a range of
// numbers "FIRST-LAST" (both included, FIRST not above LAST). Spaces around an item or a
// range's numbers are ignored. Captions hold "-" ("S/PDIF-1", "16 бит - 44.1 кГц"), so an
// exact caption is tried first: the whole argument, then each item; only then is "-" read
// as a range. A caption with a "," (none has one today) is therefore found only when it is
// the whole argument. The error is the text for usageError(), and names the item at fault.
Result<std::vector<model::SlotIndex>> slotListArgument(const QString& given);

// How a list of slots is written, for the help of commands that take one.
QString slotListSyntaxText();

}  // namespace cli
