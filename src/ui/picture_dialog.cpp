/*
 * Lets the user tune how a picture is turned into an LED grid and shows the result at once. The
 * constructor builds the controls, wires them to one redraw slot and runs it a first time. Each
 * redraw reads the controls through options(), converts the kept source afresh and hands the grid
 * to the preview. The caller reads that same grid through picture(), so no conversion is left to
 * do after the dialog closes.
 */
#include "ui/picture_dialog.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/dialog_buttons.hpp"
#include "ui/led_preview.hpp"

namespace ui {
namespace {

// In the order of the boxes' entries.
constexpr exchange::Placement kPlacements[] = {
    exchange::Placement::kContain, exchange::Placement::kCover, exchange::Placement::kStretch,
    exchange::Placement::kNone};
// Indexed by the box's row, so an entry added or moved in dither_ needs the same change here.
constexpr exchange::Dither kDithers[] = {exchange::Dither::kNone, exchange::Dither::kFloydSteinberg,
                                         exchange::Dither::kOrdered};

}  // namespace

PictureDialog::PictureDialog(const QImage& picture, QWidget* parent)
    : QDialog(parent), source_(picture) {
  setObjectName(QStringLiteral("PictureDialog"));
  setWindowTitle(QStringLiteral("Импорт изображения"));

  placement_ = new QComboBox(this);
  placement_->setObjectName(QStringLiteral("PicturePlacement"));
  placement_->setAccessibleName(QStringLiteral("Размещение"));
  placement_->addItems({QStringLiteral("вписать целиком, сохраняя пропорции"),
                        QStringLiteral("заполнить матрицу, сохраняя пропорции (с обрезкой)"),
                        QStringLiteral("растянуть на всю матрицу"),
                        QStringLiteral("1:1 от левого верхнего угла")});

  threshold_ = new QSpinBox(this);
  threshold_->setObjectName(QStringLiteral("PictureThreshold"));
  threshold_->setAccessibleName(QStringLiteral("Порог"));
  // The range comes before the value: a spin box starts with 0 to 99 and would cut a larger start
  // value to 99.
  threshold_->setRange(0, exchange::kMaxThreshold);
  threshold_->setValue(exchange::kMidGrey);
  thresholdSlider_ = new QSlider(Qt::Horizontal, this);
  thresholdSlider_->setObjectName(QStringLiteral("PictureThresholdSlider"));
  thresholdSlider_->setAccessibleName(QStringLiteral("Порог, ползунок"));
  thresholdSlider_->setRange(0, exchange::kMaxThreshold);
  thresholdSlider_->setValue(exchange::kMidGrey);
  thresholdSlider_->setToolTip(
      QStringLiteral("Светодиод горит, где пиксель темнее порога (яркость от 0 до 255)"));
  // The two connections form a loop that ends by itself, since setValue() emits only on a change:
  // the slider moved to 100 sets the box to 100, which sets the slider to the 100 it already has.
  connect(thresholdSlider_, &QSlider::valueChanged, threshold_, &QSpinBox::setValue);
  connect(threshold_, &QSpinBox::valueChanged, thresholdSlider_, &QSlider::setValue);

  dither_ = new QComboBox(this);
  dither_->setObjectName(QStringLiteral("PictureDither"));
  dither_->setAccessibleName(QStringLiteral("Дизеринг"));
  dither_->addItems({QStringLiteral("нет"), QStringLiteral("Флойда — Стейнберга"),
                     QStringLiteral("упорядоченный 4 x 4")});

  invert_ = new QCheckBox(QStringLiteral("Инвертировать"), this);
  invert_->setObjectName(QStringLiteral("PictureInvert"));
  invert_->setAccessibleName(QStringLiteral("Инвертировать"));

  preview_ = new LedPreview(this);
  preview_->setObjectName(QStringLiteral("PicturePreview"));
  preview_->setAccessibleName(QStringLiteral("Предпросмотр"));

  size_ = new QLabel(QStringLiteral("Изображение %1 x %2 пикселей")
                         .arg(source_.size().width())
                         .arg(source_.size().height()),
                     this);
  size_->setObjectName(QStringLiteral("PictureSize"));

  QDialogButtonBox* buttons = okCancelButtons(this);

  auto* thresholdRow = new QHBoxLayout;
  thresholdRow->addWidget(thresholdSlider_, 1);
  thresholdRow->addWidget(threshold_);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Размещение:"), placement_);
  form->addRow(QStringLiteral("Порог:"), thresholdRow);
  form->addRow(QStringLiteral("Дизеринг:"), dither_);
  form->addRow(QString(), invert_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(size_);
  layout->addLayout(form);
  layout->addWidget(preview_);
  layout->addWidget(buttons);

  // Connected after the start values are set, so that building the controls converts nothing. The
  // slider is left out because its moves arrive through threshold_; connecting it too would
  // convert twice for each step.
  connect(placement_, &QComboBox::currentIndexChanged, this, &PictureDialog::redraw);
  connect(threshold_, &QSpinBox::valueChanged, this, &PictureDialog::redraw);
  connect(dither_, &QComboBox::currentIndexChanged, this, &PictureDialog::redraw);
  connect(invert_, &QCheckBox::toggled, this, &PictureDialog::redraw);
  // No signal has fired yet: without this call the preview would have no picture, and OK pressed
  // at once would give an empty grid.
  redraw();
}

// The rows pick from the tables above: the third placement, row 2, gives kStretch. Both boxes are
// filled in the constructor and cannot be edited, so a row is always selected.
exchange::ConversionOptions PictureDialog::options() const {
  return {.placement = kPlacements[placement_->currentIndex()],
          .threshold = threshold_->value(),
          .dither = kDithers[dither_->currentIndex()],
          .invert = invert_->isChecked()};
}

// Starts from source_ and not from the last picture_, so changes of the controls do not add up.
// The tally is required by convert() and dropped here.
void PictureDialog::redraw() {
  exchange::PixelTally tally;
  picture_ = exchange::convert(source_, options(), tally);
  preview_->setGrid(picture_);
}

}  // namespace ui
