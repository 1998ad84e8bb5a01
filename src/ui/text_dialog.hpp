#pragma once

#include <QDialog>

#include "model/image_set.hpp"
#include "model/text_picture.hpp"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

class LedPreview;

// "Текст...": a line of text in the pixel font, aligned, previewed exactly as OK will put
// it on the grid. A text wider than the matrix is said to be so, by how many columns,
// and is cut only if the user accepts it as it is shown.
class TextDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TextDialog(QWidget* parent);

  // The picture OK stores; the preview shows it.
  const model::LedGrid& picture() const { return picture_; }

 private:
  void redraw();

  QLineEdit* text_ = nullptr;
  QComboBox* alignment_ = nullptr;
  LedPreview* preview_ = nullptr;
  QLabel* overflow_ = nullptr;
  model::LedGrid picture_{};
};

}  // namespace ui
