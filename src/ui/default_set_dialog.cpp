/*
 * Builds the dialog that chooses a lettering for the default pictures and previews its effect.
 * Every change in the lettering controls runs showLettering, which makes all the slots' pictures
 * anew, gathers cut texts and missing characters, and puts one picture in the sample. The dialog
 * itself changes no slot: its caller reads lettering() and selectedOnly() afterwards. Accepting
 * saves the lettering choices first.
 */
#include "ui/default_set_dialog.hpp"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <array>
#include <optional>
#include <string>

#include "editor/messages.hpp"
#include "fonts/default_lettering.hpp"
#include "model/default_set.hpp"
#include "ui/dialog_buttons.hpp"
#include "ui/led_preview.hpp"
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

  // With one slot or none selected the box is not made and selectedOnly_ stays null, so each later
  // use has to test it.
  if (selectedCount > 1) {
    selectedOnly_ =
        new QCheckBox(QStringLiteral("Только выбранные слоты (%1)").arg(selectedCount), this);
    selectedOnly_->setObjectName(QStringLiteral("DefaultSetSelectedOnly"));
    selectedOnly_->setAccessibleName(selectedOnly_->text());
  }

  overflow_ = new QLabel(this);
  overflow_->setObjectName(QStringLiteral("DefaultSetOverflow"));
  overflow_->setTextFormat(Qt::PlainText);

  missing_ = new QLabel(this);
  missing_->setObjectName(QStringLiteral("DefaultSetMissing"));
  missing_->setTextFormat(Qt::PlainText);

  sampleCaption_ = new QLabel(this);
  sampleCaption_->setObjectName(QStringLiteral("DefaultSetSampleCaption"));
  sampleCaption_->setTextFormat(Qt::PlainText);
  sample_ = new LedPreview(this);
  sample_->setObjectName(QStringLiteral("DefaultSetSample"));
  sample_->setAccessibleName(QStringLiteral("Пример"));
  // The caption names the sample as its buddy, tying the text to the picture it describes.
  sampleCaption_->setBuddy(sample_);

  QDialogButtonBox* buttons = okCancelButtons(this);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(explanation);
  layout->addLayout(form);
  if (selectedOnly_) layout->addWidget(selectedOnly_);
  layout->addWidget(sampleCaption_);
  layout->addWidget(sample_);
  layout->addWidget(overflow_);
  layout->addWidget(missing_);
  layout->addWidget(buttons);

  connect(lettering_, &LetteringControls::changed, this, &DefaultSetDialog::showLettering);
  // No change has been signalled yet, so the first call is made by hand; it needs the labels and
  // the sample created above.
  showLettering();
}

// False without the box, which means every slot.
bool DefaultSetDialog::selectedOnly() const { return selectedOnly_ && selectedOnly_->isChecked(); }

// Runs from the OK button through the virtual slot. Cancel goes to reject(), so a cancelled choice
// is not saved.
void DefaultSetDialog::accept() {
  lettering_->save();
  QDialog::accept();
}

// How many texts the chosen lettering cuts and which characters its font lacks, so that the
// user sees it before every picture changes; one line each, so that the dialog grows to show
// them rather than squeezing the fields. The picture shown is the first that lacks a
// character, or else the first cut, or else the first.
void DefaultSetDialog::showLettering() {
  int cut = 0;
  QString firstCut;
  std::u32string missing;
  std::optional<model::SlotIndex> sample;
  std::optional<model::SlotIndex> sampleCut;
  std::array<fonts::DefaultPicture, model::kSlotCount> pictures;
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    // Each picture is kept, so the one chosen after the loop is shown without being made a second
    // time.
    const fonts::DefaultPicture& picture = pictures[slot] =
        fonts::defaultSlotPicture(lettering_->font(), slot, lettering_->style());
    // Each character is listed once, in the order the slots first need it, however many texts lack
    // it.
    for (char32_t c : picture.missing)
      if (missing.find(c) == std::u32string::npos) missing += c;
    // Done before the overflow test, whose `continue` would otherwise skip slots that lack
    // characters but fit.
    if (!picture.missing.empty() && !sample) sample = slot;
    if (picture.overflow == 0) continue;
    // Counts every cut text but remembers only the first: with slots 5 and 9 cut, `cut` ends at 2,
    // and firstCut and sampleCut belong to slot 5.
    if (cut++ == 0) {
      firstCut = QString::fromStdString(model::defaultSlotText(slot));
      sampleCut = slot;
    }
  }
  overflow_->setText(cut == 0 ? QString() : editor::defaultSetOverflowText(cut, firstCut));
  missing_->setText(missing.empty() ? QString() : editor::missingCharactersText(missing));
  // Missing characters win over cuts, whatever the order: if slot 3 is cut and slot 7 lacks a
  // character, 7 is shown. With neither, it is slot 0.
  const model::SlotIndex shown = sample.value_or(sampleCut.value_or(0));
  sampleCaption_->setText(
      editor::defaultSetSampleCaption(QString::fromStdString(model::defaultSlotText(shown))));
  sample_->setGrid(pictures[shown].grid);
}

}  // namespace ui
