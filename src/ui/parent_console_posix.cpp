#include "ui/parent_console.hpp"

namespace ui {

void useParentConsole() {}

}  // namespace ui
