#pragma once

#include <QImage>
#include <optional>

#include "model/image_set.hpp"
#include "model/led_block.hpp"
#include "model/result.hpp"

class QMimeData;

// A picture on the clipboard, and a picture from it: the conversion alone, so that the
// window only hands the data to and from the system's clipboard.
namespace exchange {

// Twice: as pixels for picture editors, one per LED and lit black on white as on a sheet,
// so a round trip is exact; and as text for anything else. The caller owns the data.
QMimeData* clipboardDataOf(const model::LedGrid& grid);

// A selected block: its pixels and its text form (`height` lines of `width` characters), and
// the place of its top left in a form of this editor's own, so that pasting it in another
// slot puts it at the same place.
QMimeData* clipboardDataOf(const model::LedBlock& block, model::LedPosition origin);
// That place, when the data came from this editor.
std::optional<model::LedPosition> blockOriginOf(const QMimeData* data);
// A picture smaller than the matrix (at most 44 x 8, not exactly 44 x 8) as a block of
// LEDs, pixel for LED under the default pixel rule; nothing for any other size.
std::optional<model::LedBlock> blockOfSmallPicture(const QImage& picture);

// Why the clipboard's data holds no picture the picture dialog takes.
enum class ClipboardRefusal {
  kEmpty,         // neither a picture nor any text
  kTextNotAGrid,  // text, but not 8 lines of 44 "#" and "."
  kTooLarge,      // detail: the picture's size (sizeDetail), more pixels than a file may have
};
using ClipboardError = model::Error<ClipboardRefusal>;

// A picture first; else text in the text form, as the matrix's picture. `data` may be null.
model::Result<QImage, ClipboardError> pictureFromClipboardData(const QMimeData* data);

}  // namespace exchange
