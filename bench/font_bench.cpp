// Lettering in other fonts, as the text dialog will use it: the font list made when the
// dialog first opens (goal: below 150 ms with every font of xfonts-base installed), and the
// preview redrawn for each typed character (goal: below 2 ms for a scalable font, 0.2 ms for
// a bitmap font). Each typed character redraws the whole line; "new glyphs" renders every
// glyph afresh, as when each character is typed for the first time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fonts/font_list.hpp"
#include "fonts/text_layout.hpp"

namespace {

const std::string kFixed5x7 = "/usr/share/fonts/X11/misc/5x7.pcf.gz";
const std::string kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The text as it grows one character at a time, as typed.
std::vector<std::string> typedPrefixes() {
  const std::u32string text = U"352,8кГц DSD512/48";
  std::vector<std::string> prefixes;
  std::u32string typed;
  for (char32_t c : text) {
    typed += c;
    std::string utf8;
    for (char32_t t : typed) {
      if (t < 0x80) {
        utf8 += static_cast<char>(t);
      } else {  // the text has nothing beyond U+07FF
        utf8 += static_cast<char>(0xC0 | t >> 6);
        utf8 += static_cast<char>(0x80 | (t & 0x3F));
      }
    }
    prefixes.push_back(utf8);
  }
  return prefixes;
}

void FontListMade(benchmark::State& state) {
  std::size_t count = 0;
  for (auto _ : state) {
    const std::vector<fonts::FontEntry> list = fonts::installedBitmapFonts();
    count = list.size();
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["fonts"] = static_cast<double>(count);
  if (!std::filesystem::exists(kFixed5x7)) state.SetLabel("xfonts-base is not installed");
}
BENCHMARK(FontListMade)->Unit(benchmark::kMillisecond);

// The chosen font read as the dialog's first preview needs it.
void FontOpened(benchmark::State& state, const std::string& path) {
  if (!std::filesystem::exists(path)) return state.SkipWithError(("no " + path).c_str());
  for (auto _ : state) {
    auto font = fonts::Font::open(path);
    benchmark::DoNotOptimize(font.ok());
  }
}
BENCHMARK_CAPTURE(FontOpened, Fixed5x7, kFixed5x7)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FontOpened, DejaVuSans, kDejaVuSans)->Unit(benchmark::kMicrosecond);

void Retype(benchmark::State& state, const fonts::Font& font) {
  const std::vector<std::string> prefixes = typedPrefixes();
  std::size_t next = 0;
  for (auto _ : state) {
    const fonts::TextPicture picture =
        fonts::drawText(font, prefixes[next], model::TextAlign::kCentre);
    benchmark::DoNotOptimize(picture.grid.data());
    next = (next + 1) % prefixes.size();
  }
}

void RetypedWithKeptGlyphs(benchmark::State& state, const std::string& path) {
  if (path.empty()) return Retype(state, fonts::Font::builtIn(fonts::BuiltInFont::kStandard));
  if (!std::filesystem::exists(path)) return state.SkipWithError(("no " + path).c_str());
  Retype(state, *fonts::Font::open(path));
}
BENCHMARK_CAPTURE(RetypedWithKeptGlyphs, BuiltIn, std::string())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RetypedWithKeptGlyphs, Fixed5x7, kFixed5x7)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RetypedWithKeptGlyphs, DejaVuSans, kDejaVuSans)->Unit(benchmark::kMicrosecond);

// The whole line's glyphs rendered anew each time: an upper bound for one typed character,
// which renders at most one new glyph.
void RetypedWithNewGlyphs(benchmark::State& state, const std::string& path) {
  if (!std::filesystem::exists(path)) return state.SkipWithError(("no " + path).c_str());
  const std::string line = typedPrefixes().back();
  for (auto _ : state) {
    state.PauseTiming();
    const auto font = fonts::Font::open(path);
    state.ResumeTiming();
    const fonts::TextPicture picture = fonts::drawText(*font, line, model::TextAlign::kCentre);
    benchmark::DoNotOptimize(picture.grid.data());
  }
}
BENCHMARK_CAPTURE(RetypedWithNewGlyphs, Fixed5x7, kFixed5x7)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RetypedWithNewGlyphs, DejaVuSans, kDejaVuSans)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
