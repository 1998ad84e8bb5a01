#pragma once

#include <QIcon>

namespace render {

// 16 x 16: a pale blue-grey disc shaded like a button, with a black triangle in
// its middle pointing right.
QIcon applicationIcon();

}  // namespace render
