#include "cli/cli_messages.hpp"

#include <cstdio>

#include "cli/native_names.hpp"
#include "cli/process.hpp"

namespace cli {
namespace {

void print(std::FILE* stream, const QString& text) {
  writeText(stream, readableText(text).toUtf8());
}

}  // namespace

void printOut(const QString& text) { print(stdout, text); }

int report(const QString& command, const QString& message, ExitCode code) {
  // One line, whatever a library put into its text; spaces inside stay, captions have runs.
  QString line = message.trimmed();
  line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  const QString who = command.isEmpty() ? QStringLiteral("pct") : QStringLiteral("pct ") + command;
  print(stderr, QStringLiteral("%1: %2\n").arg(who, line));
  return code;
}

int usageError(const QString& command, const QString& message) {
  return report(command, message + QStringLiteral(" (see pct %1 --help)").arg(command),
                kUsageError);
}

void warn(const QString& command, const QString& message) {
  print(stderr, QStringLiteral("pct %1: warning: %2\n").arg(command, message));
}

QString aboutFile(const QString& path, const QString& message) {
  if (path.isEmpty()) return QStringLiteral("\"\" (an empty file name): ") + message;
  // Qt's "Existing file NAME is not writable" would name the file a second time.
  const QString existing = QStringLiteral("Existing file ");
  QString text = message;
  text.replace(existing + path + u' ', existing);
  return path + QStringLiteral(": ") + text;
}

}  // namespace cli
