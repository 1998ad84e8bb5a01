/*
 * Plain C library calls do the work; text goes out as the UTF-8 bytes given and is flushed each
 * time.
 */
#include <csignal>
#include <cstring>

#include "cli/process.hpp"

namespace cli {

void prepareProcess() { std::signal(SIGXFSZ, SIG_IGN); }

void writeText(std::FILE* stream, const QByteArray& utf8) {
  std::fwrite(utf8.constData(), 1, static_cast<std::size_t>(utf8.size()), stream);
  std::fflush(stream);
}

QString systemErrorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

}  // namespace cli
