// Writes the installed icon theme's files from the program's own icon drawing:
// DIR/hicolor/NxN/apps/NAME.png for each size and DIR/hicolor/scalable/apps/NAME.svg.
#include <QDir>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

#include "render/app_icon.hpp"

// Paints one drawing through two routes: ready images saved as PNG for the fixed sizes, then the
// same drawing replayed through a QPainter into an SVG generator. The exit status is 2 for a wrong
// argument count, 1 as soon as a step fails, leaving the files already written in place, and 0
// otherwise.
int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: icon_files DIR NAME\n");
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/hicolor/");
  const QString name = QString::fromLocal8Bit(argv[2]);

  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    // One arg() call fills both %1 marks, so 16 gives "16x16/apps/".
    const QString dir = root + QStringLiteral("%1x%1/apps/").arg(size);
    if (!QDir().mkpath(dir) ||
        !render::applicationIconImage(size).save(dir + name + QStringLiteral(".png"))) {
      std::fprintf(stderr, "icon_files: cannot write %s\n", qPrintable(dir));
      return 1;
    }
  }

  const QString scalable = root + QStringLiteral("scalable/apps/");
  if (!QDir().mkpath(scalable)) return 1;
  QSvgGenerator svg;
  svg.setFileName(scalable + name + QStringLiteral(".svg"));
  // With size and view box equal, one drawing unit is one SVG unit.
  svg.setSize(QSize(render::kIconGrid, render::kIconGrid));
  svg.setViewBox(QRect(0, 0, render::kIconGrid, render::kIconGrid));
  svg.setTitle(name);
  QPainter painter;
  if (!painter.begin(&svg)) {
    std::fprintf(stderr, "icon_files: cannot write %s\n", qPrintable(svg.fileName()));
    return 1;
  }
  render::paintApplicationIcon(painter, render::kIconGrid);
  // Ending the painter completes the SVG, so its result decides the exit status.
  return painter.end() ? 0 : 1;
}
