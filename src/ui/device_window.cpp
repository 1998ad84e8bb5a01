/*
 * Turns the choices in a form into a device state, finds the slot that state shows and draws its
 * picture with a DeviceLook. A changed box runs takeState, then showSlot, then draw; a session
 * change enters at showSlot or draw, whichever is enough. Scale changes and showing the window
 * also run fitWindow, after draw, since the size wanted depends on the new pixmap. shown_ links
 * the halves: showSlot sets it, while draw, refresh and the open button read it.
 */
#include "ui/device_window.hpp"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include "model/slot_catalogue.hpp"
#include "ui/window_placement.hpp"

namespace ui {
namespace {

// "44,1 кГц", "48 кГц": as the default pictures write a rate.
QString rateText(const model::ValueName& name) {
  return QString::fromUtf8(name.shortForm) + QStringLiteral(" кГц");
}

// The accessible name is the bare label; the visible one gets a colon and has the box as its
// buddy. Filling the box selects its first entry, so its index is valid from the start.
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

  // Everything scrolls where the screen is too small for it even with the picture made
  // smaller (fitWindow()).
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  scrollArea_ = new QScrollArea(this);
  scrollArea_->setFrameShape(QFrame::NoFrame);
  // The content follows the viewport's size, so the picture's stretch takes up spare height;
  // scrolling starts only below the content's minimum size.
  scrollArea_->setWidgetResizable(true);
  scrollArea_->setFocusPolicy(Qt::NoFocus);
  outer->addWidget(scrollArea_);
  auto* content = new QWidget(scrollArea_);
  content->setObjectName(QStringLiteral("DeviceContent"));
  scrollArea_->setWidget(content);

  auto* layout = new QVBoxLayout(content);
  picture_ = new QLabel(content);
  picture_->setObjectName(QStringLiteral("DevicePicture"));
  picture_->setAccessibleName(QStringLiteral("Изображение на устройстве"));
  picture_->setAlignment(Qt::AlignCenter);
  layout->addWidget(picture_, 1);

  form_ = new QFormLayout;
  layout->addLayout(form_);
  QStringList inputs;
  for (const char* name : model::kInputNames) inputs << QString::fromUtf8(name);
  input_ = addBox(form_, content, QStringLiteral("Вход"), inputs);
  input_->setObjectName(QStringLiteral("DeviceInput"));
  // The entries must stay in the order of model::StreamKind, because takeState() casts the index
  // to it.
  kind_ = addBox(
      form_, content, QStringLiteral("Состояние"),
      {QStringLiteral("не подключён"), QStringLiteral("выбран, нет потока"), QStringLiteral("PCM"),
       QStringLiteral("нулевой поток"), QStringLiteral("DSD"), QStringLiteral("DoP64")});
  kind_->setObjectName(QStringLiteral("DeviceKind"));
  QStringList depths;
  // The name at 0 is left out, so box index 0 stands for depth 1; takeState() adds the 1 back.
  for (std::size_t d = 1; d < model::kDepthNames.size(); ++d) {
    depths << QString::fromUtf8(model::kDepthNames[d]) + QStringLiteral(" бит");
  }
  depth_ = addBox(form_, content, QStringLiteral("Разрядность"), depths);
  depth_->setObjectName(QStringLiteral("DeviceDepth"));
  QStringList rates;
  for (const model::ValueName& rate : model::kRateNames) rates << rateText(rate);
  rate_ = addBox(form_, content, QStringLiteral("Частота"), rates);
  rate_->setObjectName(QStringLiteral("DeviceRate"));
  QStringList dsdRates;
  for (const char* name : model::kDsdRateNames) dsdRates << QString::fromUtf8(name);
  dsdRate_ = addBox(form_, content, QStringLiteral("DSD"), dsdRates);
  dsdRate_->setObjectName(QStringLiteral("DeviceDsdRate"));
  grid_ = addBox(form_, content, QStringLiteral("Сетка"),
                 {QStringLiteral("44,1 кГц"), QStringLiteral("48 кГц")});
  grid_->setObjectName(QStringLiteral("DeviceGrid"));

  scale_ = new QSpinBox(content);
  scale_->setObjectName(QStringLiteral("DeviceScale"));
  // The range comes before the value, which the spin box would otherwise clamp to its initial
  // range.
  scale_->setRange(render::kMinDeviceLookPitch, render::kMaxDeviceLookPitch);
  scale_->setValue(render::kDefaultDeviceLookPitch);
  scale_->setSuffix(QStringLiteral(" пикс. на светодиод"));
  scale_->setAccessibleName(QStringLiteral("Масштаб"));
  auto* scaleLabel = new QLabel(QStringLiteral("Масштаб:"), content);
  scaleLabel->setBuddy(scale_);
  form_->addRow(scaleLabel, scale_);

  caption_ = new QLabel(content);
  caption_->setObjectName(QStringLiteral("DeviceShown"));
  caption_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(caption_);
  auto* rule = new QLabel(
      QStringLiteral("Слот выбирается по описанию параметров отображения в окне редактора."),
      content);
  rule->setObjectName(QStringLiteral("DeviceRule"));
  rule->setWordWrap(true);
  layout->addWidget(rule);
  open_ = new QPushButton(QStringLiteral("Открыть в редакторе"), content);
  open_->setObjectName(QStringLiteral("DeviceOpen"));
  open_->setAccessibleName(open_->text());
  layout->addWidget(open_, 0, Qt::AlignLeft);

