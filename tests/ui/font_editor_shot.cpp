// Draws the font editor with a "4" being redrawn, as the README shows it:
// `font_editor_shot out.png`. Offscreen; run by hand when the editor's look changes.
#include <QAction>
#include <QApplication>
#include <cstdio>

#include "shot_window.hpp"
#include "ui/font_editor_window.hpp"

int main(int argc, char** argv) {
  if (!uishot::takesPictures(argc, 1, "font_editor_shot out.png")) return 2;
  uishot::Editor shot(argc, argv);
  shot.form.findChild<QAction*>(QStringLiteral("DrawFontEditor"))->trigger();
  auto* window = shot.form.findChild<ui::FontEditorWindow*>(QStringLiteral("FontEditor"));
  if (!window) {
    std::fprintf(stderr, "font_editor_shot: no font editor\n");
    return 1;
  }
  uishot::showActive(*window);
  // The "4" with an open top: its upright ends a row lower, and the cursor beside it.
  editor::FontEditing& editing = window->editing();
  editing.choose(U'4');
  const fonts::BitmapGlyph& four = *editing.glyph();
  for (int column = 0; column < four.width; ++column) {
    if (four.lit(column, 0)) {
      editing.beginStroke(column, 0, true);
      editing.endStroke();
    }
  }
  auto* grid = window->findChild<ui::GlyphGrid*>(QStringLiteral("FontEditorGlyph"));
  grid->setFocus();
  QApplication::processEvents();
  if (!window->grab().save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "font_editor_shot: cannot draw or save the window\n");
    return 1;
  }
  return 0;
}
