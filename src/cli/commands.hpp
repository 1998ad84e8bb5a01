#pragma once

#include <QStringList>

namespace cli {

// Runs pct on the process's arguments, the program's name first; returns the exit code.
int runPct(const QStringList& arguments);

// Whether the command named in argv draws text, which needs a GUI application.
bool needsGuiApplication(int argc, char* argv[]);

// The commands, each given the arguments after its name. A new command is a function
// here, a row in commands.cpp's table and a file in CMakeLists.txt; it reads its
// arguments with a CommandLine (arguments.hpp), or with a SetChange (set_change.hpp)
// when it changes slots of a set.
int runInfo(const QStringList& arguments);
int runShow(const QStringList& arguments);
int runExport(const QStringList& arguments);
int runImport(const QStringList& arguments);
int runSetSlot(const QStringList& arguments);
int runRender(const QStringList& arguments);
int runEdit(const QStringList& arguments);
int runNew(const QStringList& arguments);
int runText(const QStringList& arguments);
int runFont(const QStringList& arguments);
int runFonts(const QStringList& arguments);
int runCopy(const QStringList& arguments);
int runClear(const QStringList& arguments);
int runDraw(const QStringList& arguments);
int runShown(const QStringList& arguments);

}  // namespace cli
