#pragma once

#include <QMainWindow>
#include <memory>

#include "model/image_store.hpp"
#include "ui/dialogs.hpp"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

namespace ui {

class LedGridWidget;
class PreviewBox;
class SlotList;

// The editor window. It renders the store's state and forwards every event to the
// store's operations; the store knows nothing of the window.
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // `dialogs` answers the file dialogs and shows the message boxes; by default the
  // real ones.
  TForm1(model::ImageStore& store, const QString& applicationTitle,
         std::unique_ptr<Dialogs> dialogs = nullptr);
  ~TForm1() override;

  // The option box's index: the entry whose text it shows, -1 for typed text.
  static int ItemIndex(const QComboBox* box);

  // Handlers, one per event of the window.
  void FormActivate();
  void ledMouseDown(model::LedNumber n);
  void ListBox1Click();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void FileOpen1Accept(const QString& path);
  void FileSaveAs1Accept(const QString& path);
  void FileOpen2Accept(const QString& path);

 protected:
  bool event(QEvent* event) override;

 private:
  void buildControls(QWidget* client);
  void buildMenu();
  // Runs the dialog; on acceptance remembers the name and runs `accept` with it.
  void runFileAction(FileDialog dialog, void (TForm1::*accept)(const QString&));
  // Brings every control in line with the store, without raising events.
  void render();

  model::ImageStore& store_;
  std::unique_ptr<Dialogs> dialogs_;
  bool activated_ = false;
  QString offered_[3];  // the last accepted name of each file dialog

  LedGridWidget* Shape1 = nullptr;  // the panel with the LEDs led_0 to led_351
  SlotList* ListBox1 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QPushButton* BitBtn3 = nullptr;
  PreviewBox* PaintBox1 = nullptr;
  QMenu* N1 = nullptr;
  QAction* FileOpen1 = nullptr;
  QAction* FileSaveAs1 = nullptr;
  QAction* FileOpen2 = nullptr;
  QAction* FileExit1 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QFrame* Bevel1 = nullptr;
  QLabel* Label1 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QComboBox* ComboBox2 = nullptr;
  QPushButton* Button3 = nullptr;
};

}  // namespace ui
