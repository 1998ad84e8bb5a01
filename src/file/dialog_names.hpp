#pragma once

#include <QByteArray>
#include <QString>

// Names of files that are not UTF-8, as file dialogs hand them over. Qt decodes such a
// byte into U+FFFD, so a dialog's name no longer names its file; the window shows such a
// name with "\xNN" (readableFileName()), and a person may type it so. These take either
// form back to the file's own bytes, by the names its folder really holds. Windows names
// are UTF-16, as Qt's are, so there a dialog's name is the file's (dialog_names_posix.cpp,
// dialog_names_windows.cpp).
namespace pctfile {

// `path` as a file dialog gave it, each part of it that names nothing but stands for
// exactly one name in its folder (itself, its bytes decoded as Qt decodes them, or its
// readableFileName()) replaced by that name, so that
// fileNameBytes() of the result reaches the file. A path that names a file, or whose
// parts match nothing or several names, comes back as it was.
QString recoverDialogName(const QString& path);

}  // namespace pctfile
