/*
 * Takes the size and both times from one fstat of the open descriptor, so they describe the same
 * file.
 */
#include <sys/stat.h>

#include "file/file_times.hpp"

namespace pctfile {
namespace {

qint64 nanoseconds(const timespec& time) {
  // Widened before multiplying: 2 s and 5 ns give 2000000005.
  return static_cast<qint64>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

std::optional<FileStamp> sizeAndTimes(const fileio::RegularFile& file) {
  struct stat info {};
  if (::fstat(file.handle(), &info) != 0) return std::nullopt;
  return FileStamp{static_cast<qint64>(info.st_size), nanoseconds(info.st_mtim),
                   nanoseconds(info.st_ctim), {}};
}

}  // namespace pctfile
