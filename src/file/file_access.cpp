// The safe write's steps, written once over the system calls of safe_write_calls.hpp: which
// way a target is written, the stand-in that replaces a file whole, and for a file written
// in place the copy kept aside and the old bytes put back.
#include "file/file_access.hpp"

#include <cerrno>
#include <random>

#include "file/safe_write_calls.hpp"

namespace pctfile {
namespace {

using Status = model::Status<FileError>;

FileError systemError(FileErrorKind kind, int error) { return {kind, error}; }

// Whatever fails once the target is open is a failed write.
Status writeFailed(int error) { return systemError(FileErrorKind::kCannotWrite, error); }
Status failedIf(int error) { return error == 0 ? Status(model::Done{}) : writeFailed(error); }

QByteArray folderOf(const QByteArray& path) {
  const qsizetype slash = calls::lastSeparator(path);
  return slash < 0 ? QByteArray(".") : slash == 0 ? path.left(1) : path.left(slash);
}

QByteArray baseOf(const QByteArray& path) { return path.mid(calls::lastSeparator(path) + 1); }

// A name not taken yet, for a file beside the target.
QByteArray standInName() {
  static std::mt19937_64 random{std::random_device{}()};
  return ".pct-" + QByteArray::number(static_cast<qulonglong>(random()), 16) + ".tmp";
}

// A new file in `folder` under a name not taken yet, or the error of the last try.
int createStandIn(const QByteArray& folder, bool replacing, calls::OpenFile& file,
                  QByteArray& name) {
  int error = EEXIST;
  for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
    name = calls::inFolder(folder, standInName());
    error = calls::createNew(name, replacing, file);
  }
  return error;
}

// Whoever reaches this has a failure of its own to report, which says more than one of
// removing a file nobody else knows of.
void dropStandIn(const QByteArray& name) { static_cast<void>(calls::remove(name)); }

// The stand-in's bytes, and the old file's permissions, all on disk.
Status fillStandIn(calls::OpenFile& file, const QByteArray& bytes, const calls::Node* old) {
  int error = calls::writeAll(file, bytes);
  if (error == 0 && old) error = calls::keepPermissions(file, *old);
  if (error == 0) error = calls::sync(file);
  if (error == 0) error = file.close();
  return failedIf(error);
}

// The new content of a target written in place, already written whole beside it; an
// empty name where the folder takes no new file, so nothing was written aside.
struct Aside {
  QByteArray name;
};

// Fails, leaving nothing behind, where the new content does not fit beside the target: a
// size limit or a full disk is found before the target is touched.
model::Result<Aside, FileError> writeAside(const QByteArray& target, const QByteArray& bytes) {
  calls::OpenFile file;
  QByteArray name;
  const int error = createStandIn(folderOf(target), false, file, name);
  if (error == EACCES || error == EPERM) return Aside{};
  if (error != 0) return writeFailed(error).error();
  if (auto filled = fillStandIn(file, bytes, nullptr); !filled) {
    dropStandIn(name);
    return filled.error();
  }
  return Aside{name};
}

// Gives the copy aside a name the user can find beside the target ("t.new.pct" for
// "t.pct") where one is free, never replacing a file; its name either way.
QByteArray keepAside(const Aside& aside, const QByteArray& target) {
  const QByteArray base = baseOf(target);
  const qsizetype dot = base.lastIndexOf('.');
  const QByteArray stem = dot > 0 ? base.left(dot) : base;
  const QByteArray suffix = dot > 0 ? base.mid(dot) : QByteArray();
  for (int n = 1; n <= 9; ++n) {
    const QByteArray kept = calls::inFolder(
        folderOf(target), stem + ".new" + (n > 1 ? QByteArray::number(n) : "") + suffix);
    const int error = calls::moveToFreeName(aside.name, kept);
    if (error == 0) return kept;
    if (error != EEXIST) break;
  }
  return aside.name;
}

// Undoes a write in place that reached `touched` bytes: the old bytes and the old size.
bool putBack(const calls::InPlace& opened, const std::optional<QByteArray>& old,
             qsizetype touched) {
  if (touched > 0 && (!old || calls::writeAt(opened.file, 0, old->left(touched)) != 0)) {
    return false;
  }
  return calls::truncate(opened.file, opened.size) == 0 && calls::sync(opened.file) == 0;
}

// A regular file written into: the new content goes beside it first, and a failure once
// the file is touched puts the old bytes back, so no one finds it half new, half old.
Status overwrite(calls::InPlace& opened, const QByteArray& path, const QByteArray& bytes) {
  const QByteArray target = calls::linkTarget(path);
  const auto aside = writeAside(target, bytes);
  if (!aside) return aside.error();
  const std::optional<QByteArray> old = calls::readStart(opened, path, bytes.size());

  qsizetype touched = 0;
  int error = calls::reserve(opened.file, bytes.size());
  if (error == 0) error = calls::writeAt(opened.file, 0, bytes, &touched);
  if (error == 0) error = calls::sync(opened.file);
  if (error == 0) error = calls::truncate(opened.file, bytes.size());
  if (error == 0) {
    if (!aside->name.isEmpty()) dropStandIn(aside->name);
    // Past the truncation the file holds the new content whole: a failure now is
    // reported, with nothing to put back.
    if (bytes.size() < opened.size) error = calls::sync(opened.file);
    if (error == 0) error = opened.file.close();
    return failedIf(error);
  }

  FileError failure = writeFailed(error).error();
  const bool restored = putBack(opened, old, touched);
  if (aside->name.isEmpty()) {
    if (!restored) failure.kind = FileErrorKind::kOldContentLost;
    return failure;
  }
  failure.kind = restored ? FileErrorKind::kNewContentKeptAside : FileErrorKind::kOldContentLost;
  failure.keptCopy = keepAside(*aside, target);
  return failure;
}

Status writeInPlace(const QByteArray& path, const std::function<QByteArray()>& content) {
  calls::InPlace opened;
  if (const int error = calls::openInPlace(path, opened); error != 0) {
    if (error == ENXIO) return systemError(FileErrorKind::kNoReader, ENXIO);
    return systemError(FileErrorKind::kCannotOpenForWrite, error);
  }
  const QByteArray bytes = content();
  if (opened.regular) return overwrite(opened, path, bytes);
  if (const int error = calls::writeAll(opened.file, bytes); error != 0) return writeFailed(error);
  return failedIf(opened.file.close());
}

// `inPlaceAllowed`: where the folder takes no new file, a writable target may be written
// in place instead.
Status replace(const QByteArray& path, const std::function<QByteArray()>& content,
               bool inPlaceAllowed) {
  const QByteArray target = calls::linkTarget(path);
  calls::Node old;
  if (const int error = calls::inspect(target, old); error != 0) {
    return systemError(FileErrorKind::kCannotOpenForWrite, error);
  }
  const bool exists = old.kind != calls::NodeKind::kMissing;
  // A write-protected file is refused, as the user expects, although a rename could
  // replace it.
  if (const int error = exists ? calls::mayReplace(target) : 0; error != 0) {
    return systemError(FileErrorKind::kCannotOpenForWrite, error);
  }

  calls::OpenFile file;
  QByteArray standIn;
  if (const int error = createStandIn(folderOf(target), exists, file, standIn); error != 0) {
    // In a folder where no file can be added beside the target, a writable target is
    // written in place: the save still works, and a failure is still reported.
    if (error == EACCES && exists && inPlaceAllowed) return writeInPlace(target, content);
    return systemError(FileErrorKind::kCannotOpenForWrite, error);
  }
  Status done = fillStandIn(file, content(), exists ? &old : nullptr);
  if (done) done = failedIf(calls::replaceWith(standIn, target, exists));
  if (!done) dropStandIn(standIn);
  return done;
}

}  // namespace

