/*
 * Packs a built-in font's characters greedily onto panels. Each character is first tried at the
 * end of the current line, drawn with spaces between neighbours, and begins a new panel when that
 * drawing is wider than model::kColumns. Measuring and final drawing go through the same lambda,
 * so their widths cannot differ.
 */
#include "cli/font_panels.hpp"

#include <QByteArray>
#include <string>
#include <string_view>

#include "fonts/text_layout.hpp"
#include "model/narrow_font.hpp"
#include "model/pixel_font.hpp"

namespace cli {
namespace {

// The characters with a space between every two, as UTF-8 for the text functions.
QByteArray spacedOut(const std::u32string& characters) {
  std::u32string spaced;
  for (char32_t c : characters) {
    if (!spaced.empty()) spaced += U' ';
    spaced += c;
  }
  return QString::fromUcs4(spaced.data(), static_cast<qsizetype>(spaced.size())).toUtf8();
}

// Borrows the bytes, so the array must outlive the view; a temporary passed within the drawText
// call lives until that call returns.
std::string_view view(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace

std::vector<CaptionedPanel> fontPanels(fonts::BuiltInFont which) {
  const fonts::Font font = fonts::Font::builtIn(which);
  const auto drawn = [&](const std::u32string& characters) {
    return fonts::drawText(font, view(spacedOut(characters)), model::TextAlign::kCentre);
  };
  std::vector<CaptionedPanel> panels;
  std::u32string line;
  const auto flush = [&] {
    if (line.empty()) return;
    panels.push_back(
        {drawn(line).grid, QString::fromUcs4(line.data(), static_cast<qsizetype>(line.size()))});
    line.clear();
  };
  for (char32_t c : which == fonts::BuiltInFont::kNarrow ? model::narrowFontCodePoints()
                                                         : model::fontCodePoints()) {
    if (c == U' ') continue;
    // Measured as it is drawn, spaces and all.
    if (drawn(line + c).width > model::kColumns) flush();
    line += c;
  }
  // The loop pushes a line only when the next character overflows it, so the last one is still
  // waiting.
  flush();
  return panels;
}

}  // namespace cli