  // Connected only now: filling the boxes changes their index and would have run takeState() while
  // some widgets were still null. The one call at the constructor's end does it for all of them.
  for (QComboBox* box : {input_, kind_, depth_, rate_, dsdRate_, grid_}) {
    connect(box, &QComboBox::currentIndexChanged, this, &DeviceWindow::takeState);
  }
  // The pixmap is replaced before the window is fitted, because fitWindow() asks the content for
  // its size.
  connect(scale_, &QSpinBox::valueChanged, this, [this] {
    look_.reset();
    draw();
    fitWindow();
  });
  // The slot is made current before the signal, so a receiver already finds it selected.
  connect(open_, &QPushButton::clicked, this, [this] {
    session_.selectSlot(shown_);
    emit openedInEditor();
  });
  connect(&session_, &editor::EditorSession::changed, this, &DeviceWindow::refresh);
  takeState();
}

// Reads every box, hidden ones too: a row that does not apply keeps its choice and has it again
// when the kind changes back.
void DeviceWindow::takeState() {
  using model::StreamKind;
  state_.kind = static_cast<StreamKind>(kind_->currentIndex());
  state_.input = input_->currentIndex();
  state_.depth = depth_->currentIndex() + 1;
  state_.rate = rate_->currentIndex();
  state_.dsdRate = dsdRate_->currentIndex();
  state_.grid = grid_->currentIndex();
  const StreamKind kind = state_.kind;
  // Each kind leaves only the rows that matter to it: PCM shows depth and rate, a zero stream the
  // rate alone, DSD its own rate and the grid, DoP64 the grid alone.
  form_->setRowVisible(depth_, kind == StreamKind::kPcm);
  form_->setRowVisible(rate_, kind == StreamKind::kPcm || kind == StreamKind::kZeroStream);
  form_->setRowVisible(dsdRate_, kind == StreamKind::kDsd);
  form_->setRowVisible(grid_, kind == StreamKind::kDsd || kind == StreamKind::kDop64);
  showSlot();
}

// The slot depends on the state and on the session's display modes, so this runs when either
// changes. It sets shown_ before draw() reads it.
void DeviceWindow::showSlot() {
  shown_ = model::shownSlot(state_, session_.displayModes());
  const QString caption = QString::fromStdString(model::slotCaptions()[shown_]);
  caption_->setText(QStringLiteral("Показывается: «%1»").arg(caption));
  picture_->setAccessibleDescription(caption);
  draw();
}

QSize DeviceWindow::room() const {
  const QScreen* screen = this->screen();
  // Without a screen the room is Qt's own widget limit, which the callers can use as a size like
  // any other.
  if (!screen) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
  // The frame is known once the window is shown; before, it is taken as none.
  const QSize frame = frameGeometry().size() - geometry().size();
  return screen->availableGeometry().size() - frame;
}

int DeviceWindow::drawnPitch() const {
  // The chosen scale at most, less where the picture would be wider than the screen's
  // free area, beside the margins and a scroll bar.
  const QMargins margins = scrollArea_->widget()->layout()->contentsMargins();
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  const int width = room().width() - margins.left() - margins.right() - bar;
  int pitch = scale_->value();
  // Stops at the smallest pitch even if the picture is still too wide; the scroll area then takes
  // the rest. The spin box keeps the user's choice.
  while (pitch > render::kMinDeviceLookPitch && render::deviceLookSize(pitch).width() > width) {
    --pitch;
  }
  return pitch;
}

void DeviceWindow::fitWindow() {
  // As large as the content asks, never larger than the screen's free area: what does
  // not fit scrolls.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  // A scroll bar in one direction takes room from the other. With a bar of 16, content of 500 by
  // 900 in a free area of 1200 by 800 asks for 516 by 900 and is bounded to 516 by 800, so the
  // vertical bar does not bring a horizontal one.
  QSize wanted = scrollArea_->widget()->sizeHint();
  const QSize free = room();
  if (wanted.height() > free.height()) wanted.rwidth() += bar;
  if (wanted.width() > free.width()) wanted.rheight() += bar;
  // The maximum is set first, since resize() is held to the one in force, which may come from
  // another screen.
  setMaximumSize(free);
  resize(wanted.boundedTo(free));
  // Grown where it stands, it may reach past the area's edge: moved just enough.
  if (isVisible() && screen()) {
    const QRect frame = frameGeometry();
    const QPoint at =
        fittedFramePosition(frame.topLeft(), frame.size(), screen()->availableGeometry());
    if (at != frame.topLeft()) move(at);
  }
}

void DeviceWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous events come from the window system, as on restoring a minimised window; the size
  // the user gave it is then left alone.
  if (event->spontaneous()) return;
  // The screen (and its scale) is the window's own now.
  look_.reset();
  draw();
  fitWindow();
}

void DeviceWindow::draw() {
  const qreal ratio = devicePixelRatioF();
  // The look is drawn in physical pixels: a pitch of 10 at a ratio of 1.5 becomes 15. Setting the
  // ratio on the image below brings it back to the intended size in the layout.
  const int pitch = qRound(drawnPitch() * ratio);
  // The look depends on the pitch alone, so edits to the picture reuse it.
  if (!look_ || look_->pitch() != pitch) look_.emplace(pitch);
  QImage image = look_->draw(session_.picture(shown_));
  image.setDevicePixelRatio(ratio);
  picture_->setPixmap(QPixmap::fromImage(image));
  ++drawCount_;
}

void DeviceWindow::refresh(const editor::SessionChange& change) {
  // New display modes may select another slot, and showSlot() draws as well; the `else` keeps a
  // change of both kinds from drawing twice. Edits to slots other than the shown one draw nothing.
  if (change.displayModes) {
    showSlot();
  } else if (change.pictures[shown_]) {
    draw();
  }
}

}  // namespace ui
