/*
 * Holds what surrounds the editor window: the reading of the command line, the message boxes, Qt's
 * translations and the handling of escaped exceptions. An exception thrown in an event handler is
 * caught in notify(), turned into text by showEscapedError() and displayed by showErrorBox(). The
 * help check works on the raw arguments, so it can run before an application object exists.
 */
#include "ui/application_shell.hpp"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>
#include <exception>
#include <string_view>

#include "editor/messages.hpp"
#include "file/program_arguments.hpp"

namespace ui {

// "My.App.exe" gives "My", since the cut is at the first dot; a name without a dot is used whole.
QString applicationTitle(const QString& executablePath) {
  QString name = QFileInfo(executablePath).fileName();
  if (const qsizetype dot = name.indexOf(u'.'); dot >= 0) name.truncate(dot);
  return name.left(1) + name.mid(1).toLower();
}

// The comparison is by character code: letters, digits and "?" lie above the full stop and get one
// added, while "!" and ")" lie below it.
QString withFullStop(const QString& message) {
  if (!message.isEmpty() && message.back().unicode() > u'.') return message + u'.';
  return message;
}

QStringList argumentsOf(int argc, char* argv[]) { return pctfile::programArguments(argc, argv); }

// The first list element is taken as the program's name and skipped, so "editor -x a.pct b.pct"
// yields "a.pct".
std::optional<QString> fileFromCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addPositionalArgument(QStringLiteral("file"), QString());
  // Unknown options are passed over: one the editor does not know never keeps it from
  // starting. "--" ends the options.
  parser.parse(arguments);
  const QStringList files = parser.positionalArguments();
  if (files.isEmpty()) return std::nullopt;
  return files.constFirst();
}

bool asksForHelpOrVersion(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // What follows is a file name, so a file called "-h" can still be opened.
    if (argument == "--") return false;
    for (const std::string_view option : {"-h", "--help", "-?", "--help-all", "-v", "--version"})
      if (argument == option) return true;
  }
  return false;
}

void answerHelpOrVersion(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Editor of the 66 pictures of the 44 x 8 LED matrix, saved as one .pct image set file."));
  parser.addPositionalArgument(QStringLiteral("FILE.pct"),
                               QStringLiteral("An image set file to open once the window is up."),
                               QStringLiteral("[FILE.pct]"));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  // Unknown options are passed over here too, so the file is the one
  // fileFromCommandLine() finds.
  parser.parse(arguments);
  // Must precede showVersion(), which prints this value and ends the process; with both options
  // given, the version therefore wins.
  QCoreApplication::setApplicationVersion(QStringLiteral(ZEDA_VERSION));
  if (parser.isSet(version)) parser.showVersion();
  // Qt lists its own options (-platform, -style, ...) only for --help-all.
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
    // A fresh list is processed because process() ends with an error on an unknown option, which
    // the user's own arguments may contain.
    parser.process(QStringList{arguments.value(0), QStringLiteral("--help-all")});
  }
}

bool installQtTranslations(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral("qtbase_ru"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // The application would otherwise keep the unused translator until it ends.
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

void showNoticeBox(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  box.exec();
}

void showErrorBox(QWidget* parent, const QString& title, const QString& message) {
  QMessageBox box(QMessageBox::Critical, title, withFullStop(message), QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.setEscapeButton(QMessageBox::Ok);
  box.exec();
}

// Rethrowing is the way to reach the exception's text, so `error` must not be null. Anything not
// derived from std::exception leaves the detail empty.
void showEscapedError(QWidget* parent, const QString& title, std::exception_ptr error) {
  QString detail;
  try {
    std::rethrow_exception(std::move(error));
  } catch (const std::exception& e) {
    detail = QString::fromLocal8Bit(e.what());
  } catch (...) {
    // Nothing more to say than the sentence.
  }
  showErrorBox(parent, title, editor::unexpectedErrorText(detail));
}

// The box runs its own event loop inside this call, and events handled there pass through here
// again. The event that failed is reported as not handled.
bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    showEscapedError(activeWindow(), title_, std::current_exception());
  }
  return false;
}

}  // namespace ui
