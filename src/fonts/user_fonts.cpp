/*
 * Checks font names, turns a folder of BDF files into font entries and merges them with the
 * built-in and installed ones. checkFontName() decides what a name may be, both for callers and
 * for the folder scan, which applies it before opening a file. No list is kept here: the folder is
 * scanned again on each call, while the installed fonts come from the list that fontList() without
 * arguments keeps.
 */
#include "fonts/user_fonts.hpp"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "model/utf8.hpp"

namespace fonts {
namespace {

constexpr FontNameError nameError(FontNameErrorKind kind, std::int64_t detail = 0) {
  return {kind, 0, detail};
}

bool controlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

constexpr std::u32string_view kReserved = U":*?\"<>|";

// Paths as UTF-8 both ways: as the system spells them on POSIX, converted on Windows.
std::filesystem::path pathOf(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// With '/' between the parts on Windows too, as the folder given was: one separator in a
// listed file's name.
std::string textOf(const std::filesystem::path& path) {
  const std::u8string text = path.generic_u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace

model::Status<FontNameError> checkFontName(std::string_view name) {
  std::string_view rest = name;
  bool onlySpaces = true;
  while (!rest.empty()) {
    const model::Utf8Character c = model::decodeUtf8Character(rest);
    if (!c.valid) return nameError(FontNameErrorKind::kNotUtf8);
    if (controlCharacter(c.value)) return nameError(FontNameErrorKind::kControlCharacter, c.value);
    if (c.value == U'/' || c.value == U'\\')
      return nameError(FontNameErrorKind::kSeparator, c.value);
    if (kReserved.find(c.value) != std::u32string_view::npos)
      return nameError(FontNameErrorKind::kReservedCharacter, c.value);
    onlySpaces = onlySpaces && c.value == U' ';
    rest.remove_prefix(c.length);
  }
  // Still true for an empty name, as the loop never ran.
  if (onlySpaces) return nameError(FontNameErrorKind::kEmpty);
  if (name.find("..") != std::string_view::npos) return nameError(FontNameErrorKind::kDotDot);
  // Bytes count, not characters: the limit is 255 - 4 = 251, so 126 two-byte Cyrillic letters (252
  // bytes) are too many.
  if (name.size() > kMaxUserFontNameBytes)
    return nameError(FontNameErrorKind::kTooLong, static_cast<std::int64_t>(name.size()));
  for (const FontEntry& entry : builtInFonts())
    if (entry.name == name) return nameError(FontNameErrorKind::kBuiltInName);
  return model::Done{};
}

// Joins the name unchecked, so it must have passed checkFontName() first: a separator in it could
// lead out of the folder.
std::string userFontPath(const std::string& folder, std::string_view name) {
  std::string file(name);
  file += kUserFontExtension;
  return textOf(pathOf(folder) / pathOf(file));
}

std::vector<FontEntry> userFonts(const std::string& folder) {
  std::vector<FontEntry> entries;
  std::error_code error;
  std::filesystem::directory_iterator item(pathOf(folder), error);
  // A missing folder sets `error` at once and gives an empty list; a failure midway ends the scan
  // but keeps the entries found so far.
  for (; !error && item != std::filesystem::directory_iterator(); item.increment(error)) {
    const std::string file = textOf(item->path().filename());
    // The size test drops a file called just ".bdf", whose name would be empty. The ending is
    // matched by case: "A.BDF" is passed over.
    if (file.size() <= kUserFontExtension.size() || !file.ends_with(kUserFontExtension)) continue;
    // Kept apart from `error`, so that one entry whose type cannot be read is skipped without
    // ending the scan.
    std::error_code typeError;
    if (!item->is_regular_file(typeError)) continue;
    const std::string name = file.substr(0, file.size() - kUserFontExtension.size());
    if (!checkFontName(name)) continue;
    const std::string path = textOf(item->path());
    const model::Result<Font, FontError> font = Font::open(path, kMaxBitmapHeight);
    if (!font || font->scalable()) continue;
    entries.push_back({name, font->lineHeight(), path, 0, BuiltInFont::kStandard});
  }
  // By bytes, not by alphabet: "Z" comes before "a".
  std::sort(entries.begin(), entries.end(),
            [](const FontEntry& a, const FontEntry& b) { return a.name < b.name; });
  return entries;
}

std::vector<FontEntry> fontList(const std::string& userFolder) {
  std::vector<FontEntry> all = builtInFonts();
  const std::vector<FontEntry> own = userFonts(userFolder);
  all.insert(all.end(), own.begin(), own.end());
  std::set<std::string> taken;
  for (const FontEntry& entry : all) taken.insert(entry.name);
  // The kept list starts with the built-in fonts again; their names are already in `taken`, so
  // they are not added twice.
  for (const FontEntry& entry : fontList())
    if (!taken.contains(entry.name)) all.push_back(entry);
  return all;
}

std::optional<FontEntry> findListedFont(const std::string& userFolder, std::string_view name) {
  // Same order as the merged list above, so a name that a user's font shares with an installed one
  // finds the user's.
  for (const FontEntry& entry : builtInFonts())
    if (entry.name == name) return entry;
  for (const FontEntry& entry : userFonts(userFolder))
    if (entry.name == name) return entry;
  for (const FontEntry& entry : fontList())
    if (entry.name == name) return entry;
  return std::nullopt;
}

}  // namespace fonts
