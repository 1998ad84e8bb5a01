#include "file/dialog_names.hpp"

namespace pctfile {

// Windows names are UTF-16, as Qt's are: a dialog's name always names its file.
QString recoverDialogName(const QString& path) { return path; }

}  // namespace pctfile
