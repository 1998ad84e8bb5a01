#pragma once

#include <QApplication>
#include <QString>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "ui/standard_dialogs.hpp"

namespace uitest {

// The window's dialogs for tests: every question is answered from its queue, or by its
// default once the queue runs out, and everything asked and shown is recorded.
struct ScriptedDialogs : ui::StandardDialogs {
  // The answers, in order.
  std::deque<std::optional<QString>> names;  // file dialogs; cancelled once they run out
  std::deque<ui::SaveChanges> saveAnswers;
  ui::SaveChanges saveDefault = ui::SaveChanges::kDiscard;
  std::deque<bool> confirmations;
  bool confirmDefault = false;                     // "Нет"
  std::deque<ui::RecoveryAnswer> recoveryAnswers;  // "Позже" once they run out
  std::deque<std::optional<QString>> texts;        // lines of text; cancelled once they run out

  // What the window asked and showed.
  std::vector<QString> offered;  // the name each file dialog offered
  std::vector<QString> notices;
  std::vector<QString> errors;
  std::vector<QString> questions;  // confirmations and recovery questions
  int saveQuestions = 0;
  std::vector<QString> said;  // all of these in order, "?save" for the unsaved-changes question

  std::optional<QString> askFileName(ui::FileDialog, const QString& offer) override {
    offered.push_back(offer);
    return next(names, std::optional<QString>());
  }
  void showNotice(const QString& text) override {
    notices.push_back(text);
    said.push_back(text);
  }
  void showError(const QString& message) override {
    errors.push_back(message);
    said.push_back(message);
  }
  ui::SaveChanges askToSaveChanges() override {
    ++saveQuestions;
    said.push_back(QStringLiteral("?save"));
    return next(saveAnswers, saveDefault);
  }
  bool confirm(const QString& question) override {
    questions.push_back(question);
    said.push_back(question);
    return next(confirmations, confirmDefault);
  }
  std::optional<QString> askText(const QString& label, const QString&) override {
    said.push_back(label);
    return next(texts, std::optional<QString>());
  }
  ui::RecoveryAnswer askToRecover(const QString& question) override {
    questions.push_back(question);
    said.push_back(question);
    return next(recoveryAnswers, ui::RecoveryAnswer::kLater);
  }

 private:
  template <typename T>
  static T next(std::deque<T>& queue, T fallback) {
    if (queue.empty()) return fallback;
    // Assigned, not constructed from the front: GCC 12 then sees an optional<QString>
    // as possibly uninitialised.
    fallback = std::move(queue.front());
    queue.pop_front();
    return fallback;
  }
};

// Runs `work` on the modal dialog of type `Dialog` once `open` has opened it, at once or
// (as after a drop) once `open` has returned. `work` must close it. Returns whether it
// opened within two seconds.
template <typename Dialog>
bool withModalDialog(const std::function<void()>& open, const std::function<void(Dialog*)>& work) {
  bool seen = false;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    poll.stop();
    seen = true;
    work(dialog);
  });
  poll.start();
  open();
  if (!seen) (void)QTest::qWaitFor([&] { return seen; }, 2000);
  poll.stop();
  return seen;
}

}  // namespace uitest
