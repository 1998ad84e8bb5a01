#pragma once

#include <array>
#include <string>

#include "fonts/font.hpp"
#include "fonts/text_layout.hpp"
#include "model/image_set.hpp"
#include "model/slot_catalogue.hpp"

// The default set's pictures (model/default_set's texts and strikes) lettered in any font.
// With "Встроенный" and the default style they are model::defaultSlotPictures() exactly.
namespace fonts {

struct DefaultPicture {
  model::LedGrid grid{};
  int overflow = 0;  // columns of the text cut off at the matrix's edges
  // The characters of the text the font lacks, drawn from "Встроенный" (TextPicture::missing).
  std::u32string missing;
};

DefaultPicture defaultSlotPicture(const Font& font, model::SlotIndex slot,
                                  const TextStyle& style = {});
std::array<model::LedGrid, model::kSlotCount> defaultSlotPictures(const Font& font,
                                                                  const TextStyle& style = {});

}  // namespace fonts
