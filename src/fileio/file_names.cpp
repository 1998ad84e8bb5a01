#include "fileio/file_names.hpp"

#include <string_view>

#include "model/utf8.hpp"

namespace fileio {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;

}  // namespace

bool isEscapedByte(const QString& text, qsizetype i) {
  const char16_t c = text[i].unicode();
  // A valid pair's low half lies right after a high surrogate; it is a character.
  return c >= 0xDC80 && c <= 0xDCFF && !(i > 0 && text[i - 1].isHighSurrogate());
}

unsigned char escapedByte(const QString& text, qsizetype i) {
  return static_cast<unsigned char>(text[i].unicode() - kEscapeBase);
}

QString fileNameFromBytes(const QByteArray& bytes) {
  QString text;
  for (qsizetype at = 0; at < bytes.size();) {
    const model::Utf8Character c = model::decodeUtf8Character(
        std::string_view(bytes.constData() + at, static_cast<std::size_t>(bytes.size() - at)));
    if (!c.valid) {
      // Byte by byte: the next one may start a valid character.
      text += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[at])));
      ++at;
    } else {
      text += QString::fromUcs4(&c.value, 1);
      at += static_cast<qsizetype>(c.length);
    }
  }
  return text;
}

QByteArray fileNameBytes(const QString& text) {
  QByteArray bytes;
  qsizetype run = 0;  // start of the text not yet encoded
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!isEscapedByte(text, i)) continue;
    bytes += text.mid(run, i - run).toUtf8();
    bytes += static_cast<char>(escapedByte(text, i));
    run = i + 1;
  }
  bytes += text.mid(run).toUtf8();
  return bytes;
}

QString readableFileName(const QString& text) {
  QString readable;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (isEscapedByte(text, i)) {
      readable += QStringLiteral("\\x%1").arg(escapedByte(text, i), 2, 16, QLatin1Char('0'));
    } else {
      readable += text[i];
    }
  }
  return readable;
}

}  // namespace fileio
