#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

// FreeType's library and face handles, released whichever way their owner is left. Private
// to the fonts library: nothing above it sees FreeType's headers.
namespace fonts {

struct FreeTypeLibraryDeleter {
  void operator()(FT_Library library) const;
};
struct FreeTypeFaceDeleter {
  void operator()(FT_Face face) const;
};

using FreeTypeLibrary = std::unique_ptr<FT_LibraryRec_, FreeTypeLibraryDeleter>;
using FreeTypeFace = std::unique_ptr<FT_FaceRec_, FreeTypeFaceDeleter>;

// A library of its own for each font, so that fonts may be used from different threads. Null
// when FreeType cannot start (out of memory).
FreeTypeLibrary newFreeTypeLibrary();

}  // namespace fonts
