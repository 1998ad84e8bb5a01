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
  const QString start = QStringLiteral("Копия для восстановления не записана");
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
  // The reason in Russian; a read-only disk is not called a lack of permission.
  EXPECT_EQ(recoveryErrorText(cannotWrite(RecoveryObstacle::kCopy, ENOSPC)),
            start + QStringLiteral(": на диске нет места"));
  EXPECT_EQ(recoveryErrorText(cannotWrite(RecoveryObstacle::kLockDenied, EROFS)),
            start + QStringLiteral(": не удаётся создать файл блокировки: диск доступен только "
                                   "для чтения"));
}

// The common reasons in Russian; any other in the system's words with its number.
TEST(Messages, SystemReasonsAreRussianForTheCommonErrors) {
  const std::pair<int, const char*> cases[] = {
      {ENOENT, "такого файла или папки нет"},
      {EACCES, "нет прав доступа"},
      {EPERM, "нет прав доступа"},
      {EROFS, "диск доступен только для чтения"},
      {ENOSPC, "на диске нет места"},
      {EFBIG, "файл больше, чем позволяет система"},
      {EISDIR, "это папка"},
      {EMLINK, "слишком много ссылок"},
      {ELOOP, "слишком много ссылок"},
      {EBUSY, "файл занят другой программой: закройте его там и повторите"},
      {EINVAL, "такое имя файла недопустимо"},
  };
  for (const auto& [number, text] : cases) {
    EXPECT_EQ(systemReasonText(number), QString::fromUtf8(text)) << number;
  }
  EXPECT_TRUE(systemReasonText(EIO).startsWith(QStringLiteral("ошибка системы %1 (").arg(EIO)));
  EXPECT_TRUE(systemReasonText(0).isEmpty());
}

// Every message of a picture or a sheet is a sentence that names its file; none says "Qt".
TEST(Messages, PictureMessagesAreSentencesThatNameTheFile) {
  using exchange::ImageErrorKind;
  const QString path = QStringLiteral("/home/user/картинка.png");
  const exchange::ImageError errors[] = {
      pctfile::FileError{pctfile::FileErrorKind::kCannotOpenForRead, ENOENT},
      pctfile::FileError{pctfile::FileErrorKind::kCannotWrite, ENOSPC},
      pctfile::FileError{pctfile::FileErrorKind::kCannotOpenForWrite, EACCES},
      pctfile::FileError{pctfile::FileErrorKind::kNotARegularFile},
      pctfile::FileError{pctfile::FileErrorKind::kCannotRead, EISDIR},
      bmp::LoadError{bmp::LoadErrorKind::kInvalid},
      bmp::LoadError{bmp::LoadErrorKind::kCannotOpen, ENOENT},
      exchange::PictureError{ImageErrorKind::kNoImageKind},
      exchange::PictureError{ImageErrorKind::kNotPng},
      exchange::PictureError{ImageErrorKind::kUnknownFormat},
      exchange::PictureError{ImageErrorKind::kDamaged},
      exchange::PictureError{ImageErrorKind::kTooLarge, 0, exchange::sizeDetail(QSize(9, 9))},
      exchange::PictureError{ImageErrorKind::kWrongSheetSize, 0, exchange::sizeDetail(QSize(1, 1))},
      exchange::PictureError{ImageErrorKind::kSheetFileTooLarge, 0, 5'000'000},
      exchange::PictureError{ImageErrorKind::kCannotEncode},
  };
  for (const exchange::ImageError& error : errors) {
    const QString text = imageErrorText(error, path);
    SCOPED_TRACE(text.toStdString());
    EXPECT_TRUE(text.front().isUpper());
    EXPECT_TRUE(text.contains(QStringLiteral("«") + path + QStringLiteral("»")));
    EXPECT_FALSE(text.contains(QStringLiteral("Qt")));
  }
  EXPECT_EQ(imageErrorText(errors[0], path),
            QStringLiteral("Не удаётся открыть файл «/home/user/картинка.png»: такого файла или "
                           "папки нет"));
  EXPECT_EQ(dropFolderText(QStringLiteral("/tmp/a")),
            QStringLiteral("Папку «/tmp/a» перенести нельзя: перенесите один файл .pct или "
                           "изображение"));
}

// A size travels in one error number and comes back whole.
TEST(Messages, PictureSizesSurviveTheErrorDetail) {
  const exchange::PictureError tooLarge{exchange::ImageErrorKind::kTooLarge, 0,
                                        exchange::sizeDetail(QSize(20000, 30000))};
  EXPECT_TRUE(imageErrorText(tooLarge, QStringLiteral("a.png"))
                  .startsWith(QStringLiteral("Изображение 20000 x 30000 пикселей в файле «a.png» "
                                             "слишком велико")));
  const exchange::PictureError sheet{exchange::ImageErrorKind::kWrongSheetSize, 0,
                                     exchange::sizeDetail(QSize(44, 8))};
  EXPECT_TRUE(imageErrorText(sheet, QStringLiteral("s.png"))
                  .startsWith(QStringLiteral("Лист «s.png» имеет размер 44 x 8 пикселей")));
}

// Which box: a set file's outcome is a notice either way; a picture's failure an error.
TEST(Messages, EachMessageNamesItsSeverity) {
  const model::Status<pctfile::FileError> failedOpen =
      pctfile::FileError{pctfile::FileErrorKind::kCannotOpenForRead};
  EXPECT_EQ(setOpenedMessage(failedOpen).severity, Severity::kNotice);
  EXPECT_EQ(setSavedMessage(model::Done{}).severity, Severity::kNotice);
  const exchange::Status failedSheet =
      exchange::ImageError{exchange::PictureError{exchange::ImageErrorKind::kNotPng}};
  EXPECT_EQ(sheetImportedMessage(failedSheet, QStringLiteral("s.png")).severity, Severity::kError);
  EXPECT_EQ(sheetImportedMessage(model::Done{}, QStringLiteral("s.png")),
            (Message{Severity::kNotice, kSheetImportedText}));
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
