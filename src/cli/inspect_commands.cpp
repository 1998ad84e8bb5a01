// pct info and pct show: reading a set without a window.
#include <QFile>

#include "cli/command_line.hpp"
#include "cli/commands.hpp"
#include "cli/display_mode_names.hpp"
#include "cli/slot_pictures.hpp"
#include "cli/terminal_drawing.hpp"

namespace cli {
namespace {

const QString kInfo = QStringLiteral("info");
const QString kShow = QStringLiteral("show");

// A damaged file can hold thousands; the first few say enough.
constexpr int kMaxByteWarnings = 10;

QString optionLine(const DisplayMode& mode, const model::ImageSet& set) {
  const int entry = set[mode.offset];
  return QStringLiteral("%1  %2 %3  %4\n")
      .arg(QLatin1String(mode.name))
      .arg(entry)
      .arg(QLatin1String(mode.shortNames[entry]), -5)
      .arg(QString::fromUtf8(mode.entries[entry]));
}

QString whereInSet(qsizetype offset) {
  if (offset == static_cast<qsizetype>(model::kRateDisplayModeOffset)) return kRateDisplayMode.name;
  if (offset == static_cast<qsizetype>(model::kIdleDisplayModeOffset)) return kIdleDisplayMode.name;
  return QStringLiteral("slot %1").arg(offset / static_cast<qsizetype>(model::kSlotImageSize));
}

// The editor reads any non-zero byte as set; a file it wrote holds only 0x00 and 0xFF.
void warnAboutOddBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    warn(kInfo, QStringLiteral("%1: could not read it again to check its bytes: %2")
                    .arg(path, file.errorString()));
    return;
  }
  const QByteArray bytes = file.read(static_cast<qint64>(model::kImageSetSize));
  int odd = 0;
  for (qsizetype offset = 0; offset < bytes.size(); ++offset) {
    const auto value = static_cast<std::uint8_t>(bytes[offset]);
    if (value == 0x00 || value == 0xFF) continue;
    if (++odd <= kMaxByteWarnings) {
      warn(kInfo, QStringLiteral("%1: byte 0x%2 at offset %3 (%4) is neither 0x00 nor 0xFF; "
                                 "the editor reads it as set")
                      .arg(path)
                      .arg(value, 2, 16, QLatin1Char('0'))
                      .arg(offset)
                      .arg(whereInSet(offset)));
    }
  }
  if (odd > kMaxByteWarnings) {
    warn(kInfo, QStringLiteral("%1: %2 more bytes are neither 0x00 nor 0xFF")
                    .arg(path)
                    .arg(odd - kMaxByteWarnings));
  }
}

QString slotHeading(model::SlotIndex slot) {
  return QStringLiteral("%1  %2\n")
      .arg(slot)
      .arg(QString::fromStdString(model::slotCaptions()[slot]));
}

}  // namespace

int runInfo(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Checks an image set file as the editor opens it (exactly 23234 bytes) and prints its\n"
      "two display options and, for each slot, its number, its lit LEDs and its caption.\n"
      "A byte other than 0x00 or 0xFF is reported as a warning with its offset."));
  parser.addPositionalArgument(QStringLiteral("FILE.pct"), QStringLiteral("The image set file."));
  if (const auto exit = parseArguments(parser, kInfo, arguments, 1)) return *exit;
  const QString path = parser.positionalArguments()[0];

  const Result<model::ImageSet> set = readImageSet(path);
  if (!set.ok()) return report(kInfo, set.error(), kBadInput);

  QString text = optionLine(kRateDisplayMode, *set) + optionLine(kIdleDisplayMode, *set);
  text += QStringLiteral("\nslot  lit  caption\n");
  const auto& captions = model::slotCaptions();
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    text += QStringLiteral("%1  %2  %3\n")
                .arg(slot, 4)
                .arg(litCount(model::slotGrid(*set, slot)), 3)
                .arg(QString::fromStdString(captions[slot]));
  }
  printOut(text);
  warnAboutOddBytes(path);
  return kSuccess;
}

int runShow(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Draws the picture of one slot, or of every slot, as text: '%1' a lit LED,\n"
                     "'%2' a dark one, the top row first, under the slot's number and caption.\n\n")
          .arg(QChar::fromLatin1(kLitChar))
          .arg(QChar::fromLatin1(kDarkChar)) +
      slotListText());
  parser.addPositionalArgument(QStringLiteral("FILE.pct"), QStringLiteral("The image set file."));
  parser.addPositionalArgument(
      QStringLiteral("SLOT"),
      QStringLiteral("A slot's number or exact caption; all when left out."),
      QStringLiteral("[SLOT]"));
  if (const auto exit = parseArguments(parser, kShow, arguments, 1, 1)) return *exit;
  const QStringList positional = parser.positionalArguments();

  std::optional<model::SlotIndex> only;
  if (positional.size() > 1) {
    only = findSlot(positional[1].toStdString());
    if (!only) return usageError(kShow, noSuchSlotText(positional[1]));
  }
  const Result<model::ImageSet> set = readImageSet(positional[0]);
  if (!set.ok()) return report(kShow, set.error(), kBadInput);

  QString text;
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    if (only && slot != *only) continue;
    if (!text.isEmpty()) text += QLatin1Char('\n');
    text += slotHeading(slot) + QString::fromStdString(drawLeds(model::slotGrid(*set, slot)));
  }
  printOut(text);
  return kSuccess;
}

}  // namespace cli
