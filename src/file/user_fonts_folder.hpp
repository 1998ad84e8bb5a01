#pragma once

#include <QString>

// Where the user's own fonts live, for the editor and pct alike.
namespace pctfile {

// "fonts" in the editor's local data folder: ~/.local/share/ZEDAvozazu/fonts, and on
// Windows the same under the local application data folder. The editor's
// QStandardPaths::AppLocalDataLocation + "/fonts", found the same from pct, whose
// application has another name. Nothing is made here.
QString userFontsFolder();

}  // namespace pctfile
