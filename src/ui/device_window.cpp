#include "ui/device_window.hpp"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "model/slot_catalogue.hpp"

namespace ui {
namespace {

// "44,1 кГц", "48 кГц": as the default pictures write a rate.
QString rateText(const model::ValueName& name) {
  return QString::fromUtf8(name.shortForm) + QStringLiteral(" кГц");
}

QComboBox* addBox(QFormLayout* form, QWidget* parent, const QString& label,
                  const QStringList& entries) {
  auto* box = new QComboBox(parent);
  box->addItems(entries);
  box->setAccessibleName(label);
  auto* text = new QLabel(label + u':', parent);
  text->setBuddy(box);
  form->addRow(text, box);
  return box;
}

}  // namespace

DeviceWindow::DeviceWindow(editor::EditorSession& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
  setObjectName(QStringLiteral("DeviceWindow"));
  setWindowTitle(QStringLiteral("Как на устройстве"));
  setAccessibleName(windowTitle());

  auto* layout = new QVBoxLayout(this);
  picture_ = new QLabel(this);
  picture_->setObjectName(QStringLiteral("DevicePicture"));
  picture_->setAccessibleName(QStringLiteral("Изображение на устройстве"));
  picture_->setAlignment(Qt::AlignCenter);
  layout->addWidget(picture_, 1);

  form_ = new QFormLayout;
  layout->addLayout(form_);
  QStringList inputs;
  for (const char* name : model::kInputNames) inputs << QString::fromUtf8(name);
  input_ = addBox(form_, this, QStringLiteral("Вход"), inputs);
  input_->setObjectName(QStringLiteral("DeviceInput"));
  kind_ = addBox(
      form_, this, QStringLiteral("Состояние"),
      {QStringLiteral("не подключён"), QStringLiteral("выбран, нет потока"), QStringLiteral("PCM"),
       QStringLiteral("нулевой поток"), QStringLiteral("DSD"), QStringLiteral("DoP64")});
  kind_->setObjectName(QStringLiteral("DeviceKind"));
  QStringList depths;
  for (std::size_t d = 1; d < model::kDepthNames.size(); ++d) {
    depths << QString::fromUtf8(model::kDepthNames[d]) + QStringLiteral(" бит");
  }
  depth_ = addBox(form_, this, QStringLiteral("Разрядность"), depths);
  depth_->setObjectName(QStringLiteral("DeviceDepth"));
  QStringList rates;
  for (const model::ValueName& rate : model::kRateNames) rates << rateText(rate);
  rate_ = addBox(form_, this, QStringLiteral("Частота"), rates);
  rate_->setObjectName(QStringLiteral("DeviceRate"));
  QStringList dsdRates;
  for (const char* name : model::kDsdRateNames) dsdRates << QString::fromUtf8(name);
  dsdRate_ = addBox(form_, this, QStringLiteral("DSD"), dsdRates);
  dsdRate_->setObjectName(QStringLiteral("DeviceDsdRate"));
  grid_ = addBox(form_, this, QStringLiteral("Сетка"),
                 {QStringLiteral("44,1 кГц"), QStringLiteral("48 кГц")});
  grid_->setObjectName(QStringLiteral("DeviceGrid"));

  scale_ = new QSpinBox(this);
  scale_->setObjectName(QStringLiteral("DeviceScale"));
  scale_->setRange(render::kMinDeviceLookPitch, render::kMaxDeviceLookPitch);
  scale_->setValue(render::kDefaultDeviceLookPitch);
  scale_->setSuffix(QStringLiteral(" пикс. на светодиод"));
  scale_->setAccessibleName(QStringLiteral("Масштаб"));
  auto* scaleLabel = new QLabel(QStringLiteral("Масштаб:"), this);
  scaleLabel->setBuddy(scale_);
  form_->addRow(scaleLabel, scale_);

  caption_ = new QLabel(this);
  caption_->setObjectName(QStringLiteral("DeviceShown"));
  caption_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(caption_);
  auto* rule = new QLabel(
      QStringLiteral("Слот выбирается по описанию параметров отображения в окне редактора."), this);
  rule->setObjectName(QStringLiteral("DeviceRule"));
  rule->setWordWrap(true);
  layout->addWidget(rule);
  open_ = new QPushButton(QStringLiteral("Открыть в редакторе"), this);
  open_->setObjectName(QStringLiteral("DeviceOpen"));
  open_->setAccessibleName(open_->text());
  layout->addWidget(open_, 0, Qt::AlignLeft);

  for (QComboBox* box : {input_, kind_, depth_, rate_, dsdRate_, grid_}) {
    connect(box, &QComboBox::currentIndexChanged, this, &DeviceWindow::takeState);
  }
  connect(scale_, &QSpinBox::valueChanged, this, [this] {
    look_.reset();
    draw();
  });
  connect(open_, &QPushButton::clicked, this, [this] {
    session_.selectSlot(shown_);
    emit openedInEditor();
  });
  connect(&session_, &editor::EditorSession::changed, this, &DeviceWindow::refresh);
  takeState();
}

void DeviceWindow::takeState() {
  using model::StreamKind;
  state_.kind = static_cast<StreamKind>(kind_->currentIndex());
  state_.input = input_->currentIndex();
  state_.depth = depth_->currentIndex() + 1;
  state_.rate = rate_->currentIndex();
  state_.dsdRate = dsdRate_->currentIndex();
  state_.grid = grid_->currentIndex();
  const StreamKind kind = state_.kind;
  form_->setRowVisible(depth_, kind == StreamKind::kPcm);
  form_->setRowVisible(rate_, kind == StreamKind::kPcm || kind == StreamKind::kZeroStream);
  form_->setRowVisible(dsdRate_, kind == StreamKind::kDsd);
  form_->setRowVisible(grid_, kind == StreamKind::kDsd || kind == StreamKind::kDop64);
  showSlot();
}

void DeviceWindow::showSlot() {
  shown_ = model::shownSlot(state_, session_.displayModes());
  const QString caption = QString::fromStdString(model::slotCaptions()[shown_]);
  caption_->setText(QStringLiteral("Показывается: «%1»").arg(caption));
  picture_->setAccessibleDescription(caption);
  draw();
}

void DeviceWindow::draw() {
  const qreal ratio = devicePixelRatioF();
  const int pitch = qRound(scale_->value() * ratio);
  if (!look_ || look_->pitch() != pitch) look_.emplace(pitch);
  QImage image = look_->draw(session_.picture(shown_));
  image.setDevicePixelRatio(ratio);
  picture_->setPixmap(QPixmap::fromImage(image));
  ++drawCount_;
}

void DeviceWindow::refresh(const editor::SessionChange& change) {
  if (change.displayModes) {
    showSlot();
  } else if (change.pictures[shown_]) {
    draw();
  }
}

}  // namespace ui
