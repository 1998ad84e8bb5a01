#include "exchange/clipboard_data.hpp"

#include <QBuffer>
#include <QImageReader>
#include <QMimeData>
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

}  // namespace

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
