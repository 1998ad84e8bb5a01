#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fonts/font_list.hpp"
#include "model/result.hpp"

// The user's own fonts: BDF files in one folder, each offered by its file's name without
// ".bdf" ("Мой шрифт.bdf" is "Мой шрифт"). The folder is the caller's to name (the editor's
// fonts folder, userFontsFolder() in file/); names are UTF-8, the folder's path as the
// system spells it.
namespace fonts {

inline constexpr std::string_view kUserFontExtension = ".bdf";
// A name's bytes, so that NAME.bdf stays within the 255 bytes a file name may have.
inline constexpr std::size_t kMaxUserFontNameBytes = 255 - kUserFontExtension.size();

enum class FontNameErrorKind {
  kEmpty,      // nothing, or only spaces
  kSeparator,  // a '/' or a '\'; detail: the character
  kDotDot,     // ".." anywhere
  // One of : * ? " < > |, which Windows takes for no part of a file's name (a ':' would
  // write into a hidden stream of another file); refused everywhere, so that a fonts folder
  // means the same on every system. detail: the character
  kReservedCharacter,
  kControlCharacter,  // U+0000 to U+001F, U+007F to U+009F; detail: the code point
  kNotUtf8,           // bytes that are no UTF-8
  kBuiltInName,       // the name of a built-in font
  kTooLong,           // detail: the name's bytes
};
using FontNameError = model::Error<FontNameErrorKind>;

// Whether `name` may name a font of the user's own, as a file NAME.bdf in the folder.
model::Status<FontNameError> checkFontName(std::string_view name);

// The path of the font NAME in `folder`.
std::string userFontPath(const std::string& folder, std::string_view name);

// The fonts in `folder`, read anew on every call, sorted by name: each BDF file whose name
// passes checkFontName() and whose font opens (a file that does not is left out, as an
// installed font that does not is). Empty where the folder is missing or unreadable.
std::vector<FontEntry> userFonts(const std::string& folder);

// builtInFonts(), then userFonts(folder), then the installed bitmap fonts of fontList() whose
// names the user's fonts do not take: every font a "Шрифт:" list offers.
std::vector<FontEntry> fontList(const std::string& userFolder);

// The listed font called `name`: a built-in one without asking fontconfig, then one of the
// user's, then an installed one.
std::optional<FontEntry> findListedFont(const std::string& userFolder, std::string_view name);

}  // namespace fonts
