// The window as a desktop application: a file named on the command line, Qt's own texts
// in Russian, any screen size and scale, and message boxes that show text as typed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "editor/editor_session.hpp"
#include "editor/messages.hpp"
#include "editor/set_files.hpp"
#include "fileio/file_names.hpp"
#include "model/image_store.hpp"
#include "support/led_centre.hpp"
#include "render/device_look.hpp"
#include "support/qstring_printer.hpp"
#include "support/scripted_dialogs.hpp"
#include "support/window_fixture.hpp"
#include "ui/application_shell.hpp"
#include "ui/device_window.hpp"
#include "ui/editor_window.hpp"
#include "ui/led_grid_widget.hpp"
#include "ui/window_placement.hpp"

namespace ui {
namespace {

using uitest::ScriptedDialogs;

// The window as main() makes it, shown and activated once; `startFile` as if named on
// the command line.
struct ShownWindow : uitest::TestWindow {
  explicit ShownWindow(const QString& startFile = {}, bool filledBefore = false) {
    if (filledBefore) {  // slot 0 holds LED 7 until the first activation clears the set
      session.beginStroke(7, true);
      session.selectSlot(1);
    }
    make();
    dialogs->saveDefault = SaveChanges::kCancel;  // and every file dialog is cancelled
    if (!startFile.isEmpty()) form->openFileAtStart(startFile);
    EXPECT_TRUE(show());
  }
};

TEST(CommandLine, TheFileIsTheFirstArgumentThatIsNoOption) {
  struct Case {
    QStringList arguments;
    std::optional<QString> file;
  };
  const Case cases[] = {
      {{"ZEDAvozazu"}, std::nullopt},
      {{"ZEDAvozazu", "set.pct"}, "set.pct"},
      {{"ZEDAvozazu", "/a b/набор.pct", "second.pct"}, "/a b/набор.pct"},
      {{"ZEDAvozazu", "--unknown", "set.pct"}, "set.pct"},
      {{"ZEDAvozazu", "--", "-dash.pct"}, "-dash.pct"},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(fileFromCommandLine(k.arguments), k.file) << k.arguments.join(u' ').toStdString();
  }
}

// Answered on standard output with exit 0, and no window opened: the run ends by itself,
// on the offscreen platform and without any display.
TEST(CommandLine, HelpAndVersionPrintAndExit) {
  const struct {
    QStringList arguments;
    QStringList expected;
    bool offscreen;
  } cases[] = {
      {{"--help"}, {"[FILE.pct]", "-platform", "--version"}, true},
      {{"-h", "set.pct"}, {"[FILE.pct]", "-platform"}, true},
      {{"--version"}, {"ZEDAvozazu 1.0\n"}, true},
      {{"--help"}, {"[FILE.pct]", "-platform"}, false},
      {{"set.pct", "-v"}, {"ZEDAvozazu 1.0\n"}, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.arguments.join(u' ').toStdString() + (k.offscreen ? " offscreen" : ""));
    QProcess editor;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
      environment.remove(QString::fromLatin1(name));
    if (k.offscreen)
      environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    editor.setProcessEnvironment(environment);
    editor.start(QStringLiteral(ZEDA_EXE), k.arguments);
    const bool finished = editor.waitForFinished(10'000);
    if (!finished) editor.kill();
    ASSERT_TRUE(finished) << "the window opened";
    EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(editor.exitCode(), 0);
    const QString out = QString::fromUtf8(editor.readAllStandardOutput());
    for (const QString& part : k.expected) EXPECT_TRUE(out.contains(part)) << out.toStdString();
  }
}

TEST(StartFile, OpensAfterTheFirstActivationCleared) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("start.pct"));
  model::ImageStore saved;
  saved.pressLed(200);
  ASSERT_TRUE(editor::saveImageSet(path, saved, 1, 0));

