/*
 * Turns each kind of history step into the Russian name shown to the user, as a lookup that keeps
 * no state.
 */
#include "editor/step_names.hpp"

namespace editor {

// A switch rather than an array: the compiler finds a step left without a name, and a
// literal costs no allocation, which a press makes on every click.
QString stepName(Step step) {
  // There is no `default` on purpose: with one, the compiler's warning about an unhandled
  // enumerator would be lost, and a new step could go nameless unnoticed.
  switch (step) {
    case Step::kPress:
      return QStringLiteral("Нажатие");
    case Step::kStroke:
      return QStringLiteral("Рисование");
    case Step::kClear:
      return QStringLiteral("Очистить");
    case Step::kPaste:
      return QStringLiteral("Вставить");
    case Step::kBmpImport:
      // Kept apart from the next name because a BMP read onto the grid and a picture taken through
      // the dialog are separate steps.
      return QStringLiteral("Импорт");
    case Step::kPictureImport:
      return QStringLiteral("Импорт изображения");
    case Step::kText:
      return QStringLiteral("Текст");
    case Step::kShiftLeft:
      return QStringLiteral("Сдвинуть влево");
    case Step::kShiftRight:
      return QStringLiteral("Сдвинуть вправо");
    case Step::kShiftUp:
      return QStringLiteral("Сдвинуть вверх");
    case Step::kShiftDown:
      return QStringLiteral("Сдвинуть вниз");
    case Step::kFlipHorizontally:
      return QStringLiteral("Отразить по горизонтали");
    case Step::kFlipVertically:
      return QStringLiteral("Отразить по вертикали");
    case Step::kInvert:
      return QStringLiteral("Инвертировать");
    case Step::kCopySlots:
      return QStringLiteral("Копирование");
    case Step::kDefaultSet:
      return QStringLiteral("Набор по умолчанию");
    case Step::kSheetImport:
      return QStringLiteral("Импорт набора");
    case Step::kLine:
      return QStringLiteral("Линия");
    case Step::kRectangle:
      // Both rectangle tools, outlined and filled, record this step, so undo names them alike.
      return QStringLiteral("Прямоугольник");
    case Step::kEllipse:
      return QStringLiteral("Эллипс");
    case Step::kFill:
      return QStringLiteral("Заливка");
    case Step::kMove:
      // The step that the selection tool's row in the tool table carries.
      return QStringLiteral("Перемещение");
    case Step::kCut:
      return QStringLiteral("Вырезать");
    case Step::kClearSelection:
      return QStringLiteral("Очистить выделение");
    case Step::kGlyphWidth:
      return QStringLiteral("Ширина знака");
    case Step::kAddGlyph:
      return QStringLiteral("Добавить знак");
    case Step::kRemoveGlyph:
      return QStringLiteral("Удалить знак");
  }
  // Reached only by a value outside the enumerators, which gets a null string.
  return {};
}

}  // namespace editor
