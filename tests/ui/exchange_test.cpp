// Pictures to and from other programs: the clipboard, the picture dialog, dropped files
// and sheets of all 66 pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <thread>

#include "editor/editor_session.hpp"
#include "editor/messages.hpp"
#include "exchange/sheet.hpp"
#include "exchange/text_form.hpp"
#include "file/image_set_file.hpp"
#include "model/default_set.hpp"
#include "model/text_picture.hpp"
#include "support/qstring_printer.hpp"
#include "support/scripted_dialogs.hpp"
#include "support/window_fixture.hpp"
#include "ui/edit_actions.hpp"
#include "ui/editor_window.hpp"
#include "ui/file_actions.hpp"
#include "ui/led_grid_widget.hpp"
#include "ui/led_preview.hpp"
#include "ui/picture_dialog.hpp"
#include "ui/slot_list.hpp"

namespace ui {
namespace {

// Draws onto a blank grid, so equal text gives equal grids. The tests rely on this when they call
// it once for the input and again for the expected picture.
model::LedGrid textPicture(std::string_view text) {
  model::LedGrid grid{};
  model::drawText(grid, text, model::TextAlign::kLeft);
  return grid;
}

// Adds a temporary folder, an empty clipboard and helpers for actions, drops and the picture
// dialog to the window that the base fixture sets up. A test first scripts the answers in
// `dialogs` (`names` for file dialogs, `confirmations` for questions), then acts through keys,
// actions or drops, and last checks the grid, the session, its history and the messages collected
// in `dialogs->errors`.
class Exchange : public uitest::WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // A fatal failure inside the base SetUp returns from that function alone; the macro makes this
    // one stop too, before anything uses a window that was not set up.
    ASSERT_NO_FATAL_FAILURE(WindowTest::SetUp());
    // The clipboard belongs to the whole process, or the desktop, and not to the fixture, so what
    // an earlier test copied would still be there.
    QGuiApplication::clipboard()->clear();
  }

  void trigger(const char* action) {
    QAction* a = form->findChild<QAction*>(QString::fromLatin1(action));
    // Stops this helper before a null action is used, but the calling test goes on: a fatal
    // assertion returns just from the function it stands in.
    ASSERT_NE(a, nullptr) << action;
    a->trigger();
  }

  // Runs `work` on the picture dialog once it is open; `start` opens it. Returns whether
  // it opened. The dialog may open after `start` returns (a drop opens it queued).
  bool withPictureDialog(const std::function<void()>& start,
                         const std::function<void(PictureDialog*)>& work) {
    // The callbacks given as `work` end with accept() or reject(); one that left the dialog open
    // would keep the window blocked by it.
    const bool seen = uitest::withModalDialog(start, work);
    // Activation passes back from the closed dialog through the window system, at some later time.
    // Waiting for it here lets the caller send keys to the window straight away.
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    return seen;
  }
  static model::LedGrid previewOf(PictureDialog* dialog) {
    return dialog->findChild<LedPreview*>("PicturePreview")->grid();
  }

