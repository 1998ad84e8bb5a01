// Conformance over the BMP Suite corpus: every good file decodes to its reference mask,
// and nothing in it crashes the decoder or yields anything but a picture or one of our
// error texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "import/bitmap.hpp"
#include "import/errors.hpp"
#include "import/import_bitmap.hpp"

namespace {

namespace fs = std::filesystem;

// Reads a tab-separated manifest into entries, then loads each listed file both from disk and from
// memory and requires the two results to agree. Pictures are compared as strings with one digit
// per LED. Good files must match their reference exactly; questionable ones may also match an
// alternative or be listed as a chosen difference; for bad ones either a picture or a decoding
// error will do. Deviations among the questionable files are gathered along the way and printed at
// the end.
struct Entry {
  std::string file;
  std::string kind;  // good, questionable or bad
  std::string mask;  // empty where the suite has no reference picture
  std::vector<std::string> altMasks;
};

std::vector<std::string> split(const std::string& line, char separator) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string field; std::getline(in, field, separator);) fields.push_back(field);
  // std::getline yields nothing after a final separator, so the last empty field is added by hand:
  // "a;b;" gives "a", "b" and "". Without it, a row with an empty last column would come out one
  // field short.
  if (!line.empty() && line.back() == separator) fields.emplace_back();
  return fields;
}

// Columns are found by the names in the first line, so their order is free. A missing column or a
// row that is too short makes at() throw instead of giving a wrong entry.
std::vector<Entry> readManifest(const fs::path& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  std::map<std::string, std::size_t> column;
  const std::vector<std::string> names = split(line, '\t');
  for (std::size_t i = 0; i < names.size(); ++i) column[names[i]] = i;

  std::vector<Entry> entries;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    const std::vector<std::string> f = split(line, '\t');
    Entry e{f.at(column.at("file")), f.at(column.at("class")), f.at(column.at("mask")), {}};
    // Alternatives look like "x=01;y=10", of which "01" and "10" are kept. Pieces without an
    // equals sign are dropped, which also covers an empty field.
    for (const std::string& alt : split(f.at(column.at("alt_masks")), ';')) {
      if (const auto eq = alt.find('='); eq != std::string::npos) {
        e.altMasks.push_back(alt.substr(eq + 1));
      }
    }
    entries.push_back(e);
  }
  return entries;
}

// The digits follow the grid's LED order, and the manifest's masks must use the same order to be
// comparable.
std::string maskOf(const bmp::Picture& picture) {
  const model::LedGrid grid = bmp::ledStates(picture);
  std::string mask;
  for (const bool lit : grid) mask += lit ? '1' : '0';
  return mask;
}

// For messages only: every error kind other than kTruncated is shown as invalid.
std::string describe(const bmp::LoadResult& result) {
  if (!result.ok()) {
    return result.error().kind == bmp::LoadErrorKind::kTruncated ? "error: truncated"
                                                                : "error: invalid";
  }
  const std::string mask = maskOf(*result);
  return "picture, " + std::to_string(std::count(mask.begin(), mask.end(), '1')) + " lit";
}

// Questionable files we reject by choice, although the suite has a reference picture:
// formats that are not the Windows bitmaps the import is for.
const std::map<std::string, std::string> kChosenDifferences = {
    {"q/pal1huffmsb.bmp", "OS/2 Huffman 1D compression"},
    {"q/rgb24png.bmp", "an embedded PNG"},
    {"q/rgb24rle24.bmp", "OS/2 24-bit RLE"},
    {"q/rgba64.bmp", "64 bits per pixel"},
};

TEST(BmpSuite, EveryFileDecodesToItsMaskOrFailsCleanly) {
  const fs::path dir = ZEDA_BMPSUITE_DIR;
  if (!fs::exists(dir / "manifest.tsv")) {
    GTEST_SKIP() << "BMP Suite corpus not found at " << dir << "; conformance not checked";
  }
  const std::vector<Entry> entries = readManifest(dir / "manifest.tsv");
  // An empty manifest would let the loop below pass without checking anything.
  ASSERT_GT(entries.size(), 0u);

  std::ostringstream differences;
  for (const Entry& entry : entries) {
    SCOPED_TRACE(entry.file);
    const fs::path path = dir / entry.file;
    const bmp::LoadResult fromFile = bmp::loadBitmapFile(path.string());

    // The file reader and the in-memory reader must agree.
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators take the bytes as they are, without skipping whitespace; the empty
    // braces are the end iterator.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    const bmp::LoadResult fromMemory = bmp::decodeBitmap(bytes.data(), bytes.size());
    // Ends the whole test on disagreement, because the checks further down look at fromFile alone.
    ASSERT_EQ(fromFile.ok(), fromMemory.ok());
    if (!fromFile.ok()) {
      EXPECT_EQ(fromFile.error(), fromMemory.error());
    }
    if (fromFile.ok() && fromMemory.ok()) {
      EXPECT_EQ(fromFile->area, fromMemory->area);
      EXPECT_EQ(fromFile->present, fromMemory->present);
    }

    if (!fromFile.ok()) {
      // A listed file that cannot be opened tells nothing about the decoder, so this kind is not
      // accepted even for bad files.
      EXPECT_NE(fromFile.error().kind, bmp::LoadErrorKind::kCannotOpen);
    }
    if (entry.kind == "good") {
      ASSERT_TRUE(fromFile.ok()) << fromFile.error();
      EXPECT_EQ(maskOf(*fromFile), entry.mask);
      continue;
    }
    // ok() has to come first, as maskOf needs a picture.
    const bool matches = fromFile.ok() && maskOf(*fromFile) == entry.mask;
    if (entry.kind == "questionable" && !entry.mask.empty() && !matches) {
      const bool alternative =
          fromFile.ok() && std::find(entry.altMasks.begin(), entry.altMasks.end(),
                                     maskOf(*fromFile)) != entry.altMasks.end();
      // Accepted deviations are recorded too, so the printed report shows them even when the test
      // passes.
      differences << "  " << entry.file << ": " << describe(fromFile) << " (reference "
                  << std::count(entry.mask.begin(), entry.mask.end(), '1') << " lit"
                  << (alternative ? ", matches an alternative" : "") << ")\n";
      EXPECT_TRUE(alternative || kChosenDifferences.count(entry.file))
          << "differs from the reference: " << describe(fromFile);
    }
  }
  if (!differences.str().empty()) {
    std::cout << "Questionable files that differ from their reference mask:\n" << differences.str();
  }
}

}  // namespace
