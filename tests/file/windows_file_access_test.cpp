#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
//
#include <aclapi.h>
#include <gtest/gtest.h>
#include <sddl.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>

#include "file/file_access.hpp"
#include "fileio/file_names.hpp"

namespace pctfile {
namespace {

std::wstring wide(const QString& path) { return QDir::toNativeSeparators(path).toStdWString(); }

class WindowsFileAccess : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString path(const QString& name) const { return dir_.filePath(name); }
  QByteArray name(const QString& file) const { return fileio::fileNameBytes(path(file)); }
  void put(const QString& file, const QByteArray& bytes) const {
    QFile out(path(file));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(bytes), bytes.size());
  }
  QByteArray get(const QString& file) const {
    QFile in(path(file));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
  }
  QStringList files() const {
    return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  }
  static std::function<QByteArray()> bytes(const QByteArray& content) {
    return [content] { return content; };
  }

  QTemporaryDir dir_;
};

TEST_F(WindowsFileAccess, ACyrillicNameIsWrittenReplacedAndRead) {
  const QString set = QStringLiteral("набор ёж.pct");
  ASSERT_TRUE(writeFileSafely(name(set), bytes("first")));
  ASSERT_TRUE(writeFileSafely(name(set), bytes("second")));
  EXPECT_EQ(get(set), "second");
  EXPECT_EQ(files(), QStringList{set});  // no stand-in left behind
  auto read = openRegularFile(name(set));
  ASSERT_TRUE(read);
  EXPECT_EQ((*read)->readAll(), "second");
}

TEST_F(WindowsFileAccess, AHardLinkedFileIsWrittenInPlaceSoBothNamesSeeIt) {
  put("a.pct", "old content");
  ASSERT_TRUE(CreateHardLinkW(wide(path("b.pct")).c_str(), wide(path("a.pct")).c_str(), nullptr));
  ASSERT_TRUE(writeFileSafely(name("a.pct"), bytes("new")));
  EXPECT_EQ(get("a.pct"), "new");
  EXPECT_EQ(get("b.pct"), "new");  // still one file under two names
  EXPECT_TRUE(isSameFile(name("a.pct"), name("b.pct")));
  EXPECT_EQ(files(), (QStringList{"a.pct", "b.pct"}));
}

TEST_F(WindowsFileAccess, AReadOnlyFileIsRefusedAndKept) {
  put("ro.pct", "kept");
  ASSERT_TRUE(SetFileAttributesW(wide(path("ro.pct")).c_str(), FILE_ATTRIBUTE_READONLY));
  bool asked = false;
  const auto written = writeFileSafely(name("ro.pct"), [&] {
    asked = true;
    return QByteArray("new");
  });
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().kind, FileErrorKind::kCannotOpenForWrite);
  EXPECT_EQ(written.error().systemError, EACCES);
  EXPECT_FALSE(asked);  // refused before the content was made
  EXPECT_EQ(get("ro.pct"), "kept");
  EXPECT_EQ(files(), QStringList{"ro.pct"});
  SetFileAttributesW(wide(path("ro.pct")).c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Another program holds the file open without sharing: a clear EBUSY, nothing changed, and
// once it lets go the same save works.
TEST_F(WindowsFileAccess, AFileHeldWithoutSharingIsBusyUntilLetGo) {
  put("held.pct", "old");
  HANDLE held = CreateFileW(wide(path("held.pct")).c_str(), GENERIC_READ, 0, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const auto busy = writeFileSafely(name("held.pct"), bytes("new"));
  ASSERT_FALSE(busy);
  EXPECT_EQ(busy.error().kind, FileErrorKind::kCannotOpenForWrite);
  EXPECT_EQ(busy.error().systemError, EBUSY);
  CloseHandle(held);
  EXPECT_EQ(get("held.pct"), "old");
  EXPECT_EQ(files(), QStringList{"held.pct"});
  ASSERT_TRUE(writeFileSafely(name("held.pct"), bytes("new")));
  EXPECT_EQ(get("held.pct"), "new");
}

TEST_F(WindowsFileAccess, ReservedNamesAreRefusedAndNothingIsMade) {
  for (const char* reserved : {"NUL", "con.pct", "COM1", "LPT2.pct", "set.pct.", "set.pct "}) {
    const auto written = writeFileSafely(name(QString::fromLatin1(reserved)), bytes("x"));
    ASSERT_FALSE(written) << reserved;
    EXPECT_EQ(written.error().kind, FileErrorKind::kCannotOpenForWrite) << reserved;
    EXPECT_EQ(written.error().systemError, EINVAL) << reserved;
  }
  EXPECT_TRUE(files().isEmpty());
  EXPECT_FALSE(replaceFileWhole(name("aux"), "x"));
}

TEST_F(WindowsFileAccess, AFolderIsNoTargetAndNoInput) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.pct"));
  const auto written = writeFileSafely(name("folder.pct"), bytes("x"));
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().systemError, EISDIR);
  const auto folder = openForReading(name("folder.pct"));
  ASSERT_FALSE(folder);
  EXPECT_EQ(folder.error().kind, FileErrorKind::kCannotOpenForRead);
  EXPECT_EQ(folder.error().systemError, EISDIR);  // as on Linux, not "no access"
  const auto device = openForReading("NUL");
  ASSERT_FALSE(device);
  EXPECT_EQ(device.error().kind, FileErrorKind::kNotARegularFile);
  const auto missing = openForReading(name("missing.pct"));
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().systemError, ENOENT);
}