  // A real drop of these files on the window, or on another widget.
  void drop(const QStringList& paths, QWidget* target = nullptr) {
    QList<QUrl> urls;
    for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
    dropUrls(urls, target);
  }
  void dropUrls(const QList<QUrl>& urls, QWidget* target = nullptr) {
    // A default argument cannot name a member such as `form`, so null stands for the window.
    if (!target) target = form.get();
    // The events hold a pointer to this object and do not own it, so it has to live until both
    // have been delivered.
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A widget gets a drop only after it has accepted the drag, so the helper keeps that order.
    // Drops that are refused pass here as well: the tests expect their refusal as a message after
    // the drop, not as a rejected drag.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    QTest::qWait(20);  // the drop is handled once it has returned
  }

  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  // A file that cannot be opened gives the same empty array as an empty file, so two missing files
  // would compare equal. The export test therefore checks one side for content before it compares.
  static QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Gives -1 when the program does not start or runs longer than 30 seconds, which fails the
  // callers' comparison with 0.
  static int pct(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(PCT_EXE), arguments);
    if (!process.waitForFinished(30'000)) return -1;
    return process.exitCode();
  }

  // Each test gets a fixture of its own and so a folder of its own, removed with its contents at
  // the end; names such as black.png can be used again in another test.
  QTemporaryDir dir;
};

TEST_F(Exchange, CopyThenPasteGivesTheSamePictureAsImageAndAsText) {
  const model::LedGrid usb = textPicture("USB 24-192");
  session.putText(usb);
  key(Qt::Key_C, Qt::ControlModifier);
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(copied && copied->hasImage() && copied->hasText());
  const QImage image = qvariant_cast<QImage>(copied->imageData());
  EXPECT_EQ(image.size(), QSize(44, 8));
  // The clipboard may hand the image back in another pixel format, and images of different formats
  // can compare unequal with the same picture in them. The expected image is converted to the
  // format that came back.
  EXPECT_EQ(image, exchange::matrixImage(usb).convertToFormat(image.format()));
  EXPECT_EQ(copied->text(), exchange::textOf(usb));
  // Taken out now, because `copied` belongs to the clipboard and must not be used once the
  // contents are replaced below.
  const QString text = copied->text();

  // The image back: the dialog previews what OK stores, as one step.
  session.clearSlot();
  EXPECT_TRUE(withPictureDialog([&] { key(Qt::Key_V, Qt::ControlModifier); },
                                [](PictureDialog* dialog) {
                                  EXPECT_EQ(previewOf(dialog), dialog->picture());
                                  dialog->accept();
                                }));
  EXPECT_EQ(grid->grid(), usb);
  EXPECT_EQ(session.history().undoText(), QStringLiteral("Импорт изображения"));
  // The slot was cleared just before the paste, so a single undo has to lead back to the blank
  // grid and not to the copied picture.
  session.undo();
  EXPECT_EQ(grid->grid(), model::LedGrid{});

  // The text alone, as a text editor would put it back.
  QGuiApplication::clipboard()->setText(text);
  EXPECT_TRUE(withPictureDialog([&] { trigger("EditPastePicture"); },
                                [](PictureDialog* dialog) { dialog->accept(); }));
  EXPECT_EQ(grid->grid(), usb);
  EXPECT_TRUE(dialogs->errors.empty());
}

TEST_F(Exchange, PasteOfWrongTextOrNothingSaysSoAndChangesNothing) {
  const model::LedGrid before = textPicture("ABC");
  session.putText(before);
  // Counted after putText, so a refused paste that still added a step, even one without effect,
  // would be noticed.
  const int steps = session.history().count();
  struct Case {
    const char* name;
    std::function<void()> fill;
  };
  // The last case has the right width, 44 characters, but 7 rows where a picture has 8, so it is
  // the row count that must be refused.
  const Case cases[] = {
      {"empty", [] { QGuiApplication::clipboard()->clear(); }},
      {"a word", [] { QGuiApplication::clipboard()->setText(QStringLiteral("hello")); }},
      {"7 lines",
       [] { QGuiApplication::clipboard()->setText(QString(44, u'#').append(u'\n').repeated(7)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.fill();
    // Messages pile up over the rounds; emptied here, a size of 1 means one message for this case.
    dialogs->errors.clear();
    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(dialogs->errors.size(), 1u);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(grid->grid(), before);
    EXPECT_EQ(session.history().count(), steps);
  }
}

TEST_F(Exchange, AClipboardOwnerThatNeverAnswersIsGivenUpOnWhileTheWindowGoesOn) {
  auto* edits = form->findChild<EditActions*>();
  ASSERT_NE(edits, nullptr);
  // Silent until the test ends, as a stopped program is; the probe's thread outlives it.
  static std::atomic<bool> released{false};
  // Atomic because the probe counts on another thread. The probe touches this local once, before
  // it starts to wait; its loop reads only the static flag, so it can go on after this variable is
  // gone.
  std::atomic<int> asked = 0;
  // The probe ignores the time limit it is given, so the paste can end in time only if the editor
  // itself stops waiting.
  edits->setClipboardOwnerProbe([&asked](std::chrono::milliseconds) {
    ++asked;
    while (!released.load()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return true;
  });
  QGuiApplication::clipboard()->setText(exchange::textOf(textPicture("A")));
  const model::LedGrid before = grid->grid();

  int ticks = 0;  // the window's events go on while the owner is waited for
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [&] {
    ++ticks;
    key(Qt::Key_V, Qt::ControlModifier);  // a second paste meanwhile is not a second wait
  });
  tick.start(100);
  QElapsedTimer clock;
  clock.start();
  // Returns only when the editor has given up. The timer's ticks run inside this call, and each
  // one presses Ctrl+V again while the first paste is still waiting.
  key(Qt::Key_V, Qt::ControlModifier);
  const qint64 waited = clock.elapsed();
  tick.stop();
  released = true;

  // The margins allow for timer and scheduling delays: up to 200 ms early and less than 1000 ms
  // late.
  EXPECT_GE(waited, kClipboardPatience.count() - 200);
  EXPECT_LT(waited, kClipboardPatience.count() + 1000);
  // With a tick every 100 ms, ten of them stand for about a second in which the window handled
  // events.
  EXPECT_GE(ticks, 10);
  // The ticks tried to paste at least ten more times, yet one probe ran, and one message follows.
  EXPECT_EQ(asked, 1);
  ASSERT_EQ(dialogs->errors.size(), 1u);
  EXPECT_EQ(dialogs->errors.front(), editor::kClipboardOwnerSilentText);
  EXPECT_EQ(grid->grid(), before);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Exchange, CtrlCAndCtrlVInAnOptionBoxKeepTheirTextMeaning) {
  const model::LedGrid before = textPicture("X");
  session.putText(before);
  auto* box = form->findChild<QComboBox*>("ComboBox2");
  QLineEdit* field = box->lineEdit();
  field->setFocus();
  field->selectAll();
  QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), box->currentText());
  // The window's own copy puts an image beside the text, so the missing image shows that the field
  // handled the key and not the window.
  EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasImage());

  QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
  // Drops the selection made by selectAll() and moves the cursor to the end. Otherwise the paste
  // would replace the old text, and the check could not tell adding from replacing.
  field->end(false);
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(box->currentText().endsWith(QStringLiteral("abc")));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(dialogs->errors.empty());
  EXPECT_EQ(grid->grid(), before);
}

TEST_F(Exchange, PictureDialogStoresItsPreviewAndCancelChangesNothing) {
  // A photo-like picture: a dark left half under a grey gradient, a transparent corner.
  QImage picture(300, 100, QImage::Format_ARGB32);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      // The left half is an even 40. From x = 150 the grey rises from 0: x = 225 gives 255 * 75 /
      // 150 = 127 in whole numbers, and the last column, x = 299, gives 253.
      const int v = x < 150 ? 40 : 255 * (x - 150) / 150;
      picture.setPixelColor(x, y, QColor(v, v, v, y < 20 && x < 40 ? 0 : 255));
    }
  }
  ASSERT_TRUE(picture.save(path("photo.png")));
  const model::LedGrid before = textPicture("OLD");
  session.putText(before);

  dialogs->names = {path("photo.png")};
  EXPECT_TRUE(withPictureDialog([&] { trigger("FileImportPicture"); },
                                [](PictureDialog* d) {
                                  // A control is changed before the cancel, so the check also
                                  // covers a preview that was recalculated and then dropped.
                                  d->findChild<QComboBox*>("PicturePlacement")->setCurrentIndex(2);
                                  d->reject();
                                }));
  EXPECT_EQ(grid->grid(), before);

  struct Choice {
    int placement, threshold, dither;
    bool invert;
  };
  // The rounds take placements 0 to 3 and ditherings 0 to 2, with a different threshold each time
  // and inversion once.
  for (const Choice c : {Choice{0, 128, 0, false}, Choice{1, 200, 1, false}, Choice{2, 60, 2, true},
                         Choice{3, 255, 0, false}}) {
    SCOPED_TRACE(c.placement);
    model::LedGrid previewed{};
    exchange::ConversionOptions options;
    dialogs->names = {path("photo.png")};
    EXPECT_TRUE(withPictureDialog(
        [&] { trigger("FileImportPicture"); },
        [&](PictureDialog* d) {
          d->findChild<QComboBox*>("PicturePlacement")->setCurrentIndex(c.placement);
          d->findChild<QSpinBox*>("PictureThreshold")->setValue(c.threshold);
          d->findChild<QComboBox*>("PictureDither")->setCurrentIndex(c.dither);
          d->findChild<QCheckBox*>("PictureInvert")->setChecked(c.invert);
          // Read after the last control is set and before accept(), while the dialog still exists;
          // the copies outside the callback are compared afterwards.
          previewed = previewOf(d);
          options = d->options();
          d->accept();
        }));
    EXPECT_EQ(grid->grid(), previewed);
    // The same library as pct: the same choices, the same LEDs.
    exchange::PixelTally tally;
    // The conversion starts from the image in memory while the editor read the PNG. The two can
    // agree to the LED because PNG loses nothing.
    EXPECT_EQ(previewed, exchange::convert(exchange::PictureSource(picture), options, tally));
  }
  // Every control has a name for screen readers.
  dialogs->names = {path("photo.png")};
  withPictureDialog(
      [&] { trigger("FileImportPicture"); },
      [](PictureDialog* d) {
        for (const char* name : {"PicturePlacement", "PictureThreshold", "PictureThresholdSlider",
                                 "PictureDither", "PictureInvert", "PicturePreview"}) {
          EXPECT_FALSE(d->findChild<QWidget*>(name)->accessibleName().isEmpty()) << name;
        }
        d->reject();
      });
}

