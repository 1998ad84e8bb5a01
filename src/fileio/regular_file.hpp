#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "model/result.hpp"

// A regular file opened read-only by its name, the one way every reader in the project
// opens one: a FIFO, a device or a socket is refused at once (it would block the reader
// or never end), and the file is closed whichever way the reader leaves.
namespace fileio {

enum class ErrorKind {
  kCannotOpen,       // missing, unreadable, a folder, or a name the system cannot take
  kNotARegularFile,  // a FIFO, a device or a socket
  kCannotRead,       // an I/O error after the file was opened
};

// systemError: errno (on Windows, the errno that GetLastError() stands for).
using Error = model::Error<ErrorKind>;

class RegularFile {
 public:
#ifdef _WIN32
  using Handle = void*;  // a Windows HANDLE
#else
  using Handle = int;  // a file descriptor
#endif

  // `path` is the name as the system spells it (bytes on POSIX, UTF-8 on Windows, where
  // it is opened as the wide name). Symbolic links are followed.
  static model::Result<RegularFile, Error> open(const std::string& path);

  RegularFile(RegularFile&& other) noexcept;
  RegularFile& operator=(RegularFile&&) = delete;
  ~RegularFile();

  // The size when the file was opened.
  std::uint64_t size() const { return size_; }

  // Copies the bytes of [offset, offset + out.size()) that exist into `out` and returns
  // how many: fewer than asked only where the file ends (it may have shrunk since it was
  // opened). Reads at an offset, so no file position is shared.
  model::Result<std::size_t, Error> readAt(std::uint64_t offset, std::span<std::uint8_t> out);

  // The open handle, still owned by this file.
  Handle handle() const { return handle_; }
  // Gives up the handle: the caller closes it.
  Handle release() {
    owned_ = false;
    return handle_;
  }

 private:
  RegularFile(Handle handle, std::uint64_t size) : handle_(handle), size_(size) {}

  Handle handle_;
  bool owned_ = true;  // false once moved from or released
  std::uint64_t size_;
};

}  // namespace fileio
