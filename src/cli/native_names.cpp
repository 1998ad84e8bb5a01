#include "cli/native_names.hpp"

namespace cli {

QString readableText(const QString& text) {
  QString readable;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (fileio::isEscapedByte(text, i)) {
      readable +=
          QStringLiteral("\\x%1").arg(fileio::escapedByte(text, i), 2, 16, QLatin1Char('0'));
    } else {
      readable += text[i];
    }
  }
  return readable;
}

}  // namespace cli
