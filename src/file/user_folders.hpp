#pragma once

#include <QString>

// Where the editor and pct keep what is the user's own: the settings and the recent sets,
// the recovery copies and the user's fonts. Normally the system's folders for them; with a
// file portable.txt beside the program (a folder carried on a USB stick), all of them in a
// folder "data" beside it, so that the stick carries everything and the computer keeps
// nothing. Nothing is made here.
namespace pctfile {

// PROGRAM_FOLDER/data when PROGRAM_FOLDER holds portable.txt; empty otherwise.
QString portableDataFolder(const QString& programFolder);

// The settings file: ~/.config/ZEDAvozazu/ZEDAvozazu.ini, on Windows in the local
// application data; data/ZEDAvozazu.ini when portable.
QString userSettingsFile();
// The recovery copies' folder: the application's local data folder + "/recovery".
QString recoveryFolder();
// "fonts" in the editor's local data folder: ~/.local/share/ZEDAvozazu/fonts, and on
// Windows the same under the local application data folder, found the same from pct,
// whose application has another name.
QString userFontsFolder();

}  // namespace pctfile
