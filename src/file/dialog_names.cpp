/*
 * Matches a file name against the text shown for it, in any of three spellings: unchanged, its
 * bytes read as UTF-8, or its readable form.
 */
#include "file/dialog_names.hpp"

#include "fileio/file_names.hpp"

namespace pctfile {

bool dialogNameMatches(const QString& entry, const QString& shown) {
  return entry == shown || QString::fromUtf8(fileio::fileNameBytes(entry)) == shown ||
         fileio::readableFileName(entry) == shown;
}

}  // namespace pctfile
