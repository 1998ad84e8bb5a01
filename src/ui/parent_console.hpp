#pragma once

// Where the editor was started from a console, its help and version are written there.
// Windows gives a window program no console of its own, and Qt would show the help's
// columns in a message box that wraps them into unreadable text; a program started from
// cmd or PowerShell writes into theirs instead. Elsewhere the standard output is the
// console's already, and this does nothing.
namespace ui {

void useParentConsole();

}  // namespace ui
