#pragma once

#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>
#include <utility>

#include "cli/display_mode_names.hpp"
#include "cli/result.hpp"
#include "model/slot_catalogue.hpp"

// A command's arguments, read one way for every command: each option once, "--" ends the
// options, -h/--help shows the help, whole numbers and named values checked with the
// same words.
namespace cli {

// How many of a positional argument a command takes.
enum class Arity { kOne, kOptional, kOneOrMore };

// One command's command line: its help, its positional arguments in order, then its options.
class CommandLine {
 public:
  // `description` opens the command's help.
  CommandLine(QString command, const QString& description);
  CommandLine(const CommandLine&) = delete;
  CommandLine& operator=(const CommandLine&) = delete;

  // The next positional argument; "[NAME]" or "NAME..." in the help as `arity` says.
  void addPositional(const QString& name, const QString& description, Arity arity = Arity::kOne);

  // Nothing when the command is to run; otherwise the exit code it ends with, its help
  // shown or its usage error said.
  std::optional<int> parse(const QStringList& arguments,
                           const QList<QCommandLineOption>& options = {});

  const QString& command() const { return command_; }
  // For isSet() and value() of the options given to parse().
  const QCommandLineParser& parser() const { return parser_; }
  QStringList positional() const { return parser_.positionalArguments(); }

  // "pct COMMAND: MESSAGE (see pct COMMAND --help)"; returns the usage error's exit code.
  int usageError(const QString& message) const;

 private:
  QString command_;
  QCommandLineParser parser_;
  int required_ = 0;
  int optional_ = 0;
};

// A whole-number option from `min` to `max`; nothing when it is not given. The error is a
// usage error's text.
Result<std::optional<int>> intOptionValue(const QCommandLineParser& parser,
                                          const QCommandLineOption& option, int min, int max);

// A value by its name in `names`; nothing for anything else.
template <typename T, std::size_t N>
std::optional<T> named(const QString& text, const std::pair<const char*, T> (&names)[N]) {
  for (const auto& [name, value] : names) {
    if (text == QLatin1String(name)) return value;
  }
  return std::nullopt;
}

// "--fit \"big\" is not contain, cover, stretch or none": `choices` lists the names a user
// should try, which need not be every spelling taken.
QString notAChoiceText(const QCommandLineOption& option, const QString& value,
                       const QString& choices);

// An option whose value is one of `names`; nothing when it is not given. The error is a
// usage error's text.
template <typename T, std::size_t N>
Result<std::optional<T>> namedOptionValue(const QCommandLineParser& parser,
                                          const QCommandLineOption& option,
                                          const std::pair<const char*, T> (&names)[N],
                                          const QString& choices) {
  if (!parser.isSet(option)) return std::optional<T>();
  const QString value = parser.value(option);
  if (const std::optional<T> chosen = named(value, names)) return chosen;
  return notAChoiceText(option, value, choices);
}

// "Slots:" and the 66 numbers and captions, for the help of commands that take a slot.
QString slotListText();
// A slot by its number or exact caption; the error is the text for usageError().
Result<model::SlotIndex> slotArgument(const QString& given);
// The option's values as the editor's option box lists them, with their short names.
QString displayModeHelp(const DisplayMode& mode);

// The --rate-mode or --idle-mode option of `mode`: nothing when not given, otherwise its
// value (0 or 1); a value it does not name is the error.
QCommandLineOption displayModeOption(const DisplayMode& mode);
Result<std::optional<int>> displayModeValue(const QCommandLineParser& parser,
                                            const QCommandLineOption& option,
                                            const DisplayMode& mode);

// Refuses an `output` that already exists as the same file as one of the inputs, by device
// and inode, so links and other spellings count: writing it would destroy an input before,
// or while, it is read. The error is the text for usageError().
Status refuseOutputOverInput(const QString& output, const QStringList& inputs);

}  // namespace cli
