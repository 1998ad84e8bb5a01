#pragma once

#include <QString>

#include "fonts/font.hpp"
#include "fonts/text_layout.hpp"

// The lettering a dialog last used: its font, a scalable font's height, the interval, the
// vertical offset and digits of one width. Kept in the user's settings file, a group per dialog;
// where that file is left alone (openUserSettings()), the choices last one run.
namespace editor {

struct LetteringChoice {
  // An entry of fonts::fontList() by its name and file; a file the user chose has the file
  // alone. Empty: "Встроенный".
  QString fontName;
  QString fontFile;
  int height = fonts::kDefaultScalableHeight;
  int interval = fonts::kDefaultInterval;
  int offset = 0;
  // "Цифры одной ширины"; off unless chosen, so that pictures made before stay as they were.
  bool tabularDigits = false;
  friend bool operator==(const LetteringChoice&, const LetteringChoice&) = default;
};

// The choice kept under `group`, its numbers brought into their ranges; the defaults when
// none is kept.
LetteringChoice loadLetteringChoice(const QString& group);
void saveLetteringChoice(const QString& group, const LetteringChoice& choice);

}  // namespace editor