  ShownWindow shown(path, true);
  EXPECT_EQ(shown.dialogs->notices, std::vector<QString>{editor::kReadText});
  EXPECT_EQ(shown.dialogs->saveQuestions, 0);  // the cleared set holds nothing to lose
  model::LedGrid expected{};
  expected[200] = true;
  EXPECT_EQ(shown.grid->grid(), expected);
  EXPECT_EQ(EditorWindow::optionIndex(shown.form->findChild<QComboBox*>("ComboBox1")), 1);

  // The open dialog offers the name, as after opening it from the menu.
  QTest::keyClick(shown.form.get(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(shown.dialogs->offered, std::vector<QString>{path});
}

// A name whose bytes are not UTF-8 names its own file, as it does for pct.
TEST(StartFile, ANameThatIsNotUtf8OpensItsFile) {
  QTemporaryDir dir;
  const QByteArray bytes = QFile::encodeName(dir.path()) + "/bad\xff\xfename.pct";
  model::ImageStore saved;
  saved.pressLed(200);
  ASSERT_TRUE(editor::saveImageSet(fileio::fileNameFromBytes(bytes), saved, 1, 0));
  ASSERT_EQ(::access(bytes.constData(), F_OK), 0);

  QByteArray program("ZEDAvozazu");
  QByteArray name = bytes;
  char* argv[] = {program.data(), name.data()};
  const std::optional<QString> file = fileFromCommandLine(argumentsOf(2, argv));
  ASSERT_TRUE(file);
  ShownWindow shown(*file);
  EXPECT_EQ(shown.dialogs->notices, std::vector<QString>{editor::kReadText});
  EXPECT_TRUE(shown.grid->grid()[200]);
}

TEST(StartFile, ABadFileShowsTheMenusBoxAndLeavesTheClearedSet) {
  QTemporaryDir dir;
  const QString shortFile = dir.filePath(QStringLiteral("short.pct"));
  QFile file(shortFile);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(100, '\xFF'));
  file.close();
  for (const QString& path : {shortFile, dir.filePath(QStringLiteral("missing.pct"))}) {
    ShownWindow shown(path, true);
    ASSERT_EQ(shown.dialogs->notices.size(), 1u) << path.toStdString();
    EXPECT_NE(shown.dialogs->notices[0], editor::kReadText);
    EXPECT_EQ(shown.store.imageSet(), model::ImageSet{});
    EXPECT_EQ(shown.store.currentSlot(), 0);

    // The File menu's open of the same name shows the same box.
    editor::EditorSession session;
    auto menu = std::make_unique<ScriptedDialogs>();
    menu->saveDefault = SaveChanges::kCancel;
    ScriptedDialogs* menuDialogs = menu.get();
    EXPECT_FALSE(session.openSet(path).ok());
    EditorWindow other(session, QStringLiteral("Zedavozazu"), std::move(menu));
    other.openFileAtStart(path);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QCoreApplication::processEvents();
    EXPECT_EQ(menuDialogs->notices, shown.dialogs->notices);
  }
}

TEST(Placement, TheFrameMovesJustEnoughToFit) {
  struct Case {
    QRect available;
    QPoint at;
  };
  const QPoint wanted{229, 393};
  const QSize frame{1266, 340};
  const Case cases[] = {
      {{0, 0, 1920, 1080}, {229, 393}},     // fits: stays
      {{0, 0, 1495, 733}, {229, 393}},      // fits exactly
      {{0, 0, 1366, 768}, {100, 393}},      // a laptop: moves left only
      {{0, 0, 1366, 700}, {100, 360}},      // and up
      {{0, 0, 1024, 300}, {0, 0}},          // too small: the top-left corner stays visible
      {{48, 24, 1318, 744}, {100, 393}},    // a panel on the left and at the top
      {{1920, 0, 1366, 768}, {1920, 393}},  // a second screen to the right
  };
  for (const Case& k : cases) {
    EXPECT_EQ(fittedFramePosition(wanted, frame, k.available), k.at)
        << k.available.x() << "," << k.available.y() << " " << k.available.width() << "x"
        << k.available.height();
  }
}

// Run on the large screen and, by CTest, on a 1366 x 768 one.
TEST(Screen, TheWholeFrameIsOnTheScreen) {
  ShownWindow shown;
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect frame = shown.form->frameGeometry();
  EXPECT_TRUE(available.contains(frame)) << frame.right() << "," << frame.bottom();
  EXPECT_EQ(frame.top(), 393);
  EXPECT_EQ(frame.left(), std::min(229, available.right() + 1 - frame.width()));
}

// The font editor and the device view open over the main window's middle, wholly inside the
// screen's work area, on every screen CTest fakes (not where a new window would land).
TEST(Screen, TheFontEditorAndTheDeviceViewOpenOverTheWindowAndOnTheScreen) {
  ShownWindow shown;
  const QRect available = shown.form->screen()->availableGeometry();
  const QRect main = shown.form->frameGeometry();
  for (const auto& [action, name] :
       {std::pair{"DrawFontEditor", "FontEditor"}, std::pair{"ViewDevice", "DeviceWindow"}}) {
    SCOPED_TRACE(name);
    shown.form->findChild<QAction*>(action)->trigger();
    auto* window = shown.form->findChild<QWidget*>(name);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(available.contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    EXPECT_TRUE(main.intersects(frame));
    // Centred where the screen leaves room on both sides.
    if (frame.left() > available.left() && frame.right() < available.right()) {
      EXPECT_LE(std::abs(frame.center().x() - main.center().x()), 1);
    }
    window->close();
  }
}

// Run on every screen CTest fakes: a large one, where the window keeps its natural size, and
// ones too small for it (1024 x 600, 1366 x 768 at 150 % and 200 %), where it scrolls.
TEST(Screen, EveryControlCanBeScrolledIntoView) {
  ShownWindow shown;
  EditorWindow& form = *shown.form;
  const QRect available = form.screen()->availableGeometry();
  EXPECT_TRUE(available.contains(form.frameGeometry()))
      << form.frameGeometry().width() << "x" << form.frameGeometry().height();
  auto* area = qobject_cast<QScrollArea*>(form.centralWidget());
  ASSERT_NE(area, nullptr);
  QWidget* client = area->widget();
  const bool fits = form.layout()->totalSizeHint().width() <= available.width() &&
                    form.layout()->totalSizeHint().height() <= available.height();
  if (fits) {
    EXPECT_EQ(area->size(), client->size());  // no scroll bar where there is room
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
  }
  int checked = 0;
  QWidget* viewport = area->viewport();
  EXPECT_TRUE(available.contains(QRect(viewport->mapToGlobal(QPoint()), viewport->size())));
  // Scrolled as far as it takes to show the control, or as much of it as the view holds.
  const auto scrollTo = [](QScrollBar* bar, int start, int length, int view) {
    bar->setValue(std::min(start, std::max(0, start + length - view)));
  };
  for (QWidget* control : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // The buttons below the client area are never shown.
    if (!client->rect().contains(control->geometry())) continue;
    ++checked;
    const QRect at = control->geometry();
    scrollTo(area->horizontalScrollBar(), at.x(), at.width(), viewport->width());
    scrollTo(area->verticalScrollBar(), at.y(), at.height(), viewport->height());
    const QRect seen =
        QRect(control->mapTo(viewport, QPoint()), control->size()) & viewport->rect();
    EXPECT_EQ(seen.size(), control->size().boundedTo(viewport->size()))
        << control->objectName().toStdString();
  }
  EXPECT_GE(checked, 9);
}

// Run on every screen CTest fakes. Where the fixed layout does not fit, the panel is drawn
// smaller: every LED shows and answers a click at its centre, nothing scrolls, the list
// stands beside the panel and the row of buttons and boxes below it as at full size. On
// the large screen this is the fixed layout itself.
TEST(Screen, EveryControlAndEveryLedShowsWithoutScrolling) {
  ShownWindow shown;
  EditorWindow& form = *shown.form;
  const QRect available = form.screen()->availableGeometry();
  EXPECT_TRUE(available.contains(form.frameGeometry()))
      << form.frameGeometry().width() << "x" << form.frameGeometry().height();
  auto* area = qobject_cast<QScrollArea*>(form.centralWidget());
  ASSERT_NE(area, nullptr);
  QWidget* client = area->widget();
  QWidget* viewport = area->viewport();
  EXPECT_LE(client->width(), viewport->width());
  EXPECT_LE(client->height(), viewport->height());
  LedGridWidget* grid = shown.grid;
  const qreal scale = grid->width() / 1089.0;
  if (available.width() >= 1400) {  // room enough: the fixed layout itself
    EXPECT_EQ(grid->geometry(), QRect(8, 8, 1089, 225));
  }
  const QRect panel = grid->geometry();
  const auto* list = form.findChild<QWidget*>("ListBox1");
  EXPECT_EQ(list->geometry(), QRect(panel.right() + 8, 8, 153, panel.height() + 48));
  for (const char* name : {"Button3", "Bevel1", "Button1", "Button2", "ComboBox1", "ComboBox2"}) {
    const QRect at = form.findChild<QWidget*>(name)->geometry();
    EXPECT_EQ(at.top(), panel.bottom() + 24) << name;
    EXPECT_LE(at.right(), list->geometry().left() - 31) << name;
  }
  EXPECT_EQ(client->size(), QSize(list->geometry().right() + 8, panel.bottom() + 63));

  // Each LED at the centre of its square, scaled as the panel is.
  for (model::LedNumber n = 0; n < model::kLedCount; ++n) {
    const model::Square s = model::ledSquare(n);
    const QPointF centre = (QPointF(s.x + 12.5, s.y + 12.5) - QPointF(8, 8)) * scale;
    QTest::mouseClick(grid, Qt::LeftButton, {}, centre.toPoint());
    ASSERT_TRUE(shown.store.grid()[n]) << "LED " << n;
    const QPoint seen = grid->mapTo(viewport, centre.toPoint());
    ASSERT_TRUE(viewport->rect().contains(seen)) << "LED " << n;
  }
  // Drawn as lit where it is: the middle of the last LED is white.
  const QImage picture = grid->grab().toImage();
  const model::Square last = model::ledSquare(model::ledNumber(43, 7));
  const QPointF centre = (QPointF(last.x + 12.5, last.y + 12.5) - QPointF(8, 8)) * scale;
  EXPECT_EQ(picture.pixelColor((centre * picture.devicePixelRatio()).toPoint()).rgb(),
            QColor(Qt::white).rgb());
}

// "Как на устройстве" at its largest "Масштаб" on every screen CTest fakes: the frame stays
// on the screen, the picture is drawn no wider than the window, and every control can be
// scrolled into view.
TEST(Screen, EveryControlOfTheDeviceWindowIsOnTheScreen) {
  ShownWindow shown;
  shown.form->findChild<QAction*>("ViewDevice")->trigger();
  auto* window = shown.form->findChild<DeviceWindow*>("DeviceWindow");
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  window->findChild<QSpinBox*>("DeviceScale")->setValue(render::kMaxDeviceLookPitch);
  QCoreApplication::processEvents();
  const QRect available = window->screen()->availableGeometry();
  EXPECT_TRUE(available.contains(window->frameGeometry()))
      << window->frameGeometry().width() << "x" << window->frameGeometry().height() << " on "
      << available.width() << "x" << available.height();
  auto* area = window->findChild<QScrollArea*>();
  ASSERT_NE(area, nullptr);
  QWidget* viewport = area->viewport();
  auto* picture = window->findChild<QLabel*>("DevicePicture");
  EXPECT_LE(picture->pixmap().deviceIndependentSize().width(), viewport->width());
  const QSize largest = render::deviceLookSize(render::kMaxDeviceLookPitch);
  if (available.width() > largest.width() + 100) {  // room enough: drawn as chosen
    EXPECT_EQ(picture->pixmap().deviceIndependentSize().toSize(), largest);
  }
  for (const char* name : {"DeviceInput", "DeviceKind", "DeviceScale", "DeviceOpen"}) {
    auto* control = window->findChild<QWidget*>(name);
    area->ensureWidgetVisible(control, 0, 0);
    const QRect seen =
        QRect(control->mapTo(viewport, QPoint()), control->size()) & viewport->rect();
    EXPECT_EQ(seen.size(), control->size().boundedTo(viewport->size())) << name;
  }
}

// Run at QT_SCALE_FACTOR 1.5 and 2 by CTest, and at 1 with the rest. Each device pixel of
// a lit LED far enough from an ideal edge must have the exact colour of its zone: a look
// made for scale 1 and stretched blurs or steps its edges.
TEST(Scaled, LedsAreSharpAtTheScreensScale) {
  const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
  ShownWindow shown;
  LedGridWidget* grid = shown.grid;
  const model::LedNumber lit = model::ledNumber(20, 4);
  const QPoint origin = grid->mapTo(shown.form->centralWidget(), QPoint(0, 0));
  QTest::mouseClick(grid, Qt::LeftButton, {}, uitest::ledCentre(lit));  // a logical point
  ASSERT_TRUE(grid->grid()[lit]);

  const QPixmap shot = grid->grab();
  ASSERT_EQ(shot.devicePixelRatio(), scale);
  const QImage image = shot.toImage();
  const auto centreOf = [&](int column, int row) {
    const model::Square s = model::ledSquare(model::ledNumber(column, row));
    return QPointF(s.x + 12.5 - origin.x(), s.y + 12.5 - origin.y()) * scale;
  };
  const QPointF centre = centreOf(20, 4);
  // In device pixels: the outline is 2 logical pixels wide, centred on radius 11.5.
  const double inner = 10.5 * scale, outer = 12.5 * scale;
  int checked = 0;
  for (int y = int(centre.y() - 13 * scale); y < centre.y() + 13 * scale; ++y) {
    for (int x = int(centre.x() - 13 * scale); x < centre.x() + 13 * scale; ++x) {
      const QPointF at(x + 0.5, y + 0.5);
      const double d = std::hypot(at.x() - centre.x(), at.y() - centre.y());
      std::optional<QColor> expected;
      if (d <= inner - 1) {
        expected = QColor(Qt::white);
      } else if (d >= inner + 1 && d <= outer - 1) {
        expected = QColor(Qt::black);
      } else if (d >= outer + 1) {
        bool clear = true;  // of every neighbour's outline too
        for (int dc = -1; dc <= 1; ++dc)
          for (int dr = -1; dr <= 1; ++dr) {
            const QPointF n = centreOf(20 + dc, 4 + dr);
            if ((dc || dr) && std::hypot(at.x() - n.x(), at.y() - n.y()) < outer + 1) clear = false;
          }
        if (clear) expected = QColor(0, 128, 0);
      }
      if (!expected) continue;
      ++checked;
      ASSERT_EQ(image.pixelColor(x, y).rgb(), expected->rgb()) << "device pixel " << x << "," << y;
    }
  }
  EXPECT_GT(checked, 300 * scale * scale);
}

// Each dialog opens in the folder of the name it offers, with that name, so Enter takes the
// file remembered and not a file of that name in the working folder.
TEST(QtTexts, AFileDialogOpensInTheOfferedFilesFolder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString offered = dir.filePath(QStringLiteral("набор.pct"));
  QtStandardDialogs dialogs(nullptr, QStringLiteral("Zedavozazu"));
  const auto check = [&](QFileDialog* box) {
    EXPECT_EQ(QDir(box->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
    ASSERT_EQ(box->selectedFiles().size(), 1);
    EXPECT_EQ(QFileInfo(box->selectedFiles().constFirst()).fileName(), QStringLiteral("набор.pct"));
    static_cast<QDialog*>(box)->accept();
  };
  std::optional<QString> chosen;
  EXPECT_TRUE(uitest::withModalDialog<QFileDialog>(
      [&] { chosen = dialogs.askFileName(FileDialog::kOpenSet, offered); }, check));
  ASSERT_TRUE(chosen);
  EXPECT_EQ(QFileInfo(*chosen).absoluteFilePath(), QFileInfo(offered).absoluteFilePath());
}

// A box belongs to the window the user is in, so it comes up in front of it: the modal
// dialog in front, or the editor's other window that is active; otherwise the main window.
TEST(QtTexts, ABoxBelongsToTheWindowInFront) {
  QWidget main;
  main.show();
  QtStandardDialogs dialogs(&main, QStringLiteral("Zedavozazu"));
  const auto parentOfNotice = [&] {
    QWidget* parent = nullptr;
    EXPECT_TRUE(uitest::withModalDialog<QMessageBox>(
        [&] { dialogs.showNotice(QStringLiteral("Файл изображений прочитан.")); },
        [&](QMessageBox* box) {
          parent = box->parentWidget();
          box->accept();
        }));
    return parent;
  };
  main.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  EXPECT_EQ(parentOfNotice(), &main);

  QWidget other(&main, Qt::Window);  // as the font editor
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_EQ(parentOfNotice(), &other);

  QDialog modal(&other);  // as "Текст" over it
  modal.setModal(true);
  modal.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&modal));
  EXPECT_EQ(parentOfNotice(), &modal);
}

TEST(QtTexts, FileDialogsSpeakRussian) {
  struct Case {
    FileDialog dialog;
    const char* acceptButton;
    const char* title;
  };
  const Case cases[] = {
      {FileDialog::kOpenSet, "&Открыть", "Открыть"},
      {FileDialog::kSaveSet, "&Сохранить", "Сохранить как"},
  };
  for (const Case& k : cases) {
    QtStandardDialogs dialogs(nullptr, QStringLiteral("Zedavozazu"));
    const auto check = [&](QFileDialog* box) {
      auto* buttons = box->findChild<QDialogButtonBox*>();
      ASSERT_NE(buttons, nullptr);
      const QDialogButtonBox::StandardButton accept =
          k.dialog == FileDialog::kOpenSet ? QDialogButtonBox::Open : QDialogButtonBox::Save;
      ASSERT_NE(buttons->button(accept), nullptr);
      EXPECT_EQ(buttons->button(accept)->text(), QString::fromUtf8(k.acceptButton));
      EXPECT_EQ(box->windowTitle(), QString::fromUtf8(k.title));
      EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
      box->reject();
    };
    EXPECT_TRUE(uitest::withModalDialog<QFileDialog>(
        [&] { dialogs.askFileName(k.dialog, QString()); }, check));
  }
}

TEST(Shell, MessageBoxesShowTheirTextAsTyped) {
  const QString name = QStringLiteral("Cannot open file /tmp/<b>bold</b>.bmp");
  for (const bool error : {false, true}) {
    const auto check = [&](QMessageBox* box) {
      auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->textFormat(), Qt::PlainText);
      EXPECT_TRUE(label->text().startsWith(name));
      box->accept();
    };
    const auto show = [&] {
      if (error) {
        showErrorBox(nullptr, QStringLiteral("Zedavozazu"), name);
      } else {
        showNoticeBox(nullptr, QStringLiteral("Zedavozazu"), name);
      }
    };
    EXPECT_TRUE(uitest::withModalDialog<QMessageBox>(show, check));
  }
}

}  // namespace
}  // namespace ui
