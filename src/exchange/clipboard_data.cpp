#include "exchange/clipboard_data.hpp"

#include <QMimeData>

#include "exchange/sheet.hpp"
#include "exchange/text_form.hpp"

namespace exchange {

QMimeData* clipboardDataOf(const model::LedGrid& grid) {
  auto* data = new QMimeData;
  data->setImageData(matrixImage(grid));
  data->setText(textOf(grid));
  return data;
}

model::Result<QImage, ClipboardError> pictureFromClipboardData(const QMimeData* data) {
  if (data && data->hasImage()) {
    const QImage image = qvariant_cast<QImage>(data->imageData());
    if (!image.isNull()) return image;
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
