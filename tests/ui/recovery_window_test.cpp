// The recovery copy and the recent sets as the window uses them: offscreen windows with
// their folders and settings in temporary places, and a real editor killed mid-work.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <optional>

#include "editor/editor_session.hpp"
#include "editor/messages.hpp"
#include "editor/recent_sets.hpp"
#include "editor/session_recovery.hpp"
#include "file/file_names.hpp"
#include "model/geometry.hpp"
#include "support/qstring_printer.hpp"
#include "support/scripted_dialogs.hpp"
#include "ui/editor_window.hpp"
#include "ui/led_grid_widget.hpp"

namespace ui {
namespace {

using uitest::ScriptedDialogs;

constexpr editor::RecoveryScheduler::Timing kQuick{std::chrono::milliseconds(20),
                                                   std::chrono::milliseconds(40)};

QStringList copiesIn(const QString& folder) {
  return QDir(folder).entryList({QStringLiteral("*.recovery")}, QDir::Files);
}

// A window with its own recovery folder and settings file, shown and activated.
struct Editor {
  explicit Editor(const QString& folder, const QString& startFile = {},
                  std::deque<RecoveryAnswer> answers = {}, std::deque<bool> confirmations = {})
      : settings(QDir(folder).filePath(QStringLiteral("../settings.ini")), QSettings::IniFormat),
        recent(settings),
        recovery(session, folder, kQuick) {
    auto fake = std::make_unique<ScriptedDialogs>();
    dialogs = fake.get();
    dialogs->recoveryAnswers = std::move(answers);
    dialogs->confirmations = std::move(confirmations);
    window = std::make_unique<EditorWindow>(session, QStringLiteral("Zedavozazu"), std::move(fake));
    window->setRecovery(&recovery);
    window->setRecentSets(&recent);
    if (!startFile.isEmpty()) window->openFileAtStart(startFile);
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QCoreApplication::processEvents();  // the queued offers and start file
  }
  void press(model::LedNumber n) { session.pressLed(n); }
  // Waits past the quiet time for the copy to be written (or not).
  static void settle() { QTest::qWait(120); }

