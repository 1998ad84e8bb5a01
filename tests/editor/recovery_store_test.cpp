#include "editor/recovery_store.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <random>

#include "support/qstring_printer.hpp"

namespace editor {
namespace {

using model::ImageSet;

ImageSet patternSet(unsigned seed) {
  std::mt19937 random(seed);
  ImageSet set{};
  for (auto& byte : set) byte = random() % 3 == 0 ? 1 : 0;
  return set;
}

QByteArray readAll(const QString& path) {
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
  return f.readAll();
}

void writeAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

// How a child editor ends: as a crash (SIGKILL) or an exit that runs no destructor, so
// its lock file stays behind either way.
enum class Death { kExit, kKilled };

// Runs `body` in a child process that then waits, alive, until `whileAlive` has run in
// this process, and dies the given way. `body`'s result is the child's exit status
// (0 for true), which is returned; a killed child gives 0 once its body succeeded.
int runInChild(const std::function<bool()>& body, Death death,
               const std::function<void()>& whileAlive) {
  int ready[2];
  int go[2];
  if (pipe(ready) != 0 || pipe(go) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    const char ok = body() ? 1 : 0;
    if (write(ready[1], &ok, 1) != 1) _exit(3);
    char unused;
    if (read(go[0], &unused, 1) != 1) _exit(4);
    _exit(ok ? 0 : 1);
  }
  char ok = 0;
  const bool reported = read(ready[0], &ok, 1) == 1;
  whileAlive();
  if (death == Death::kKilled) {
    kill(child, SIGKILL);
  } else if (write(go[1], "g", 1) != 1) {
    kill(child, SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);  // reaped: a zombie's pid would still look alive
  for (int fd : {ready[0], ready[1], go[0], go[1]}) close(fd);
  if (!reported) return -1;
  if (death == Death::kKilled) return ok ? 0 : 1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class RecoveryStoreTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  QString folder() const { return dir_.filePath(QStringLiteral("recovery")); }
  QStringList files() const {
    return QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  }

  // A copy left by an editor that ended without a trace of its lock.
  QString putCopy(const QString& id, const RecoveryContent& content) {
    QDir().mkpath(folder());
    const QString path = folder() + u'/' + id + QStringLiteral(".recovery");
    writeAll(path, encodeRecoveryCopy(content));
    return path;
  }

  QTemporaryDir dir_;
};

TEST_F(RecoveryStoreTest, ACopyIsOfferedOnlyOnceItsEditorHasDied) {
  const ImageSet set = patternSet(7);
  const QString source = QStringLiteral("/home/пользователь/набор 1.pct");
  for (const Death death : {Death::kExit, Death::kKilled}) {
    SCOPED_TRACE(death == Death::kExit ? "exit" : "SIGKILL");
    RecoveryStore starting(folder());
    const int status = runInChild(
        [&] {
          // Never destroyed: the editor dies holding its lock.
          auto* editor = new RecoveryStore(folder());
          return editor->write(patternSet(1), 3, QString()).ok() &&
                 editor->write(set, 41, source).ok();
        },
        death, [&] { EXPECT_TRUE(starting.orphans().empty()) << "a live editor's copy"; });
    ASSERT_EQ(status, 0);

    std::vector<RecoveryCopy> offered = starting.orphans();
    ASSERT_EQ(offered.size(), 1u);
    const RecoveryContent& content = offered[0].content();
    EXPECT_EQ(content.set, set);
    EXPECT_EQ(content.slot, 41);
    EXPECT_EQ(content.sourceFile, source);
    EXPECT_LE(content.savedAt.secsTo(QDateTime::currentDateTimeUtc()), 60);
    // The copy starts with the set file's very bytes.
    const ImageSet disk = model::encodeForDisk(set);
    EXPECT_EQ(readAll(offered[0].file()).left(model::kImageSetSize),
              QByteArray(reinterpret_cast<const char*>(disk.data()), disk.size()));
    ASSERT_TRUE(starting.discard(std::move(offered[0])).ok());
    EXPECT_TRUE(files().isEmpty()) << files().join(u' ').toStdString();
  }
}

TEST_F(RecoveryStoreTest, ALockLeftWithoutACopyIsClearedWithItsUnfinishedWrite) {
  const int status = runInChild(
      [&] {
        auto* editor = new RecoveryStore(folder());  // dies with the child, lock held
        return editor->write(patternSet(13), 0, QString()).ok();
      },
      Death::kKilled, [] {});
  ASSERT_EQ(status, 0);
  // As if it had died while writing its first copy: only the file beside it is there.
  const QDir dir(folder());
  for (const QString& name : dir.entryList({QStringLiteral("*.recovery")})) {
    ASSERT_TRUE(QFile::rename(dir.filePath(name), dir.filePath(name + QStringLiteral(".Ab12Cd"))));
  }
  ASSERT_EQ(files().size(), 2);
  EXPECT_TRUE(RecoveryStore(folder()).orphans().empty());
  EXPECT_TRUE(files().isEmpty()) << files().join(u' ').toStdString();
}

TEST_F(RecoveryStoreTest, AClaimedCopyIsOfferedToOneEditorOnlyUntilItIsLeftForLater) {
  putCopy(QStringLiteral("dead"), {patternSet(2), 5, QString(), QDateTime::currentDateTimeUtc()});
  RecoveryStore first(folder());
  RecoveryStore second(folder());
  {
    const std::vector<RecoveryCopy> offered = first.orphans();
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_TRUE(second.orphans().empty());
  }  // "later": the claim ends, the copy stays
  EXPECT_EQ(second.orphans().size(), 1u);
  EXPECT_EQ(files(), QStringList{QStringLiteral("dead.recovery")});
}

TEST_F(RecoveryStoreTest, AnEditorNeverOffersItsOwnOrAnotherLiveEditorsCopy) {
  RecoveryStore one(folder());
  RecoveryStore other(folder());
  ASSERT_TRUE(one.write(patternSet(3), 0, QString()).ok());
  ASSERT_TRUE(other.write(patternSet(4), 1, QString()).ok());
  EXPECT_TRUE(one.orphans().empty());
  EXPECT_TRUE(other.orphans().empty());
  EXPECT_NE(one.copyFile(), other.copyFile());

  // An editor left open for a day still owns its copy: age alone is no sign of death.
  QFile lock(one.copyFile().chopped(QStringLiteral(".recovery").size()) + QStringLiteral(".lock"));
  ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
  ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addDays(-1),
                               QFileDevice::FileModificationTime));
  lock.close();
  EXPECT_TRUE(other.orphans().empty());
}

TEST_F(RecoveryStoreTest, RemoveLeavesNothingAndAClosedEditorsCopyStaysRecoverable) {
  {
    RecoveryStore saved(folder());
    ASSERT_TRUE(saved.write(patternSet(5), 2, QString()).ok());
    ASSERT_TRUE(saved.remove().ok());
    EXPECT_TRUE(files().isEmpty()) << files().join(u' ').toStdString();
    ASSERT_TRUE(saved.remove().ok()) << "nothing left to remove";

    RecoveryStore unsaved(folder());
    ASSERT_TRUE(unsaved.write(patternSet(6), 9, QString()).ok());
    EXPECT_TRUE(saved.orphans().empty());
  }
  RecoveryStore next(folder());
  const std::vector<RecoveryCopy> offered = next.orphans();
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered[0].content().set, patternSet(6));
}

