// Drives a running ZEDAvozazu.exe from outside, through the keyboard only:
//   windows_user TITLE TEXT FILE
// waits for the main window titled TITLE, writes TEXT into the current slot with "Текст..."
// (Ctrl+T), saves the set as FILE through "Сохранить файл изображений" (Ctrl+S) and the
// system's save dialog, closes the notice and the window. Exit code 0 when FILE was written,
// and it says on standard output each step it got past.
//   windows_user --notice TITLE TEXT FILE
// the same for an editor started on a set named on its command line: the notice that the
// set was read comes first, and is answered.
//   windows_user --shown TITLE DONE
// waits for the window titled TITLE, brings it to the front and gives it time to paint,
// then makes the file DONE and leaves the window open, for a picture taken from the X
// screen under Wine (Wine's own screen copy gives black there).
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

void say(const char* step) {
  std::printf("%s\n", step);
  std::fflush(stdout);
}

HWND waitForWindow(const wchar_t* title, int seconds) {
  for (int i = 0; i < seconds * 10; ++i) {
    if (HWND window = FindWindowW(nullptr, title); window && IsWindowVisible(window)) return window;
    Sleep(100);
  }
  return nullptr;
}

// The foreground window once it is another than `not_this`.
HWND waitForOtherForeground(HWND not_this, int seconds) {
  for (int i = 0; i < seconds * 10; ++i) {
    HWND window = GetForegroundWindow();
    if (window && window != not_this) return window;
    Sleep(100);
  }
  return nullptr;
}

void key(WORD code, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = code;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  SendInput(1, &input, sizeof input);
  Sleep(30);
}

void press(WORD code) {
  key(code, false);
  key(code, true);
}

void chord(WORD modifier, WORD code) {
  key(modifier, false);
  press(code);
  key(modifier, true);
}

// Each character as itself, whatever the keyboard layout: Cyrillic too.
void type(const std::wstring& text) {
  for (wchar_t c : text) {
    INPUT input[2]{};
    for (INPUT& i : input) {
      i.type = INPUT_KEYBOARD;
      i.ki.wScan = c;
      i.ki.dwFlags = KEYEVENTF_UNICODE;
    }
    input[1].ki.dwFlags |= KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
    Sleep(30);
  }
}

bool waitForFile(const std::wstring& file, int seconds) {
  for (int i = 0; i < seconds * 10; ++i) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &data) &&
        data.nFileSizeLow == 23234) {
      return true;
    }
    Sleep(100);
  }
  return false;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  if (argc == 4 && std::wstring(argv[1]) == L"--shown") {
    // No console window of its own in the picture: the word goes to a file instead.
    FreeConsole();
    HWND window = waitForWindow(argv[2], 120);
    if (!window) return 1;
    SetForegroundWindow(window);
    // The pointer off the window, or a tooltip of the LED under it would show.
    SetCursorPos(0, 0);
    Sleep(4000);  // painted, and the first activation over
    const HANDLE done = CreateFileW(argv[3], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (done == INVALID_HANDLE_VALUE) return 1;
    CloseHandle(done);
    return 0;
  }
  const bool notice = argc == 5 && std::wstring(argv[1]) == L"--notice";
  if (argc != 4 && !notice) {
    std::fprintf(stderr,
                 "usage: windows_user [--notice] TITLE TEXT FILE | --shown TITLE DONE\n");
    return 2;
  }
  const std::wstring title = argv[argc - 3], text = argv[argc - 2], file = argv[argc - 1];
  HWND main = waitForWindow(title.c_str(), 120);
  if (!main) return say("no main window"), 1;
  say("window");
  if (notice) {
    // "Файл изображений прочитан.", over the window, which waits on it.
    HWND read = waitForWindow(L"Zedavozazu", 30);
    if (!read) return say("no notice"), 1;
    SetForegroundWindow(read);
    Sleep(500);
    press(VK_RETURN);
    for (int i = 0; i < 50 && IsWindowVisible(read); ++i) Sleep(100);
    if (IsWindowVisible(read)) return say("the notice stays"), 1;
    say("notice");
  }
  SetForegroundWindow(main);
  Sleep(2000);  // the first activation clears the set, or opens the one named

  chord(VK_CONTROL, 'T');
  HWND textDialog = waitForWindow(L"Текст", 30);
  if (!textDialog) return say("no text dialog"), 1;
  SetForegroundWindow(textDialog);
  Sleep(1000);
  type(text);
  Sleep(500);
  press(VK_RETURN);
  for (int i = 0; i < 100 && IsWindowVisible(textDialog); ++i) Sleep(100);
  say("text");

  SetForegroundWindow(main);
  Sleep(500);
  chord(VK_CONTROL, 'S');
  HWND saveDialog = waitForOtherForeground(main, 30);
  if (!saveDialog) return say("no save dialog"), 1;
  Sleep(2000);
  type(file);
  Sleep(500);
  press(VK_RETURN);
  if (!waitForFile(file, 30)) return say("not saved"), 1;
  say("saved");

  // The notice that says the set was saved, then the window.
  if (HWND notice = waitForOtherForeground(main, 10)) {
    SetForegroundWindow(notice);
    press(VK_RETURN);
  }
  Sleep(1000);
  PostMessageW(main, WM_CLOSE, 0, 0);
  say("closed");
  return 0;
}
