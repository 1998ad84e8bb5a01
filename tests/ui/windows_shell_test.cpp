// The application shell on Windows: the title from the executable's name as Windows spells
// it, with backslashes and drive letters.
#include <gtest/gtest.h>

#include <QString>

#include "support/qstring_printer.hpp"
#include "ui/application_shell.hpp"

namespace ui {
namespace {

TEST(WindowsShell, TitleComesFromTheExecutablesWindowsName) {
  struct Case {
    const char* path;
    const char* title;
  };
  for (const Case& k : {Case{"C:\\Program Files\\ZEDAvozazu\\ZEDAvozazu.exe", "Zedavozazu"},
                        Case{"E:\\my.editor.EXE", "my"},
                        Case{"D:\\Tools\\v1.2\\ZEDAVOZAZU.EXE", "Zedavozazu"},
                        Case{"\\\\server\\share\\a.b\\Editor.exe", "Editor"},
                        Case{"C:/Users/Мария/Редактор.exe", "Редактор"}}) {
    EXPECT_EQ(applicationTitle(QString::fromUtf8(k.path)), QString::fromUtf8(k.title)) << k.path;
  }
}

}  // namespace
}  // namespace ui
