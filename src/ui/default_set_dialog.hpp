#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;

namespace ui {

class StandardDialogs;
class LedPreview;
class LetteringControls;

// "Заполнить набор по умолчанию...": the default pictures in a chosen font and style, for
// every slot or, with several selected in the overview, for those alone. The default
// choices give the set the editor always made. OK keeps the choices for the next time.
// Before that the dialog says which texts the lettering cuts and which characters the font
// lacks, and shows one of the pictures: the first that lacks any, or the first cut.
class DefaultSetDialog : public QDialog {
  Q_OBJECT

 public:
  // `selectedCount`: the slots the overview selects; above 1 the dialog offers them alone.
  DefaultSetDialog(QWidget* parent, StandardDialogs& dialogs, int selectedCount);

  const LetteringControls& lettering() const { return *lettering_; }
  bool selectedOnly() const;

 public slots:
  void accept() override;

 private:
  void showLettering();

  LetteringControls* lettering_ = nullptr;
  QCheckBox* selectedOnly_ = nullptr;  // null with one slot selected
  QLabel* overflow_ = nullptr;
  QLabel* missing_ = nullptr;
  QLabel* sampleCaption_ = nullptr;
  LedPreview* sample_ = nullptr;
};

}  // namespace ui
