// pct: the command-line companion of the editor. Everything is in the cli library.
#include <QCoreApplication>
#include <QGuiApplication>
#include <csignal>
#include <cstdio>

#include "cli/commands.hpp"
#include "cli/native_names.hpp"

namespace {

// Standard error carries pct's own one-line messages. Qt's notices (a missing runtime
// folder, a font fallback) are not the user's business; its failures still are.
void keepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "pct: %s\n", message.toLocal8Bit().constData());
  }
}

// The arguments byte for byte: QCoreApplication::arguments() turns a name's invalid
// UTF-8 into U+FFFD, and the file it names can then no longer be found.
QStringList arguments(int argc, char* argv[]) {
  QStringList list;
  for (int i = 0; i < argc; ++i) list += cli::decodeArgument(QByteArray(argv[i]));
  return list;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Beyond a file-size limit (ulimit -f) a write then fails with EFBIG and is reported like
  // a full disk, instead of the signal killing pct without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  qInstallMessageHandler(keepQtQuiet);
  if (cli::needsGuiApplication(argc, argv)) {
    // The picture goes to a file, never to a screen: no display is needed or wanted.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return cli::runPct(arguments(argc, argv));
  }
  QCoreApplication app(argc, argv);
  return cli::runPct(arguments(argc, argv));
}
