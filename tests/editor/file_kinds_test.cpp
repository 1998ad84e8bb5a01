#include "editor/file_kinds.hpp"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace editor {
namespace {

// What a drop, the command line or a recent set gives is taken for, over real files.
TEST(FileKinds, EachFileIsTakenForWhatItHolds) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto path = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
  const auto picture = [&](const char* name, int width, int height, const char* format) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    ASSERT_TRUE(image.save(path(name), format)) << name;
  };
  picture("sheet.png", 44, 528, "PNG");
  picture("sheet.bmp", 44, 528, "BMP");
  picture("sheet-named.jpg", 44, 528, "PNG");  // a sheet's size, but no format pct reads
  picture("tall.png", 44, 529, "PNG");
  picture("small.png", 44, 8, "PNG");
  picture("sheet-in-disguise.pct", 44, 528, "PNG");  // the name decides first
  QFile notes(path("notes.txt"));
  ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
  notes.write("not a picture");
  notes.close();
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.pct")));

  struct Case {
    QStringList paths;
    FileOrigin origin;
    FileKind kind;
  };
  const Case cases[] = {
      {{path("set.pct")}, FileOrigin::kDrop, FileKind::kSet},  // missing: its open says so
      {{path("SET.PCT")}, FileOrigin::kDrop, FileKind::kSet},
      {{path("sheet-in-disguise.pct")}, FileOrigin::kDrop, FileKind::kSet},
      {{path("sheet.png")}, FileOrigin::kDrop, FileKind::kSheet},
      {{path("sheet.bmp")}, FileOrigin::kDrop, FileKind::kSheet},
      {{path("sheet-named.jpg")}, FileOrigin::kDrop, FileKind::kPicture},
      {{path("tall.png")}, FileOrigin::kDrop, FileKind::kPicture},
      {{path("small.png")}, FileOrigin::kDrop, FileKind::kPicture},
      {{path("notes.txt")}, FileOrigin::kDrop, FileKind::kPicture},  // refused by its reader
      {{path("missing.png")}, FileOrigin::kDrop, FileKind::kPicture},
      {{path("folder.pct")}, FileOrigin::kDrop, FileKind::kFolder},
      {{dir.path()}, FileOrigin::kDrop, FileKind::kFolder},
      {{}, FileOrigin::kDrop, FileKind::kNotOne},
      {{QString()}, FileOrigin::kDrop, FileKind::kNotLocal},  // an http:// address
      {{QString(), path("set.pct")}, FileOrigin::kDrop, FileKind::kNotOne},
      {{path("set.pct"), path("small.png")}, FileOrigin::kDrop, FileKind::kNotOne},
      // The command line and the recent sets name sets, whatever the name says.
      {{path("small.png")}, FileOrigin::kSetName, FileKind::kSet},
      {{path("folder.pct")}, FileOrigin::kSetName, FileKind::kSet},
      {{path("a.pct"), path("b.pct")}, FileOrigin::kSetName, FileKind::kNotOne},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fileKindOf(c.paths, c.origin), c.kind) << c.paths.join(u' ').toStdString();
  }
}

}  // namespace
}  // namespace editor
