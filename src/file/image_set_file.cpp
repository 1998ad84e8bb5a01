#include "file/image_set_file.hpp"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace pctfile {
namespace {

constexpr qint64 kFileSize = static_cast<qint64>(model::kImageSetSize);

QString wrongSizeText(qint64 found) {
  return QStringLiteral("неверный размер файла изображений: %1 байт вместо %2!")
      .arg(found)
      .arg(kFileSize);
}

}  // namespace

SaveResult writeImageSetFile(const QString& path,
                             const std::function<const model::ImageSet&()>& content) {
  // QSaveFile refuses a target that exists and may not be written, as the user
  // expects of a write-protected file, although replacing it by rename would work.
  QSaveFile file(path);
  // In a folder where no file can be added beside the target, a writable target is
  // written in place: the save still works, and a failure is still reported.
  file.setDirectWriteFallback(true);
  if (!file.open(QIODevice::WriteOnly)) return {false, kCannotOpenForWriteText};
  const model::ImageSet bytes = model::encodeForDisk(content());
  if (file.write(reinterpret_cast<const char*>(bytes.data()), kFileSize) != kFileSize ||
      !file.commit()) {
    return {false, kCannotWriteText};
  }
  return {true, kSavedText};
}

SaveResult FileSaveAs1Accept(const QString& path, model::ImageStore& store, int rateItemIndex,
                             int idleItemIndex) {
  return writeImageSetFile(path, [&]() -> const model::ImageSet& {
    store.BitBtn2Click();
    store.setDisplayModes(rateItemIndex, idleItemIndex);
    return store.imageSet();
  });
}

ReadResult readImageSetFile(const QString& path) {
  ReadResult result;
  QFile file(path);
  if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
    result.message = kCannotOpenForReadText;
    return result;
  }
  const qint64 size = file.size();
  if (size != kFileSize) {
    result.message = wrongSizeText(size);
    return result;
  }
  model::ImageSet raw;
  const qint64 got = file.read(reinterpret_cast<char*>(raw.data()), kFileSize);
  if (got != kFileSize) {  // an I/O error, or the file shrank since its size was taken
    result.message = got < 0 ? kCannotReadText : wrongSizeText(got);
    return result;
  }
  result.ok = true;
  result.message = kReadText;
  result.imageSet = model::decodeFromDisk(raw);
  result.rateItemIndex = result.imageSet[model::kRateDisplayModeOffset];
  result.idleItemIndex = result.imageSet[model::kIdleDisplayModeOffset];
  return result;
}

ReadResult FileOpen1Accept(const QString& path, model::ImageStore& store) {
  ReadResult result = readImageSetFile(path);
  if (result.ok) store.loadImageSet(result.imageSet);
  return result;
}

}  // namespace pctfile
