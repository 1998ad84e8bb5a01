#include <sys/stat.h>

#include <QCryptographicHash>
#include <array>
#include <cstdint>
#include <string>

#include "file/file_stamp.hpp"
#include "fileio/regular_file.hpp"

namespace pctfile {
namespace {

qint64 nanoseconds(const timespec& time) {
  return static_cast<qint64>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

std::optional<FileStamp> stampFile(const QByteArray& path) {
  // Opened first, then examined: the times and the content are the same file's.
  auto file = fileio::RegularFile::open(path.toStdString());
  if (!file) return std::nullopt;
  struct stat info {};
  if (::fstat(file->handle(), &info) != 0) return std::nullopt;
  FileStamp stamp{static_cast<qint64>(info.st_size), nanoseconds(info.st_mtim),
                  nanoseconds(info.st_ctim), {}};
  if (stamp.size > kStampDigestLimit) return stamp;
  QCryptographicHash hash(QCryptographicHash::Sha256);
  std::array<std::uint8_t, 16384> buffer{};
  for (std::uint64_t at = 0;;) {
    const auto read = file->readAt(at, buffer);
    if (!read) return std::nullopt;
    if (*read == 0) break;
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(buffer.data()),
                                static_cast<qsizetype>(*read)));
    at += *read;
  }
  stamp.digest = hash.result();
  return stamp;
}

}  // namespace pctfile
