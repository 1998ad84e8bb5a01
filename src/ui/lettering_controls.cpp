/*
 * Builds the font, height, interval and offset fields, keeps the opened font in step with them and
 * emits changed() when the lettering would look different. entries_ and the items of fontBox_
 * share their indices, with "Из файла..." as one item more at the end. A choice runs through
 * fontChosen(), which opens the font first and only then calls showChosen(), so chosen_ and font_
 * change together. The constructor restores the kept choice before it connects any signal, and
 * save() writes the current one back.
 */
#include "ui/lettering_controls.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

#include "editor/messages.hpp"
#include "file/user_folders.hpp"
#include "fileio/file_names.hpp"
#include "fonts/user_fonts.hpp"
#include "ui/standard_dialogs.hpp"

namespace ui {
namespace {

QSpinBox* spinBox(QWidget* parent, const char* objectName, const QString& accessibleName, int min,
                  int max, int value) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(QLatin1String(objectName));
  box->setAccessibleName(accessibleName);
  // The range must come first: a new spin box allows 0 to 99, so a kept offset of -3 would be cut
  // to 0.
  box->setRange(min, max);
  box->setValue(value);
  return box;
}

void addRow(QWidget* parent, QFormLayout* form, const QString& label, QWidget* field) {
  auto* name = new QLabel(label, parent);
  name->setBuddy(field);
  form->addRow(name, field);
}

QString fileEntryName(const QString& path) { return QFileInfo(path).fileName(); }

}  // namespace

LetteringControls::LetteringControls(QWidget* parent, QFormLayout* form, StandardDialogs& dialogs,
                                     QString settingsGroup)
    : QObject(parent), dialogs_(dialogs), settingsGroup_(std::move(settingsGroup)) {
  const editor::LetteringChoice kept = editor::loadLetteringChoice(settingsGroup_);
  entries_ = fonts::fontList(fileio::fileNameBytes(pctfile::userFontsFolder()).toStdString());
  lastFile_ = kept.fontFile;

  fontBox_ = new QComboBox(parent);
  fontBox_->setObjectName(QStringLiteral("LetteringFont"));
  fontBox_->setAccessibleName(QStringLiteral("Шрифт"));
  for (const fonts::FontEntry& entry : entries_) {
    fontBox_->addItem(QString::fromStdString(entry.name));
    if (!entry.isBuiltIn())
      fontBox_->setItemData(fontBox_->count() - 1, QString::fromStdString(entry.file),
                            Qt::ToolTipRole);
  }
  // Its index equals entries_.size(), by which fontChosen() knows it.
  fontBox_->addItem(QStringLiteral("Из файла..."));

  height_ = spinBox(parent, "LetteringHeight", QStringLiteral("Высота"), fonts::kMinScalableHeight,
                    fonts::kMaxScalableHeight, kept.height);
  interval_ = spinBox(parent, "LetteringInterval", QStringLiteral("Интервал"), fonts::kMinInterval,
                      fonts::kMaxInterval, kept.interval);
  offset_ = spinBox(parent, "LetteringOffset", QStringLiteral("Сдвиг по вертикали"),
                    -fonts::kMaxVerticalOffset, fonts::kMaxVerticalOffset, kept.offset);

  tabularDigits_ = new QCheckBox(QStringLiteral("Цифры одной ширины"), parent);
  tabularDigits_->setObjectName(QStringLiteral("LetteringTabularDigits"));
  tabularDigits_->setAccessibleName(tabularDigits_->text());
  tabularDigits_->setToolTip(
      QStringLiteral("Каждая цифра занимает столько столбцов, сколько самая широкая: при смене "
                     "цифры остальные знаки остаются на месте."));
  tabularDigits_->setChecked(kept.tabularDigits);

  addRow(parent, form, QStringLiteral("Шрифт:"), fontBox_);
  addRow(parent, form, QStringLiteral("Высота:"), height_);
  addRow(parent, form, QStringLiteral("Интервал:"), interval_);
  addRow(parent, form, QStringLiteral("Сдвиг по вертикали:"), offset_);
  form->addRow(tabularDigits_);

  // The kept font, if it is still there and still opens; "Встроенный" otherwise.
  int index = 0;
  const std::string name = kept.fontName.toStdString();
  const std::string file = kept.fontFile.toStdString();
  // Both name and file must match; with no match the index stays 0, the first entry.
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].name == name && entries_[i].file == file) index = static_cast<int>(i);
  std::optional<fonts::FontError> keptFailed;
  // save() leaves the name empty for a font file without a height of its own, so a file without a
  // name is tried by its path and added to the list if it opens.
  if (index == 0 && name.empty() && !file.empty()) {
    const fonts::FontEntry entry{fileEntryName(kept.fontFile).toStdString(), 0, file};
    keptFailed = tryOpen(entry);
    if (!keptFailed) index = addFileEntry(entry);
  } else {
    keptFailed = tryOpen(entries_[static_cast<std::size_t>(index)]);
  }
  if (keptFailed) {
    index = 0;
    // Opened without a message, as the failure of the kept font is told below.
    open(entries_.front(), false);
  }
  showChosen(index);
  // Said once: the choice kept becomes "Встроенный", so the next dialog neither tries the
  // font again nor says it again.
  if (keptFailed) {
    showMessage(dialogs_, editor::keptFontFailedMessage(
                              *keptFailed, name.empty() ? kept.fontFile : kept.fontName));
    // Only the font is dropped; the kept height, interval, offset and digit setting stay.
    editor::LetteringChoice fallback = kept;
    fallback.fontName.clear();
    fallback.fontFile.clear();
    editor::saveLetteringChoice(settingsGroup_, fallback);
  }

  // Connected last, so filling the fields above neither opens a font nor emits changed().
  connect(fontBox_, &QComboBox::currentIndexChanged, this, &LetteringControls::fontChosen);
  connect(height_, &QSpinBox::valueChanged, this, &LetteringControls::heightChanged);
  connect(interval_, &QSpinBox::valueChanged, this, &LetteringControls::changed);
  connect(offset_, &QSpinBox::valueChanged, this, &LetteringControls::changed);
  connect(tabularDigits_, &QCheckBox::toggled, this, &LetteringControls::changed);
}

