#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 as Unicode defines it: no overlong forms, no surrogates, nothing above U+10FFFF.
// The one decoder for the font's text and for pct's file names.
namespace model {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

struct Utf8Character {
  char32_t value = kReplacementCharacter;  // the replacement when not valid
  std::size_t length = 0;                  // bytes taken: 1 to 4
  bool valid = false;
};

// The character at the start of `bytes`, which must not be empty. A malformed start takes
// its maximal invalid subsequence (one byte, or the lead and the continuations that fitted
// before the sequence broke off), as Unicode recommends for replacement; nothing is read
// past the end of the view.
Utf8Character decodeUtf8Character(std::string_view bytes);

// The code points of UTF-8 text, each malformed part one U+FFFD.
std::u32string decodeUtf8(std::string_view utf8);

}  // namespace model
