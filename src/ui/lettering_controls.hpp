#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <vector>

#include "editor/lettering_settings.hpp"
#include "fonts/font.hpp"
#include "fonts/font_list.hpp"
#include "fonts/text_layout.hpp"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QSpinBox;
class QWidget;

namespace ui {

class StandardDialogs;

// The lettering choices the text dialog and the default-set dialog share: "Шрифт:" (the
// built-in fonts, the user's own fonts, the installed bitmap fonts, the files chosen, then
// "Из файла..."), "Высота:" for a scalable font, "Интервал:", "Сдвиг по вертикали:" and
// "Цифры одной ширины". The font list is made on the first use of this class, never at
// start-up. A font that cannot be used is said through `dialogs`, and the choice stays as it
// was; a font kept from last time that no longer opens is said once, and "Встроенный" takes
// its place.
class LetteringControls : public QObject {
  Q_OBJECT

 public:
  // Adds the five rows to `form`, their widgets children of `parent`, starting from the
  // choice kept under `settingsGroup`.
  LetteringControls(QWidget* parent, QFormLayout* form, StandardDialogs& dialogs,
                    QString settingsGroup);

  const fonts::Font& font() const { return *font_; }
  fonts::TextStyle style() const;
  // Keeps the choices for the next time, as the dialog's OK does.
  void save() const;

 signals:
  // The font or the style changed: the preview redraws.
  void changed();

 private:
  void fontChosen(int index);
  void heightChanged();
  // Opens the entry's font into font_; says why not and returns false otherwise.
  bool open(const fonts::FontEntry& entry, bool sayWhyNot);
  // The same, giving the failure instead of saying it.
  std::optional<fonts::FontError> tryOpen(const fonts::FontEntry& entry);
  void askForFile();
  // Adds a file's entry before "Из файла..."; its index.
  int addFileEntry(const fonts::FontEntry& entry);
  void showChosen(int index);

  StandardDialogs& dialogs_;
  QString settingsGroup_;
  QComboBox* fontBox_ = nullptr;
  QSpinBox* height_ = nullptr;
  QSpinBox* interval_ = nullptr;
  QSpinBox* offset_ = nullptr;
  QCheckBox* tabularDigits_ = nullptr;
  std::vector<fonts::FontEntry> entries_;  // the box's items but the last, "Из файла..."
  int chosen_ = 0;                         // the entry font_ was opened from
  std::optional<fonts::Font> font_;
  QString lastFile_;  // offered by the next file dialog
};

}  // namespace ui
