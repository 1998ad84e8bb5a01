/*
 * Holds what pct's commands share: parsing arguments, printing messages, and reading and writing
 * image sets. parseArguments adds the options to the caller's parser and checks the command line;
 * the value helpers then read from that same parser. Results go to standard output, errors and
 * warnings to standard error, all through print. A set is read whole, changed in memory and
 * written back, and rewriteImageSet chains these steps and turns a failure into an exit code.
 */
#include "cli/command_line.hpp"

#include <sys/stat.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "cli/error_texts.hpp"
#include "cli/native_names.hpp"
#include "cli/slot_pictures.hpp"
#include "file/image_set_file.hpp"
#include "model/slot_catalogue.hpp"

namespace cli {
namespace {

const QString kEndOfOptions = QStringLiteral("--");

// A damaged file can hold thousands; the first few say enough.
constexpr int kMaxByteWarnings = 10;

// Flushing after each text keeps output and warnings in the order of the calls when both streams
// go to the same terminal.
void print(std::FILE* stream, const QString& text) {
  const QByteArray utf8 = readableText(text).toUtf8();
  std::fwrite(utf8.constData(), 1, static_cast<std::size_t>(utf8.size()), stream);
  std::fflush(stream);
}

// QCommandLineParser names the program by its path; the user typed "pct COMMAND".
QString commandHelp(const QCommandLineParser& parser, const QString& command) {
  QString text = parser.helpText();
  const QStringList processArguments = QCoreApplication::arguments();
  // An empty argument list has no first element to take, hence the check.
  const QString generic = QStringLiteral("Usage: ") +
                          (processArguments.isEmpty() ? QString() : processArguments.first());
  // Replaced only where the text begins as expected; any other help text stays as Qt wrote it.
  if (text.startsWith(generic))
    text.replace(0, generic.size(), QStringLiteral("Usage: pct ") + command);
  return text + QStringLiteral(
                    "\nEach option may be given once. \"--\" ends the options: every argument\n"
                    "after it is positional, even one that begins with \"-\".\n");
}

// How the user would write the option: "--shift", "-o/--output".
QString spelling(const QCommandLineOption& option) {
  QStringList names;
  for (const QString& name : option.names())
    names += (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
  return names.join(u'/');
}

// The argument as typed that holds an option the parser does not know: Qt reports "-3dB"
// as the options 3, d and B.
QString unknownArgument(const QStringList& arguments, const QString& name) {
  // Finds the first argument that could hold the unknown option. For the name "strict" the
  // argument "--strict=1" matches, since only the part before "=" is compared, and it is returned
  // whole. A one-letter name matches anywhere in an argument with a single dash.
  for (const QString& argument : arguments) {
    // Everything after "--" is positional and cannot be the option.
    if (argument == kEndOfOptions) break;
    if (argument.startsWith(kEndOfOptions)) {
      if (argument.mid(2).section(u'=', 0, 0) == name) return argument;
    } else if (argument.startsWith(u'-') && name.size() == 1 && argument.contains(name)) {
      return argument;
    }
  }
  // No argument matched, so the option is spelled from its name alone.
  return (name.size() == 1 ? QStringLiteral("-") : kEndOfOptions) + name;
}

// Qt's own texts ("Missing value after '--align'.") in pct's style.
QString inPctStyle(QString message) {
  // "Missing value after '--align'." becomes: missing value after "--align". The full stop goes
  // because report's callers may add more text behind the message.
  if (message.endsWith(u'.')) message.chop(1);
  message.replace(u'\'', u'"');
  if (!message.isEmpty()) message[0] = message[0].toLower();
  return message;
}

QString parseErrorText(const QCommandLineParser& parser, const QStringList& arguments) {
  const QStringList unknown = parser.unknownOptionNames();
  if (unknown.isEmpty()) return inPctStyle(parser.errorText());
  return QStringLiteral(
             "unknown option \"%1\"; to give an argument that begins with \"-\", put \"--\" "
             "before it")
      .arg(unknownArgument(arguments, unknown.first()));
}

// The two display options are tested first because their bytes belong to no slot. The division
// counts on the slots' images lying back to back from offset 0: 2 * kSlotImageSize + 5 falls in
// slot 2.
QString whereInSet(qsizetype offset) {
  if (offset == static_cast<qsizetype>(model::kRateDisplayModeOffset)) return kRateDisplayMode.name;
  if (offset == static_cast<qsizetype>(model::kIdleDisplayModeOffset)) return kIdleDisplayMode.name;
  return QStringLiteral("slot %1").arg(offset / static_cast<qsizetype>(model::kSlotImageSize));
}

// The editor reads any non-zero byte as set, and pct writes such a byte back as 0xFF; a
// file the editor wrote holds only 0x00 and 0xFF.
void warnAboutOddBytes(const QString& command, const QString& path) {
  // The raw bytes are needed here, so the file is opened a second time. A failure is only a
  // warning, because the set itself has already been read.
  const auto opened = pctfile::openRegularFile(nativeName(path));
  if (!opened) {
    warn(command, aboutFile(path, QStringLiteral("could not read it again to check its bytes: ") +
                                      fileErrorText(opened.error(), kImageSetNoun)));
    return;
  }
  const QByteArray bytes = (*opened)->read(static_cast<qint64>(model::kImageSetSize));
  int odd = 0;
  for (qsizetype offset = 0; offset < bytes.size(); ++offset) {
    // Without the cast a signed char would hold 0xFF as -1 and never equal it.
    const auto value = static_cast<std::uint8_t>(bytes[offset]);
    if (value == 0x00 || value == 0xFF) continue;
    // Counting goes on past the limit so that the last line can give the remainder: 12 odd bytes
    // make ten warnings and "2 more bytes".
    if (++odd <= kMaxByteWarnings) {
      warn(command, aboutFile(path, QStringLiteral("byte 0x%1 at offset %2 (%3) is neither 0x00 "
                                                   "nor 0xFF; the editor reads it as set")
                                        .arg(value, 2, 16, QLatin1Char('0'))
                                        .arg(offset)
                                        .arg(whereInSet(offset))));
    }
  }
  if (odd > kMaxByteWarnings) {
    warn(command, aboutFile(path, QStringLiteral("%1 more bytes are neither 0x00 nor 0xFF")
                                      .arg(odd - kMaxByteWarnings)));
  }
}

}  // namespace

void printOut(const QString& text) { print(stdout, text); }

// Returns the code it was given, so a command can report and leave in one return statement.
int report(const QString& command, const QString& message, ExitCode code) {
  // One line, whatever a library put into its text; spaces inside stay, captions have runs.
  QString line = message.trimmed();
  // A library's message may span several lines, while a script reading standard error expects one
  // line per error.
  line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  const QString who = command.isEmpty() ? QStringLiteral("pct") : QStringLiteral("pct ") + command;
  // Both texts go in through a single arg call, so a "%1" or "%2" inside a file name is not taken
  // for a place marker.
  print(stderr, QStringLiteral("%1: %2\n").arg(who, line));
  return code;
}

int usageError(const QString& command, const QString& message) {
  // arg applies to the added hint alone; the message is joined on afterwards and its percent signs
  // stay as they are.
  return report(command, message + QStringLiteral(" (see pct %1 --help)").arg(command),
                kUsageError);
}

void warn(const QString& command, const QString& message) {
  print(stderr, QStringLiteral("pct %1: warning: %2\n").arg(command, message));
}

// Checks in a fixed order: unknown or incomplete options, then help, then repeated options, then
// the number of positional arguments. Help comes before the count, so "--help" works without the
// required arguments, but an unknown option beside it is still an error.
Result<Parsed> parseArguments(QCommandLineParser& parser, const QString& command,
                              const QStringList& arguments,
                              const QList<QCommandLineOption>& options, int required,
                              int optional) {
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Shows this help."));
  parser.addOptions(options);
  parser.addOption(help);
  // parse reports a failure to the caller, where process would end the program itself. It skips
  // the first element as the program's name, so one is put in front.
  if (!parser.parse(QStringList{QStringLiteral("pct")} + arguments)) {
    return parseErrorText(parser, arguments);
  }
  if (parser.isSet(help)) {
    printOut(commandHelp(parser, command));
    return Parsed::kHelpShown;
  }
  // QCommandLineParser keeps the last of a repeated option; a script that says two things
  // most likely means neither.
  const QStringList found = parser.optionNames();
  for (const QCommandLineOption& option : options) {
    const QStringList names = option.names();
    // optionNames lists each occurrence under the spelling used, so "-o a --output b" yields "o"
    // and "output". Counting every name of the option finds both.
    if (std::count_if(found.begin(), found.end(),
                      [&](const QString& name) { return names.contains(name); }) > 1) {
      return QStringLiteral("%1 is given more than once").arg(spelling(option));
    }
  }
  const auto count = parser.positionalArguments().size();
  if (count < required) return QStringLiteral("too few arguments");
  if (count > required + optional) {
    // The first argument too many is named: with one required and one optional, that is the third,
    // at index 2.
    return QStringLiteral("unexpected argument \"%1\"")
        .arg(parser.positionalArguments()[required + optional]);
  }
  return Parsed::kRun;
}

// Has three outcomes: an empty optional when the option is absent, its value when that lies within
// min and max, both included, and otherwise an error text.
Result<std::optional<int>> intOptionValue(const QCommandLineParser& parser,
                                          const QCommandLineOption& option, int min, int max) {
  if (!parser.isSet(option)) return std::optional<int>();
  const QString text = parser.value(option);
  bool number = false;
  const int value = text.toInt(&number);
  // toInt clears number for text such as "2.5" and for values beyond an int, so these get the same
  // message as a number out of range.
  if (number && value >= min && value <= max) return std::optional<int>(value);
  return QStringLiteral("%1 \"%2\" is not a whole number from %3 to %4")
      .arg(spelling(option), text)
      .arg(min)
      .arg(max);
}

QCommandLineOption outputOption() {
  return QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")},
                            QStringLiteral("Write the result here instead of replacing FILE.pct."),
                            QStringLiteral("OUT.pct"));
}

// Looking up the long name also finds "-o", as Qt treats the two as one option. The parser must
// have been given outputOption() first.
QString outputPath(const QCommandLineParser& parser, const QString& input) {
  const QString output = QStringLiteral("output");
  return parser.isSet(output) ? parser.value(output) : input;
}

QString slotListText() {
  QString text = QStringLiteral("Slots, by number and by caption as the editor lists them:\n");
  const auto& captions = model::slotCaptions();
  // Numbers are right-aligned in two characters, which keeps the captions in one column.
  for (int slot = 0; slot < model::kSlotCount; ++slot) {
    text += QStringLiteral("  %1  %2\n").arg(slot, 2).arg(QString::fromStdString(captions[slot]));
  }
  return text;
}

// The range in the error text is written out by hand and has to follow model::kSlotCount.
Result<model::SlotIndex> slotArgument(const QString& given) {
  if (const std::optional<model::SlotIndex> slot = findSlot(given.toStdString())) return *slot;
  return QStringLiteral(
             "no slot \"%1\": give its number, 0 to 65, or its caption exactly as the "
             "editor lists it")
      .arg(given);
}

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

// The option must be the one displayModeOption made for the same mode: the value is read through
// the option, but the error text takes the flag and the names from the mode. An absent option
// gives an empty optional, so the caller can leave that setting alone.
Result<std::optional<int>> displayModeValue(const QCommandLineParser& parser,
                                            const QCommandLineOption& option,
                                            const DisplayMode& mode) {
  if (!parser.isSet(option)) return std::optional<int>();
  const QString value = parser.value(option);
  if (const std::optional<int> index = parseDisplayMode(mode, value.toStdString())) return index;
  return QStringLiteral("--%1 \"%2\" is not 0, 1, %3 or %4")
      .arg(QLatin1String(mode.flag), value, QLatin1String(mode.shortNames[0]),
           QLatin1String(mode.shortNames[1]));
}

QString aboutFile(const QString& path, const QString& message) {
  if (path.isEmpty()) return QStringLiteral("\"\" (an empty file name): ") + message;
  // Qt's "Existing file NAME is not writable" would name the file a second time.
  const QString existing = QStringLiteral("Existing file ");
  QString text = message;
  // For a.pct, "Existing file a.pct is not writable" becomes "a.pct: Existing file is not
  // writable". The space after the path in the search text keeps a file called "a" from cutting
  // into a longer name.
  text.replace(existing + path + u' ', existing);
  return path + QStringLiteral(": ") + text;
}

// The error comes back with the file's name already in front, so callers must not add it again.
// Odd bytes are looked for only once the file has been accepted as a set.
Result<model::ImageSet> readImageSet(const QString& command, const QString& path) {
  pctfile::ReadResult read = pctfile::readImageSetFile(nativeName(path));
  if (!read) return aboutFile(path, fileErrorText(read.error(), kImageSetNoun));
  warnAboutOddBytes(command, path);
  return std::move(read).value();
}

// The set is complete in memory before anything is written, so outPath may be the same as setPath.
// If reading fails, change is not called and no file is written.
int rewriteImageSet(const QString& command, const QString& setPath, const QString& outPath,
                    const std::function<void(model::ImageSet&)>& change) {
  Result<model::ImageSet> set = readImageSet(command, setPath);
  if (!set) return report(command, set.error(), kBadInput);
  change(*set);
  if (const Status written = writeImageSet(outPath, *set); !written) {
    return report(command, written.error(), kBadInput);
  }
  return kSuccess;
}

Status writeImageSet(const QString& path, const model::ImageSet& set) {
  const pctfile::WriteResult written =
      pctfile::writeImageSetFile(nativeName(path), [&] { return set; });
  if (!written) return aboutFile(path, fileErrorText(written.error(), kImageSetNoun));
  return model::Done{};
}

// Compares device and inode numbers rather than names, so another spelling of the path, a symbolic
// link or a hard link to an input is recognised too. It has to run before the output is written.
Status refuseOutputOverInput(const QString& output, const QStringList& inputs) {
  struct stat out {};
  // An output that cannot be looked up, most often because it does not exist yet, matches no
  // input. An input that cannot be looked up is passed over in the same way.
  if (::stat(nativeName(output).constData(), &out) != 0) return model::Done{};
  for (const QString& input : inputs) {
    struct stat in {};
    if (::stat(nativeName(input).constData(), &in) == 0 && in.st_dev == out.st_dev &&
        in.st_ino == out.st_ino) {
      return QStringLiteral(
                 "\"%1\" is the same file as the input \"%2\"; writing it would destroy what "
                 "is read")
          .arg(output, input);
    }
  }
  return model::Done{};
}

}  // namespace cli
