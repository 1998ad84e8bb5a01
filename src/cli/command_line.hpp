#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>

#include "cli/display_mode_names.hpp"
#include "cli/exit_codes.hpp"
#include "cli/result.hpp"
#include "model/image_set.hpp"

// What every command shares: parsing its arguments, reporting, and the image set file.
namespace cli {

// Standard output, UTF-8.
void printOut(const QString& text);
// "pct COMMAND: MESSAGE" as one line on standard error ("pct: MESSAGE" without a
// command); returns `code`.
int report(const QString& command, const QString& message, ExitCode code);
int usageError(const QString& command, const QString& message);
void warn(const QString& command, const QString& message);

// Parses the arguments that follow the command's name, adding -h/--help. Returns the exit
// code to leave with when help was shown or the command line is wrong (reported), and
// nothing when the command should go on with `required` to `required + optional`
// positional arguments.
std::optional<int> parseArguments(QCommandLineParser& parser, const QString& command,
                                  const QStringList& arguments, int required, int optional = 0);

// "Slots:" and the 66 numbers and captions, for the help of commands that take a slot.
QString slotListText();
QString noSuchSlotText(const QString& given);
// The option's values as the editor's option box lists them, with their short names.
QString displayModeHelp(const DisplayMode& mode);

// The --rate-mode or --idle-mode option of `mode`: nothing when not given, otherwise its
// value (0 or 1); a value it does not name is the error.
QCommandLineOption displayModeOption(const DisplayMode& mode);
Result<std::optional<int>> displayModeValue(const QCommandLineParser& parser,
                                            const QCommandLineOption& option,
                                            const DisplayMode& mode);

// Reads an image set file as the editor opens it. The error names the file.
Result<model::ImageSet> readImageSet(const QString& path);
// Writes it as the editor saves it. The error names the file.
Status writeImageSet(const QString& path, const model::ImageSet& set);

}  // namespace cli
