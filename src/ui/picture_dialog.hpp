#pragma once

#include <QDialog>
#include <QImage>

#include "exchange/picture_conversion.hpp"
#include "model/image_set.hpp"

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;
class QSpinBox;

namespace ui {

class LedPreview;

// "Импортировать изображение...": any picture onto the matrix, previewed exactly as OK
// will put it on the grid. The picture is scaled to a small working copy once, when the
// dialog opens, so that a large photo does not hold up each change of a control.
class PictureDialog : public QDialog {
  Q_OBJECT

 public:
  PictureDialog(const QImage& picture, QWidget* parent);

  // The picture OK stores; the preview shows it.
  const model::LedGrid& picture() const { return picture_; }
  exchange::ConversionOptions options() const;

 private:
  void redraw();

  exchange::PictureSource source_;
  QComboBox* placement_ = nullptr;
  QSpinBox* threshold_ = nullptr;
  QSlider* thresholdSlider_ = nullptr;
  QComboBox* dither_ = nullptr;
  QCheckBox* invert_ = nullptr;
  LedPreview* preview_ = nullptr;
  QLabel* size_ = nullptr;
  model::LedGrid picture_{};
};

}  // namespace ui
