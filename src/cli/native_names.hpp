#pragma once

#include <QByteArray>
#include <QString>

#include "fileio/file_names.hpp"

// File names as the system keeps them: bytes, usually but not always UTF-8. pct takes
// its arguments in as text and hands names back to the system byte for byte, so a name
// with a byte that is not UTF-8 (0xFF) still names its own file.
namespace cli {

// UTF-8 decoded as usual; each byte that is not part of valid UTF-8 becomes a lone
// surrogate U+DC80 to U+DCFF, which no valid text holds (the window's rule too).
inline QString decodeArgument(const QByteArray& bytes) { return fileio::fileNameFromBytes(bytes); }
// The exact bytes `decodeArgument` was given.
inline QByteArray nativeName(const QString& text) { return fileio::fileNameBytes(text); }
// For messages: each such byte as "\xNN".
QString readableText(const QString& text);

}  // namespace cli
