#include "editor/messages.hpp"

#include <gtest/gtest.h>

#include <cerrno>

#include "support/qstring_printer.hpp"

namespace editor {
namespace {

// The recovery copy's failures reach the window's title: Russian words for every one.
TEST(Messages, RecoveryFailuresAreSaidInRussian) {
  const auto cannotWrite = [](RecoveryObstacle obstacle, int systemError = 0) {
    return RecoveryError{RecoveryErrorKind::kCannotWrite, systemError,
                         static_cast<std::int64_t>(obstacle)};
  };
  const QString start = QStringLiteral("копия для восстановления не записана");
  struct Case {
    RecoveryError error;
    QString text;
  };
  const Case cases[] = {
      {cannotWrite(RecoveryObstacle::kCopy), start},
      {cannotWrite(RecoveryObstacle::kFolder), start + ": не удаётся создать папку для копий"},
      {cannotWrite(RecoveryObstacle::kLockHeld),
       start + ": файл блокировки занят другим процессом"},
      {cannotWrite(RecoveryObstacle::kLockDenied),
       start + ": нет прав на создание файла блокировки"},
      {cannotWrite(RecoveryObstacle::kLock), start + ": не удаётся создать файл блокировки"},
      {RecoveryError{RecoveryErrorKind::kGone},
       start + ": копию тем временем удалил другой редактор"},
  };
  for (const Case& c : cases) EXPECT_EQ(recoveryErrorText(c.error), c.text);
  // The system's own words for its error number, in the user's language.
  EXPECT_TRUE(recoveryErrorText(cannotWrite(RecoveryObstacle::kCopy, ENOSPC))
                  .startsWith(start + QStringLiteral(": ")));
}

// A size travels in one error number and comes back whole.
TEST(Messages, PictureSizesSurviveTheErrorDetail) {
  const exchange::PictureError tooLarge{exchange::ImageErrorKind::kTooLarge, 0,
                                        exchange::sizeDetail(QSize(20000, 30000))};
  EXPECT_TRUE(imageErrorText(tooLarge).startsWith(
      QStringLiteral("изображение 20000 x 30000 пикселей слишком велико")));
  const exchange::PictureError sheet{exchange::ImageErrorKind::kWrongSheetSize, 0,
                                     exchange::sizeDetail(QSize(44, 8))};
  EXPECT_TRUE(
      imageErrorText(sheet).startsWith(QStringLiteral("лист имеет размер 44 x 8 пикселей")));
}

// Which box: a set file's outcome is a notice either way; a picture's failure an error.
TEST(Messages, EachMessageNamesItsSeverity) {
  const model::Status<pctfile::FileError> failedOpen =
      pctfile::FileError{pctfile::FileErrorKind::kCannotOpenForRead};
  EXPECT_EQ(setOpenedMessage(failedOpen).severity, Severity::kNotice);
  EXPECT_EQ(setSavedMessage(model::Done{}).severity, Severity::kNotice);
  const exchange::Status failedSheet =
      exchange::ImageError{exchange::PictureError{exchange::ImageErrorKind::kNotPng}};
  EXPECT_EQ(sheetImportedMessage(failedSheet).severity, Severity::kError);
  EXPECT_EQ(sheetImportedMessage(model::Done{}), (Message{Severity::kNotice, kSheetImportedText}));
  EXPECT_EQ(clipboardRefusedMessage({exchange::ClipboardRefusal::kEmpty}),
            errorMessage(kClipboardEmptyText));
}

// Every font failure is an error in one full Russian sentence that names the file; a font too
// tall names its height.
TEST(Messages, FontFailuresNameTheFileInFullSentences) {
  using fonts::FontErrorKind;
  const QString path = QStringLiteral("/tmp/шрифты/big.bdf");
  for (FontErrorKind kind :
       {FontErrorKind::kCannotOpen, FontErrorKind::kNotARegularFile, FontErrorKind::kCannotRead,
        FontErrorKind::kTooLarge, FontErrorKind::kNotAFont, FontErrorKind::kDamaged,
        FontErrorKind::kNoGlyphs, FontErrorKind::kTooTall, FontErrorKind::kTooManyGlyphs,
        FontErrorKind::kFreeTypeFailed}) {
    const Message message = fontErrorMessage({kind, ENOENT, 100000}, path);
    SCOPED_TRACE(message.text.toStdString());
    EXPECT_EQ(message.severity, Severity::kError);
    EXPECT_TRUE(message.text.contains(QStringLiteral("«") + path + QStringLiteral("»")));
    EXPECT_TRUE(message.text.at(0).isUpper());
    EXPECT_TRUE(message.text.endsWith(u'.'));
  }
  EXPECT_EQ(fontErrorMessage({FontErrorKind::kTooTall, 0, 12}, path).text,
            QStringLiteral("Шрифт «/tmp/шрифты/big.bdf» не помещается в 8 строк матрицы: его "
                           "высота — 12 строк."));
  EXPECT_EQ(missingCharactersText(U"Жщ"), QStringLiteral("В шрифте нет: «Ж», «щ»"));
  EXPECT_EQ(missingCharactersText(U"абвгдеёжзи"),
            QStringLiteral("В шрифте нет: «а», «б», «в», «г», «д», «е», «ё», «ж» и ещё 2"));
}

}  // namespace
}  // namespace editor
