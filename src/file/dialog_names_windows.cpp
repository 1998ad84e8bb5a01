#include <windows.h>

#include <memory>
#include <string>

#include "file/dialog_names.hpp"
#include "fileio/windows_system.hpp"

namespace pctfile {

QStringList folderEntries(const QByteArray& folder) {
  QStringList names;
  const std::string pattern =
      (folder.isEmpty() ? std::string(".") : folder.toStdString()) + "/*";
  const std::optional<std::wstring> wide = fileio::wideName(pattern);
  if (!wide) return names;
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW(wide->c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  const std::unique_ptr<void, BOOL (*)(HANDLE)> closed(search, &FindClose);
  do {
    const std::wstring_view name(found.cFileName);
    if (name == L"." || name == L"..") continue;
    names << QString::fromStdWString(std::wstring(name));
  } while (FindNextFileW(search, &found));
  return names;
}

// Windows names are UTF-16, as Qt's are: a dialog's name always names its file.
QString recoverDialogName(const QString& path) { return path; }

}  // namespace pctfile
