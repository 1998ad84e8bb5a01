#pragma once

namespace editor {

// The files the File menu asks for, each remembering its own last name.
enum class FileRole {
  kOpenSet,
  kSaveSet,
  kImportBitmap,
  kImportPicture,
  kExportSheet,
  kImportSheet
};
inline constexpr int kFileRoleCount = 6;

}  // namespace editor
