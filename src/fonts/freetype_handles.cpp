/*
 * Pairs FreeType's start with its matching release calls, so that a handle is owned from the
 * moment it exists.
 */
#include "fonts/freetype_handles.hpp"

namespace fonts {

void FreeTypeLibraryDeleter::operator()(FT_Library library) const { FT_Done_FreeType(library); }

void FreeTypeFaceDeleter::operator()(FT_Face face) const { FT_Done_Face(face); }

FreeTypeLibrary newFreeTypeLibrary() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return nullptr;
  return FreeTypeLibrary(library);
}

}  // namespace fonts
