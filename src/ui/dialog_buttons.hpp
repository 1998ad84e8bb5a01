#pragma once

class QDialog;
class QDialogButtonBox;

namespace ui {

// "ОК" and "Отмена" for one of the editor's own dialogs, accepting and rejecting it; the
// dialog puts the box in its layout.
QDialogButtonBox* okCancelButtons(QDialog* dialog);

}  // namespace ui
