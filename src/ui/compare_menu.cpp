#include "ui/compare_menu.hpp"

#include <QActionGroup>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QInputDialog>
#include <QMainWindow>
#include <QMenu>
#include <QStyle>

#include "ui/window_items.hpp"

namespace ui {

using editor::CompareWith;

namespace {

// Wide enough for a window manager's title bar to show the whole title: set in bold, a
// size larger than the dialog's text, beside the icon and three buttons.
int titleBarWidth(const QWidget& window) {
  QFont font = window.font();
  font.setBold(true);
  font.setPixelSize(QFontInfo(window.font()).pixelSize() * 5 / 4);
  constexpr int kIconAndButtons = 4 * 24;
  return QFontMetrics(font).horizontalAdvance(window.windowTitle()) + kIconAndButtons;
}

}  // namespace

CompareMenu::CompareMenu(QMenu* viewMenu, QMainWindow* window, editor::EditorSession& session)
    : QObject(window), window_(window), session_(session) {
  menu_ = viewMenu->addMenu(QStringLiteral("Сравнить с"));
  menu_->setObjectName(QStringLiteral("ViewCompare"));
  menu_->menuAction()->setObjectName(QStringLiteral("ViewCompareMenu"));
  auto* group = new QActionGroup(this);
  group->setExclusive(true);
  struct Item {
    const char* name;
    const char* text;
    CompareWith with;
  };
  const Item items[] = {
      {"ViewCompareNothing", "Ничем", CompareWith::kNothing},
      {"ViewComparePrevious", "Предыдущим слотом", CompareWith::kPrevious},
      {"ViewCompareNext", "Следующим слотом", CompareWith::kNext},
      {"ViewCompareCopied", "Скопированным слотом", CompareWith::kCopied},
      {"ViewCompareSlot", "Слотом...", CompareWith::kSlot},
  };
  for (const Item& item : items) {
    QAction* action = menu_->addAction(QString::fromUtf8(item.text));
    action->setObjectName(QString::fromLatin1(item.name));
    action->setCheckable(true);
    group->addAction(action);
    kinds_[static_cast<std::size_t>(item.with)] = action;
    if (item.with == CompareWith::kSlot) {
      connect(action, &QAction::triggered, this, &CompareMenu::chooseSlot);
    } else {
      connect(action, &QAction::triggered, this,
              [this, with = item.with] { session_.compareWith(with); });
    }
  }
  menu_->addSeparator()->setObjectName(QStringLiteral("ViewCompareSeparator"));
  differencesOnly_ = menu_->addAction(QStringLiteral("Только различия"));
  differencesOnly_->setObjectName(QStringLiteral("ViewCompareDifferences"));
  differencesOnly_->setCheckable(true);
  connect(differencesOnly_, &QAction::triggered, &session_,
          &editor::EditorSession::setDifferencesOnly);
  // Ctrl+Shift+C: "Вид" has Ctrl+Shift+O, "Правка" Ctrl+Shift with arrows, H, V and I; the
  // drawing tools take plain letters and Ctrl+X.
  toggle_ =
      addWindowItem(window_, menu_, "ViewCompareToggle", QStringLiteral("Сравнение вкл./выкл."),
                    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)});
  connect(toggle_, &QAction::triggered, &session_, &editor::EditorSession::toggleComparison);
}

void CompareMenu::chooseSlot() {
  QStringList captions;
  for (const std::string& caption : model::slotCaptions()) {
    captions << QString::fromStdString(caption);
  }
  QInputDialog dialog(window_);
  dialog.setWindowTitle(QStringLiteral("Сравнить со слотом"));
  dialog.setLabelText(QStringLiteral("Слот:"));
  dialog.setComboBoxItems(captions);
  dialog.setComboBoxEditable(false);
  dialog.setOkButtonText(QStringLiteral("ОК"));
  dialog.setCancelButtonText(QStringLiteral("Отмена"));
  // What is compared now, else the slot on the grid: the choice starts where the user is.
  dialog.setTextValue(captions[session_.comparedSlot().value_or(session_.currentSlot())]);
  // The dialog's layout sets its minimum size from its contents, overriding one set on the
  // dialog: the box of slots carries the width instead.
  const int margins = dialog.style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &dialog) +
                      dialog.style()->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, &dialog);
  dialog.findChild<QComboBox*>()->setMinimumWidth(titleBarWidth(dialog) - margins);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  if (accepted) {
    session_.compareWith(CompareWith::kSlot,
                         static_cast<int>(captions.indexOf(dialog.textValue())));
  } else {
    refresh(editor::SessionChange::everything());  // the group checked the item on its own
  }
}

void CompareMenu::refresh(const editor::SessionChange& change) {
  if (change.comparison) {
    const editor::Comparison& comparison = session_.comparison();
    kinds_[static_cast<std::size_t>(comparison.with())]->setChecked(true);
    differencesOnly_->setChecked(comparison.differencesOnly());
  }
  if (change.copy) {
    kinds_[static_cast<std::size_t>(CompareWith::kCopied)]->setEnabled(session_.copyHeld());
  }
}

}  // namespace ui
