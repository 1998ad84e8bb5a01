#pragma once

#include <QByteArray>
#include <QString>

// File names as the system keeps them: bytes, usually but not always UTF-8. Qt decodes a
// byte that is not UTF-8 into U+FFFD, after which the name no longer names its file; these
// two carry such bytes through a QString and back, byte for byte.
namespace fileio {

// UTF-8 decoded as usual; each byte that is not part of valid UTF-8 becomes a lone
// surrogate U+DC80 to U+DCFF, which no valid text holds.
QString fileNameFromBytes(const QByteArray& bytes);
// The exact bytes `fileNameFromBytes` was given; any other text as UTF-8.
QByteArray fileNameBytes(const QString& text);
// Whether text[i] stands for such a byte.
bool isEscapedByte(const QString& text, qsizetype i);
// The byte text[i] stands for, when isEscapedByte().
unsigned char escapedByte(const QString& text, qsizetype i);
// The name to show a person, as file managers show it: each byte that is not UTF-8 as
// "\xNN" (fileNameBytes() of this no longer names the file).
QString readableFileName(const QString& text);

}  // namespace fileio
