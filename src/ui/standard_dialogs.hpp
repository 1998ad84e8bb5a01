#pragma once

#include <QString>
#include <optional>

namespace editor {
struct Message;
}

class QWidget;

namespace ui {

// The file dialogs of the File menu, each remembering its own last name.
enum class FileDialog {
  kOpenSet,
  kSaveSet,
  kImportBitmap,
  kImportPicture,
  kExportSheet,
  kImportSheet,
  kFontFile,  // "Из файла..." of the lettering dialogs' font box
};
inline constexpr int kFileDialogCount = 7;

// The answers to "Сохранить изменения в наборе изображений?".
enum class SaveChanges { kSave, kDiscard, kCancel };

// The answers to the question about a recovery copy found at start.
enum class RecoveryAnswer { kRestore, kDelete, kLater };

// The standard dialogs the window and its helpers show: the file dialogs, the message
// boxes and the questions. They talk to the user through these only, so tests answer the
// dialogs and read the boxes. The editor's own dialogs (picture, text, default set) are
// widgets of their own, which tests fill in as a user does.
class StandardDialogs {
 public:
  virtual ~StandardDialogs() = default;
  // The full name the user accepted, or nothing when the dialog was cancelled.
  // `offered` is the name last accepted in the same dialog (empty the first time).
  virtual std::optional<QString> askFileName(FileDialog dialog, const QString& offered) = 0;
  virtual void showNotice(const QString& text) = 0;
  // The error display; the message is shown with the full-stop rule applied.
  virtual void showError(const QString& message) = 0;
  // Asked before unsaved changes would be lost; Esc cancels.
  virtual SaveChanges askToSaveChanges() = 0;
  // "Да" or "Нет" to `question`; Esc says no.
  virtual bool confirm(const QString& question) = 0;
  // "Восстановить", "Удалить" or "Позже" to `question`; Esc says later.
  virtual RecoveryAnswer askToRecover(const QString& question) = 0;
  // A line of text for `label` (a font's name, a character), or nothing when cancelled.
  virtual std::optional<QString> askText(const QString& label, const QString& offered) = 0;
};

// The one rule for which box shows a message: a notice in the notice box, an error in the
// error display (editor/messages.hpp says which message is which).
void showMessage(StandardDialogs& dialogs, const editor::Message& message);

// The real dialogs and message boxes.
class QtStandardDialogs : public StandardDialogs {
 public:
  QtStandardDialogs(QWidget* parent, QString title) : parent_(parent), title_(std::move(title)) {}
  std::optional<QString> askFileName(FileDialog dialog, const QString& offered) override;
  void showNotice(const QString& text) override;
  void showError(const QString& message) override;
  SaveChanges askToSaveChanges() override;
  bool confirm(const QString& question) override;
  RecoveryAnswer askToRecover(const QString& question) override;
  std::optional<QString> askText(const QString& label, const QString& offered) override;

 private:
  // The window a box speaks for, so that it comes up in front of it: a modal dialog in
  // front (the text dialog), or the editor's window the user is in (the font editor);
  // otherwise the main window.
  QWidget* owner() const;

  QWidget* parent_;
  QString title_;
};

}  // namespace ui
