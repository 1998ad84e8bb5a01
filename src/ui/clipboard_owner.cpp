/*
 * Asks the X11 clipboard's owner for its TARGETS over a private connection and reports whether a
 * reply event arrives before a deadline. platformClipboardOwnerProbe hands out this probe on the
 * xcb platform and one that is true at once elsewhere. The probe goes through neither Qt's
 * clipboard nor its connection and keeps nothing between calls. False has a single source: the
 * deadline passing in silence.
 */
#include "ui/clipboard_owner.hpp"

#include <QGuiApplication>

#ifdef ZEDA_HAVE_XCB
#include <poll.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#endif

namespace ui {

#ifdef ZEDA_HAVE_XCB
namespace {

// xcb_connect returns a connection object even when it fails, and that object must be disconnected
// too, so the deleter covers the early returns as well.
struct Disconnect {
  void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

// The 0 has the server create the atom if it is new. A failed request gives XCB_ATOM_NONE, which
// is 0, so the caller can test the result as a boolean.
xcb_atom_t atomNamed(xcb_connection_t* connection, std::string_view name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data());
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  if (!reply) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

// Counts `number` down while stepping: for 1 the first screen is passed over and the second
// returned. Null when the display has fewer screens.
xcb_screen_t* screenNumbered(xcb_connection_t* connection, int number) {
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (; it.rem > 0; --number, xcb_screen_next(&it)) {
    if (number == 0) return it.data;
  }
  return nullptr;
}

// Any failure short of silence counts as an answer: Qt then reads, and fails as fast.
bool x11OwnerAnswers(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int screenNumber = 0;
  const Connection connection(xcb_connect(nullptr, &screenNumber));
  xcb_connection_t* c = connection.get();
  if (xcb_connection_has_error(c)) return true;
  const xcb_atom_t clipboard = atomNamed(c, "CLIPBOARD");
  const xcb_atom_t targets = atomNamed(c, "TARGETS");
  const xcb_atom_t property = atomNamed(c, "ZEDA_CLIPBOARD_PROBE");
  xcb_screen_t* screen = screenNumbered(c, screenNumber);
  if (!clipboard || !targets || !property || !screen) return true;

  xcb_get_selection_owner_reply_t* owner =
      xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr);
  const bool owned = owner && owner->owner != XCB_NONE;
  std::free(owner);
  if (!owned) return true;

  const xcb_window_t requestor = xcb_generate_id(c);
  // Never mapped: the window exists to receive the SelectionNotify, and goes when the connection
  // closes.
  xcb_create_window(c, XCB_COPY_FROM_PARENT, requestor, screen->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
  xcb_convert_selection(c, requestor, clipboard, targets, property, XCB_CURRENT_TIME);
  // Requests wait in xcb's buffer; without the flush the loop could wait for a reply to a question
  // not yet sent.
  xcb_flush(c);
  for (;;) {
    // The queue is emptied before poll(), which watches the socket and would not see events xcb
    // has already read from it.
    while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
      // The top bit marks an event sent by another client, as a selection's owner does: 31 arrives
      // as 159 and the mask restores it. A refusal arrives as the same event and counts as an
      // answer.
      const bool answered = (event->response_type & 0x7f) == XCB_SELECTION_NOTIFY;
      std::free(event);
      if (answered) return true;
    }
    if (xcb_connection_has_error(c)) return true;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // Also keeps a negative timeout from poll(), which would wait without end.
    if (left.count() <= 0) return false;
    pollfd ready{xcb_get_file_descriptor(c), POLLIN, 0};
    (void)poll(&ready, 1, static_cast<int>(left.count()));
  }
}

}  // namespace
#endif

ClipboardOwnerProbe platformClipboardOwnerProbe() {
#ifdef ZEDA_HAVE_XCB
  if (QGuiApplication::platformName() == QLatin1String("xcb")) return x11OwnerAnswers;
#endif
  return [](std::chrono::milliseconds) { return true; };
}

}  // namespace ui
