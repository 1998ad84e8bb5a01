#pragma once

#include <QString>

#include "cli/exit_codes.hpp"

// What every command says. Messages are one line, lower case and without a full stop; a
// file's name leads them.
namespace cli {

// Standard output, UTF-8.
void printOut(const QString& text);
// "pct COMMAND: MESSAGE" as one line on standard error ("pct: MESSAGE" without a
// command); returns `code`.
int report(const QString& command, const QString& message, ExitCode code);
int usageError(const QString& command, const QString& message);
void warn(const QString& command, const QString& message);

// What a file is, for messages: "cannot write the sheet: No space left on device".
inline const QString kImageSetNoun = QStringLiteral("the image set file");
inline const QString kSheetNoun = QStringLiteral("the sheet");
inline const QString kPictureNoun = QStringLiteral("the picture");

// "PATH: MESSAGE". An empty name is shown as such, and a system text that repeats the
// name loses it there.
QString aboutFile(const QString& path, const QString& message);

}  // namespace cli
