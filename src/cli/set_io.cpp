/*
 * Reads and writes image set files for the commands, turning file errors into one-line texts that
 * name the file. Reading has two passes: the set is loaded first, then the file is opened again
 * and its raw bytes are checked for values other than 0x00 and 0xFF. The second pass only warns
 * and never changes the result.
 */
#include "cli/set_io.hpp"

#include <cstdint>

#include "cli/cli_messages.hpp"
#include "cli/display_mode_names.hpp"
#include "cli/error_texts.hpp"
#include "cli/native_names.hpp"
#include "file/image_set_file.hpp"

namespace cli {
namespace {

// A damaged file can hold thousands; the first few say enough.
constexpr int kMaxByteWarnings = 10;

// The two display option bytes belong to no slot, so they are tested before the division. For the
// rest, offset kSlotImageSize - 1 is still slot 0 and offset kSlotImageSize is slot 1.
QString whereInSet(qsizetype offset) {
  if (offset == static_cast<qsizetype>(model::kRateDisplayModeOffset)) return kRateDisplayMode.name;
  if (offset == static_cast<qsizetype>(model::kIdleDisplayModeOffset)) return kIdleDisplayMode.name;
  return QStringLiteral("slot %1").arg(offset / static_cast<qsizetype>(model::kSlotImageSize));
}

// The editor reads any non-zero byte as set, and pct writes such a byte back as 0xFF; a
// file the editor wrote holds only 0x00 and 0xFF.
void warnAboutOddBytes(const QString& command, const QString& path) {
  // The set has already been read by now, so a failure to reopen the file is a warning, not an
  // error.
  const auto opened = pctfile::openRegularFile(nativeName(path));
  if (!opened) {
    warn(command, aboutFile(path, QStringLiteral("could not read it again to check its bytes: ") +
                                      fileErrorText(opened.error(), kImageSetNoun)));
    return;
  }
  const QByteArray bytes = (*opened)->read(static_cast<qint64>(model::kImageSetSize));
  int odd = 0;
  for (qsizetype offset = 0; offset < bytes.size(); ++offset) {
    // Plain char may be signed, and 0xFF would then compare as -1; the cast keeps the test below
    // right.
    const auto value = static_cast<std::uint8_t>(bytes[offset]);
    if (value == 0x00 || value == 0xFF) continue;
    // Counting goes on past the limit: with 13 odd bytes, ten are listed and the last warning says
    // 3 more.
    if (++odd <= kMaxByteWarnings) {
      warn(command, aboutFile(path, QStringLiteral("byte 0x%1 at offset %2 (%3) is neither 0x00 "
                                                   "nor 0xFF; the editor reads it as set")
                                        .arg(value, 2, 16, QLatin1Char('0'))
                                        .arg(offset)
                                        .arg(whereInSet(offset))));
    }
  }
  if (odd > kMaxByteWarnings) {
    warn(command, aboutFile(path, QStringLiteral("%1 more bytes are neither 0x00 nor 0xFF")
                                      .arg(odd - kMaxByteWarnings)));
  }
}

}  // namespace

Result<model::ImageSet> readImageSet(const QString& command, const QString& path) {
  pctfile::ReadResult read = pctfile::readImageSetFile(nativeName(path));
  if (!read) return aboutFile(path, fileErrorText(read.error(), kImageSetNoun));
  warnAboutOddBytes(command, path);
  return std::move(read).value();
}

Status writeImageSet(const QString& path, const model::ImageSet& set) {
  const pctfile::WriteResult written =
      pctfile::writeImageSetFile(nativeName(path), [&] { return set; });
  if (!written) return aboutFile(path, fileErrorText(written.error(), kImageSetNoun));
  return model::Done{};
}

}  // namespace cli
