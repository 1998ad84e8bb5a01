/*
 * Carries the steps commands share: checking arguments, writing messages, building help for slots
 * and display modes, and loading or storing an image set. Messages and help pass through print(),
 * and report() hands back its exit code, so a caller can state an error and return in one
 * statement. readImageSet(), writeImageSet() and displayModeValue() print nothing; they return the
 * error as text for the caller to report. refuseOutputOverInput() has to run before the output is
 * opened for writing.
 */
#include "cli/command_line.hpp"

#include <sys/stat.h>

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

#include "cli/native_names.hpp"
#include "file/image_set_file.hpp"
#include "model/slot_catalogue.hpp"

namespace cli {
namespace {

// The flush after each text keeps standard output and standard error in the order of the calls
// when both go to the same terminal.
void print(std::FILE* stream, const QString& text) {
  const QByteArray utf8 = readableText(text).toUtf8();
  std::fwrite(utf8.constData(), 1, static_cast<std::size_t>(utf8.size()), stream);
  std::fflush(stream);
}

// QCommandLineParser names the program by its path; the user typed "pct COMMAND".
QString commandHelp(const QCommandLineParser& parser, const QString& command) {
  QString text = parser.helpText();
  const QStringList processArguments = QCoreApplication::arguments();
  const QString generic = QStringLiteral("Usage: ") +
                          (processArguments.isEmpty() ? QString() : processArguments.first());
  // "Usage: /usr/bin/pct [options] FILE" becomes "Usage: pct info [options] FILE". Help that
  // starts in another way, such as a translated one, stays as it is.
  if (text.startsWith(generic))
    text.replace(0, generic.size(), QStringLiteral("Usage: pct ") + command);
  return text;
}

QString named(const QString& path, const QString& message) {
  return path + QStringLiteral(": ") + message;
}

}  // namespace

void printOut(const QString& text) { print(stdout, text); }

int report(const QString& command, const QString& message, ExitCode code) {
  // One line, whatever a library put into its text; spaces inside stay, captions have runs.
  QString line = message.trimmed();
  // Trimming came first, so a newline at either end is gone instead of becoming a space; "a\nb"
  // becomes "a b".
  line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  const QString who = command.isEmpty() ? QStringLiteral("pct") : QStringLiteral("pct ") + command;
  // One arg() call fills both places in a single pass, so a "%1" or "%2" inside the message is
  // printed as it stands.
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

Proceed parseArguments(QCommandLineParser& parser, const QString& command,
                       const QStringList& arguments, int required, int optional) {
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Shows this help."));
  parser.addOption(help);
  // parse() skips the first entry as the program's name, so "pct" stands in for it; without it the
  // first real argument would be lost. Unlike process(), parse() returns on an error and leaves
  // the exit code to us.
  if (!parser.parse(QStringList{QStringLiteral("pct")} + arguments)) {
    return usageError(command, parser.errorText());
  }
  // Help is tested before the count, so "pct info --help" works without a file. An unknown option
  // beside --help is still an error, as parsing failed above.
  if (parser.isSet(help)) {
    printOut(commandHelp(parser, command));
    return kSuccess;
  }
  const auto count = parser.positionalArguments().size();
  if (count < required) return usageError(command, QStringLiteral("too few arguments"));
  // With 1 required and 1 optional, one or two arguments pass; a third has index 2, which is
  // required + optional, and is the one named in the message.
  if (count > required + optional) {
    return usageError(command, QStringLiteral("unexpected argument \"%1\"")
                                   .arg(parser.positionalArguments()[required + optional]));
  }
  return model::Done{};
}

QString slotListText() {
  QString text = QStringLiteral("Slots, by number and by caption as the editor lists them:\n");
  const auto& captions = model::slotCaptions();
  for (int slot = 0; slot < model::kSlotCount; ++slot) {
    // The width of 2 right-aligns the numbers, so the captions after 9 and 10 start in the same
    // column.
    text += QStringLiteral("  %1  %2\n").arg(slot, 2).arg(QString::fromStdString(captions[slot]));
  }
  return text;
}

// The range is written out in the text, so it has to change together with model::kSlotCount.
QString noSuchSlotText(const QString& given) {
  return QStringLiteral(
             "no slot \"%1\": give its number, 0 to 65, or its caption exactly as the "
             "editor lists it")
      .arg(given);
}

// The position in shortNames and entries is the option's value: index 0 describes 0 and index 1
// describes 1, so both arrays must keep the same order.
QString displayModeHelp(const DisplayMode& mode) {
  return QStringLiteral("%1: 0 or %2 for \"%3\", 1 or %4 for \"%5\".")
      .arg(QLatin1String(mode.name), QLatin1String(mode.shortNames[0]),
           QString::fromUtf8(mode.entries[0]), QLatin1String(mode.shortNames[1]),
           QString::fromUtf8(mode.entries[1]));
}

QCommandLineOption displayModeOption(const DisplayMode& mode) {
  return QCommandLineOption(QLatin1String(mode.flag), displayModeHelp(mode),
                            QStringLiteral("MODE"));
}

Result<std::optional<int>> displayModeValue(const QCommandLineParser& parser,
                                            const QCommandLineOption& option,
                                            const DisplayMode& mode) {
  // An option that is not given is a success holding nothing, while a bad value is an error, so
  // callers have two things to check.
  if (!parser.isSet(option)) return std::optional<int>();
  const QString value = parser.value(option);
  if (const std::optional<int> index = parseDisplayMode(mode, value.toStdString())) return index;
  return QStringLiteral("--%1 \"%2\" is not 0, 1, %3 or %4")
      .arg(QLatin1String(mode.flag), value, QLatin1String(mode.shortNames[0]),
           QLatin1String(mode.shortNames[1]));
}

QString fileErrorText(const pctfile::FileError& error, const QString& what) {
  using pctfile::FileErrorKind;
  // A systemError of 0 means there is no system reason to add. strerror() answers in the locale's
  // encoding, hence fromLocal8Bit().
  const QString why =
      error.systemError == 0
          ? QString()
          : QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error.systemError));
  switch (error.kind) {
    case FileErrorKind::kCannotOpenForWrite:
      return QStringLiteral("cannot open the file for writing") + why;
    case FileErrorKind::kNoReader:
      return QStringLiteral(
          "cannot open the file for writing: no process is reading from the FIFO");
    case FileErrorKind::kCannotWrite:
      return QStringLiteral("cannot write %1").arg(what) + why;
    case FileErrorKind::kCannotOpenForRead:
      return QStringLiteral("cannot open %1").arg(what) + why;
    case FileErrorKind::kNotARegularFile:
      return QStringLiteral("not a regular file, so it cannot be %1").arg(what);
    // This text names the image set file instead of using `what`, because the expected size
    // belongs to that format alone.
    case FileErrorKind::kWrongSize:
      return QStringLiteral("wrong size for an image set file: %1 bytes instead of %2")
          .arg(error.detail)
          .arg(pctfile::kImageSetFileSize);
    case FileErrorKind::kCannotRead:
      return QStringLiteral("cannot read %1").arg(what) + why;
  }
  // Reached only if the kind matches none of the cases above; the text is then empty.
  return {};
}

