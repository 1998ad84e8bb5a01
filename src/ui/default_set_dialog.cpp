#include "ui/default_set_dialog.hpp"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "editor/messages.hpp"
#include "fonts/default_lettering.hpp"
#include "model/default_set.hpp"
#include "ui/dialog_buttons.hpp"
#include "ui/lettering_controls.hpp"

namespace ui {

DefaultSetDialog::DefaultSetDialog(QWidget* parent, StandardDialogs& dialogs, int selectedCount)
    : QDialog(parent) {
  setObjectName(QStringLiteral("DefaultSetDialog"));
  setWindowTitle(QStringLiteral("Набор по умолчанию"));

  auto* explanation = new QLabel(editor::kDefaultSetQuestion, this);
  explanation->setObjectName(QStringLiteral("DefaultSetExplanation"));
  explanation->setTextFormat(Qt::PlainText);
  explanation->setWordWrap(true);

  auto* form = new QFormLayout;
  lettering_ = new LetteringControls(this, form, dialogs, QStringLiteral("defaultSetDialog"));

  if (selectedCount > 1) {
    selectedOnly_ =
        new QCheckBox(QStringLiteral("Только выбранные слоты (%1)").arg(selectedCount), this);
    selectedOnly_->setObjectName(QStringLiteral("DefaultSetSelectedOnly"));
    selectedOnly_->setAccessibleName(selectedOnly_->text());
  }

  overflow_ = new QLabel(this);
  overflow_->setObjectName(QStringLiteral("DefaultSetOverflow"));
  overflow_->setTextFormat(Qt::PlainText);

  QDialogButtonBox* buttons = okCancelButtons(this);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(explanation);
  layout->addLayout(form);
  if (selectedOnly_) layout->addWidget(selectedOnly_);
  layout->addWidget(overflow_);
  layout->addWidget(buttons);

  connect(lettering_, &LetteringControls::changed, this, &DefaultSetDialog::showOverflow);
  showOverflow();
}

bool DefaultSetDialog::selectedOnly() const { return selectedOnly_ && selectedOnly_->isChecked(); }

void DefaultSetDialog::accept() {
  lettering_->save();
  QDialog::accept();
}

// How many texts the chosen lettering cuts, so that the user sees it before every picture
// changes; one line, so that the dialog grows to show it rather than squeezing the fields.
void DefaultSetDialog::showOverflow() {
  int cut = 0;
  QString first;
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    if (fonts::defaultSlotPicture(lettering_->font(), slot, lettering_->style()).overflow == 0)
      continue;
    if (cut++ == 0) first = QString::fromStdString(model::defaultSlotText(slot));
  }
  overflow_->setText(cut == 0 ? QString() : editor::defaultSetOverflowText(cut, first));
}

}  // namespace ui
