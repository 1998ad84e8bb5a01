#pragma once

#include <QObject>

#include "editor/editor_session.hpp"
#include "ui/dialogs.hpp"

class QWidget;

namespace ui {

class FileActions;

// The items of "Правка" that open a dialog or reach the clipboard; the others go to the
// session straight from the menu.
class EditActions : public QObject {
  Q_OBJECT

 public:
  // `window` is the parent of the text dialog; a pasted picture goes through the picture
  // dialog of `files`.
  EditActions(editor::EditorSession& session, Dialogs& dialogs, FileActions& files,
              QWidget* window);

  // The current picture onto the clipboard, as pixels and as text.
  void copyPicture();
  // The clipboard's picture, or its text form, through the picture dialog into the
  // current slot.
  void pastePicture();
  void writeText();
  // Through the default-set dialog: its font and style, all slots or the selected ones.
  void fillDefaultSet();

 private:
  editor::EditorSession& session_;
  Dialogs& dialogs_;
  FileActions& files_;
  QWidget* window_;
};

}  // namespace ui