fonts::TextStyle LetteringControls::style() const {
  return {.interval = interval_->value(),
          .offset = offset_->value(),
          .tabularDigits = tabularDigits_->isChecked()};
}

void LetteringControls::save() const {
  const fonts::FontEntry& entry = entries_[static_cast<std::size_t>(chosen_)];
  editor::LetteringChoice choice;
  // A file the user chose is found again by its file alone.
  if (entry.height > 0 || entry.isBuiltIn()) choice.fontName = QString::fromStdString(entry.name);
  choice.fontFile = QString::fromStdString(entry.file);
  choice.height = height_->value();
  choice.interval = interval_->value();
  choice.offset = offset_->value();
  choice.tabularDigits = tabularDigits_->isChecked();
  editor::saveLetteringChoice(settingsGroup_, choice);
}

std::optional<fonts::FontError> LetteringControls::tryOpen(const fonts::FontEntry& entry) {
  // Uses the height field's value, so height_ must exist before the first call. font_ is replaced
  // only on success: after an error the font opened before stays in use.
  model::Result<fonts::Font, fonts::FontError> opened = fonts::openFont(entry, height_->value());
  if (!opened) return opened.error();
  font_.emplace(std::move(opened).value());
  return std::nullopt;
}

bool LetteringControls::open(const fonts::FontEntry& entry, bool sayWhyNot) {
  const std::optional<fonts::FontError> failed = tryOpen(entry);
  if (failed && sayWhyNot)
    showMessage(dialogs_, editor::fontErrorMessage(*failed, QString::fromStdString(entry.file)));
  return !failed;
}

// Call it only once font_ holds the font of this entry, because the height field is enabled by
// what font_ says. The blocker keeps the new index from coming back through fontChosen().
void LetteringControls::showChosen(int index) {
  chosen_ = index;
  const QSignalBlocker blocker(fontBox_);
  fontBox_->setCurrentIndex(index);
  height_->setEnabled(font_->scalable());
}

void LetteringControls::fontChosen(int index) {
  // A combo box reports -1 when nothing is selected.
  if (index < 0) return;
  if (index == static_cast<int>(entries_.size())) {
    // "Из файла..." is an action, not a font: the box goes back to the font in use before the
    // dialog opens, so cancelling needs no undoing.
    showChosen(chosen_);
    askForFile();
    return;
  }
  if (!open(entries_[static_cast<std::size_t>(index)], true)) {
    // font_ still holds the previous font, so the box returns to its entry.
    showChosen(chosen_);
    return;
  }
  showChosen(index);
  emit changed();
}

void LetteringControls::askForFile() {
  const std::optional<QString> path = dialogs_.askFileName(FileDialog::kFontFile, lastFile_);
  if (!path) return;
  // Remembered even if the file then fails to open, so the next dialog is given this path.
  lastFile_ = *path;
  const std::string file = fileio::fileNameBytes(*path).toStdString();
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    // A file already listed is chosen like any other item instead of being added a second time.
    if (entries_[i].file == file) {
      fontChosen(static_cast<int>(i));
      return;
    }
  }
  const fonts::FontEntry entry{fileEntryName(*path).toStdString(), 0, file};
  if (!open(entry, true)) return;
  showChosen(addFileEntry(entry));
  emit changed();
}

int LetteringControls::addFileEntry(const fonts::FontEntry& entry) {
  // The size before the push is the index of "Из файла...", so the new item goes in above it. With
  // 5 entries the font gets index 5 and "Из файла..." moves to 6, again equal to entries_.size().
  // The caller selects the new item through showChosen().
  const int index = static_cast<int>(entries_.size());
  entries_.push_back(entry);
  const QSignalBlocker blocker(fontBox_);
  fontBox_->insertItem(index, QString::fromStdString(entry.name));
  fontBox_->setItemData(index, QString::fromStdString(entry.file), Qt::ToolTipRole);
  return index;
}

void LetteringControls::heightChanged() {
  // A font of fixed height does not depend on this field. A scalable one is opened anew at each
  // height, and changed() follows only if that succeeds.
  if (!font_->scalable()) return;
  if (open(entries_[static_cast<std::size_t>(chosen_)], true)) emit changed();
}

}  // namespace ui
