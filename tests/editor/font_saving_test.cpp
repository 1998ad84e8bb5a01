/*
 * Saves small bitmap fonts under names a user might type and checks the files, the refusals and
 * the words shown for them. The fixture gives each test an empty temporary directory, and the
 * fonts folder below it exists only once a save or the test makes it. What a save wrote is read
 * back with contentOf and compared with bytesOf, which builds the expected BDF bytes for the same
 * font and name. The last test, outside the fixture, checks where the user's fonts folder lies.
 */
#include "editor/font_saving.hpp"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "editor/messages.hpp"
#include "file/user_folders.hpp"
#include "fonts/bdf_writer.hpp"
#include "fonts/user_fonts.hpp"

namespace editor {
namespace {

// The dot makes two fonts that differ in one LED, so the bytes on disk tell which of them was
// written last. The family stays unset, since saving takes it from the chosen name.
fonts::BitmapFont smallFont(bool dot) {
  fonts::BitmapFont font;
  font.height = 5;
  font.ascent = 4;
  fonts::BitmapGlyph& glyph = font.addGlyph(U'4', 3);
  glyph.setLit(0, 0, true);
  glyph.setLit(2, 3, true);
  if (dot) glyph.setLit(1, 2, true);
  return font;
}

// A missing file reads as empty, which cannot equal the BDF bytes it is compared with, so a save
// that wrote nothing fails the test.
QByteArray contentOf(const QString& file) {
  QFile in(file);
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// The font is taken by value: setting the family here changes the copy alone. A saved file is
// expected to carry the chosen name as its family.
QByteArray bytesOf(fonts::BitmapFont font, const QString& name) {
  font.family = name.toStdString();
  return QByteArray::fromStdString(fonts::bdfBytes(font));
}

class FontSaving : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(home_.isValid()); }
  // Two levels below the temporary directory, neither of which SetUp makes, so a first save has to
  // create both.
  QString folder() const { return home_.filePath(QStringLiteral("data/fonts")); }
  QTemporaryDir home_;
};

// A new name is written at once (the folder made); the same name again is refused until the
// user agrees to replace it; the font then lists by its name.
TEST_F(FontSaving, ANewNameIsWrittenAnExistingOneOnlyWhenReplacing) {
  const QString name = QStringLiteral("Мой шрифт");
  const model::Result<FontSaveTarget, FontSaveError> target = fontSaveTarget(folder(), name);
  ASSERT_TRUE(target.ok());
  EXPECT_FALSE(target->exists);
  EXPECT_EQ(target->file, folder() + QStringLiteral("/Мой шрифт.bdf"));

  ASSERT_TRUE(saveFontAs(smallFont(false), folder(), name, false).ok());
  EXPECT_EQ(contentOf(target->file), bytesOf(smallFont(false), name));
  // Asked anew, because the target taken before the save is a snapshot and still says that the
  // file does not exist.
  EXPECT_TRUE(fontSaveTarget(folder(), name)->exists);

  const model::Status<FontSaveError> refused = saveFontAs(smallFont(true), folder(), name, false);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().kind, FontSaveErrorKind::kExists);
  // The refused font has the dot and the file must not: a refusal leaves the earlier bytes
  // untouched.
  EXPECT_EQ(contentOf(target->file), bytesOf(smallFont(false), name));

  ASSERT_TRUE(saveFontAs(smallFont(true), folder(), name, true).ok());
  EXPECT_EQ(contentOf(target->file), bytesOf(smallFont(true), name));

  const std::vector<fonts::FontEntry> listed =
      fonts::userFonts(QFile::encodeName(folder()).toStdString());
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].name, name.toStdString());
  EXPECT_EQ(listed[0].height, 5);
}

// A refused name, a folder that cannot be made and a write that fails each leave the folder
// as it was, and each has its words.
TEST_F(FontSaving, FailuresLeaveNothingBehindAndSayWhy) {
  struct Case {
    const char* name;
    FontSaveErrorKind kind;
  };
  for (const Case& k : {Case{"../escape", FontSaveErrorKind::kBadName},
                        Case{"Встроенный", FontSaveErrorKind::kBadName},
                        Case{"a\tb", FontSaveErrorKind::kBadName}}) {
    const QString name = QString::fromUtf8(k.name);
    // Replacing is allowed here, so the refusal can come only from the name and not from a file
    // that exists.
    const model::Status<FontSaveError> saved = saveFontAs(smallFont(false), folder(), name, true);
    ASSERT_FALSE(saved.ok()) << k.name;
    EXPECT_EQ(saved.error().kind, k.kind) << k.name;
    const Message message = fontSavedMessage(saved, name, folder());
    EXPECT_EQ(message.severity, Severity::kError);
    EXPECT_TRUE(message.text.startsWith(QStringLiteral("Имя"))) << message.text.toStdString();
  }
  // Three refused saves have not even made the folder, so the name is checked before anything is
  // created.
  EXPECT_FALSE(QFileInfo::exists(folder()));
  // Where "../escape" would have landed, one level above data/fonts, had the name been joined to
  // the folder unchecked.
  EXPECT_FALSE(QFileInfo::exists(home_.filePath(QStringLiteral("data/escape.bdf"))));

  // NAME.bdf is a folder: the write fails, and nothing beside it is left over.
  ASSERT_TRUE(QDir().mkpath(folder() + QStringLiteral("/Занято.bdf")));
  const model::Status<FontSaveError> blocked =
      saveFontAs(smallFont(false), folder(), QStringLiteral("Занято"), true);
  ASSERT_FALSE(blocked.ok());
  EXPECT_EQ(blocked.error().kind, FontSaveErrorKind::kCannotWrite);
  // Hidden entries are listed too, so a temporary file with a leading dot left by the failed write
  // would show up.
  EXPECT_EQ(QDir(folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
            QStringList{QStringLiteral("Занято.bdf")});
  EXPECT_TRUE(fontSavedMessage(blocked, QStringLiteral("Занято"), folder())
                  .text.startsWith(QStringLiteral("Шрифт «Занято» не сохранён. ")));

  // The folder's place is taken by a file.
  const QString file = home_.filePath(QStringLiteral("plain"));
  QFile plain(file);
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  // A path below a plain file cannot be made into a folder, so the save stops before writing and
  // passes on the system's error number.
  const model::Status<FontSaveError> noFolder =
      saveFontAs(smallFont(false), file + QStringLiteral("/fonts"), QStringLiteral("x"), true);
  ASSERT_FALSE(noFolder.ok());
  EXPECT_EQ(noFolder.error().kind, FontSaveErrorKind::kCannotMakeFolder);
  EXPECT_NE(noFolder.error().systemError, 0);
}

TEST(UserFontsFolder, IsTheEditorsLocalDataFolderFromAnyProgram) {
  // Test mode moves the standard locations away from the user's real ones.
  QStandardPaths::setTestModeEnabled(true);
  const QString before = QCoreApplication::applicationName();
  QCoreApplication::setApplicationName(QStringLiteral("ZEDAvozazu"));
  EXPECT_EQ(pctfile::userFontsFolder(),
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
                QStringLiteral("/fonts"));
  // With the former application name back, the folder must still end in the editor's name: it does
  // not follow the program that asks.
  QCoreApplication::setApplicationName(before);
  EXPECT_TRUE(pctfile::userFontsFolder().endsWith(QStringLiteral("/ZEDAvozazu/fonts")));
}

}  // namespace
}  // namespace editor