TEST_F(RecoveryStoreTest, AnAdoptedCopyBecomesTheEditorsOwn) {
  const QString old = putCopy(QStringLiteral("dead"), {patternSet(8), 12, QStringLiteral("/a.pct"),
                                                       QDateTime::currentDateTimeUtc()});
  RecoveryStore restoring(folder());
  std::vector<RecoveryCopy> offered = restoring.orphans();
  ASSERT_EQ(offered.size(), 1u);
  ASSERT_TRUE(restoring.adopt(std::move(offered[0])).ok());
  EXPECT_FALSE(QFile::exists(old));
  const auto own = readRecoveryFile(restoring.copyFile());
  ASSERT_TRUE(own.ok());
  EXPECT_EQ(own->set, patternSet(8));
  EXPECT_TRUE(RecoveryStore(folder()).orphans().empty()) << "held by a live editor now";
}

TEST_F(RecoveryStoreTest, SeveralOrphansComeNewestFirst) {
  const QDateTime now = QDateTime::currentDateTimeUtc();
  // Names in another order than times, so a listing in name order shows.
  putCopy(QStringLiteral("a"), {patternSet(1), 1, QString(), now.addSecs(-60)});
  putCopy(QStringLiteral("b"), {patternSet(2), 2, QString(), now});
  putCopy(QStringLiteral("c"), {patternSet(3), 3, QString(), now.addDays(-3)});
  putCopy(QStringLiteral("d"), {patternSet(4), 4, QString(), now.addSecs(-1)});
  std::vector<int> order;
  for (const RecoveryCopy& copy : RecoveryStore(folder()).orphans()) {
    order.push_back(copy.content().slot);
  }
  EXPECT_EQ(order, (std::vector<int>{2, 4, 1, 3}));
}

