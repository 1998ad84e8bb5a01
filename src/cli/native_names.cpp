/*
 * Hands text to fileio, which makes undecodable bytes readable for messages.
 */
#include "cli/native_names.hpp"

namespace cli {

QString readableText(const QString& text) { return fileio::readableFileName(text); }

}  // namespace cli
