#include "exchange/clipboard_data.hpp"

#include <QBuffer>
#include <QImageReader>
#include <QMimeData>
#include <QStringList>
#include <optional>

#include "exchange/image_files.hpp"
#include "exchange/sheet.hpp"
#include "exchange/text_form.hpp"

namespace exchange {

QMimeData* clipboardDataOf(const model::LedGrid& grid) {
  auto* data = new QMimeData;
  data->setImageData(matrixImage(grid));
  data->setText(textOf(grid));
  return data;
}

namespace {

// The size an encoded picture among the data's formats declares in its header. Qt gives no
// image for one past its allocation limit, and says nothing of why.
std::optional<QSize> encodedPictureSize(const QMimeData& data) {
  for (const QString& format : data.formats()) {
    if (!format.startsWith(QLatin1String("image/"))) continue;
    QByteArray bytes = data.data(format);
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly)) continue;
    if (const QSize size = QImageReader(&buffer).size(); size.isValid()) return size;
  }
  return std::nullopt;
}

ClipboardError tooLarge(QSize size) {
  return ClipboardError{.kind = ClipboardRefusal::kTooLarge, .detail = sizeDetail(size)};
}

// "column,row" of a block's top left, which may lie off the matrix.
const QString kOriginType = QStringLiteral("application/x-zedavozazu-block-origin");

}  // namespace

QMimeData* clipboardDataOf(const model::LedBlock& block, model::LedPosition origin) {
  QImage image(block.width, block.height, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (int y = 0; y < block.height; ++y) {
    for (int x = 0; x < block.width; ++x) {
      if (block.lit(x, y)) image.setPixel(x, y, qRgb(0, 0, 0));
    }
  }
  auto* data = new QMimeData;
  data->setImageData(image);
  data->setText(textOf(block));
  data->setData(kOriginType, QStringLiteral("%1,%2").arg(origin.column).arg(origin.row).toLatin1());
  return data;
}

std::optional<model::LedPosition> blockOriginOf(const QMimeData* data) {
  if (!data || !data->hasFormat(kOriginType)) return std::nullopt;
  const QStringList parts = QString::fromLatin1(data->data(kOriginType)).split(u',');
  if (parts.size() != 2) return std::nullopt;
  bool columnOk = false;
  bool rowOk = false;
  const int column = parts[0].toInt(&columnOk);
  const int row = parts[1].toInt(&rowOk);
  // A block lies at least partly on the matrix; anything farther is no origin of ours.
  if (!columnOk || !rowOk || column <= -model::kColumns || column >= model::kColumns ||
      row <= -model::kRows || row >= model::kRows) {
    return std::nullopt;
  }
  return model::LedPosition{column, row};
}

std::optional<model::LedBlock> blockOfSmallPicture(const QImage& picture) {
  const QSize size = picture.size();
  if (size.isEmpty() || size.width() > model::kColumns || size.height() > model::kRows ||
      size == kMatrixSize) {
    return std::nullopt;
  }
  PixelTally tally;
  const model::LedGrid grid = gridFromImage(picture, {0, 0}, {}, tally);
  return model::copyBlock(grid, {0, 0, size.width(), size.height()});
}

// A picture is held to the size a picture file may have, so the clipboard and the picture
// dialog refuse the same pictures.
model::Result<QImage, ClipboardError> pictureFromClipboardData(const QMimeData* data) {
  if (data && data->hasImage()) {
    const QImage image = qvariant_cast<QImage>(data->imageData());
    if (!image.isNull()) {
      if (!checkPictureSize(image.size())) return tooLarge(image.size());
      return image;
    }
  }
  if (data) {
    const std::optional<QSize> size = encodedPictureSize(*data);
    if (size && !checkPictureSize(*size)) return tooLarge(*size);
  }
  if (data && data->hasText() && !data->text().isEmpty()) {
    if (const std::optional<model::LedGrid> grid = gridFromText(data->text())) {
      return matrixImage(*grid);
    }
    return ClipboardError{ClipboardRefusal::kTextNotAGrid};
  }
  return ClipboardError{ClipboardRefusal::kEmpty};
}

}  // namespace exchange