TEST_F(RecoveryStoreTest, ADamagedCopyIsNeverOffered) {
  const QByteArray whole = encodeRecoveryCopy(
      {patternSet(9), 65, QStringLiteral("/x.pct"), QDateTime::currentDateTimeUtc()});
  const qsizetype setSize = model::kImageSetSize;
  const auto changed = [&](qsizetype at, char byte) {
    QByteArray bytes = whole;
    bytes[at] = byte;
    return bytes;
  };
  const struct {
    const char* name;
    QByteArray bytes;
    bool offered;
  } cases[] = {
      {"whole", whole, true},
      {"empty", QByteArray(), false},
      {"cut in the set", whole.left(1000), false},
      {"the set file alone", whole.left(setSize), false},
      {"cut in the trailer", whole.left(setSize + 12), false},
      {"cut in the name", whole.chopped(1), false},
      {"one byte more", whole + 'x', false},
      {"a set byte of 1", changed(100, '\x01'), false},
      {"another magic", changed(setSize, 'X'), false},
      {"slot 66", changed(setSize + 8, 66), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(folder()).removeRecursively();
    QDir().mkpath(folder());
    writeAll(folder() + QStringLiteral("/dead.recovery"), c.bytes);
    EXPECT_EQ(RecoveryStore(folder()).orphans().size(), c.offered ? 1u : 0u);
    EXPECT_EQ(files(), QStringList{QStringLiteral("dead.recovery")}) << "left where it was";
  }
}

TEST_F(RecoveryStoreTest, AWriteThatRunsOutOfSpaceFailsAndKeepsThePreviousCopy) {
  const ImageSet first = patternSet(10);
  const int status = runInChild(
      [&] {
        auto* editor = new RecoveryStore(folder());  // dies with the child, lock held
        if (!editor->write(first, 1, QString()).ok()) return false;
        // The file-size limit makes the write fail part-way, as a full disk would.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
        const auto written = editor->write(patternSet(11), 2, QString());
        return !written.ok() && written.error().kind == RecoveryErrorKind::kCannotWrite;
      },
      Death::kExit, [] {});
  ASSERT_EQ(status, 0);
  EXPECT_EQ(files().size(), 2) << "the copy and the lock only: "
                               << files().join(u' ').toStdString();
  const std::vector<RecoveryCopy> offered = RecoveryStore(folder()).orphans();
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered[0].content().set, first);
  EXPECT_EQ(offered[0].content().slot, 1);
}

// Root writes through any permission, so the folder is made impossible instead: its path
// runs through a regular file.
TEST_F(RecoveryStoreTest, AFolderThatCannotBeMadeGivesAnErrorValue) {
  const QString blocker = dir_.filePath(QStringLiteral("file"));
  writeAll(blocker, "not a folder");
  RecoveryStore store(blocker + QStringLiteral("/recovery"));
  const auto written = store.write(patternSet(12), 0, QString());
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.error().kind, RecoveryErrorKind::kCannotWrite);
  EXPECT_TRUE(store.remove().ok());
  EXPECT_TRUE(store.orphans().empty());
  EXPECT_EQ(readAll(blocker), QByteArray("not a folder"));
}

// Root deletes through any permission, so the copy is made impossible to delete instead:
// a folder with something in it takes its place.
TEST_F(RecoveryStoreTest, ACopyThatCannotBeRemovedGivesAnErrorValueWithTheReason) {
  const auto blockRemoval = [](const QString& copy) {
    ASSERT_TRUE(QFile::remove(copy));
    ASSERT_TRUE(QDir().mkpath(copy + QStringLiteral("/inside")));
  };
  RecoveryStore store(folder());
  ASSERT_TRUE(store.write(patternSet(13), 0, QString()).ok());
  blockRemoval(store.copyFile());
  const auto removed = store.remove();
  ASSERT_FALSE(removed.ok());
  EXPECT_EQ(removed.error().kind, RecoveryErrorKind::kCannotRemove);
  EXPECT_NE(removed.error().systemError, 0);

  const QString dead = putCopy(QStringLiteral("dead"),
                               {patternSet(14), 3, QString(), QDateTime::currentDateTimeUtc()});
  std::vector<RecoveryCopy> offered = RecoveryStore(folder()).orphans();
  ASSERT_EQ(offered.size(), 1u);
  blockRemoval(dead);
  const auto discarded = store.discard(std::move(offered[0]));
  ASSERT_FALSE(discarded.ok());
  EXPECT_EQ(discarded.error().kind, RecoveryErrorKind::kCannotRemove);
  EXPECT_NE(discarded.error().systemError, 0);
  EXPECT_TRUE(QFileInfo(dead).isDir()) << "nothing inside it was deleted";
}

}  // namespace
}  // namespace editor
