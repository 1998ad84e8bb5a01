#pragma once

#include <QString>
#include <functional>

#include "model/image_store.hpp"

// The image set file: the ImageSet written and read whole, 23234 bytes, each lit
// LED as 0xFF. Results are returned as the texts the window shows.
namespace pctfile {

inline const QString kSavedText = QStringLiteral("Файл изображений записан.");
inline const QString kReadText = QStringLiteral("Файл изображений прочитан.");
inline const QString kCannotOpenForWriteText =
    QStringLiteral("не удаётся открыть файл для записи!");
inline const QString kCannotWriteText = QStringLiteral("не удаётся записать файл изображений!");
inline const QString kCannotOpenForReadText =
    QStringLiteral("не удаётся открыть файл изображений!");
inline const QString kCannotReadText = QStringLiteral("не удаётся прочитать файл изображений!");

struct SaveResult {
  bool ok = false;
  QString message;
};

// Writes the set with every non-zero byte as 0xFF. The new content goes to a file
// beside the target and replaces it only when complete, so a failed write leaves
// the old file as it was (unless the folder takes no new file: then the target is
// written in place). `content` is asked for only once the target is open.
SaveResult writeImageSetFile(const QString& path,
                             const std::function<const model::ImageSet&()>& content);

// Stores the grid into the current slot and the option boxes' ItemIndex values
// (0, 1 or -1) into the set, then writes it. A target that cannot be opened for
// writing fails before the store changes anything.
SaveResult FileSaveAs1Accept(const QString& path, model::ImageStore& store, int rateItemIndex,
                             int idleItemIndex);

struct ReadResult {
  bool ok = false;
  QString message;
  model::ImageSet imageSet{};  // non-zero bytes already turned into 1
  int rateItemIndex = 0;       // for the option boxes
  int idleItemIndex = 0;
};

// Reads the file in binary, all or nothing: a file of any size but exactly 23234
// bytes is refused and nothing is handed back.
ReadResult readImageSetFile(const QString& path);

// Reads the file and, only when that succeeded, puts the set in place (slot 0
// current and shown). The message is what the window shows either way.
ReadResult FileOpen1Accept(const QString& path, model::ImageStore& store);

}  // namespace pctfile