Result<model::ImageSet> readImageSet(const QString& path) {
  pctfile::ReadResult read = pctfile::readImageSetFile(nativeName(path));
  if (!read) return named(path, fileErrorText(read.error(), kImageSetNoun));
  // The set is moved out of the local result, which is not used again.
  return std::move(read).value();
}

Status writeImageSet(const QString& path, const model::ImageSet& set) {
  // The writer takes a function that supplies the set; this one returns a copy, so the caller's
  // set is left unchanged.
  const pctfile::WriteResult written =
      pctfile::writeImageSetFile(nativeName(path), [&] { return set; });
  if (!written) return named(path, fileErrorText(written.error(), kImageSetNoun));
  return model::Done{};
}

Proceed refuseOutputOverInput(const QString& command, const QString& output,
                              const QStringList& inputs) {
  struct stat out {};
  // An output that stat() cannot find, usually because it does not exist yet, cannot be one of the
  // inputs, so the command goes on.
  if (::stat(nativeName(output).constData(), &out) != 0) return model::Done{};
  for (const QString& input : inputs) {
    struct stat in {};
    // stat() follows symbolic links, so a link shows its target's numbers. Inode numbers are
    // unique only within one device, so both must match. An input that cannot be looked up is
    // passed over here.
    if (::stat(nativeName(input).constData(), &in) == 0 && in.st_dev == out.st_dev &&
        in.st_ino == out.st_ino) {
      return usageError(command, QStringLiteral("\"%1\" is the same file as the input \"%2\"; "
                                                "writing it would destroy what is read")
                                     .arg(output, input));
    }
  }
  return model::Done{};
}

}  // namespace cli
