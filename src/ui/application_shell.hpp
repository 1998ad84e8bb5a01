#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>
#include <exception>
#include <optional>

class QWidget;

namespace ui {

// The title every message box carries: the executable's file name up to its first
// dot, with every character after the first in lower case ("ZEDAvozazu" gives
// "Zedavozazu").
QString applicationTitle(const QString& executablePath);

// The error display's text: a full stop is appended when the message ends in a
// character above '.', so "Stream read error" ends with one and "done!" does not.
QString withFullStop(const QString& message);

// A modal box with the application title, no icon and one "OK" that both Enter
// and Esc press. The boxes show their texts as plain text: a file name may hold "<".
void showNoticeBox(QWidget* parent, const QString& title, const QString& text);
// A modal box with the application title, the stop icon and one "OK".
void showErrorBox(QWidget* parent, const QString& title, const QString& message);

// The arguments as the system gave them (after Qt took its own options), with a file
// name's bytes that are not UTF-8 kept (pctfile::programArguments), where
// QCoreApplication::arguments() would make them U+FFFD; on Windows, the wide command line.
QStringList argumentsOf(int argc, char* argv[]);

// The file named on the command line: the first argument that is not an option. Qt
// has already taken out its own options (-platform, -style, ...).
std::optional<QString> fileFromCommandLine(const QStringList& arguments);

// Whether the command line asks for help or the version (before any "--"), which needs
// no screen.
bool asksForHelpOrVersion(int argc, char* argv[]);
// -h/--help (or --help-all) prints the usage, the optional set file and Qt's own options,
// and -v/--version the version; either ends the process with 0 there and then, before
// any window. Returns otherwise.
void answerHelpOrVersion(const QStringList& arguments);

// Makes Qt's own texts (file dialogs, standard buttons, context menus) Russian like the
// window's; false when Qt's translations are not installed.
bool installQtTranslations(QCoreApplication& app);

// The error display for an exception that escaped an event handler: a sentence of the
// window's own, then the exception's words (std::exception::what(), often English).
void showEscapedError(QWidget* parent, const QString& title, std::exception_ptr error);

// Shows an error that escapes an event handler in the error display and carries on,
// so no exception ever crosses the event loop.
class GuardedApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override;
  // Formed once from the executable's name.
  const QString& title() const { return title_; }

 private:
  QString title_ = applicationTitle(applicationFilePath());
};

}  // namespace ui
