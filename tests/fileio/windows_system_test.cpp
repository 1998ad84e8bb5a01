#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
//
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "fileio/regular_file.hpp"
#include "fileio/windows_system.hpp"

namespace fileio {
namespace {

TEST(WindowsNames, DevicesAndNamesWindowsWouldCutAreReserved) {
  for (const char* name :
       {"NUL", "nul", "CON", "con.pct", "Aux.txt", "PRN", "COM1", "com9.pct", "LPT3", "NUL .pct",
        "C:\\sets\\nul.pct", "C:/sets/COM1", "set.pct.", "set.pct ", "CONIN$", "COM\xC2\xB9"}) {
    EXPECT_TRUE(isReservedWindowsName(name)) << name;
  }
  for (const char* name :
       {"set.pct", "NULL.pct", "console.pct", "COM10", "COM", "LPT", "nul\\set.pct", "C:\\CON\\a.pct",
        ".pct", "набор.pct", "a..b.pct", "C:\\sets\\", "..", "."}) {
    EXPECT_FALSE(isReservedWindowsName(name)) << name;
  }
}

TEST(WindowsNames, ANameIsMadeAbsoluteWithTheLongPathPrefix) {
  const auto wide = wideName("C:/sets/набор.pct");
  ASSERT_TRUE(wide);
  EXPECT_EQ(*wide, L"\\\\?\\C:\\sets\\\x043D\x0430\x0431\x043E\x0440.pct");
  EXPECT_EQ(*wideName("\\\\server\\share\\a.pct"), L"\\\\?\\UNC\\server\\share\\a.pct");
  EXPECT_FALSE(wideName("bad \xFF name"));
  EXPECT_FALSE(wideName(""));
  EXPECT_EQ(utf8Name(L"\x043D\x0430\x0431\x043E\x0440"), "набор");
}

TEST(WindowsErrors, AreTheErrnoOfTheSameFailureOnPosix) {
  EXPECT_EQ(errnoFromWindows(ERROR_FILE_NOT_FOUND), ENOENT);
  EXPECT_EQ(errnoFromWindows(ERROR_PATH_NOT_FOUND), ENOENT);
  EXPECT_EQ(errnoFromWindows(ERROR_ACCESS_DENIED), EACCES);
  EXPECT_EQ(errnoFromWindows(ERROR_SHARING_VIOLATION), EBUSY);
  EXPECT_EQ(errnoFromWindows(ERROR_LOCK_VIOLATION), EBUSY);
  EXPECT_EQ(errnoFromWindows(ERROR_DISK_FULL), ENOSPC);
  EXPECT_EQ(errnoFromWindows(ERROR_HANDLE_DISK_FULL), ENOSPC);
  EXPECT_EQ(errnoFromWindows(ERROR_WRITE_PROTECT), EROFS);
  EXPECT_EQ(errnoFromWindows(ERROR_INVALID_NAME), EINVAL);
  EXPECT_EQ(errnoFromWindows(ERROR_SUCCESS), 0);
  EXPECT_EQ(errnoFromWindows(ERROR_GEN_FAILURE), EIO);
}

// A file with a Cyrillic name deeper than MAX_PATH opens and reads.
TEST(WindowsNames, ALongCyrillicNameOpens) {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zeda-long-" + std::to_string(GetCurrentProcessId()));
  const std::wstring part(40, L'\x0434');  // "дддд..."
  std::filesystem::path deep = folder;
  for (int i = 0; i < 7; ++i) deep /= part;
  std::error_code error;
  std::filesystem::create_directories(L"\\\\?\\" + deep.wstring(), error);
  ASSERT_FALSE(error) << error.message();
  const std::filesystem::path file = deep / L"\x043D\x0430\x0431\x043E\x0440.pct";
  ASSERT_GT(file.wstring().size(), 260u);
  {
    std::ofstream out(std::filesystem::path(L"\\\\?\\" + file.wstring()), std::ios::binary);
    out << "abc";
  }
  auto opened = RegularFile::open(utf8Name(file.wstring()));
  ASSERT_TRUE(opened) << opened.error().systemError;
  EXPECT_EQ(opened->size(), 3u);
  std::filesystem::remove_all(L"\\\\?\\" + folder.wstring(), error);
}

TEST(WindowsNames, ADeviceIsNotARegularFile) {
  auto nul = RegularFile::open("NUL");
  ASSERT_FALSE(nul);
  EXPECT_EQ(nul.error().kind, ErrorKind::kNotARegularFile);
  auto missing = RegularFile::open("C:/no such folder/set.pct");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().systemError, ENOENT);
}

}  // namespace
}  // namespace fileio