  editor::EditorSession session;
  QSettings settings;
  editor::RecentSets recent;
  editor::SessionRecovery recovery;
  ScriptedDialogs* dialogs = nullptr;
  std::unique_ptr<EditorWindow> window;
};

class Recovery : public testing::Test {
 protected:
  QString folder() const { return dir.filePath(QStringLiteral("recovery")); }
  QString file(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
  // A copy left by an editor that died: written, then its lock let go.
  void leaveCopy(model::SlotIndex slot, const QString& source) {
    editor::EditorSession other;
    other.start();
    other.pressLed(33);
    other.selectSlot(slot);
    other.pressLed(44);
    editor::RecoveryStore store(folder());
    ASSERT_TRUE(store.write(other.setAsSaved(), other.currentSlot(), source));
    left = other.setAsSaved();
  }

  QTemporaryDir dir;
  model::ImageSet left{};
};

TEST_F(Recovery, ACopyLivesExactlyAsLongAsUnsavedWork) {
  Editor editor(folder());
  Editor::settle();
  EXPECT_TRUE(copiesIn(folder()).isEmpty()) << "nothing unsaved, no copy";

  editor.press(5);
  editor.press(6);
  EXPECT_TRUE(copiesIn(folder()).isEmpty()) << "not while the user is still at it";
  Editor::settle();
  ASSERT_EQ(copiesIn(folder()).size(), 1);

  editor.dialogs->names = {file("saved.pct")};
  QTest::keyClick(editor.window.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(copiesIn(folder()).isEmpty()) << "saved";

  editor.press(7);
  Editor::settle();
  ASSERT_EQ(copiesIn(folder()).size(), 1);
  editor.press(7);  // back to the saved pictures
  EXPECT_TRUE(copiesIn(folder()).isEmpty()) << "nothing unsaved any more";

  editor.press(8);
  Editor::settle();
  ASSERT_EQ(copiesIn(folder()).size(), 1);
  editor.window->close();  // answered "Не сохранять"
  EXPECT_FALSE(editor.window->isVisible());
  EXPECT_TRUE(copiesIn(folder()).isEmpty()) << "discarded";
}

TEST_F(Recovery, ALiveEditorsCopyIsNeverOffered) {
  Editor first(folder());
  first.press(5);
  Editor::settle();
  ASSERT_EQ(copiesIn(folder()).size(), 1);
  Editor second(folder(), {}, {RecoveryAnswer::kRestore});
  EXPECT_TRUE(second.dialogs->said.empty());
  EXPECT_FALSE(second.session.grid()[5]);
}

TEST_F(Recovery, RestoreBringsBackTheSetTheSlotAndTheFileItCameFrom) {
  leaveCopy(9, file("came-from.pct"));
  Editor editor(folder(), {}, {RecoveryAnswer::kRestore});
  ASSERT_EQ(editor.dialogs->said.size(), 1u);
  EXPECT_TRUE(editor.dialogs->said[0].startsWith(
      QStringLiteral("Найден несохранённый набор изображений от ")));
  EXPECT_TRUE(editor.dialogs->said[0].endsWith(
      QStringLiteral(" (файл «%1»). Восстановить его?").arg(file("came-from.pct"))));
  EXPECT_EQ(editor.session.setAsSaved(), left);
  EXPECT_EQ(editor.session.currentSlot(), 9);
  EXPECT_TRUE(editor.window->findChild<LedGridWidget*>(QStringLiteral("Shape1"))->grid()[44]);
  EXPECT_TRUE(editor.session.hasUnsavedChanges());
  EXPECT_EQ(copiesIn(folder()).size(), 1) << "the copy is now this editor's";

  QTest::keyClick(editor.window.get(), Qt::Key_S, Qt::ControlModifier);  // cancelled
  EXPECT_EQ(editor.dialogs->offered, std::vector<QString>{file("came-from.pct")});
}

TEST_F(Recovery, DeleteRemovesTheCopyAndLaterKeepsIt) {
  leaveCopy(3, {});
  {
    Editor later(folder(), {}, {RecoveryAnswer::kLater});
    EXPECT_EQ(later.dialogs->said.size(), 1u);
    EXPECT_FALSE(later.session.hasUnsavedChanges());
  }
  ASSERT_EQ(copiesIn(folder()).size(), 1);
  Editor deleting(folder(), {}, {RecoveryAnswer::kDelete});
  EXPECT_EQ(deleting.dialogs->said.size(), 1u);
  EXPECT_TRUE(copiesIn(folder()).isEmpty());
}

TEST_F(Recovery, ADamagedCopyIsAskedAboutOnceAndKeptOrDeleted) {
  leaveCopy(3, {});
  const QString cut = QDir(folder()).filePath(copiesIn(folder()).value(0));
  ASSERT_TRUE(QFile::resize(cut, 20000));  // cut short
  const QString junk = QDir(folder()).filePath(QStringLiteral("junk.recovery"));
  {
    QFile random(junk);
    ASSERT_TRUE(random.open(QIODevice::WriteOnly));
    random.write(QByteArray(23300, '\x5a'));
  }
  const QString question =
      QStringLiteral("Найдена повреждённая копия для восстановления. Удалить её?");
  {
    Editor keeping(folder(), {}, {}, {false, false});  // "Нет" to both
    EXPECT_EQ(keeping.dialogs->said, (std::vector<QString>{question, question}));
  }
  EXPECT_TRUE(QFile::exists(cut));
  EXPECT_TRUE(QFile::exists(junk));
  {
    Editor again(folder());
    EXPECT_TRUE(again.dialogs->said.empty());
  }
  // Changed since it was kept: asked again, and "Да" deletes it and its mark.
  {
    QFile random(junk);
    ASSERT_TRUE(random.open(QIODevice::Append));
    random.write("x");
  }
  {
    Editor deleting(folder(), {}, {}, {true});
    EXPECT_EQ(deleting.dialogs->said, std::vector<QString>{question});
  }
  EXPECT_FALSE(QFile::exists(junk));
  EXPECT_TRUE(QFile::exists(cut));
  EXPECT_EQ(QDir(folder()).entryList({QStringLiteral("junk*")}, QDir::Files), QStringList());
}

TEST_F(Recovery, TheStartFileOpensAfterTheQuestion) {
  editor::EditorSession saver;
  saver.start();
  saver.pressLed(200);
  ASSERT_TRUE(saver.saveSet(file("start.pct")).ok());
  leaveCopy(3, {});

  Editor later(folder(), file("start.pct"), {RecoveryAnswer::kLater});
  ASSERT_EQ(later.dialogs->said.size(), 2u);
  EXPECT_TRUE(later.dialogs->said[0].startsWith(QStringLiteral("Найден")));
  EXPECT_EQ(later.dialogs->said[1], editor::kReadText);
  EXPECT_TRUE(later.session.grid()[200]);
}

TEST_F(Recovery, RestoredWorkIsNotReplacedByTheStartFileWithoutAsking) {
  editor::EditorSession saver;
  saver.start();
  ASSERT_TRUE(saver.saveSet(file("start.pct")).ok());
  leaveCopy(3, {});
  Editor restoring(folder(), file("start.pct"), {RecoveryAnswer::kRestore});
  ASSERT_EQ(restoring.dialogs->said.size(), 3u);
  EXPECT_EQ(restoring.dialogs->said[1], QStringLiteral("?save"));
}

// Files larger than `bytes` cannot be written while it lives, as on a full disk; the
// signal that would kill the process is ignored, so the write fails with EFBIG.
class SizeLimit {
 public:
  explicit SizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    const rlimit limit{bytes, old_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
  }
  ~SizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  sighandler_t oldHandler_ = nullptr;
};

enum class Obstacle { kFolderUnderAFile, kFullDisk, kReadOnlyFolder };

class UnwritableCopy : public Recovery, public testing::WithParamInterface<Obstacle> {};

TEST_P(UnwritableCopy, IsSaidOnceInTheTitleAndEditingGoesOn) {
  QString folder = this->folder();
  std::optional<SizeLimit> limit;
  switch (GetParam()) {
    case Obstacle::kFolderUnderAFile: {
      QFile blocker(file("not-a-folder"));
      ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
      folder = file("not-a-folder/recovery");
      break;
    }
    case Obstacle::kFullDisk:
      limit.emplace(20000);  // less than a copy
      break;
    case Obstacle::kReadOnlyFolder:
      if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
      ASSERT_TRUE(QDir().mkpath(folder));
      ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
      break;
  }
  Editor editor(folder);
  const QString title = editor.window->windowTitle();
  editor.press(5);
  Editor::settle();
  const QString noticed = editor.window->windowTitle();
  EXPECT_TRUE(noticed.startsWith(title + QStringLiteral(" — Копия для восстановления не записана")))
      << noticed.toStdString();
  editor.press(6);
  Editor::settle();
  EXPECT_EQ(editor.window->windowTitle(), noticed);
  EXPECT_TRUE(editor.dialogs->said.empty()) << "no box";
  EXPECT_TRUE(editor.session.grid()[5] && editor.session.grid()[6]);
  EXPECT_TRUE(copiesIn(folder).isEmpty()) << "no copy, whole or cut short";
  EXPECT_TRUE(QDir(folder)
                  .entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden)
                  .filter(QStringLiteral(".tmp"))
                  .isEmpty())
      << "nothing half-written left behind";

  limit.reset();
  editor.dialogs->names = {file("kept.pct")};
  QTest::keyClick(editor.window.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(editor.window->windowTitle(), title) << "the work is safe in its file";
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

INSTANTIATE_TEST_SUITE_P(Recovery, UnwritableCopy,
                         testing::Values(Obstacle::kFolderUnderAFile, Obstacle::kFullDisk,
                                         Obstacle::kReadOnlyFolder));

QStringList recentItems(EditorWindow& window) {
  QStringList items;
  for (QAction* a : window.findChild<QMenu*>(QStringLiteral("FileRecent"))->actions()) {
    if (!a->isSeparator())
      items << a->text() + u'|' + a->toolTip() + (a->isEnabled() ? "" : "|off");
  }
  return items;
}

TEST_F(Recovery, RecentSetsNewestFirstUpToEightAndAMissingOneLeavesAsItFails) {
  Editor editor(folder());
  EXPECT_EQ(recentItems(*editor.window), QStringList{"Очистить список|Очистить список|off"});
  for (int i = 1; i <= 9; ++i) {
    editor.dialogs->names = {file(qPrintable(QStringLiteral("set%1.pct").arg(i)))};
    QTest::keyClick(editor.window.get(), Qt::Key_S, Qt::ControlModifier);
  }
  QStringList items = recentItems(*editor.window);
  ASSERT_EQ(items.size(), 9);
  EXPECT_EQ(items[0], QStringLiteral("set9.pct|") + file("set9.pct"));
  EXPECT_EQ(items[7], QStringLiteral("set2.pct|") + file("set2.pct"));

  // Choosing one opens it as the File menu would.
  editor.press(5);
  ASSERT_TRUE(QFile::remove(file("set2.pct")));
  editor.window->findChild<QMenu*>(QStringLiteral("FileRecent"))->actions()[7]->trigger();
  ASSERT_GE(editor.dialogs->said.size(), 2u);
  EXPECT_EQ(editor.dialogs->said[editor.dialogs->said.size() - 2], QStringLiteral("?save"));
  EXPECT_EQ(editor.dialogs->said.back(), QStringLiteral("не удаётся открыть файл изображений!"));
  // It fails with the usual message and leaves the list.
  items = recentItems(*editor.window);
  EXPECT_EQ(items.size(), 8);
  EXPECT_FALSE(items.join(u'\n').contains(QStringLiteral("set2.pct")));
  editor.window->findChild<QMenu*>(QStringLiteral("FileRecent"))->actions()[1]->trigger();
  EXPECT_EQ(editor.dialogs->said.back(), editor::kReadText);
  EXPECT_TRUE(recentItems(*editor.window)[0].startsWith(QStringLiteral("set8.pct|")));

  // Kept between runs, until the list is cleared.
  Editor next(folder());
  EXPECT_EQ(recentItems(*next.window).size(), 8);
  next.window->findChild<QAction*>(QStringLiteral("FileRecentClear"))->trigger();
  EXPECT_EQ(recentItems(*next.window), QStringList{"Очистить список|Очистить список|off"});
}

// A name that is not UTF-8 is listed as file managers show it, and still opens its file.
TEST_F(Recovery, ARecentSetWhoseNameIsNotUtf8IsListedReadablyAndOpens) {
  const QByteArray bytes = QFile::encodeName(dir.path()) + "/d\xe9j\xe0.pct";
  const QString odd = pctfile::fileNameFromBytes(bytes);
  Editor editor(folder());
  editor.press(5);
  editor.dialogs->names = {odd};
  QTest::keyClick(editor.window.get(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(editor.dialogs->said.back(), editor::kSavedText);
  EXPECT_EQ(recentItems(*editor.window)[0],
            QStringLiteral("d\\xe9j\\xe0.pct|") + dir.path() + QStringLiteral("/d\\xe9j\\xe0.pct"));
  struct stat info {};
  ASSERT_EQ(::stat(bytes.constData(), &info), 0);
  EXPECT_EQ(info.st_size, 23234);

  editor.press(5);
  editor.window->findChild<QMenu*>(QStringLiteral("FileRecent"))->actions()[0]->trigger();
  EXPECT_EQ(editor.dialogs->said.back(), editor::kReadText);
  EXPECT_TRUE(editor.session.grid()[5]);
}

// The environment of an editor run in a private home.
QProcessEnvironment privateHome(const QTemporaryDir& home) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("HOME"), home.path());
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "QT_SCALE_FACTOR"}) {
    environment.remove(QString::fromLatin1(name));
  }
  return environment;
}

// Opening a FIFO as the settings file would wait for a writer before any window: the
// editor leaves it alone, starts without recent sets and says so in its title.
TEST(RealEditor, ASettingsFileThatIsAFifoIsLeftAloneAndSaidOnce) {
  QTemporaryDir home;
  const QString settings = home.filePath(QStringLiteral(".config/ZEDAvozazu/ZEDAvozazu.ini"));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(settings).path()));
  ASSERT_EQ(::mkfifo(QFile::encodeName(settings).constData(), 0600), 0);
  QProcess editorProcess;
  editorProcess.setProcessEnvironment(privateHome(home));
  editorProcess.start(QStringLiteral(ZEDA_PROBE), {});
  ASSERT_TRUE(editorProcess.waitForStarted());
  QByteArray said;
  while (!said.contains("drawn")) {
    if (!editorProcess.waitForReadyRead(10000)) break;
    said += editorProcess.readAllStandardOutput();
  }
  ::kill(static_cast<pid_t>(editorProcess.processId()), SIGKILL);
  editorProcess.waitForFinished();
  ASSERT_TRUE(said.contains("drawn")) << "the editor did not start: " << said.toStdString();
  const QString title =
      QString::fromUtf8(said).section(QStringLiteral("title: "), 1).section('\n', 0, 0);
  EXPECT_TRUE(title.endsWith(QStringLiteral(" — ") + editor::settingsLeftAloneText(settings)))
      << title.toStdString();
  const QFileInfo fifo(settings);
  EXPECT_TRUE(fifo.exists() && !fifo.isFile());
}

TEST(RealEditor, WorkOfAKilledEditorComesBackByteForByteWithItsSlot) {
  QTemporaryDir home;
  QProcess editorProcess;
  editorProcess.setProcessEnvironment(privateHome(home));
  editorProcess.start(QStringLiteral(ZEDA_PROBE), {});
  ASSERT_TRUE(editorProcess.waitForStarted());
  while (!editorProcess.readAllStandardOutput().contains("drawn")) {
    ASSERT_TRUE(editorProcess.waitForReadyRead(10000)) << "the editor did not draw";
  }
  const QString folder = home.filePath(QStringLiteral(".local/share/ZEDAvozazu/recovery"));
  for (int waited = 0; copiesIn(folder).isEmpty(); waited += 50) {
    ASSERT_LT(waited, 5000) << "no copy within 5 s";
    QTest::qWait(50);
  }
  ::kill(static_cast<pid_t>(editorProcess.processId()), SIGKILL);
  ASSERT_TRUE(editorProcess.waitForFinished());

  editor::EditorSession expected;
  expected.start();
  expected.pressLed(100);
  expected.selectSlot(7);
  expected.pressLed(200);
  QFile copy(QDir(folder).filePath(copiesIn(folder).constFirst()));
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  const QByteArray written = copy.read(model::kImageSetSize);
  const model::ImageSet onDisk = model::encodeForDisk(expected.setAsSaved());
  EXPECT_EQ(written, QByteArray(reinterpret_cast<const char*>(onDisk.data()), onDisk.size()));

  editor::EditorSession restored;
  restored.start();
  editor::SessionRecovery recovery(restored, folder);
  auto copies = recovery.orphans();
  ASSERT_EQ(copies.size(), 1u);
  recovery.restore(std::move(copies.front()));
  EXPECT_EQ(restored.setAsSaved(), expected.setAsSaved());
  EXPECT_EQ(restored.currentSlot(), 7);
  EXPECT_TRUE(restored.hasUnsavedChanges());
}

}  // namespace
}  // namespace ui
