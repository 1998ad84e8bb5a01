#pragma once

#include <array>
#include <string>

#include "model/image_set.hpp"
#include "model/slot_catalogue.hpp"

// The pictures a new image set starts with: each slot's state in the device's own short
// form, centred in the pixel font.
//   inputs          "USB", "S/PDIF-1", "AUX I2S"; when not connected, struck through
//   depth and rate  "16-44,1", "0-96": decimal comma, whole rates without ",0"
//   DSD and DoP     "DSD64/44", "DoP64/48": the name, then the grid (44,1 or 48) in whole kHz
//   rate alone      "44,1кГц", "384кГц"
namespace model {

// The text of a slot's default picture (UTF-8).
std::string defaultSlotText(SlotIndex slot);

// Whether the picture strikes its text through: the inputs that are not connected (0 to 7).
bool defaultSlotStruckThrough(SlotIndex slot);

LedGrid defaultSlotPicture(SlotIndex slot);
std::array<LedGrid, kSlotCount> defaultSlotPictures();

// Writes the 66 default pictures into `set`; its two option bytes stay as they are.
void storeDefaultPictures(ImageSet& set);

}  // namespace model
