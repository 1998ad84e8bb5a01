#include "model/utf8.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace model {
namespace {

TEST(DecodeUtf8, ValidTextAndEachMalformedPartAsOneReplacement) {
  struct Case {
    std::string_view utf8;
    std::u32string_view expected;
  };
  const Case cases[] = {
      {"", U""},
      {"A-1", U"A-1"},
      {"\xD0\x96\xD1\x91", U"Жё"},
      {"\xC2\xB0", U"°"},
      {"\xF0\x9F\x98\x80", U"\U0001F600"},
      {"\xEF\xBF\xBF", U"\uFFFF"},
      {"\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
      {"A\x80z", U"A\uFFFDz"},                  // stray continuation byte
      {"\xC3z", U"\uFFFDz"},                    // the byte that cuts a sequence short starts afresh
      {"\xE2\x82z", U"\uFFFDz"},                // a cut three-byte sequence is one replacement
      {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong '/'
      {"\xE0\x80\x80", U"\uFFFD\uFFFD\uFFFD"},  // overlong
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
      {"\xF8\x88\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\xFF\xFE", U"\uFFFD\uFFFD"},
  };
  for (const Case& k : cases) EXPECT_EQ(decodeUtf8(k.utf8), k.expected) << k.utf8;
}

TEST(DecodeUtf8, StopsAtTheEndOfTheViewInsideASequence) {
  const std::string bytes = "\xF0\x9F\x98\x80";
  EXPECT_EQ(decodeUtf8(std::string_view(bytes).substr(0, 2)), U"\uFFFD");
  EXPECT_EQ(decodeUtf8(std::string_view(bytes).substr(0, 3)), U"\uFFFD");
}

// What pct's file names rely on: a valid character's exact length, and a malformed start
// that takes no more than the bytes that cannot begin anything.
TEST(DecodeUtf8Character, LengthAndValidity) {
  struct Case {
    std::string_view bytes;
    char32_t value;
    std::size_t length;
    bool valid;
  };
  const Case cases[] = {
      {"Az", U'A', 1, true},
      {"\xD0\x96z", U'Ж', 2, true},
      {"\xF0\x9F\x98\x80", U'\U0001F600', 4, true},
      {"\xE2\x82z", kReplacementCharacter, 2, false},
      {"\xFF", kReplacementCharacter, 1, false},
      {"\xE0\x80\x80", kReplacementCharacter, 1, false},
  };
  for (const Case& k : cases) {
    const Utf8Character c = decodeUtf8Character(k.bytes);
    EXPECT_EQ(c.value, k.value) << k.bytes;
    EXPECT_EQ(c.length, k.length) << k.bytes;
    EXPECT_EQ(c.valid, k.valid) << k.bytes;
  }
}

}  // namespace
}  // namespace model
