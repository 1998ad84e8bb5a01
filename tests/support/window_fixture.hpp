#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <memory>

#include "editor/editor_session.hpp"
#include "model/geometry.hpp"
#include "model/led_set.hpp"
#include "support/led_centre.hpp"
#include "support/scripted_dialogs.hpp"
#include "ui/editor_window.hpp"
#include "ui/led_grid_widget.hpp"
#include "ui/slot_list.hpp"

// The editor's window as the window tests drive it.
namespace uitest {

// The window over a session of its own, with scripted dialogs: made, given its answers,
// shown and activated as main() shows it, then pressed, dragged and typed at as a user does.
// A test that needs no more than one window shown before it starts derives from
// `WindowTest`; one that starts several, or sets the window up first, uses this alone.
class TestWindow {
 public:
  // Makes the window; its dialogs are `dialogs` (these, when given), whose answers may be
  // set until show().
  void make(std::unique_ptr<ScriptedDialogs> scripted = nullptr);
  // Shows the window made, waits for its first activation and runs what that queued (the
  // recovery question, the start file). Whether it became active, its grid and list found.
  [[nodiscard]] bool show();

  // A click on LED `n`: a press and a release at its centre.
  void press(model::LedNumber n, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = {});
  // A move to the LED with `buttons` held, as the platform reports a drag.
  void moveTo(model::LedPosition p, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = {});
  // A press on `from`, one move to `to` and a release there.
  void drag(model::LedPosition from, model::LedPosition to, Qt::MouseButton button = Qt::LeftButton,
            Qt::KeyboardModifiers modifiers = {});
  // A key typed into the widget with the focus.
  static void key(int k, Qt::KeyboardModifiers modifiers = {});
  // The window's action of this object name; a failure when there is none.
  QAction* action(const char* name) const;

  editor::EditorSession session;
  const model::ImageStore& store = session.store();
  ScriptedDialogs* dialogs = nullptr;
  std::unique_ptr<ui::EditorWindow> form;
  ui::LedGridWidget* grid = nullptr;
  ui::SlotList* list = nullptr;
};

// The window made and shown before each test; a fixture that sets more up calls this
// SetUp() first.
class WindowTest : public testing::Test, public TestWindow {
 protected:
  void SetUp() override;
};

}  // namespace uitest
