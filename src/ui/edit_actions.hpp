#pragma once

#include <QObject>

#include "editor/editor_session.hpp"
#include "ui/clipboard_owner.hpp"
#include "ui/standard_dialogs.hpp"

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
  EditActions(editor::EditorSession& session, StandardDialogs& dialogs, FileActions& files,
              QWidget* window);

  // The current picture onto the clipboard, as pixels and as text; with a selection, only
  // its block, and where it lay.
  void copyPicture();
  // The selected block onto the clipboard, its LEDs darkened.
  void cutPicture();
  // The clipboard's picture, or its text form, through the picture dialog into the
  // current slot. The owner of the clipboard is asked first while the window goes on
  // handling events; one that stays silent for kClipboardPatience is given up on. A picture smaller than the matrix floats
  // as a selection instead, at the place it was copied from when it came from this
  // editor, else at the top left.
  void pastePicture();
  // Replaces the platform's probe (tests: an owner that never answers).
  void setClipboardOwnerProbe(ClipboardOwnerProbe probe) { ownerProbe_ = std::move(probe); }
  void writeText();
  // Through the default-set dialog: its font and style, all slots or the selected ones.
  void fillDefaultSet();

 private:
  editor::EditorSession& session_;
  StandardDialogs& dialogs_;
  FileActions& files_;
  QWidget* window_;
  ClipboardOwnerProbe ownerProbe_ = platformClipboardOwnerProbe();
  bool pasting_ = false;  // a paste waits for the clipboard's owner
};

inline constexpr std::chrono::milliseconds kClipboardPatience{3000};

}  // namespace ui
