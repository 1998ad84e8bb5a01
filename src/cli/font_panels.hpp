#pragma once

#include <vector>

#include "cli/contact_sheet.hpp"
#include "fonts/font.hpp"

namespace cli {

// Every glyph of a built-in font but the space, in the font's order, on as few panels as
// hold them whole: each panel's characters drawn centred with a space between
// neighbours, and listed without spaces in its caption.
std::vector<CaptionedPanel> fontPanels(fonts::BuiltInFont which = fonts::BuiltInFont::kStandard);

}  // namespace cli
