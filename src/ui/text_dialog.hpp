#pragma once

#include <QDialog>

#include "model/image_set.hpp"
#include "model/text_picture.hpp"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

class StandardDialogs;
class LedPreview;
class LetteringControls;

// "Текст...": a line of text in a chosen font and style, aligned, previewed exactly as OK
// will put it on the grid. The characters the font lacks are named; a text wider than the
// matrix is said to be so, by how many columns, and is cut only if the user accepts it as
// it is shown. OK keeps the lettering choices for the next time.
class TextDialog : public QDialog {
  Q_OBJECT

 public:
  // A font that cannot be used is said through `dialogs`.
  TextDialog(QWidget* parent, StandardDialogs& dialogs);

  // The picture OK stores; the preview shows it.
  const model::LedGrid& picture() const { return picture_; }

 public slots:
  void accept() override;

 private:
  void redraw();

  QLineEdit* text_ = nullptr;
  QComboBox* alignment_ = nullptr;
  LetteringControls* lettering_ = nullptr;
  LedPreview* preview_ = nullptr;
  QLabel* missing_ = nullptr;
  QLabel* overflow_ = nullptr;
  model::LedGrid picture_{};
};

}  // namespace ui