model::Result<fileio::RegularFile, FileError> openForReading(const QByteArray& path) {
  auto file = fileio::RegularFile::open(path.toStdString());
  if (file) return std::move(file).value();
  const fileio::Error& error = file.error();
  switch (error.kind) {
    case fileio::ErrorKind::kNotARegularFile:
      return FileError{FileErrorKind::kNotARegularFile};
    case fileio::ErrorKind::kCannotRead:
      return FileError{FileErrorKind::kCannotRead, error.systemError};
    case fileio::ErrorKind::kCannotOpen:
      break;
  }
  return FileError{FileErrorKind::kCannotOpenForRead, error.systemError};
}

model::Result<std::unique_ptr<QFile>, FileError> openRegularFile(const QByteArray& path) {
  auto opened = openForReading(path);
  if (!opened) return opened.error();
  const int descriptor = calls::descriptorOf(std::move(*opened));
  if (descriptor < 0) return FileError{FileErrorKind::kCannotOpenForRead, EMFILE};
  auto file = std::make_unique<QFile>();
  if (!file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    calls::closeDescriptor(descriptor);
    return FileError{FileErrorKind::kCannotOpenForRead};
  }
  return file;
}

model::Status<FileError> writeFileSafely(const QByteArray& path,
                                         const std::function<QByteArray()>& content) {
  calls::Node node;
  if (const int error = calls::inspect(path, node); error != 0) {
    return systemError(FileErrorKind::kCannotOpenForWrite, error);
  }
  switch (node.kind) {
    case calls::NodeKind::kFolder:
      return systemError(FileErrorKind::kCannotOpenForWrite, EISDIR);
    case calls::NodeKind::kInPlace:
      // Replacing would turn a FIFO or a device into a plain file, or cut a hard link.
      return writeInPlace(path, content);
    case calls::NodeKind::kMissing:
    case calls::NodeKind::kRegular:
      break;
  }
  return replace(path, content, true);
}

model::Status<FileError> replaceFileWhole(const QByteArray& path, const QByteArray& content) {
  return replace(
      path, [&] { return content; }, false);
}

bool isSameFile(const QByteArray& first, const QByteArray& second) {
  return calls::sameFile(first, second);
}

model::Status<FileError> renameOver(const QByteArray& from, const QByteArray& to) {
  return failedIf(calls::renameOver(from, to));
}

model::Status<FileError> removeFile(const QByteArray& path) {
  const int error = calls::remove(path);
  if (error != 0 && error != ENOENT && error != ENOTDIR) return writeFailed(error);
  return model::Done{};
}

}  // namespace pctfile
