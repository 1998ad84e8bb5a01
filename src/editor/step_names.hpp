#pragma once

#include <QString>

// The kinds of step in the picture history and the font editor's, by the action that makes each, and their names
// as "Правка" shows them ("Отменить «Очистить»"). The items of the picture operations carry
// the same names, and read them here too.
namespace editor {

enum class Step {
  kPress,
  kStroke,  // a press that a drag went on from
  kClear,
  kPaste,
  kBmpImport,      // a BMP read onto the grid
  kPictureImport,  // any picture, through the picture dialog
  kText,
  kShiftLeft,
  kShiftRight,
  kShiftUp,
  kShiftDown,
  kFlipHorizontally,
  kFlipVertically,
  kInvert,
  kCopySlots,  // pictures dropped onto a run of slots
  kDefaultSet,
  kSheetImport,
  kLine,
  kRectangle,
  kEllipse,
  kFill,
  kMove,
  kCut,
  kClearSelection,
  // The font editor's own history (font_editing.*): a press and a stroke are kPress and
  // kStroke there too.
  kGlyphWidth,
  kAddGlyph,
  kRemoveGlyph,
};

QString stepName(Step step);

}  // namespace editor
