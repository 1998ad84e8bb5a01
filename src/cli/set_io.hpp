#pragma once

#include <QString>

#include "cli/result.hpp"
#include "model/image_set.hpp"

// The image set file, read and written as the editor opens and saves it.
namespace cli {

// The error names the file. Bytes the editor would not have written (neither 0x00 nor
// 0xFF) are warned about as `command`'s and read as the editor reads them.
Result<model::ImageSet> readImageSet(const QString& command, const QString& path);
// The error names the file.
Status writeImageSet(const QString& path, const model::ImageSet& set);

}  // namespace cli
