#pragma once

#include <optional>

#include "file/file_stamp.hpp"
#include "fileio/regular_file.hpp"

// The part of a file's stamp each system keeps its own way (file_stamp_posix.cpp,
// file_stamp_windows.cpp): the size and the two times of an open file, without the digest.
namespace pctfile {

std::optional<FileStamp> sizeAndTimes(const fileio::RegularFile& file);

}  // namespace pctfile
