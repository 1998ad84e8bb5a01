#include "model/utf8.hpp"

namespace model {

Utf8Character decodeUtf8Character(std::string_view bytes) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1, true};
  // The sequence's length and the range its second byte must fall in; the narrower
  // ranges rule out overlong forms, surrogates and values beyond U+10FFFF.
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {kReplacementCharacter, 1, false};
  }
  char32_t value = lead & (0x7F >> length);
  std::size_t next = 1;
  for (; next < length && next < bytes.size(); ++next) {
    const unsigned char continuation = byte(next);
    if (continuation < (next == 1 ? low : 0x80) || continuation > (next == 1 ? high : 0xBF)) break;
    value = value << 6 | (continuation & 0x3F);
  }
  // A sequence cut short is one replacement; the byte that cut it starts afresh.
  if (next < length) return {kReplacementCharacter, next, false};
  return {value, length, true};
}

std::u32string decodeUtf8(std::string_view utf8) {
  std::u32string out;
  while (!utf8.empty()) {
    const Utf8Character c = decodeUtf8Character(utf8);
    out.push_back(c.value);
    utf8.remove_prefix(c.length);
  }
  return out;
}

}  // namespace model
