/*
 * Checks the arguments of a single pct command and turns option values into numbers, slots and
 * display modes. A command first declares its positionals, which builds up the bounds in required_
 * and optional_, and then parses; the result is an exit code when the command must stop, or
 * nothing when it may run. The value helpers read the parser afterwards and hand back either a
 * value, or an error text that the caller can pass to usageError().
 */
#include "cli/arguments.hpp"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

#include "cli/cli_messages.hpp"
#include "cli/native_names.hpp"
#include "cli/slot_pictures.hpp"
#include "file/file_access.hpp"

namespace cli {
namespace {

// Serves both as the bare argument that ends the options and as the prefix of a long option.
const QString kEndOfOptions = QStringLiteral("--");

// NAME... takes any number; the count needs a bound it can add to without overflow.
constexpr int kAnyNumber = std::numeric_limits<int>::max() / 2;

// QCommandLineParser names the program by its path; the user typed "pct COMMAND".
QString commandHelp(const QCommandLineParser& parser, const QString& command) {
  QString text = parser.helpText();
  const QStringList processArguments = QCoreApplication::arguments();
  const QString generic = QStringLiteral("Usage: ") +
                          (processArguments.isEmpty() ? QString() : processArguments.first());
  // Only an exact match at the start is replaced; help worded otherwise, for example translated,
  // passes through unchanged.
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
  // Finds the first argument that could have produced the name, so the message quotes what was
  // typed: for the name "3" it returns "-3dB", not "-3".
  for (const QString& argument : arguments) {
    // Everything after this is positional and cannot hold the unknown option.
    if (argument == kEndOfOptions) break;
    if (argument.startsWith(kEndOfOptions)) {
      // "--size=3" is cut to "size" before comparing, since the parser reports names without
      // dashes or value.
      if (argument.mid(2).section(u'=', 0, 0) == name) return argument;
    } else if (argument.startsWith(u'-') && name.size() == 1 && argument.contains(name)) {
      return argument;
    }
  }
  // No argument matched, so the option is rebuilt from its name.
  return (name.size() == 1 ? QStringLiteral("-") : kEndOfOptions) + name;
}

// Qt's own texts ("Missing value after '--align'.") in pct's style.
QString inPctStyle(QString message) {
  if (message.endsWith(u'.')) message.chop(1);
  message.replace(u'\'', u'"');
  // The check for empty text is needed because the first character is accessed directly.
  if (!message.isEmpty()) message[0] = message[0].toLower();
  return message;
}

QString parseErrorText(const QCommandLineParser& parser, const QStringList& arguments) {
  const QStringList unknown = parser.unknownOptionNames();
  // With no unknown option the failure is of another kind, such as a missing value, and Qt's text
  // describes it.
  if (unknown.isEmpty()) return inPctStyle(parser.errorText());
  return QStringLiteral(
             "unknown option \"%1\"; to give an argument that begins with \"-\", put \"--\" "
             "before it")
      .arg(unknownArgument(arguments, unknown.first()));
}

// What a command does once its arguments are parsed.
enum class Parsed { kRun, kHelpShown };

// The error is the text for usageError().
Result<Parsed> parseArguments(QCommandLineParser& parser, const QString& command,
                              const QStringList& arguments,
                              const QList<QCommandLineOption>& options, int required,
                              int optional) {
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Shows this help."));
  parser.addOptions(options);
  parser.addOption(help);
  // parse() skips its first element as the program name, so "pct" fills that place. Unlike
  // process(), it reports an error to the caller instead of ending the program.
  if (!parser.parse(QStringList{QStringLiteral("pct")} + arguments)) {
    return parseErrorText(parser, arguments);
  }
  // Help is looked at before the positionals are counted, so "--help" alone works for a command
  // that requires arguments. A parse error still comes first.
  if (parser.isSet(help)) {
    printOut(commandHelp(parser, command));
    return Parsed::kHelpShown;
  }
  // QCommandLineParser keeps the last of a repeated option; a script that says two things
  // most likely means neither.
  const QStringList found = parser.optionNames();
  for (const QCommandLineOption& option : options) {
    const QStringList names = option.names();
    // optionNames() lists each occurrence under the name used. "-o a --output b" gives "o" and
    // "output", both names of one option, so the count is 2 and the command is refused. Help is
    // not in the options list and may be repeated.
    if (std::count_if(found.begin(), found.end(),
                      [&](const QString& name) { return names.contains(name); }) > 1) {
      return QStringLiteral("%1 is given more than once").arg(spelling(option));
    }
  }
  const auto count = parser.positionalArguments().size();
  if (count < required) return QStringLiteral("too few arguments");
  // The first surplus argument is the one named: with one required and one optional, that is index
  // 2, the third.
  if (count > required + optional) {
    return QStringLiteral("unexpected argument \"%1\"")
        .arg(parser.positionalArguments()[required + optional]);
  }
  return Parsed::kRun;
}

}  // namespace

CommandLine::CommandLine(QString command, const QString& description)
    : command_(std::move(command)) {
  parser_.setApplicationDescription(description);
}

// The parser uses the name and syntax only for the help text; the limits are enforced through the
// two counters, so each kind must update them.
void CommandLine::addPositional(const QString& name, const QString& description, Arity arity) {
  switch (arity) {
    case Arity::kOne:
      parser_.addPositionalArgument(name, description);
      ++required_;
      break;
    case Arity::kOptional:
      parser_.addPositionalArgument(name, description, u'[' + name + u']');
      ++optional_;
      break;
    case Arity::kOneOrMore:
      parser_.addPositionalArgument(name, description, name + QStringLiteral("..."));
      ++required_;
      // The first NAME is counted as required; the rest fall under this practically unlimited
      // allowance.
      optional_ = kAnyNumber;
      break;
  }
}

// An error gives the code from usageError(), shown help gives kSuccess, and an empty result tells
// the caller to go on with the command.
std::optional<int> CommandLine::parse(const QStringList& arguments,
                                      const QList<QCommandLineOption>& options) {
  const Result<Parsed> parsed =
      parseArguments(parser_, command_, arguments, options, required_, optional_);
  if (!parsed) return usageError(parsed.error());
  if (*parsed == Parsed::kHelpShown) return kSuccess;
  return std::nullopt;
}

int CommandLine::usageError(const QString& message) const {
  return cli::usageError(command_, message);
}

// An absent option is not an error: it gives an empty optional, so the caller can choose its own
// default. Both bounds are inclusive.
Result<std::optional<int>> intOptionValue(const QCommandLineParser& parser,
                                          const QCommandLineOption& option, int min, int max) {
  if (!parser.isSet(option)) return std::optional<int>();
  const QString text = parser.value(option);
  // toInt() returns 0 on failure, so this flag is what tells "abc" or an overflowing number from a
  // real 0.
  bool number = false;
  const int value = text.toInt(&number);
  if (number && value >= min && value <= max) return std::optional<int>(value);
  return QStringLiteral("%1 \"%2\" is not a whole number from %3 to %4")
      .arg(spelling(option), text)
      .arg(min)
      .arg(max);
}

QString notAChoiceText(const QCommandLineOption& option, const QString& value,
                       const QString& choices) {
  // All three texts go into one arg() call, so a "%3" inside the user's value is kept as typed and
  // not filled in.
  return QStringLiteral("%1 \"%2\" is not %3").arg(spelling(option), value, choices);
}

QString slotListText() {
  QString text = QStringLiteral("Slots, by number and by caption as the editor lists them:\n");
  const auto& captions = model::slotCaptions();
  for (int slot = 0; slot < model::kSlotCount; ++slot) {
    // The field width of 2 right-aligns the numbers, so slot 7 lines up with slot 65.
    text += QStringLiteral("  %1  %2\n").arg(slot, 2).arg(QString::fromStdString(captions[slot]));
  }
  return text;
}

Result<model::SlotIndex> slotArgument(const QString& given) {
  if (const std::optional<model::SlotIndex> slot = findSlot(given.toStdString())) return *slot;
  // The range is written out in this text, so it has to be changed together with
  // model::kSlotCount.
  return QStringLiteral(
             "no slot \"%1\": give its number, 0 to 65, or its caption exactly as the "
             "editor lists it")
      .arg(given);
}

// Position matters in the mode's arrays: index 0 of shortNames and entries describes value 0,
// index 1 value 1. Entries are read as UTF-8, while the name and short names must stay within
// Latin-1.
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

// The option must be the one made from the same mode, because the value is read through the option
// but the error names mode.flag. As with intOptionValue(), an absent option gives an empty
// optional.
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

// Call this before the output is opened for writing; afterwards the input may already be lost. The
// first input that matches is reported, and an empty list passes.
Status refuseOutputOverInput(const QString& output, const QStringList& inputs) {
  for (const QString& input : inputs) {
    if (pctfile::isSameFile(nativeName(output), nativeName(input))) {
      return QStringLiteral(
                 "\"%1\" is the same file as the input \"%2\"; writing it would destroy what "
                 "is read")
          .arg(output, input);
    }
  }
  return model::Done{};
}

}  // namespace cli
