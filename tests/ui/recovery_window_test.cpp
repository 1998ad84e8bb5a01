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
#include <functional>
#include <optional>

#include "editor/editor_session.hpp"
#include "editor/messages.hpp"
#include "editor/recent_sets.hpp"
#include "editor/session_recovery.hpp"
#include "fileio/file_names.hpp"
#include "model/geometry.hpp"
#include "support/qstring_printer.hpp"
#include "support/scripted_dialogs.hpp"
#include "support/window_fixture.hpp"
#include "ui/editor_window.hpp"
#include "ui/led_grid_widget.hpp"

namespace ui {
namespace {

// Drives editor windows by key presses and menu actions, then checks the recovery folder, the
// recent list, the title and the record the scripted dialogs keep. Most tests share a fixture
// whose temporary directory holds the recovery folder and, beside it, the settings file, so a
// later window in a test finds what an earlier one left. Answers are queued before a window is
// built, because its start questions are asked inside the constructor. The last two tests run a
// separate process in a private home and kill it. The delays here must stay well below the 120 ms
// that settle() waits.
constexpr editor::RecoveryScheduler::Timing kQuick{std::chrono::milliseconds(20),
                                                   std::chrono::milliseconds(40)};

// A folder that does not exist gives an empty list. Only plain files count, so a directory
// standing in a copy's place is not listed.
QStringList copiesIn(const QString& folder) {
  return QDir(folder).entryList({QStringLiteral("*.recovery")}, QDir::Files);
}

// Scripted answers, the first of them after `meanwhile` has run: what another program
// does while the question is open.
struct DialogsWithMeanwhile : uitest::ScriptedDialogs {
  std::function<void()> meanwhile;
  // The callback runs before the scripted answer is taken, so it acts after the window has found
  // the copy but before the window learns what to do with it.
  bool confirm(const QString& question) override {
    runMeanwhile();
    return uitest::ScriptedDialogs::confirm(question);
  }
  RecoveryAnswer askToRecover(const QString& question) override {
    runMeanwhile();
    return uitest::ScriptedDialogs::askToRecover(question);
  }
  void runMeanwhile() {
    // Emptying the member before the call makes it run once: whichever kind of question comes
    // first uses it up, and later ones find nothing to run.
    if (meanwhile) std::exchange(meanwhile, nullptr)();
  }
};

// A window with its own recovery folder and settings file, shown and activated.
struct Editor : uitest::TestWindow {
  // With the folder at dir/recovery the settings land in dir/settings.ini, so windows given the
  // same folder share one recent list. The session belongs to the base class and therefore exists
  // before the recovery that refers to it.
  explicit Editor(const QString& folder, const QString& startFile = {},
                  std::deque<RecoveryAnswer> answers = {}, std::deque<bool> confirmations = {},
                  std::function<void()> meanwhile = nullptr)
      : settings(QDir(folder).filePath(QStringLiteral("../settings.ini")), QSettings::IniFormat),
        recent(settings),
        recovery(session, folder, kQuick) {
    auto fake = std::make_unique<DialogsWithMeanwhile>();
    // Set while the pointer still has the derived type; the next line gives the object away.
    fake->meanwhile = std::move(meanwhile);
    make(std::move(fake));
    // Both queues must be filled before the recovery is attached and the window shown, or a
    // question asked at start would find no answer.
    dialogs->recoveryAnswers = std::move(answers);
    dialogs->confirmations = std::move(confirmations);
    form->setRecovery(&recovery);
    form->setRecentSets(&recent);
    if (!startFile.isEmpty()) form->openFileAtStart(startFile);
    // An EXPECT, because the fatal ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(show());
  }
  // The window goes before the recovery and the recent sets it uses.
  ~Editor() { form.reset(); }
  // Waits past the quiet time for the copy to be written (or not).
  static void settle() { QTest::qWait(120); }

