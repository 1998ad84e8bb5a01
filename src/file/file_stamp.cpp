/*
 * Stamps a file through one open handle: sizeAndTimes gives the size and times, then the content
 * is hashed in blocks of up to 16384 bytes.
 */
#include "file/file_stamp.hpp"

#include <QCryptographicHash>
#include <array>
#include <cstdint>
#include <string>

#include "file/file_times.hpp"
#include "fileio/regular_file.hpp"

namespace pctfile {

std::optional<FileStamp> stampFile(const QByteArray& path) {
  // Opened first, then examined: the times and the content are the same file's.
  auto file = fileio::RegularFile::open(path.toStdString());
  if (!file) return std::nullopt;
  std::optional<FileStamp> stamp = sizeAndTimes(*file);
  // Exactly 1048576 bytes are still hashed; one byte more returns the stamp with an empty digest.
  if (!stamp || stamp->size > kStampDigestLimit) return stamp;
  QCryptographicHash hash(QCryptographicHash::Sha256);
  std::array<std::uint8_t, 16384> buffer{};
  for (std::uint64_t at = 0;;) {
    const auto read = file->readAt(at, buffer);
    // A stamp without its digest would pass for a larger file's, so none is given.
    if (!read) return std::nullopt;
    if (*read == 0) break;
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(buffer.data()),
                                static_cast<qsizetype>(*read)));
    at += *read;
  }
  stamp->digest = hash.result();
  return stamp;
}

}  // namespace pctfile
