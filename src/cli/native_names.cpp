#include "cli/native_names.hpp"

namespace cli {

QString readableText(const QString& text) { return pctfile::readableFileName(text); }

}  // namespace cli