TEST_F(WindowsFileAccess, HiddenAttributeSurvivesAReplace) {
  put("hidden.pct", "old");
  ASSERT_TRUE(SetFileAttributesW(wide(path("hidden.pct")).c_str(), FILE_ATTRIBUTE_HIDDEN));
  ASSERT_TRUE(writeFileSafely(name("hidden.pct"), bytes("new")));
  EXPECT_EQ(get("hidden.pct"), "new");
  EXPECT_TRUE(GetFileAttributesW(wide(path("hidden.pct")).c_str()) & FILE_ATTRIBUTE_HIDDEN);
}

// The file's own access list (here: its owner may do anything, everyone else only read) as
// SDDL text; empty where it cannot be read.
std::wstring accessListOf(const std::wstring& file) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetNamedSecurityInfoW(file.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                            nullptr, nullptr, nullptr, &descriptor) != ERROR_SUCCESS) {
    return {};
  }
  LPWSTR text = nullptr;
  std::wstring result;
  if (ConvertSecurityDescriptorToStringSecurityDescriptorW(
          descriptor, SDDL_REVISION_1, DACL_SECURITY_INFORMATION, &text, nullptr)) {
    result = text;
    LocalFree(text);
  }
  LocalFree(descriptor);
  return result;
}

bool setAccessList(const std::wstring& file, const wchar_t* sddl) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &descriptor,
                                                            nullptr)) {
    return false;
  }
  BOOL present = FALSE;
  BOOL defaulted = FALSE;
  PACL acl = nullptr;
  const bool set = GetSecurityDescriptorDacl(descriptor, &present, &acl, &defaulted) &&
                   SetNamedSecurityInfoW(const_cast<LPWSTR>(file.c_str()), SE_FILE_OBJECT,
                                         DACL_SECURITY_INFORMATION |
                                             PROTECTED_DACL_SECURITY_INFORMATION,
                                         nullptr, nullptr, acl, nullptr) == ERROR_SUCCESS;
  LocalFree(descriptor);
  return set;
}

// A set shared read-only with others keeps its access list when it is saved over: it is
// replaced by ReplaceFileW, not by a rename that would give it the folder's.
TEST_F(WindowsFileAccess, AReplacedFileKeepsItsAccessList) {
  put("shared.pct", "old");
  const std::wstring file = wide(path("shared.pct"));
  ASSERT_TRUE(setAccessList(file, L"D:P(A;;FA;;;OW)(A;;FR;;;WD)"));
  const std::wstring before = accessListOf(file);
  if (before.empty() || before == accessListOf(wide(dir_.path()))) {
    GTEST_SKIP() << "this system keeps no access list of a file's own (Wine without xattrs)";
  }
  ASSERT_TRUE(writeFileSafely(name("shared.pct"), bytes("new")));
  EXPECT_EQ(get("shared.pct"), "new");
  EXPECT_EQ(accessListOf(file), before);
  EXPECT_EQ(files(), QStringList{"shared.pct"});
}

TEST_F(WindowsFileAccess, RenameOverReplacesInOneStep) {
  put("from", "copy");
  put("to", "old");
  ASSERT_TRUE(renameOver(name("from"), name("to")));
  EXPECT_EQ(get("to"), "copy");
  EXPECT_EQ(files(), QStringList{"to"});
  const auto gone = renameOver(name("from"), name("to"));
  ASSERT_FALSE(gone);
  EXPECT_EQ(gone.error().systemError, ENOENT);
  EXPECT_FALSE(isSameFile(name("to"), name("from")));
}

}  // namespace
}  // namespace pctfile
