/*
 * Takes the times from the open handle and the size from the RegularFile, and converts the times
 * to the nanoseconds that FileStamp holds.
 */
#include <windows.h>

#include "file/file_times.hpp"

namespace pctfile {
namespace {

// 100-nanosecond ticks since 1601 to nanoseconds since 1970.
qint64 nanoseconds(LARGE_INTEGER ticks) {
  constexpr qint64 kTicksFrom1601To1970 = 116'444'736'000'000'000;
  // 116444736000000001 ticks give 100 ns; a time before 1970 comes out negative.
  return (ticks.QuadPart - kTicksFrom1601To1970) * 100;
}

}  // namespace

std::optional<FileStamp> sizeAndTimes(const fileio::RegularFile& file) {
  FILE_BASIC_INFO info{};
  if (!GetFileInformationByHandleEx(file.handle(), FileBasicInfo, &info, sizeof info))
    return std::nullopt;
  return FileStamp{static_cast<qint64>(file.size()), nanoseconds(info.LastWriteTime),
                   nanoseconds(info.ChangeTime), {}};
}

}  // namespace pctfile
