// The installed bitmap fonts on Windows, where there is no fontconfig: the files of the
// system's font folder and of the user's own (%LOCALAPPDATA%\Microsoft\Windows\Fonts, where
// Windows installs a font "for me only") are read with FreeType. Windows' own bitmap fonts
// are .fon files, one face per size; BDF, PCF (gzip-compressed too) and OTB files found
// there count too.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
//
#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "fileio/regular_file.hpp"
#include "fileio/windows_system.hpp"
#include "fonts/font.hpp"
#include "fonts/font_candidates.hpp"
#include "fonts/freetype_handles.hpp"

namespace fonts {
namespace {

// Larger files are TrueType collections, never bitmap fonts; not read at all.
constexpr std::uint64_t kLargestBitmapFontFile = 16u << 20;

std::wstring environment(const wchar_t* name) {
  const DWORD needed = GetEnvironmentVariableW(name, nullptr, 0);
  if (needed == 0) return {};
  std::wstring value(needed, L'\0');
  const DWORD length = GetEnvironmentVariableW(name, value.data(), needed);
  value.resize(length < needed ? length : 0);
  return value;
}

std::vector<std::filesystem::path> fontFolders() {
  std::vector<std::filesystem::path> folders;
  wchar_t windows[MAX_PATH];
  const UINT length = GetWindowsDirectoryW(windows, MAX_PATH);
  if (length > 0 && length < MAX_PATH) folders.emplace_back(std::wstring(windows, length) + L"\\Fonts");
  if (const std::wstring local = environment(L"LOCALAPPDATA"); !local.empty()) {
    folders.emplace_back(local + L"\\Microsoft\\Windows\\Fonts");
  }
  return folders;
}

bool bitmapFontName(const std::filesystem::path& file) {
  std::wstring name = file.filename().wstring();
  std::transform(name.begin(), name.end(), name.begin(), [](wchar_t c) { return std::towlower(c); });
  for (const wchar_t* suffix : {L".fon", L".fnt", L".bdf", L".pcf", L".pcf.gz", L".otb"}) {
    const std::wstring end(suffix);
    if (name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0) {
      return true;
    }
  }
  return false;
}

std::vector<std::uint8_t> contentOf(const std::string& file) {
  auto opened = fileio::RegularFile::open(file);
  if (!opened || opened->size() > kLargestBitmapFontFile) return {};
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(opened->size()));
  const auto read = opened->readAt(0, bytes);
  if (!read) return {};
  bytes.resize(*read);
  return bytes;
}

int characterCount(FT_Face face) {
  if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0 && face->num_charmaps > 0) {
    FT_Set_Charmap(face, face->charmaps[0]);
  }
  int count = 0;
  FT_UInt index = 0;
  for (FT_ULong code = FT_Get_First_Char(face, &index); index != 0;
       code = FT_Get_Next_Char(face, code, &index)) {
    ++count;
  }
  return count;
}

// Each face of the file that is not scalable and has a size at most kMaxBitmapHeight high.
void addFaces(FT_Library library, const std::string& file, std::vector<FontCandidate>& out) {
  const std::vector<std::uint8_t> bytes = contentOf(file);
  if (bytes.empty()) return;
  FT_Long faces = 1;
  for (FT_Long index = 0; index < faces && index < 256; ++index) {
    FT_Face opened = nullptr;
    if (FT_New_Memory_Face(library, bytes.data(), static_cast<FT_Long>(bytes.size()), index,
                           &opened) != 0) {
      return;
    }
    const FreeTypeFace face(opened);
    faces = face->num_faces;
    if (FT_IS_SCALABLE(face.get()) || face->num_fixed_sizes <= 0) continue;
    const auto* sizes = face->available_sizes;
    const bool fits = std::any_of(sizes, sizes + face->num_fixed_sizes, [](const FT_Bitmap_Size& s) {
      return s.height <= kMaxBitmapHeight;
    });
    if (!fits) continue;
    FontCandidate candidate;
    candidate.file = file;
    candidate.faceIndex = static_cast<int>(index);
    candidate.family = face->family_name ? face->family_name : "";
    candidate.style = face->style_name ? face->style_name : "";
    candidate.characters = characterCount(face.get());
    out.push_back(std::move(candidate));
  }
}

}  // namespace

std::vector<FontCandidate> installedBitmapCandidates() {
  std::vector<FontCandidate> candidates;
  const FreeTypeLibrary library = newFreeTypeLibrary();
  if (!library) return candidates;
  for (const std::filesystem::path& folder : fontFolders()) {
    std::error_code error;
    std::filesystem::directory_iterator files(folder, error);
    if (error) continue;
    for (const std::filesystem::directory_entry& entry : files) {
      if (!entry.is_regular_file(error) || !bitmapFontName(entry.path())) continue;
      addFaces(library.get(), fileio::utf8Name(entry.path().wstring()), candidates);
    }
  }
  return candidates;
}

}  // namespace fonts
