#pragma once

#include <QByteArray>
#include <QString>

// File names as the system keeps them: bytes, usually but not always UTF-8. pct takes
// its arguments in as text and hands names back to the system byte for byte, so a name
// with a byte that is not UTF-8 (0xFF) still names its own file.
namespace cli {

// UTF-8 decoded as usual; each byte that is not part of valid UTF-8 becomes a lone
// surrogate U+DC80 to U+DCFF, which no valid text holds.
QString decodeArgument(const QByteArray& bytes);
// The exact bytes `decodeArgument` was given.
QByteArray nativeName(const QString& text);
// For messages: each such byte as "\xNN".
QString readableText(const QString& text);

}  // namespace cli
