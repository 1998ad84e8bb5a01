#pragma once

#include <QStringList>

// What a file given to the editor from outside its own dialogs is taken for: one rule for
// a drop on the window, a drop on a thumbnail, a file on the command line and a recent set.
namespace editor {

enum class FileKind {
  kSet,       // a .pct: opened, after the unsaved-changes question
  kSheet,     // a picture of 44 x 528 pixels in a format `pct import` reads: after a question
  kPicture,   // anything else, read as a picture for the picture dialog (or refused with why)
  kFolder,    // refused
  kNotOne,    // none, or several: refused
  kNotLocal,  // one name of no file on this computer (an http:// address): refused
};

// Where the names came from.
enum class FileOrigin {
  kDrop,     // dropped from another program: any of the kinds above
  kSetName,  // the command line or the recent sets: they name sets, so one name is a set
};

// `paths`: the local files given, an empty name for anything that is no local file. A
// sheet is told by its size, which is read from the file's header.
FileKind fileKindOf(const QStringList& paths, FileOrigin origin);

}  // namespace editor
