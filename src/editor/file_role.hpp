#pragma once

namespace editor {

// The three files the File menu asks for, each remembering its own last name.
enum class FileRole { kOpenSet, kSaveSet, kImportBitmap };

}  // namespace editor
