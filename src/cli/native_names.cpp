#include "cli/native_names.hpp"

namespace cli {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;

bool isEscapedByte(QChar c) { return c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF; }

// The length of the valid UTF-8 sequence that starts at `at`, or 0.
qsizetype sequenceLength(const QByteArray& bytes, qsizetype at) {
  const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  qsizetype length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (at + length > bytes.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (qsizetype i = 2; i < length; ++i) {
    if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

QString decodeArgument(const QByteArray& bytes) {
  QString text;
  for (qsizetype at = 0; at < bytes.size();) {
    const qsizetype length = sequenceLength(bytes, at);
    if (length == 0) {
      text += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[at])));
      ++at;
    } else {
      text += QString::fromUtf8(bytes.constData() + at, length);
      at += length;
    }
  }
  return text;
}

QByteArray nativeName(const QString& text) {
  QByteArray bytes;
  qsizetype run = 0;  // start of the text not yet encoded
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!isEscapedByte(text[i])) continue;
    // A valid pair's low half lies right after a high surrogate; it is a character.
    if (i > 0 && text[i - 1].isHighSurrogate()) continue;
    bytes += text.mid(run, i - run).toUtf8();
    bytes += static_cast<char>(text[i].unicode() - kEscapeBase);
    run = i + 1;
  }
  bytes += text.mid(run).toUtf8();
  return bytes;
}

QString readableText(const QString& text) {
  QString readable;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (isEscapedByte(text[i]) && !(i > 0 && text[i - 1].isHighSurrogate())) {
      readable +=
          QStringLiteral("\\x%1").arg(text[i].unicode() - kEscapeBase, 2, 16, QLatin1Char('0'));
    } else {
      readable += text[i];
    }
  }
  return readable;
}

}  // namespace cli
