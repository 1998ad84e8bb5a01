#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "model/image_set.hpp"
#include "model/slot_catalogue.hpp"

// The pictures of all slots, and slots by the names a user types. Plain C++.
namespace cli {

using SlotGrids = std::array<model::LedGrid, model::kSlotCount>;

int litCount(const model::LedGrid& grid);

// A slot by its number ("0" to "65") or by its caption exactly as the slot list shows it
// (UTF-8, spaces included). Nothing for anything else.
std::optional<model::SlotIndex> findSlot(std::string_view text);

}  // namespace cli