// A PNG whose header claims `width` x `height` pixels, with no pixel data worth the name:
// readers learn the size from the chunks before the data.
QByteArray pngHeaderOnly(quint32 width, quint32 height) {
  // The checksum that PNG asks for after each chunk, bit by bit. `0u - (crc & 1u)` is all ones
  // when the low bit is set and zero otherwise, so the constant is mixed in just for set bits. The
  // cast to quint8 keeps a byte such as 0x89 from being widened with its sign.
  const auto crc32 = [](const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
      crc ^= static_cast<quint8>(byte);
      for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
  };
  const auto bigEndian = [](quint32 value) {
    QByteArray bytes(4, '\0');
    // The shifts are 24, 16, 8 and 0, the highest byte first: 20000, or 0x4E20, becomes 00 00 4E
    // 20.
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(value >> (24 - 8 * i));
    return bytes;
  };
  // The length counts the data alone, while the checksum covers the type and the data. For the
  // header that is a length of 13 (4 + 4 + 5) and a checksum over 17 bytes.
  const auto chunk = [&](const QByteArray& type, const QByteArray& data) {
    const QByteArray body = type + data;
    return bigEndian(static_cast<quint32>(data.size())) + body + bigEndian(crc32(body));
  };
  // The explicit length 5 is needed because the literal contains zero bytes; without it the array
  // would end after the first two.
  const QByteArray header =
      bigEndian(width) + bigEndian(height) + QByteArray("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) +
         chunk("IDAT", QByteArray(4, '\0')) + chunk("IEND", {});
}

TEST_F(Exchange, APictureThatCannotBeReadGivesOneMessageAndChangesNothing) {
  const model::LedGrid before = textPicture("OLD");
  session.putText(before);
  QFile text(path("notes.png"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("not a picture at all");
  text.close();
  // Above what the editor reads (and Qt's allocation limit): said before decoding.
  QFile huge(path("huge.png"));
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
  // 400 million pixels, about 1.6 GB at four bytes each, claimed by a file of 61 bytes.
  huge.write(pngHeaderOnly(20000, 20000));
  huge.close();
  struct Case {
    QString name;
    QString says;
  };
  for (const Case& c :
       {Case{path("missing.png"),
             "Не удаётся открыть файл «" + path("missing.png") + "»: такого файла или папки нет"},
        Case{path("notes.png"), "Формат файла «" + path("notes.png") + "» не распознан"},
        Case{path("huge.png"), "Изображение 20000 x 20000 пикселей в файле «" + path("huge.png") +
                                   "» слишком велико"}}) {
    SCOPED_TRACE(c.name.toStdString());
    dialogs->errors.clear();
    dialogs->names = {c.name};
    trigger("FileImportPicture");
    ASSERT_EQ(dialogs->errors.size(), 1u);
    EXPECT_TRUE(dialogs->errors[0].startsWith(c.says)) << dialogs->errors[0].toStdString();
    EXPECT_EQ(grid->grid(), before);
  }

  // The same picture through the clipboard: the same words.
  dialogs->errors.clear();
  dialogs->names = {path("huge.png")};
  trigger("FileImportPicture");
  // The clipboard takes ownership of this object, so it is created with new and not deleted here.
  auto* data = new QMimeData;
  // Encoded bytes rather than setImageData(), which would need an image that is already decoded.
  data->setData(QStringLiteral("image/png"), pngHeaderOnly(20000, 20000));
  QGuiApplication::clipboard()->setMimeData(data);
  trigger("EditPastePicture");
  // The list was not emptied between the two attempts: the first message is about the file, the
  // second about the clipboard.
  ASSERT_EQ(dialogs->errors.size(), 2u);
  // Cuts off the beginning, where the two messages name different sources, so that the rest can be
  // compared word for word.
  const auto after = [](const QString& text) { return text.mid(text.indexOf(" слишком велико")); };
  EXPECT_TRUE(dialogs->errors[1].startsWith(
      QStringLiteral("Изображение 20000 x 20000 пикселей в буфере обмена слишком велико: ")));
  EXPECT_EQ(after(dialogs->errors[1]), after(dialogs->errors[0]));
  EXPECT_EQ(grid->grid(), before);
}

// For a drop on another view's slot: that slot takes the picture and becomes current.
TEST_F(Exchange, APictureGoesIntoAnySlotAsOneStep) {
  // One pixel for each LED, 44 x 8, and black means lit, so the whole grid is expected to be on.
  QImage picture(44, 8, QImage::Format_RGB32);
  picture.fill(Qt::black);
  ASSERT_TRUE(picture.save(path("black.png")));
  session.putText(textPicture("ZERO"));
  EXPECT_TRUE(withPictureDialog(
      [&] {
        form->findChild<FileActions*>()->openFiles({path("black.png")}, 5,
                                                   editor::FileOrigin::kDrop);
      },
      [](PictureDialog* d) { d->accept(); }));
  EXPECT_EQ(session.currentSlot(), 5);
  model::LedGrid all{};
  all.fill(true);
  EXPECT_EQ(grid->grid(), all);
  EXPECT_EQ(form->findChild<SlotList*>("ListBox1")->selectedRow(), 5);
  // One undo empties slot 5 again, and slot 0 must still hold its own picture: the import wrote to
  // the slot it was given and not to the one that was current.
  session.undo();
  EXPECT_EQ(session.grid(), model::LedGrid{});
  session.selectSlot(0);
  EXPECT_EQ(session.grid(), textPicture("ZERO"));
}

TEST_F(Exchange, APictureDroppedOnAThumbnailGoesIntoThatSlot) {
  QImage picture(44, 8, QImage::Format_RGB32);
  picture.fill(Qt::black);
  ASSERT_TRUE(picture.save(path("black.png")));
  trigger("ViewOverview");
  QWidget* thumbnail = form->findChild<QWidget*>(QStringLiteral("OverviewSlot12"));
  ASSERT_NE(thumbnail, nullptr);
  EXPECT_TRUE(withPictureDialog([&] { drop({path("black.png")}, thumbnail); },
                                [](PictureDialog* d) { d->accept(); }));
  EXPECT_EQ(session.currentSlot(), 12);
  model::LedGrid all{};
  all.fill(true);
  EXPECT_EQ(session.grid(), all);

  // Several files on a thumbnail are refused as on the window.
  drop({path("black.png"), path("black.png")}, thumbnail);
  EXPECT_EQ(session.currentSlot(), 12);
  // The one step is the import accepted above; the refused drop added none.
  EXPECT_EQ(session.history().count(), 1);
}

TEST_F(Exchange, DropsOpenSetsPicturesAndSheetsAndRefuseTheRest) {
  // A set: opened as the File menu would, the unsaved-changes question first.
  model::ImageSet set{};
  model::storeDefaultPictures(set);
  QFile setFile(path("set.pct"));
  ASSERT_TRUE(setFile.open(QIODevice::WriteOnly));
  setFile.write(reinterpret_cast<const char*>(set.data()), static_cast<qint64>(set.size()));
  setFile.close();
  // Leaves unsaved work, without which there would be no reason for the question counted below.
  session.putText(textPicture("UNSAVED"));
  drop({path("set.pct")});
  EXPECT_EQ(dialogs->saveQuestions, 1);
  EXPECT_EQ(session.setAsSaved(), set);

  // A picture: the dialog for the current slot.
  QImage picture(44, 8, QImage::Format_RGB32);
  picture.fill(Qt::white);
  picture.setPixel(0, 0, qRgb(0, 0, 0));
  ASSERT_TRUE(picture.save(path("dot.png")));
  EXPECT_TRUE(
      withPictureDialog([&] { drop({path("dot.png")}); }, [](PictureDialog* d) { d->accept(); }));
  model::LedGrid dot{};
  dot[model::ledNumber(0, 0)] = true;
  EXPECT_EQ(grid->grid(), dot);

  // A sheet: asked first; "Нет" changes nothing, "Да" replaces all 66 as one step.
  model::ImageSet other{};
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    // Each slot gets its own number as its picture, so slots imported in the wrong order would be
    // noticed.
    model::storeSlotGrid(other, slot, textPicture(std::to_string(slot)));
  }
  ASSERT_TRUE(exchange::sheetImage(other).save(path("sheet.png")));
  const model::ImageSet beforeSheet = session.setAsSaved();
  // One answer for each of the two drops that follow, used in this order.
  dialogs->confirmations = {false, true};
  drop({path("sheet.png")});
  EXPECT_EQ(dialogs->questions.back(),
            QStringLiteral("Заменить все 66 изображений изображениями из листа?"));
  EXPECT_EQ(session.setAsSaved(), beforeSheet);
  drop({path("sheet.png")});
  // Compared slot by slot and not as whole sets, because a sheet carries the pictures but not the
  // options stored beside them.
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    EXPECT_EQ(model::slotGrid(session.setAsSaved(), slot), model::slotGrid(other, slot));
  }
  EXPECT_EQ(session.history().undoText(), QStringLiteral("Импорт набора"));
  session.undo();
  EXPECT_EQ(session.setAsSaved(), beforeSheet);

  // Several files, a folder, a file that is no picture: refused, nothing changes.
  QFile junk(path("notes.txt"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("hello");
  junk.close();
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
  for (const QStringList& files : {QStringList{path("dot.png"), path("set.pct")},
                                   QStringList{path("folder")}, QStringList{path("notes.txt")}}) {
    SCOPED_TRACE(files.join(' ').toStdString());
    dialogs->errors.clear();
    drop(files);
    EXPECT_EQ(dialogs->errors.size(), 1u);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(session.setAsSaved(), beforeSheet);
  }
  dialogs->errors.clear();
  dropUrls({QUrl(QStringLiteral("http://example.org/dot.png"))});
  EXPECT_EQ(dialogs->errors,
            std::vector<QString>{QStringLiteral("Перенести можно только файл с диска")});
}

TEST_F(Exchange, ADroppedFileWhoseNameIsNotUtf8IsRead) {
  QByteArray png;
  QBuffer buffer(&png);
  QImage picture(44, 8, QImage::Format_RGB32);
  picture.fill(Qt::white);
  picture.setPixel(3, 0, qRgb(0, 0, 0));
  // Encoded in memory first, since the file name wanted here has bytes that are not valid UTF-8
  // and is passed to fopen as raw bytes.
  ASSERT_TRUE(picture.save(&buffer, "PNG"));
  const QByteArray name = QFile::encodeName(dir.path()) + "/name-\xff\xfe.png";
  std::FILE* file = std::fopen(name.constData(), "wb");
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(std::fwrite(png.constData(), 1, static_cast<std::size_t>(png.size()), file),
            static_cast<std::size_t>(png.size()));
  std::fclose(file);

  // The two odd bytes are written percent-encoded, so the URL carries them exactly. drop() would
  // not do, as it starts from a QString path.
  const QUrl url(QStringLiteral("file://") + dir.path() + QStringLiteral("/name-%FF%FE.png"));
  EXPECT_TRUE(withPictureDialog([&] { dropUrls({url}); }, [](PictureDialog* d) { d->accept(); }));
  EXPECT_TRUE(dialogs->errors.empty());
  EXPECT_TRUE(grid->grid()[model::ledNumber(3, 0)]);
}

TEST_F(Exchange, SheetsFromTheWindowAreTheSheetsOfPct) {
  model::ImageSet set{};
  model::storeDefaultPictures(set);
  // An option that is not zero, so the byte comparisons below also notice options that get lost on
  // the way.
  set[model::kRateDisplayModeOffset] = 1;
  QFile setFile(path("set.pct"));
  ASSERT_TRUE(setFile.open(QIODevice::WriteOnly));
  setFile.write(reinterpret_cast<const char*>(set.data()), static_cast<qint64>(set.size()));
  setFile.close();
  // The open takes the first name and Save As the second, so the list must follow the order of the
  // actions.
  dialogs->names = {path("set.pct"), path("edited.pct")};
  trigger("FileOpen1");
  session.putText(textPicture("EDIT"));  // the grid is part of what is written
  trigger("FileSaveAs1");

  // Export: byte for byte what pct export writes of the same set.
  for (const char* format : {"png", "bmp"}) {
    SCOPED_TRACE(format);
    const QString window = dir.filePath(QStringLiteral("window.") + format);
    const QString fromPct = dir.filePath(QStringLiteral("pct.") + format);
    dialogs->names = {window};
    trigger("FileExportSheet");
    ASSERT_EQ(pct({QStringLiteral("export"), path("edited.pct"), fromPct}), 0);
    ASSERT_FALSE(bytesOf(window).isEmpty());
    EXPECT_EQ(bytesOf(window), bytesOf(fromPct));
  }

  // Import: the set pct import makes of the same sheet, the options kept as --base keeps
  // them; one step.
  model::ImageSet other{};
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    model::storeSlotGrid(other, slot, textPicture(std::to_string(slot * 7)));
  }
  ASSERT_TRUE(exchange::sheetImage(other).save(path("other.png")));
  // The second sheet holds the edited pictures, so importing it after other.png changes the
  // pictures again and covers the BMP format as well.
  ASSERT_EQ(pct({QStringLiteral("export"), path("edited.pct"), path("edited.bmp")}), 0);
  for (const char* sheet : {"other.png", "edited.bmp"}) {
    SCOPED_TRACE(sheet);
    // The import reads the first name, and Save As writes the result to the second for the
    // comparison.
    dialogs->names = {path(sheet), path("window.pct")};
    trigger("FileImportSheet");
    EXPECT_EQ(session.history().undoText(), QStringLiteral("Импорт набора"));
    trigger("FileSaveAs1");
    ASSERT_EQ(pct({QStringLiteral("import"), path(sheet), path("pct.pct"), QStringLiteral("--base"),
                   path("edited.pct")}),
              0);
    EXPECT_EQ(bytesOf(path("window.pct")), bytesOf(path("pct.pct")));
  }
  EXPECT_TRUE(dialogs->errors.empty());

  // A picture of another size is no sheet: said in Russian, nothing changes.
  QImage small(44, 8, QImage::Format_RGB32);
  small.fill(Qt::black);
  ASSERT_TRUE(small.save(path("small.png")));
  const model::ImageSet before = session.setAsSaved();
  dialogs->names = {path("small.png")};
  trigger("FileImportSheet");
  ASSERT_EQ(dialogs->errors.size(), 1u);
  // The size a sheet must have: 66 pictures of 8 rows below each other make 528 rows, 44 pixels
  // wide.
  EXPECT_TRUE(dialogs->errors[0].contains(QStringLiteral("44 x 528")));
  EXPECT_EQ(session.setAsSaved(), before);
}

}  // namespace
}  // namespace ui
