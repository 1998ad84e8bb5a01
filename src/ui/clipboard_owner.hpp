#pragma once

#include <chrono>
#include <functional>

namespace ui {

// Whether the program that holds the clipboard answers a request for its formats within
// `limit`. Qt reads another program's clipboard on the window's thread and waits up to
// 5 s for each of the several requests a picture takes, with no events handled meanwhile;
// asking first keeps a stopped or hung program from freezing the window. Called on a
// thread of its own: it must return, true or false, soon after `limit`.
using ClipboardOwnerProbe = std::function<bool(std::chrono::milliseconds limit)>;

// The probe for the platform the application runs on: on X11 a request over a connection
// of its own; elsewhere true at once (the offscreen platform's clipboard is in-process).
ClipboardOwnerProbe platformClipboardOwnerProbe();

}  // namespace ui
