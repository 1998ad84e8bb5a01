/*
 * Checks the Russian words and the severity that the editor derives from error values. Most tests
 * build an error by hand from a kind, a system error number and sometimes a detail number, pass it
 * to a text or message function and compare the result. Message functions add a severity to the
 * text, and some add what happens next. The last test instead provokes real failures by giving a
 * folder to each reader and to the set's writer. Expected paths often go through
 * QDir::toNativeSeparators, because many messages write them as the system does.
 */
#include "editor/messages.hpp"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <cerrno>

#include "editor/set_files.hpp"
#include "exchange/image_files.hpp"
#include "fileio/file_names.hpp"
#include "fonts/font.hpp"
#include "support/qstring_printer.hpp"

namespace editor {
namespace {

// The recovery copy's failures reach the window's title: Russian words for every one.
TEST(Messages, RecoveryFailuresAreSaidInRussian) {
  // The obstacle travels as the error's detail number, and a system error of 0 means that the
  // system gave no reason.
  const auto cannotWrite = [](RecoveryObstacle obstacle, int systemError = 0) {
    return RecoveryError{RecoveryErrorKind::kCannotWrite, systemError,
                         static_cast<std::int64_t>(obstacle)};
  };
  const QString start = QStringLiteral("Копия для восстановления не записана");
  struct Case {
    RecoveryError error;
    QString text;
  };
  // kCopy has no words of its own, so without a system error its text is the bare opening. The
  // other obstacles add what stood in the way.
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
  // The same kLockDenied without a number speaks of missing rights, as above. EROFS changes that
  // part of the sentence as well as adding the reason.
  EXPECT_EQ(recoveryErrorText(cannotWrite(RecoveryObstacle::kLockDenied, EROFS)),
            start + QStringLiteral(": не удаётся создать файл блокировки: диск доступен только "
                                   "для чтения"));
}

// A recovery copy that could not be removed, kept or taken over is named, with the reason
// and what happens to it; the error display adds the full stop.
TEST(Messages, RecoveryCopiesLeftBehindAreNamedWithTheReason) {
  const QString file = QStringLiteral("/home/u/.local/share/Zedavozazu/recovery/1.recovery");
  const RecoveryError denied{RecoveryErrorKind::kCannotRemove, EACCES};
  // There is no system error here: the reason in the text comes from the obstacle alone.
  const RecoveryError lockHeld{RecoveryErrorKind::kCannotWrite, 0,
                               static_cast<std::int64_t>(RecoveryObstacle::kLockHeld)};
  // Named as the system writes paths: with backslashes on Windows.
  const QString name = QStringLiteral("«") + QDir::toNativeSeparators(file) + QStringLiteral("»");
  // The text stops at the reason. The message made from the same error, below, adds that the
  // question will come back at the next start.
  EXPECT_EQ(recoveryNotRemovedText(denied, file),
            "Не удалось удалить копию для восстановления " + name + ": нет прав доступа");
  EXPECT_EQ(recoveryNotRemovedMessage(denied, file),
            errorMessage("Не удалось удалить копию для восстановления " + name +
                         ": нет прав доступа. При следующем запуске о ней спросят снова"));
  // Says first that the set itself was restored, so the failure is understood to concern only the
  // copy left in its old place.
  EXPECT_EQ(recoveryNotTakenOverMessage(lockHeld, file),
            errorMessage("Набор восстановлен, но его копия " + name +
                         " осталась на прежнем месте: файл блокировки занят другим процессом. "
                         "При следующем запуске о ней спросят снова"));
  EXPECT_EQ(damagedCopyNotKeptMessage({RecoveryErrorKind::kCannotWrite, ENOSPC}, file),
            errorMessage("Не удалось отметить, что повреждённая копия " + name +
                         " оставлена: на диске нет места. При следующем запуске о ней спросят "
                         "снова"));
}

// The lettering dialogs' notes on cut text agree with their counts.
TEST(Messages, CutTextNotesAgreeWithTheirCounts) {
  // Russian nouns follow the number: 1 takes "столбец", 3 takes "текста" and 12 takes "столбцов".
  // 12 is the telling case, since a rule that looked only at the last digit, 2, would give
  // "столбца".
  EXPECT_EQ(textOverflowText(1),
            QStringLiteral("Текст шире матрицы на 1 столбец и будет обрезан, как показано."));
  EXPECT_EQ(textOverflowText(12),
            QStringLiteral("Текст шире матрицы на 12 столбцов и будет обрезан, как показано."));
  EXPECT_EQ(defaultSetOverflowText(3, QStringLiteral("DSD 256")),
            QStringLiteral("Шире матрицы и будут обрезаны: 3 текста из 66, например «DSD 256»."));
}

// The common reasons in Russian; any other in the system's words with its number.
TEST(Messages, SystemReasonsAreRussianForTheCommonErrors) {
  // Some numbers share their words: EACCES with EPERM, and EMLINK with ELOOP. Each entry here is a
  // reason without a capital or a full stop, because it is placed after a colon in a longer
  // sentence.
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
  // EIO is not in the table, so the text gives its number and then the system's own words in
  // brackets. Those differ between systems, so only the beginning is compared.
  EXPECT_TRUE(systemReasonText(EIO).startsWith(QStringLiteral("ошибка системы %1 (").arg(EIO)));
  // 0 is no error, and the empty text lets a message leave the reason out.
  EXPECT_TRUE(systemReasonText(0).isEmpty());
}

// Every message of a picture or a sheet is a sentence that names its file; none says "Qt".
TEST(Messages, PictureMessagesAreSentencesThatNameTheFile) {
  using exchange::ImageErrorKind;
  const QString path = QStringLiteral("/home/user/картинка.png");
  // An ImageError can hold a file error, a bitmap loading error or a picture error, so the list
  // has entries of all three. The first entry is compared word for word after the loop and must
  // stay first.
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
    // Puts the whole text into any failure below, since the checks themselves do not say which
    // error it came from.
    SCOPED_TRACE(text.toStdString());
    EXPECT_TRUE(text.front().isUpper());
    EXPECT_TRUE(text.contains(QStringLiteral("«") + path + QStringLiteral("»")));
    EXPECT_FALSE(text.contains(QStringLiteral("Qt")));
  }
  // The reason for ENOENT is joined with a colon, and no full stop ends the sentence.
  EXPECT_EQ(imageErrorText(errors[0], path),
            QStringLiteral("Не удаётся открыть файл «/home/user/картинка.png»: такого файла или "
                           "папки нет"));
  EXPECT_EQ(dropFolderText(QStringLiteral("/tmp/a")),
            QStringLiteral("Папку «/tmp/a» перенести нельзя: перенесите один файл .pct или "
                           "изображение"));
}

// A size travels in one error number and comes back whole.
TEST(Messages, PictureSizesSurviveTheErrorDetail) {
  // Width and height differ, so a swap on the way through the single detail number would show, and
  // values this large would show a loss of digits.
  const exchange::PictureError tooLarge{exchange::ImageErrorKind::kTooLarge, 0,
                                        exchange::sizeDetail(QSize(20000, 30000))};
  EXPECT_TRUE(imageErrorText(tooLarge, QStringLiteral("a.png"))
                  .startsWith(QStringLiteral("Изображение 20000 x 30000 пикселей в файле «a.png» "
                                             "слишком велико")));
  // The same packing under another kind: a sheet's message takes its size from the detail too.
  const exchange::PictureError sheet{exchange::ImageErrorKind::kWrongSheetSize, 0,
                                     exchange::sizeDetail(QSize(44, 8))};
  EXPECT_TRUE(imageErrorText(sheet, QStringLiteral("s.png"))
                  .startsWith(QStringLiteral("Лист «s.png» имеет размер 44 x 8 пикселей")));
}

// Which box: a set file's outcome is a notice either way; a picture's failure an error.
TEST(Messages, EachMessageNamesItsSeverity) {
  // The error converts to a failed Status by itself, as model::Done does to a successful one.
  const model::Status<pctfile::FileError> failedOpen =
      pctfile::FileError{pctfile::FileErrorKind::kCannotOpenForRead};
  // Opening failed, yet the severity is a notice: for set files the box does not depend on the
  // outcome.
  EXPECT_EQ(setOpenedMessage(failedOpen, QString()).severity, Severity::kNotice);
  EXPECT_EQ(setSavedMessage(model::Done{}, QString()).severity, Severity::kNotice);
  const exchange::Status failedSheet =
      exchange::ImageError{exchange::PictureError{exchange::ImageErrorKind::kNotPng}};
  // For a sheet the outcome does decide: this failure is an error, while the success below is a
  // notice with a fixed text.
  EXPECT_EQ(sheetImportedMessage(failedSheet, QStringLiteral("s.png")).severity, Severity::kError);
  EXPECT_EQ(sheetImportedMessage(model::Done{}, QStringLiteral("s.png")),
            (Message{Severity::kNotice, kSheetImportedText}));
  EXPECT_EQ(clipboardRefusedMessage({exchange::ClipboardRefusal::kEmpty}),
            errorMessage(kClipboardEmptyText));
}

// Every font failure is an error in one full Russian sentence that names the file, its full
// stop left to the error display; a font too tall names its height.
TEST(Messages, FontFailuresNameTheFileInFullSentences) {
  using fonts::FontErrorKind;
  const QString path = QStringLiteral("/tmp/шрифты/big.bdf");
  for (FontErrorKind kind :
       {FontErrorKind::kCannotOpen, FontErrorKind::kNotARegularFile, FontErrorKind::kCannotRead,
        FontErrorKind::kTooLarge, FontErrorKind::kNotAFont, FontErrorKind::kDamaged,
        FontErrorKind::kNoGlyphs, FontErrorKind::kTooTall, FontErrorKind::kTooManyGlyphs,
        FontErrorKind::kFreeTypeFailed}) {
    // Each kind gets the same error number and detail, whether or not its sentence uses them, so
    // the rules on form are checked with both present.
    const Message message = fontErrorMessage({kind, ENOENT, 100000}, path);
    SCOPED_TRACE(message.text.toStdString());
    EXPECT_EQ(message.severity, Severity::kError);
    EXPECT_TRUE(message.text.contains(QStringLiteral("«") + QDir::toNativeSeparators(path) +
                                      QStringLiteral("»")));
    EXPECT_TRUE(message.text.at(0).isUpper());
    EXPECT_FALSE(message.text.endsWith(u'.')) << "the error display adds the full stop";
  }
  const QString shown = QDir::toNativeSeparators(path);
  // The detail is the font's height in rows, set against the matrix's 8.
  EXPECT_EQ(fontErrorMessage({FontErrorKind::kTooTall, 0, 12}, path).text,
            QStringLiteral("Шрифт «%1» не помещается в 8 строк матрицы: его высота — 12 строк")
                .arg(shown));
  // Used when the font chosen earlier can no longer be opened: the sentence also names the
  // built-in font that takes its place.
  EXPECT_EQ(keptFontFailedMessage({FontErrorKind::kDamaged}, path),
            errorMessage(QStringLiteral("Шрифт «%1» не открыт: файл повреждён или обрезан; "
                                        "выбран «Встроенный»")
                             .arg(shown)));
  // The second argument may be a font's name and not a path, and is then shown as it is. The
  // largest height tried, 65535, must come through whole.
  EXPECT_EQ(
      keptFontFailedMessage({FontErrorKind::kTooTall, 0, 65535}, QStringLiteral("Tiny 3x5")).text,
      QStringLiteral("Шрифт «Tiny 3x5» не открыт: его высота — 65535 строк, больше 8 строк "
                     "матрицы; выбран «Встроенный»"));
  EXPECT_EQ(missingCharactersText(U"Жщ"), QStringLiteral("В шрифте нет: «Ж», «щ»"));
  // At most eight characters are spelled out. Ten are missing here, so eight are named and the
  // rest counted: 10 - 8 = 2.
  EXPECT_EQ(missingCharactersText(U"абвгдеёжзи"),
            QStringLiteral("В шрифте нет: «а», «б», «в», «г», «д», «е», «ё», «ж» и ещё 2"));
}

// Messages name the file they are about, a name that is not UTF-8 as file managers show
// it ("\xNN"); the catch-all's sentence comes before the library's words.
TEST(Messages, NameTheirFileReadably) {
  // The bytes e9, e0 and ff do not form valid UTF-8 here. Each escape ends after two digits
  // because the next character, "j", "/" or ".", is not a hexadecimal digit.
  const QString odd = fileio::fileNameFromBytes("/sets/d\xe9j\xe0/\xff.pct");
  // Local time, so the question shows the same clock time in whatever zone the test runs. The
  // one-digit hour, minute and second show that they are padded with zeros.
  const QDateTime at(QDate(2026, 12, 18), QTime(3, 4, 5), Qt::LocalTime);
  struct Case {
    QString text;
    QString expected;
  };
  const Case cases[] = {
      {fileChangedQuestion(QStringLiteral("/sets/мой.pct")),
       "Файл «/sets/мой.pct» изменён другой программой после того, как был открыт. "
       "Заменить его?"},
      {fileChangedQuestion(odd),
       "Файл «/sets/d\\xe9j\\xe0/\\xff.pct» изменён другой программой после того, как был "
       "открыт. Заменить его?"},
      {recoveryQuestion(at, QStringLiteral("/sets/мой.pct")),
       "Найден несохранённый набор изображений от 18.12.2026 03:04:05 (файл «/sets/мой.pct»). "
       "Восстановить его?"},
      {recoveryQuestion(at, odd),
       "Найден несохранённый набор изображений от 18.12.2026 03:04:05 (файл "
       "«/sets/d\\xe9j\\xe0/\\xff.pct»). Восстановить его?"},
      // A set never saved has no file to name.
      {recoveryQuestion(at), "Найден несохранённый набор изображений от 18.12.2026 03:04:05. "
                             "Восстановить его?"},
      {dropFolderText(odd),
       "Папку «/sets/d\\xe9j\\xe0/\\xff.pct» перенести нельзя: перенесите один файл .pct или "
       "изображение"},
      {unexpectedErrorText(QStringLiteral("std::bad_alloc")),
       "Действие прервано непредвиденной ошибкой. Подробности: std::bad_alloc"},
      {unexpectedErrorText(QString()), "Действие прервано непредвиденной ошибкой."},
  };
  // Compares the text with its expected wording, choosing the form of the separators by how the
  // text begins.
  for (const Case& c : cases) {
    // The recovery question names the file as the system writes it, with "\" on Windows.
    EXPECT_EQ(c.text, c.text.startsWith(QStringLiteral("Найден"))
                          ? QDir::toNativeSeparators(c.expected)
                          : c.expected);
  }
  // A long name is cut in its middle, so the question's box stays on the screen.
  const QString folder = QStringLiteral("/sets/") + QString(200, u'п');
  // The path has 220 characters: 6 for "/sets/", 200 for the folder and 14 for the slash and file
  // name. The whole question must still stay under 200.
  const QString question = recoveryQuestion(at, folder + QStringLiteral("/мой набор.pct"));
  EXPECT_LT(question.size(), 200);
  // Both ends survive the cut, so the user still sees where the file lies and what it is called;
  // the ellipsis marks the gap.
  EXPECT_TRUE(question.contains(QDir::toNativeSeparators(QStringLiteral("/sets/ппп"))));
  EXPECT_TRUE(question.contains(QDir::toNativeSeparators(QStringLiteral("ппп/мой набор.pct»"))));
  EXPECT_TRUE(question.contains(u'…'));
}

// A folder given where a file belongs says so, on Windows as on Linux, whichever way in.
TEST(Messages, AFolderGivenAsAFileIsCalledAFolder) {
  // The systems fail at different points: Linux lets a folder be opened for reading and refuses
  // the read, while Windows denies the open itself. The user must read the same words either way.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString folder = dir.filePath(QStringLiteral("папка.pct"));
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString folderText = QStringLiteral("это папка");
  // Shared by the calls below that take a store. Each of them is expected to fail, and the
  // assertion after it guards the use of its error.
  model::ImageStore store;

  const auto set = openImageSet(folder, store);
  ASSERT_FALSE(set);
  // A set's message has two lines: what failed, then the path with the reason.
  EXPECT_EQ(setOpenedMessage(set.error(), folder).text,
            QStringLiteral("не удаётся открыть файл изображений!\n%1: это папка")
                .arg(QDir::toNativeSeparators(folder)));
  const bmp::LoadResult bitmap = importBitmap(folder, store);
  ASSERT_FALSE(bitmap);
  // Only the reason is looked for here and in the picture and font messages below; the rest of
  // their wording is not fixed by this test.
  EXPECT_TRUE(bitmapImportedMessage(bitmap, folder).text.contains(folderText));
  const auto picture = exchange::readPicture(fileio::fileNameBytes(folder));
  ASSERT_FALSE(picture);
  EXPECT_TRUE(pictureUnreadMessage(picture.error(), folder).text.contains(folderText));
  const auto font = fonts::Font::open(fileio::fileNameBytes(folder).toStdString());
  ASSERT_FALSE(font);
  EXPECT_TRUE(fontErrorMessage(font.error(), folder).text.contains(folderText));
  // Writing is tried as well as reading: a folder in the place of the target must give the same
  // reason under the headline for saving.
  const auto saved = saveImageSet(folder, store, 0, 0);
  ASSERT_FALSE(saved);
  EXPECT_EQ(setSavedMessage(saved, folder).text,
            QStringLiteral("не удаётся открыть файл для записи!\n%1: это папка")
                .arg(QDir::toNativeSeparators(folder)));
}

}  // namespace
}  // namespace editor
