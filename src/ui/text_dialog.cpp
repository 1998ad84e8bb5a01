/*
 * Turns one typed line into an LED grid and shows the result while the user edits. Any change to
 * the text, the alignment or the lettering runs redraw, which lays the whole text out again, keeps
 * the grid in picture_ and hands that same grid to the preview. The two labels below tell of
 * missing characters and of overflow from that same layout.
 */
#include "ui/text_dialog.hpp"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "editor/messages.hpp"
#include "fonts/text_layout.hpp"
#include "ui/dialog_buttons.hpp"
#include "ui/led_preview.hpp"
#include "ui/lettering_controls.hpp"

namespace ui {
namespace {

// In the order of the alignment box's entries.
constexpr model::TextAlign kAlignments[] = {model::TextAlign::kLeft, model::TextAlign::kCentre,
                                            model::TextAlign::kRight};

}  // namespace

TextDialog::TextDialog(QWidget* parent, StandardDialogs& dialogs) : QDialog(parent) {
  setObjectName(QStringLiteral("TextDialog"));
  setWindowTitle(QStringLiteral("Текст"));

  text_ = new QLineEdit(this);
  text_->setObjectName(QStringLiteral("TextEdit"));
  text_->setAccessibleName(QStringLiteral("Текст"));

  alignment_ = new QComboBox(this);
  alignment_->setObjectName(QStringLiteral("TextAlignment"));
  alignment_->setAccessibleName(QStringLiteral("Выравнивание"));
  alignment_->addItems({QStringLiteral("по левому краю"), QStringLiteral("по центру"),
                        QStringLiteral("по правому краю")});
  // Entry 1 is kCentre in kAlignments. Set before the signals are connected, so it causes no
  // redraw.
  alignment_->setCurrentIndex(1);

  preview_ = new LedPreview(this);
  preview_->setObjectName(QStringLiteral("TextPreview"));
  preview_->setAccessibleName(QStringLiteral("Предпросмотр"));

  missing_ = new QLabel(this);
  missing_->setObjectName(QStringLiteral("TextMissing"));
  // The message can hold characters the user typed, such as "<"; plain text keeps the label from
  // taking them for markup.
  missing_->setTextFormat(Qt::PlainText);

  overflow_ = new QLabel(this);
  overflow_->setObjectName(QStringLiteral("TextOverflow"));
  overflow_->setTextFormat(Qt::PlainText);

  QDialogButtonBox* buttons = okCancelButtons(this);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Текст:"), text_);
  form->addRow(QStringLiteral("Выравнивание:"), alignment_);
  lettering_ = new LetteringControls(this, form, dialogs, QStringLiteral("textDialog"));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(preview_);
  layout->addWidget(missing_);
  layout->addWidget(overflow_);
  layout->addWidget(buttons);

  connect(text_, &QLineEdit::textChanged, this, &TextDialog::redraw);
  connect(alignment_, &QComboBox::currentIndexChanged, this, &TextDialog::redraw);
  connect(lettering_, &LetteringControls::changed, this, &TextDialog::redraw);
  // The signals tell only of later changes, so this first call sets up the picture and labels for
  // the empty text. It reads alignment_ and lettering_, which must exist by now.
  redraw();
}

void TextDialog::accept() {
  lettering_->save();
  QDialog::accept();
}

void TextDialog::redraw() {
  // The view given to drawText borrows these bytes, so the array has to outlive the call. Its
  // length counts bytes: "Текст" is 10, not 5.
  const QByteArray utf8 = text_->text().toUtf8();
  const fonts::TextPicture drawn = fonts::drawText(
      lettering_->font(), std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
      kAlignments[alignment_->currentIndex()], lettering_->style());
  picture_ = drawn.grid;
  const int overflow = drawn.overflow;
  preview_->setGrid(picture_);
  missing_->setText(drawn.missing.empty() ? QString()
                                          : editor::missingCharactersText(drawn.missing));
  // An empty string clears the note left by an earlier, wider text.
  overflow_->setText(overflow > 0 ? editor::textOverflowText(overflow) : QString());
}

}  // namespace ui
