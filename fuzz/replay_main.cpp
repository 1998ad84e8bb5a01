// Runs the fuzz target once over each file given, or each file inside each folder given,
// so that CTest replays kept crash inputs and sample files without libFuzzer.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fs = std::filesystem;

namespace {

bool replay(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::cerr << "cannot read " << file << '\n';
    return false;
  }
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 0;
  bool ok = true;
  for (int i = 1; i < argc; ++i) {
    const fs::path path = argv[i];
    if (fs::is_directory(path)) {
      for (const auto& entry : fs::recursive_directory_iterator(path)) {
        if (!entry.is_regular_file()) continue;
        ok = replay(entry.path()) && ok;
        ++runs;
      }
    } else if (fs::exists(path)) {
      ok = replay(path) && ok;
      ++runs;
    } else {
      std::cout << "skipped, not found: " << path << '\n';
    }
  }
  std::cout << "replayed " << runs << " inputs\n";
  return ok ? 0 : 1;
}