  // Declared before the recent sets, which are constructed from it and, members being destroyed in
  // reverse order, go before it.
  QSettings settings;
  editor::RecentSets recent;
  editor::SessionRecovery recovery;
};

// Each test gets a fresh temporary directory, removed with the fixture. The recovery folder in it
// is only a path until something creates it.
class Recovery : public testing::Test {
 protected:
  QString folder() const { return dir.filePath(QStringLiteral("recovery")); }
  QString file(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
  // A copy left by an editor that died: written, then its lock let go.
  void leaveCopy(model::SlotIndex slot, const QString& source) {
    // A bare session without a window. Cell 33 is drawn in the slot it starts with and cell 44
    // after the switch to the given one, so a restored set can be told from a new one in both
    // pictures and slot.
    editor::EditorSession other;
    other.start();
    other.beginStroke(33, true);
    other.selectSlot(slot);
    other.beginStroke(44, true);
    // Being local, the store ends with this function and its lock goes with it, which is what
    // makes the copy look abandoned.
    editor::RecoveryStore store(folder());
    // A failure here leaves only this helper; the calling test goes on with `left` unchanged.
    ASSERT_TRUE(store.write(other.setAsSaved(), other.currentSlot(), source));
    left = other.setAsSaved();
  }

  QTemporaryDir dir;
  // The set that was last put into a copy, for comparing with what a window restores.
  model::ImageSet left{};
};

TEST_F(Recovery, ACopyLivesExactlyAsLongAsUnsavedWork) {
  Editor editor(folder());
  // Waits although nothing was pressed, so that a copy written without cause would have had time
  // to appear.
  Editor::settle();
  EXPECT_TRUE(copiesIn(folder()).isEmpty()) << "nothing unsaved, no copy";

  editor.press(5);
  editor.press(6);
  EXPECT_TRUE(copiesIn(folder()).isEmpty()) << "not while the user is still at it";
  Editor::settle();
  ASSERT_EQ(copiesIn(folder()).size(), 1);

  editor.dialogs->names = {file("saved.pct")};
  QTest::keyClick(editor.form.get(), Qt::Key_S, Qt::ControlModifier);
  // No settling before this check: the copy has to be gone by the time the save returns. The same
  // holds for undoing the change and for closing below.
  EXPECT_TRUE(copiesIn(folder()).isEmpty()) << "saved";

  editor.press(7);
  Editor::settle();
  ASSERT_EQ(copiesIn(folder()).size(), 1);
  // A second press on the same cell turns it off again, so the set equals the saved one although
  // the user has edited it twice.
  editor.press(7);  // back to the saved pictures
  EXPECT_TRUE(copiesIn(folder()).isEmpty()) << "nothing unsaved any more";

  editor.press(8);
  Editor::settle();
  ASSERT_EQ(copiesIn(folder()).size(), 1);
  editor.form->close();  // answered "Не сохранять"
  EXPECT_FALSE(editor.form->isVisible());
  EXPECT_TRUE(copiesIn(folder()).isEmpty()) << "discarded";
}

TEST_F(Recovery, ALiveEditorsCopyIsNeverOffered) {
  Editor first(folder());
  first.press(5);
  Editor::settle();
  ASSERT_EQ(copiesIn(folder()).size(), 1);
  // The first window is still alive and holds its copy. The queued answer makes a wrong offer
  // visible twice: a question would be recorded, and cell 5 would come back.
  Editor second(folder(), {}, {RecoveryAnswer::kRestore});
  EXPECT_TRUE(second.dialogs->said.empty());
  EXPECT_FALSE(second.session.grid()[5]);
}

TEST_F(Recovery, RestoreBringsBackTheSetTheSlotAndTheFileItCameFrom) {
  leaveCopy(9, file("came-from.pct"));
  Editor editor(folder(), {}, {RecoveryAnswer::kRestore});
  ASSERT_EQ(editor.dialogs->said.size(), 1u);
  // Only the two ends of the text are compared, since the moment named between them varies from
  // run to run.
  EXPECT_TRUE(editor.dialogs->said[0].startsWith(
      QStringLiteral("Найден несохранённый набор изображений от ")));
  EXPECT_TRUE(editor.dialogs->said[0].endsWith(
      QStringLiteral(" (файл «%1»). Восстановить его?").arg(file("came-from.pct"))));
  EXPECT_EQ(editor.session.setAsSaved(), left);
  EXPECT_EQ(editor.session.currentSlot(), 9);
  // Cell 44 was drawn after the slot change, so the widget shows the restored slot and not merely
  // the restored data.
  EXPECT_TRUE(editor.form->findChild<LedGridWidget*>(QStringLiteral("Shape1"))->grid()[44]);
  EXPECT_TRUE(editor.session.hasUnsavedChanges());
  EXPECT_EQ(copiesIn(folder()).size(), 1) << "the copy is now this editor's";

  QTest::keyClick(editor.form.get(), Qt::Key_S, Qt::ControlModifier);  // cancelled
  // With no name queued the save is cancelled, but the name it proposed is recorded: the restored
  // set still knows its source file.
  EXPECT_EQ(editor.dialogs->offered, std::vector<QString>{file("came-from.pct")});
}

TEST_F(Recovery, DeleteRemovesTheCopyAndLaterKeepsIt) {
  leaveCopy(3, {});
  {
    // The block destroys this window before the next one starts, so the second question cannot be
    // affected by a window still running.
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
  // A saved set takes 23234 bytes, so at 20000 the cut goes through the pictures themselves.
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
    // Both files bring the same question, so the order in which they are found does not matter.
    Editor keeping(folder(), {}, {}, {false, false});  // "Нет" to both
    EXPECT_EQ(keeping.dialogs->said, (std::vector<QString>{question, question}));
  }
  EXPECT_TRUE(QFile::exists(cut));
  EXPECT_TRUE(QFile::exists(junk));
  {
    Editor again(folder());
    // The refusal is remembered on disk, not in the window: a new one asks about neither file.
    EXPECT_TRUE(again.dialogs->said.empty());
  }
  // Changed since it was kept: asked again, and "Да" deletes it and its mark.
  {
    QFile random(junk);
    ASSERT_TRUE(random.open(QIODevice::Append));
    // One more byte is enough for the earlier refusal to stop counting. The other file is
    // unchanged, so the next window asks a single question.
    random.write("x");
  }
  {
    Editor deleting(folder(), {}, {}, {true});
    EXPECT_EQ(deleting.dialogs->said, std::vector<QString>{question});
  }
  EXPECT_FALSE(QFile::exists(junk));
  EXPECT_TRUE(QFile::exists(cut));
  // The pattern also matches a mark named after the copy, such as junk.recovery.kept, so nothing
  // of either may remain.
  EXPECT_EQ(QDir(folder()).entryList({QStringLiteral("junk*")}, QDir::Files), QStringList());
}

TEST_F(Recovery, TheStartFileOpensAfterTheQuestion) {
  editor::EditorSession saver;
  saver.start();
  // Cell 200 is in neither stroke of the abandoned copy, so finding it set later shows that the
  // start file was read.
  saver.beginStroke(200, true);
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
  // Restoring leaves unsaved changes, so opening the start file has to go through the save
  // question first.
  Editor restoring(folder(), file("start.pct"), {RecoveryAnswer::kRestore});
  ASSERT_EQ(restoring.dialogs->said.size(), 3u);
  EXPECT_EQ(restoring.dialogs->said[1], QStringLiteral("?save"));
}

// Root deletes through any permission, so a file is made impossible to delete instead: a
// folder with something in it takes its place.
void blockRemoval(const QString& file) {
  // The result is ignored because the file need not exist yet, as with the mark of a kept copy.
  QFile::remove(file);
  // One call makes the folder and its content. A directory that is not empty can be neither
  // unlinked nor replaced by a file, whoever tries.
  ASSERT_TRUE(QDir().mkpath(file + QStringLiteral("/inside")));
}

// A copy that cannot be deleted, kept or taken over is said in a box that names it, and
// the answer's other effects stand.
TEST_F(Recovery, ACopyThatCannotBeDeletedKeptOrTakenOverIsSaidWithItsName) {
  const QString damaged =
      QStringLiteral("Найдена повреждённая копия для восстановления. Удалить её?");
  enum class Copy { kWhole, kDamaged };
  const struct {
    const char* name;
    Copy copy;
    std::deque<RecoveryAnswer> answers;
    std::deque<bool> confirmations;
    const char* kept;       // blocked before the start: the mark of a kept damaged copy
    bool blockedMeanwhile;  // the copy becomes impossible to delete while asked about
    bool goneMeanwhile;     // the copy is deleted while asked about
    const char* said;       // the box's text up to the copy's name
    const char* saidAfter;  // and right after it
  } cases[] = {
      {"Удалить",
       Copy::kWhole,
       {RecoveryAnswer::kDelete},
       {},
       nullptr,
       true,
       false,
       "Не удалось удалить копию для восстановления «",
       "»: "},
      {"Да to a damaged copy",
       Copy::kDamaged,
       {},
       {true},
       nullptr,
       true,
       false,
       "Не удалось удалить копию для восстановления «",
       "»: "},
      {"Нет to a damaged copy",
       Copy::kDamaged,
       {},
       {false},
       ".kept",
       false,
       false,
       "Не удалось отметить, что повреждённая копия «",
       "» оставлена: "},
      {"Восстановить, the copy gone",
       Copy::kWhole,
       {RecoveryAnswer::kRestore},
       {},
       nullptr,
       false,
       true,
       "Набор восстановлен, хотя его копию «",
       "» тем временем удалил другой редактор: новая копия будет записана"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so each has to clear away the blocked folders and marks of the
    // one before.
    QDir(folder()).removeRecursively();
    leaveCopy(3, {});
    // The path is taken now because a blocked copy is a directory and would no longer be listed.
    const QString copy = QDir(folder()).filePath(copiesIn(folder()).value(0));
    if (c.copy == Copy::kDamaged) {
      ASSERT_TRUE(QFile::resize(copy, 20000));
    }
    // The mark is the copy's own name with the suffix added. It is blocked before the window
    // starts, since the refusal is handled while the window is being built.
    if (c.kept) blockRemoval(copy + QString::fromLatin1(c.kept));
    // Capturing by reference is sound here: the callback runs, if at all, inside this constructor,
    // while the loop's variables are alive.
    Editor editor(folder(), {}, c.answers, c.confirmations, [&] {
      if (c.blockedMeanwhile) blockRemoval(copy);
      if (c.goneMeanwhile) QFile::remove(copy);
    });
    ASSERT_EQ(editor.dialogs->errors.size(), 1u);
    const QString said = editor.dialogs->errors[0];
    // The reason that follows comes from the system, so only the text around the name is compared.
    EXPECT_TRUE(said.startsWith(QString::fromUtf8(c.said) + QDir::toNativeSeparators(copy) +
                                QString::fromUtf8(c.saidAfter)))
        << said.toStdString();
    if (c.copy == Copy::kDamaged) {
      EXPECT_EQ(editor.dialogs->questions, std::vector<QString>{damaged});
    } else {
      // Among the whole copies only the restored one has goneMeanwhile set, so the flag doubles as
      // the expected result: true for the restore, false for the deletion.
      EXPECT_EQ(editor.session.hasUnsavedChanges(), c.goneMeanwhile) << "restored or not";
    }
  }
}

// The copy of work that is saved again cannot be removed: said in the title, as a failed
// write is, and once more in a box when the editor closes and the copy still stays.
TEST_F(Recovery, AnOwnCopyThatCannotBeRemovedIsSaidInTheTitleAndOnClosing) {
  Editor editor(folder());
  const QString title = editor.form->windowTitle();
  editor.press(5);
  Editor::settle();
  ASSERT_EQ(copiesIn(folder()).size(), 1);
  const QString copy = QDir(folder()).filePath(copiesIn(folder()).value(0));
  // Done while the window still counts the copy as its own, so the next attempt to remove it
  // fails.
  blockRemoval(copy);
  // The set matches the saved one again, which calls for removing the copy at once; the failure
  // shows in the title without settling.
  editor.press(5);  // back to the saved pictures
  const QString start = QStringLiteral("Не удалось удалить копию для восстановления «") +
                        QDir::toNativeSeparators(copy) + QStringLiteral("»: ");
  EXPECT_TRUE(editor.form->windowTitle().startsWith(title + QStringLiteral(" — ") + start))
      << editor.form->windowTitle().toStdString();
  EXPECT_TRUE(editor.dialogs->said.empty()) << "no box while editing";

  // Nothing is unsaved, so closing asks no question; the one box is about the copy that still
  // cannot be removed.
  editor.form->close();
  EXPECT_FALSE(editor.form->isVisible());
  ASSERT_EQ(editor.dialogs->errors.size(), 1u);
  EXPECT_TRUE(editor.dialogs->errors[0].startsWith(start))
      << editor.dialogs->errors[0].toStdString();
  EXPECT_TRUE(editor.dialogs->errors[0].endsWith(
      QStringLiteral(". При следующем запуске о ней спросят снова")));
}

// Files larger than `bytes` cannot be written while it lives, as on a full disk; the
// signal that would kill the process is ignored, so the write fails with EFBIG.
class SizeLimit {
 public:
  // The limit and the signal handler belong to the whole process, so everything it writes is
  // affected while this object lives.
  explicit SizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    // Only the soft limit is lowered. The hard one keeps its value, so the destructor can raise
    // the soft limit again without privileges.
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

// Combines the fixture's temporary places with a parameter, so each obstacle starts from an empty
// directory.
class UnwritableCopy : public Recovery, public testing::WithParamInterface<Obstacle> {};

TEST_P(UnwritableCopy, IsSaidOnceInTheTitleAndEditingGoesOn) {
  // The local name hides the method, hence `this->`. One obstacle needs a different path from the
  // usual one.
  QString folder = this->folder();
  // Optional because only one obstacle uses it and because it has to end before the test does.
  std::optional<SizeLimit> limit;
  switch (GetParam()) {
    case Obstacle::kFolderUnderAFile: {
      // The file stays after this object closes it, and no directory can be created beneath a
      // plain file.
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
      // The owner may list and enter the folder but create nothing in it.
      ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
      break;
  }
  Editor editor(folder);
  const QString title = editor.form->windowTitle();
  editor.press(5);
  Editor::settle();
  const QString noticed = editor.form->windowTitle();
  EXPECT_TRUE(noticed.startsWith(title + QStringLiteral(" — Копия для восстановления не записана")))
      << noticed.toStdString();
  editor.press(6);
  Editor::settle();
  // The second failed write neither repeats the notice nor changes it.
  EXPECT_EQ(editor.form->windowTitle(), noticed);
  EXPECT_TRUE(editor.dialogs->said.empty()) << "no box";
  EXPECT_TRUE(editor.session.grid()[5] && editor.session.grid()[6]);
  EXPECT_TRUE(copiesIn(folder).isEmpty()) << "no copy, whole or cut short";
  // Hidden entries are included because a temporary file may have a name starting with a dot,
  // which a plain listing leaves out.
  EXPECT_TRUE(QDir(folder)
                  .entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden)
                  .filter(QStringLiteral(".tmp"))
                  .isEmpty())
      << "nothing half-written left behind";

  // Must come before the save: a set of 23234 bytes would not fit under the 20000 byte limit
  // either. For the other obstacles this does nothing.
  limit.reset();
  editor.dialogs->names = {file("kept.pct")};
  QTest::keyClick(editor.form.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(editor.form->windowTitle(), title) << "the work is safe in its file";
  // Gives back write permission so that the temporary directory can be cleared. Where the folder
  // could not be created, the call fails without effect.
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The cases are numbered in this order, so a failure ending in /0 is the folder under a file, /1
// the full disk and /2 the read-only folder.
INSTANTIATE_TEST_SUITE_P(Recovery, UnwritableCopy,
                         testing::Values(Obstacle::kFolderUnderAFile, Obstacle::kFullDisk,
                                         Obstacle::kReadOnlyFolder));

// Gives "text|tooltip" for each entry, with "|off" added when it is disabled. An action without a
// tooltip of its own reports its text, which is why the clearing entry shows the same words twice.
// Separators are skipped, so positions match those in actions() only up to the first separator.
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
  EXPECT_EQ(recentItems(*editor.form), QStringList{"Очистить список|Очистить список|off"});
  // Nine saves for eight places: set9 ends up first, set2 last at index 7, and set1 drops out. The
  // clearing entry makes nine items.
  for (int i = 1; i <= 9; ++i) {
    editor.dialogs->names = {file(qPrintable(QStringLiteral("set%1.pct").arg(i)))};
    QTest::keyClick(editor.form.get(), Qt::Key_S, Qt::ControlModifier);
  }
  QStringList items = recentItems(*editor.form);
  ASSERT_EQ(items.size(), 9);
  EXPECT_EQ(items[0], QStringLiteral("set9.pct|") + file("set9.pct"));
  EXPECT_EQ(items[7], QStringLiteral("set2.pct|") + file("set2.pct"));

  // Choosing one opens it as the File menu would.
  editor.press(5);
  // The file vanishes behind the editor's back, so the list still holds it when it is chosen.
  ASSERT_TRUE(QFile::remove(file("set2.pct")));
  editor.form->findChild<QMenu*>(QStringLiteral("FileRecent"))->actions()[7]->trigger();
  ASSERT_GE(editor.dialogs->said.size(), 2u);
  // The unsaved press brings the save question first and the failure to open after it, hence the
  // last two records.
  EXPECT_EQ(editor.dialogs->said[editor.dialogs->said.size() - 2], QStringLiteral("?save"));
  EXPECT_TRUE(editor.dialogs->said.back().startsWith(
      QStringLiteral("не удаётся открыть файл изображений!\n")));
  // It fails with the usual message and leaves the list.
  items = recentItems(*editor.form);
  // Seven sets and the clearing entry.
  EXPECT_EQ(items.size(), 8);
  EXPECT_FALSE(items.join(u'\n').contains(QStringLiteral("set2.pct")));
  // Index 1 is set8, just behind set9. Opening it moves it to the front, so the order follows use
  // and not only saving.
  editor.form->findChild<QMenu*>(QStringLiteral("FileRecent"))->actions()[1]->trigger();
  EXPECT_EQ(editor.dialogs->said.back(), editor::kReadText);
  EXPECT_TRUE(recentItems(*editor.form)[0].startsWith(QStringLiteral("set8.pct|")));

  // Kept between runs, until the list is cleared.
  Editor next(folder());
  // The earlier window is still open; this one reads the same settings file and so must show the
  // same seven sets and the clearing entry.
  EXPECT_EQ(recentItems(*next.form).size(), 8);
  next.form->findChild<QAction*>(QStringLiteral("FileRecentClear"))->trigger();
  EXPECT_EQ(recentItems(*next.form), QStringList{"Очистить список|Очистить список|off"});
}

// A name that is not UTF-8 is listed as file managers show it, and still opens its file.
TEST_F(Recovery, ARecentSetWhoseNameIsNotUtf8IsListedReadablyAndOpens) {
  // In UTF-8 the byte e9 opens a sequence of three, but a plain "j" follows, so the name cannot be
  // decoded. Neither "j" nor "." is a hexadecimal digit, so each escape ends after two digits.
  const QByteArray bytes = QFile::encodeName(dir.path()) + "/d\xe9j\xe0.pct";
  const QString odd = fileio::fileNameFromBytes(bytes);
  Editor editor(folder());
  editor.press(5);
  editor.dialogs->names = {odd};
  QTest::keyClick(editor.form.get(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(editor.dialogs->said.back(), editor::kSavedText);
  // The bytes that cannot be decoded appear as the visible characters \xe9 and \xe0, in both the
  // entry and its tooltip.
  EXPECT_EQ(recentItems(*editor.form)[0],
            QStringLiteral("d\\xe9j\\xe0.pct|") + dir.path() + QStringLiteral("/d\\xe9j\\xe0.pct"));
  struct stat info {};
  // Asks the system with the raw bytes, which proves that the file has exactly this name and not
  // the readable form.
  ASSERT_EQ(::stat(bytes.constData(), &info), 0);
  EXPECT_EQ(info.st_size, 23234);

  // Turns cell 5 off again, so finding it set at the end shows that the saved file was really read
  // back.
  editor.press(5);
  editor.form->findChild<QMenu*>(QStringLiteral("FileRecent"))->actions()[0]->trigger();
  EXPECT_EQ(editor.dialogs->said.back(), editor::kReadText);
  EXPECT_TRUE(editor.session.grid()[5]);
}

// The environment of an editor run in a private home.
QProcessEnvironment privateHome(const QTemporaryDir& home) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("HOME"), home.path());
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  // The two XDG variables would take precedence over HOME and lead the editor out of the private
  // directory; an inherited scale factor would change how it draws.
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
  // Output may arrive in pieces, so it is gathered until the word appears or ten seconds pass in
  // silence. Leaving the loop instead of failing inside it lets the process be killed before the
  // result is judged.
  while (!said.contains("drawn")) {
    if (!editorProcess.waitForReadyRead(10000)) break;
    said += editorProcess.readAllStandardOutput();
  }
  ::kill(static_cast<pid_t>(editorProcess.processId()), SIGKILL);
  editorProcess.waitForFinished();
  ASSERT_TRUE(said.contains("drawn")) << "the editor did not start: " << said.toStdString();
  // Takes what follows the first "title: " up to the end of that line: "title: A\ndrawn" gives
  // "A".
  const QString title =
      QString::fromUtf8(said).section(QStringLiteral("title: "), 1).section('\n', 0, 0);
  EXPECT_TRUE(title.endsWith(QStringLiteral(" — ") + editor::settingsLeftAloneText(settings)))
      << title.toStdString();
  const QFileInfo fifo(settings);
  // Still there and still not a regular file, so the editor has not replaced it with settings of
  // its own.
  EXPECT_TRUE(fifo.exists() && !fifo.isFile());
}

TEST(RealEditor, WorkOfAKilledEditorComesBackByteForByteWithItsSlot) {
  QTemporaryDir home;
  QProcess editorProcess;
  editorProcess.setProcessEnvironment(privateHome(home));
  editorProcess.start(QStringLiteral(ZEDA_PROBE), {});
  ASSERT_TRUE(editorProcess.waitForStarted());
  while (!editorProcess.readAllStandardOutput().contains("drawn")) {
    // Returning from here leaves no process behind, since the QProcess destructor kills a child
    // that is still running.
    ASSERT_TRUE(editorProcess.waitForReadyRead(10000)) << "the editor did not draw";
  }
  const QString folder = home.filePath(QStringLiteral(".local/share/ZEDAvozazu/recovery"));
  // Looks every 50 ms, at most 100 times, because the other process writes its copy at a moment
  // unknown here.
  for (int waited = 0; copiesIn(folder).isEmpty(); waited += 50) {
    ASSERT_LT(waited, 5000) << "no copy within 5 s";
    QTest::qWait(50);
  }
  ::kill(static_cast<pid_t>(editorProcess.processId()), SIGKILL);
  // The process has to be gone before its copy is looked for as an orphan, since a living editor's
  // copy is not offered.
  ASSERT_TRUE(editorProcess.waitForFinished());

  // Has to repeat the strokes and the slot change of the started program exactly; a change there
  // needs the same change here.
  editor::EditorSession expected;
  expected.start();
  expected.beginStroke(100, true);
  expected.selectSlot(7);
  expected.beginStroke(200, true);
  QFile copy(QDir(folder).filePath(copiesIn(folder).constFirst()));
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  // Only the set at the start of the file is compared byte for byte. The slot is checked through
  // the restore below.
  const QByteArray written = copy.read(model::kImageSetSize);
  // The expected set is encoded first because the file holds the disk form, not the one in memory.
  const model::ImageSet onDisk = model::encodeForDisk(expected.setAsSaved());
  EXPECT_EQ(written, QByteArray(reinterpret_cast<const char*>(onDisk.data()), onDisk.size()));

  editor::EditorSession restored;
  restored.start();
  editor::SessionRecovery recovery(restored, folder);
  auto copies = recovery.orphans();
  ASSERT_EQ(copies.size(), 1u);
  // The entry is moved out of the list and is spent afterwards; a copy can be handed over only
  // once.
  EXPECT_TRUE(recovery.restore(std::move(copies.front())).ok());
  EXPECT_EQ(restored.setAsSaved(), expected.setAsSaved());
  EXPECT_EQ(restored.currentSlot(), 7);
  EXPECT_TRUE(restored.hasUnsavedChanges());
}

}  // namespace
}  // namespace ui
