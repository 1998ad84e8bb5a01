#include "ui/parent_console.hpp"

#include <windows.h>

#include <cstdio>

namespace ui {

void useParentConsole() {
  // Output already redirected to a file or a pipe stays there.
  if (GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) != FILE_TYPE_UNKNOWN) return;
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;  // started from a shortcut: the box
  // Once attached, Qt finds a console that is not the program's own and prints to it.
  FILE* out = nullptr;
  FILE* err = nullptr;
  if (freopen_s(&out, "CONOUT$", "w", stdout) != 0 || freopen_s(&err, "CONOUT$", "w", stderr) != 0) {
    FreeConsole();  // nothing could be written there: the box, as before
  }
}

}  // namespace ui
