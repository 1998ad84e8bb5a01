#include "ui/standard_dialogs.hpp"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "editor/messages.hpp"
#include "file/dialog_names.hpp"
#include "fileio/file_names.hpp"
#include "ui/application_shell.hpp"

namespace ui {
namespace {

struct DialogSetup {
  QFileDialog::AcceptMode mode;
  // Qt reads the pattern from the last parentheses; with the details hidden, the
  // user sees the description alone, as stored.
  const char* filter;
};

DialogSetup setupOf(FileDialog dialog) {
  switch (dialog) {
    case FileDialog::kOpenSet:
      return {QFileDialog::AcceptOpen, "Файл изображения (.pct) (*.pct)"};
    case FileDialog::kSaveSet:
      return {QFileDialog::AcceptSave, "файл изображений (*.pct) (*.pct)"};
    case FileDialog::kImportBitmap:
      return {QFileDialog::AcceptOpen, "Одиночное изображение (.bmp) (*.bmp)"};
    case FileDialog::kImportPicture:
      return {QFileDialog::AcceptOpen,
              "Изображения (*.png *.jpg *.jpeg *.gif *.bmp *.svg *.webp *.tif *.tiff);;"
              "Все файлы (*)"};
    case FileDialog::kExportSheet:
      return {QFileDialog::AcceptSave, "Лист набора PNG (*.png);;Лист набора BMP (*.bmp)"};
    case FileDialog::kImportSheet:
      return {QFileDialog::AcceptOpen, "Лист набора (*.png *.bmp)"};
    case FileDialog::kFontFile:
      return {QFileDialog::AcceptOpen,
              "Шрифты (*.bdf *.pcf *.pcf.gz *.otb *.fon *.fnt *.ttf *.otf *.ttc);;"
              "Все файлы (*)"};
  }
  return {QFileDialog::AcceptOpen, ""};
}

}  // namespace

QWidget* QtStandardDialogs::owner() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  QWidget* active = QApplication::activeWindow();
  for (const QWidget* w = active; w; w = w->parentWidget()) {
    if (w == parent_) return active;
  }
  return parent_;
}

std::optional<QString> QtStandardDialogs::askFileName(FileDialog dialog, const QString& offered) {
  const DialogSetup setup = setupOf(dialog);
  QFileDialog box(owner());
  box.setAcceptMode(setup.mode);
  // Open dialogs take names of files that do not exist; what follows reports them.
  box.setFileMode(QFileDialog::AnyFile);
  box.setOptions(QFileDialog::HideNameFilterDetails | QFileDialog::DontConfirmOverwrite);
  box.setNameFilters(QString::fromUtf8(setup.filter).split(QStringLiteral(";;")));
  // A sheet's kind comes from its extension: a name typed without one becomes a PNG.
  if (dialog == FileDialog::kExportSheet) box.setDefaultSuffix(QStringLiteral("png"));
  // Qt's own list leaves out names that are not UTF-8 (its directory reading skips
  // them); offered again, such a name shows with "\xNN" and still reaches its file.
  // The folder is given apart from the name: Windows' own dialog takes only the name from
  // selectFile() and would offer it in the process's working folder.
  if (!offered.isEmpty()) {
    const QFileInfo file(fileio::readableFileName(offered));
    box.setDirectory(file.absolutePath());
    box.selectFile(file.fileName());
  }
  if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return std::nullopt;
  return pctfile::recoverDialogName(box.selectedFiles().constFirst());
}

void showMessage(StandardDialogs& dialogs, const editor::Message& message) {
  switch (message.severity) {
    case editor::Severity::kNotice:
      dialogs.showNotice(message.text);
      return;
    case editor::Severity::kError:
      dialogs.showError(message.text);
      return;
  }
}

void QtStandardDialogs::showNotice(const QString& text) { showNoticeBox(owner(), title_, text); }

void QtStandardDialogs::showError(const QString& message) {
  showErrorBox(owner(), title_, message);
}

bool QtStandardDialogs::confirm(const QString& question) {
  QMessageBox box(QMessageBox::Question, title_, question, QMessageBox::NoButton, owner());
  QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
  box.setDefaultButton(no);
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes;
}

std::optional<QString> QtStandardDialogs::askText(const QString& label, const QString& offered) {
  bool accepted = false;
  const QString text =
      QInputDialog::getText(owner(), title_, label, QLineEdit::Normal, offered, &accepted);
  if (!accepted) return std::nullopt;
  return text;
}

RecoveryAnswer QtStandardDialogs::askToRecover(const QString& question) {
  QMessageBox box(QMessageBox::Question, title_, question, QMessageBox::NoButton, owner());
  QPushButton* restore = box.addButton(QStringLiteral("Восстановить"), QMessageBox::AcceptRole);
  QPushButton* remove = box.addButton(QStringLiteral("Удалить"), QMessageBox::DestructiveRole);
  QPushButton* later = box.addButton(QStringLiteral("Позже"), QMessageBox::RejectRole);
  box.setDefaultButton(restore);
  box.setEscapeButton(later);
  box.exec();
  if (box.clickedButton() == restore) return RecoveryAnswer::kRestore;
  if (box.clickedButton() == remove) return RecoveryAnswer::kDelete;
  return RecoveryAnswer::kLater;
}

SaveChanges QtStandardDialogs::askToSaveChanges() {
  QMessageBox box(QMessageBox::Question, title_,
                  QStringLiteral("Сохранить изменения в наборе изображений?"),
                  QMessageBox::NoButton, owner());
  QPushButton* save = box.addButton(QStringLiteral("Сохранить"), QMessageBox::AcceptRole);
  QPushButton* discard =
      box.addButton(QStringLiteral("Не сохранять"), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == save) return SaveChanges::kSave;
  if (box.clickedButton() == discard) return SaveChanges::kDiscard;
  return SaveChanges::kCancel;
}

}  // namespace ui
