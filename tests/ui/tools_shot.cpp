// Draws the window with the drawing tools at work, as the README shows it:
// `tools_shot out.png`. Offscreen; run by hand when the tools' look changes.
#include <QApplication>
#include <cstdio>

#include "model/text_picture.hpp"
#include "shot_window.hpp"

int main(int argc, char** argv) {
  if (!uishot::takesPictures(argc, 1, "tools_shot out.png")) return 2;
  uishot::Editor shot(argc, argv);
  editor::EditorSession& session = shot.session;
  ui::EditorWindow& form = shot.form;

  const auto at = [](int column, int row) { return model::ledNumber(column, row); };
  model::LedGrid text{};
  model::drawText(text, "24-96", model::TextAlign::kCentre);
  session.putText(text);
  // A mirrored frame around the text's place, then "24-96" lifted and moved one LED right.
  session.setMirrorDrawing(true);
  session.setTool(editor::Tool::kRectangle);
  session.beginStroke(at(0, 0), true);
  session.continueStroke(at(6, 7), false);
  session.endStroke();
  session.setTool(editor::Tool::kEllipse);
  session.beginStroke(at(8, 1), true);
  session.continueStroke(at(12, 6), false);
  session.endStroke();
  session.setTool(editor::Tool::kSelect);
  session.beginStroke(at(14, 0), true);
  session.continueStroke(at(29, 7), false);
  session.endStroke();
  session.moveSelection(1, 0);
  QApplication::processEvents();
  if (!form.grab().save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "tools_shot: cannot draw or save the window\n");
    return 1;
  }
  return 0;
}
