#pragma once

#include <QApplication>
#include <QString>

class QWidget;

namespace ui {

// The title every message box carries: the executable's file name up to its first
// dot, with every character after the first in lower case ("ZEDAvozazu" gives
// "Zedavozazu").
QString applicationTitle(const QString& executablePath);

// The error display's text: a full stop is appended when the message ends in a
// character above '.', so "Stream read error" ends with one and "done!" does not.
QString withFullStop(const QString& message);

// A modal box with the application title, no icon and one "OK" that both Enter
// and Esc press.
void showNoticeBox(QWidget* parent, const QString& title, const QString& text);
// A modal box with the application title, the stop icon and one "OK".
void showErrorBox(QWidget* parent, const QString& title, const QString& message);

// Shows an error that escapes an event handler in the error display and carries on,
// so no exception ever crosses the event loop.
class GuardedApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override;
  // Formed once from the executable's name.
  const QString& title() const { return title_; }

 private:
  QString title_ = applicationTitle(applicationFilePath());
};

}  // namespace ui
