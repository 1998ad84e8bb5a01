// pct: the command-line companion of the editor. Everything is in the cli library.
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>

#include "cli/commands.hpp"
#include "cli/process.hpp"
#include "file/program_arguments.hpp"

namespace {

// Standard error carries pct's own one-line messages. Qt's notices (a missing runtime
// folder, a font fallback) are not the user's business; its failures still are.
void keepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "pct: %s\n", message.toLocal8Bit().constData());
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  // A file-size limit reported like a full disk (POSIX); plain bytes out (Windows).
  cli::prepareProcess();
  qInstallMessageHandler(keepQtQuiet);
  if (cli::needsGuiApplication(argc, argv)) {
    // The picture goes to a file, never to a screen: no display is needed or wanted.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return cli::runPct(pctfile::programArguments(argc, argv));
  }
  QCoreApplication app(argc, argv);
  return cli::runPct(pctfile::programArguments(argc, argv));
}
