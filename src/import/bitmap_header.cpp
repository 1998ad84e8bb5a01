#include "import/bitmap_header.hpp"

#include <algorithm>
#include <span>

#include "import/little_endian.hpp"

namespace bmp {

namespace {

// Compression codes of the information header.
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;
constexpr std::uint32_t kBiBitfields = 3;
constexpr std::uint32_t kBiAlphaBitfields = 6;

// Red, green, blue and alpha masks after a header too short to hold them.
constexpr std::uint32_t kMaxMaskBytes = 16;

// The information header's fields as stored, before any check.
struct StoredInfo {
  std::int64_t width = 0;
  std::int64_t height = 0;  // negative: rows stored top-down
  std::uint16_t planes = 0;
  std::uint16_t bitsPerPixel = 0;
  std::uint32_t compression = kBiRgb;
  std::uint32_t coloursUsed = 0;  // 0: as many as the bit depth can index
};

// `p` points at the header's own size field.
StoredInfo parseCore(const std::uint8_t* p) {
  return {loadU16(p + 4), loadU16(p + 6), loadU16(p + 8), loadU16(p + 10), kBiRgb, 0};
}

StoredInfo parseInfo(const std::uint8_t* p) {
  return {loadI32(p + 4),  loadI32(p + 8),  loadU16(p + 12),
          loadU16(p + 14), loadU32(p + 16), loadU32(p + 32)};
}

bool isPictureFormat(std::uint16_t bitsPerPixel, std::uint32_t compression) {
  switch (compression) {
    case kBiRgb:
      return bitsPerPixel == 1 || bitsPerPixel == 2 || bitsPerPixel == 4 || bitsPerPixel == 8 ||
             bitsPerPixel == 16 || bitsPerPixel == 24 || bitsPerPixel == 32;
    case kBiRle8:
      return bitsPerPixel == 8;
    case kBiRle4:
      return bitsPerPixel == 4;
    case kBiBitfields:
    case kBiAlphaBitfields:
      return bitsPerPixel == 16 || bitsPerPixel == 32;
    default:
      return false;
  }
}

Encoding encodingOf(std::uint32_t compression) {
  if (compression == kBiRle8) return Encoding::kRle8;
  if (compression == kBiRle4) return Encoding::kRle4;
  return Encoding::kPlain;
}

std::uint32_t storedMaskCount(std::uint32_t compression) {
  if (compression == kBiBitfields) return 3;
  if (compression == kBiAlphaBitfields) return 4;  // the alpha mask is read past, never used
  return 0;
}

}  // namespace

model::Result<BitmapHeader, LoadError> readBitmapHeader(ByteSource& source) {
  const std::uint64_t fileSize = source.size();

  // One read for everything before the colour table: the file header, the longest
  // information header, and the masks that may follow a short one.
  std::array<std::uint8_t, kFileHeaderSize + kMaxInfoHeaderSize + kMaxMaskBytes> head{};
  const std::size_t got = source.readAt(0, head);
  if (got < kFileHeaderSize) return LoadError{LoadErrorKind::kTruncated};
  if (head[0] != 'B' || head[1] != 'M') return LoadError{LoadErrorKind::kInvalid};
  const std::uint32_t pixelOffsetField = loadU32(&head[10]);

  // The information header begins with its own size, which tells the kinds apart.
  if (got < kFileHeaderSize + 4) return LoadError{LoadErrorKind::kTruncated};
  const std::uint32_t infoSize = loadU32(&head[kFileHeaderSize]);
  const bool core = infoSize == kCoreHeaderSize;
  if (!core && (infoSize < kMinInfoHeaderSize || infoSize > kMaxInfoHeaderSize)) {
    return LoadError{LoadErrorKind::kInvalid};
  }
  if (got < kFileHeaderSize + infoSize) return LoadError{LoadErrorKind::kTruncated};
  // Fields that a short header leaves out read as 0.
  std::array<std::uint8_t, kMaxInfoHeaderSize> info{};
  std::copy_n(&head[kFileHeaderSize], infoSize, info.begin());
  const StoredInfo stored = core ? parseCore(info.data()) : parseInfo(info.data());

  if (stored.planes != 1) return LoadError{LoadErrorKind::kInvalid};
  if (!isPictureFormat(stored.bitsPerPixel, stored.compression))
    return LoadError{LoadErrorKind::kInvalid};
  if (stored.width < 1 || stored.height == 0) return LoadError{LoadErrorKind::kInvalid};

  BitmapHeader header;
  header.width = static_cast<std::uint32_t>(stored.width);
  header.height = static_cast<std::uint32_t>(stored.height < 0 ? -stored.height : stored.height);
  header.topDown = stored.height < 0;
  header.bitsPerPixel = stored.bitsPerPixel;
  header.encoding = encodingOf(stored.compression);
  // Run-length data is bottom-up by definition; a top-down RLE file is not a bitmap.
  if (header.encoding != Encoding::kPlain && header.topDown)
    return LoadError{LoadErrorKind::kInvalid};

  // width < 2^31 and at most 32 bits a pixel: the row's bits fit in 37 bits. The division
  // keeps stride * height from being formed before it is known to be small.
  header.rowStride = (std::uint64_t{header.width} * header.bitsPerPixel + 31) / 32 * 4;
  if (header.rowStride > kMaxPixelDataBytes / header.height)
    return LoadError{LoadErrorKind::kInvalid};

  std::uint64_t tableStart = kFileHeaderSize + infoSize;
  if (const std::uint32_t maskCount = storedMaskCount(stored.compression); maskCount > 0) {
    const std::uint8_t* masks = info.data() + kInfoHeaderSize;
    if (infoSize < kMaskedInfoHeaderSize) {
      // They follow the header, inside `head`: tableStart + 16 < 14 + 52 + 16.
      if (got < tableStart + 4 * maskCount) return LoadError{LoadErrorKind::kTruncated};
      masks = &head[tableStart];
      tableStart += 4 * maskCount;
    }
    header.masks = {loadU32(masks), loadU32(masks + 4), loadU32(masks + 8)};
  } else if (header.bitsPerPixel == 16) {
    header.masks = kMasks555;
  } else if (header.bitsPerPixel > 8) {
    header.masks = kMasks888;
  }

  const std::uint32_t entrySize = core ? 3 : 4;
  const std::uint64_t declaredEntries =
      stored.coloursUsed != 0 ? stored.coloursUsed
                              : (header.usesPalette() ? 1u << header.bitsPerPixel : 0);
  std::uint64_t tableEntries = declaredEntries;
  // An offset up to the end of the file is the writer's word on where the pixels are, and
  // may cut the colour table short where its declared size is not to be trusted: a core
  // header has no colour count (some OS/2 writers size the table by the offset), and a
  // count beyond what the indices can reach is nonsense. Where the count is sound, an
  // offset inside the table is a writer's slip (54 for any picture). Any other offset is
  // ignored and the pixels follow the table, as in the class library.
  // Sizes: tableStart < 2^8, entries < 2^32, so the sums stay below 2^35.
  const std::uint64_t tableEnd = tableStart + declaredEntries * entrySize;
  const bool tableSizeSound =
      !core && header.usesPalette() && declaredEntries <= (1u << header.bitsPerPixel);
  const std::uint64_t earliestPixels = tableSizeSound ? tableEnd : tableStart;
  if (pixelOffsetField >= earliestPixels && pixelOffsetField <= fileSize) {
    header.pixelOffset = pixelOffsetField;
    tableEntries = std::min(declaredEntries, (pixelOffsetField - tableStart) / entrySize);
  } else {
    header.pixelOffset = tableEnd;
    if (header.pixelOffset > fileSize) return LoadError{LoadErrorKind::kTruncated};
  }

  if (header.usesPalette()) {
    const auto count =
        static_cast<std::size_t>(std::min<std::uint64_t>(tableEntries, kMaxPaletteEntries));
    std::array<std::uint8_t, kMaxPaletteEntries * 4> table{};
    if (!source.readExact(tableStart, std::span(table).first(count * entrySize))) {
      return LoadError{LoadErrorKind::kTruncated};
    }
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint8_t* entry = &table[i * entrySize];  // blue, green, red[, unused]
      header.palette[i] = {entry[2], entry[1], entry[0]};
    }
  }
  return header;
}

}  // namespace bmp
