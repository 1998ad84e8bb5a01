#pragma once

#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "cli/display_mode_names.hpp"
#include "cli/exit_codes.hpp"
#include "cli/result.hpp"
#include "model/image_set.hpp"

// What every command shares: parsing its arguments, reporting, and the image set file.
// Messages are one line, lower case and without a full stop; a file's name leads them.
namespace cli {

// Standard output, UTF-8.
void printOut(const QString& text);
// "pct COMMAND: MESSAGE" as one line on standard error ("pct: MESSAGE" without a
// command); returns `code`.
int report(const QString& command, const QString& message, ExitCode code);
int usageError(const QString& command, const QString& message);
void warn(const QString& command, const QString& message);

// What a command does once its arguments are parsed.
enum class Parsed { kRun, kHelpShown };

// Parses the arguments that follow the command's name with `options` and -h/--help; "--"
// ends the options. Each option may be given once. The command runs with `required` to
// `required + optional` positional arguments. The error is the text for usageError().
Result<Parsed> parseArguments(QCommandLineParser& parser, const QString& command,
                              const QStringList& arguments,
                              const QList<QCommandLineOption>& options, int required,
                              int optional = 0);

// A whole-number option from `min` to `max`; nothing when it is not given.
Result<std::optional<int>> intOptionValue(const QCommandLineParser& parser,
                                          const QCommandLineOption& option, int min, int max);

// -o/--output: where a command that changes a set writes the result.
QCommandLineOption outputOption();
// The file --output names, else `input`, which the command then replaces.
QString outputPath(const QCommandLineParser& parser, const QString& input);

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

// What a file is, for messages: "cannot write the sheet: No space left on device".
inline const QString kImageSetNoun = QStringLiteral("the image set file");
inline const QString kSheetNoun = QStringLiteral("the sheet");
inline const QString kPictureNoun = QStringLiteral("the picture");

// "PATH: MESSAGE". An empty name is shown as such, and a system text that repeats the
// name loses it there.
QString aboutFile(const QString& path, const QString& message);

// Reads an image set file as the editor opens it. The error names the file. Bytes the
// editor would not have written (neither 0x00 nor 0xFF) are warned about as `command`'s
// and read as the editor reads them.
Result<model::ImageSet> readImageSet(const QString& command, const QString& path);
// Writes it as the editor saves it. The error names the file.
Status writeImageSet(const QString& path, const model::ImageSet& set);
// Reads the set at `setPath`, lets `change` change it, and writes the result once to
// `outPath`; returns `command`'s exit code, its one-line message said.
int rewriteImageSet(const QString& command, const QString& setPath, const QString& outPath,
                    const std::function<void(model::ImageSet&)>& change);

// Refuses an `output` that already exists as the same file as one of the inputs, by device
// and inode, so links and other spellings count: writing it would destroy an input before,
// or while, it is read. The error is the text for usageError().
Status refuseOutputOverInput(const QString& output, const QStringList& inputs);

}  // namespace cli
