// The import against QImage on the same files. Uncompressed pictures cost the import the
// same whatever their size, as it reads only the rows and columns of the 44 x 8 corner;
// RLE is streamed through a fixed buffer. QImage decodes everything. Qt's allocation
// limit (128 MB) is lifted so that it loads the 1 GiB picture at all.
//
// The files are written to the system's temporary folder when the program starts (the
// 1 GiB one as a sparse file) and removed when it ends. Each benchmark also reports how
// much one load raises the peak resident memory, as `peak_rss_growth`.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <QImageReader>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "import/bitmap.hpp"
#include "support/bmp_writer.hpp"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// 32 bits, bottom-up: white with a black diagonal from the top-left corner. A sparse file
// holds only its top eight rows; the rest is a hole that reads as black.
void write32(const fs::path& path, int width, int height, bool sparse) {
  const bmptest::Format format{.bitsPerPixel = 32};
  const auto stride = static_cast<std::uint64_t>(width) * 4;
  const Bytes head = bmptest::headerBytes(width, height, format, stride * height);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) throw std::runtime_error("cannot create " + path.string());
  bool ok = ::pwrite(fd, head.data(), head.size(), 0) == static_cast<ssize_t>(head.size());
  if (sparse) ok = ok && ::ftruncate(fd, static_cast<off_t>(head.size() + stride * height)) == 0;
  for (int y = 0; ok && y < (sparse ? 8 : height); ++y) {
    bmptest::Image line(width, 1);
    if (y < width) line.at(y, 0) = bmptest::kBlack;
    const Bytes row = bmptest::plainRow(line, format, 0);
    const std::uint64_t at = head.size() + (height - 1 - y) * stride;
    ok = ::pwrite(fd, row.data(), row.size(), static_cast<off_t>(at)) ==
         static_cast<ssize_t>(row.size());
  }
  ::close(fd);
  if (!ok) throw std::runtime_error("cannot write " + path.string());
}

// RLE8, runs of 37 pixels over a grey ramp (index 0 is black): about 3.5 MB for 8000 x 8000.
void writeRle8(const fs::path& path, int side) {
  bmptest::Format format{.bitsPerPixel = 8, .compression = bmptest::Compression::kRle8};
  for (int i = 0; i < 256; ++i) {
    const auto grey = static_cast<std::uint8_t>(i);
    format.palette.push_back({grey, grey, grey});
  }
  Bytes data;
  std::vector<std::uint8_t> indices(side);
  for (int row = 0; row < side; ++row) {
    for (int x = 0; x < side; ++x) indices[x] = static_cast<std::uint8_t>(row + x / 37 * 37);
    bmptest::appendRleRow(indices, false, data);
    data.insert(data.end(), {0, 0});
  }
  data.insert(data.end(), {0, 1});
  Bytes file = bmptest::headerBytes(side, side, format, data.size());
  file.insert(file.end(), data.begin(), data.end());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

struct BenchFile {
  std::string label;
  fs::path path;
};

// The test files, removed again when this goes away.
class BenchFiles {
 public:
  BenchFiles() {
    add("32bit_44x8", [](const fs::path& p) { write32(p, 44, 8, false); });
    add("32bit_2000x2000", [](const fs::path& p) { write32(p, 2000, 2000, false); });
    add("32bit_16384x16384", [](const fs::path& p) { write32(p, 16384, 16384, true); });
    add("rle8_8000x8000", [](const fs::path& p) { writeRle8(p, 8000); });
  }
  ~BenchFiles() {
    for (const BenchFile& file : files_) {
      std::error_code ignored;
      fs::remove(file.path, ignored);
    }
  }
  BenchFiles(const BenchFiles&) = delete;
  BenchFiles& operator=(const BenchFiles&) = delete;

  const std::vector<BenchFile>& files() const { return files_; }

 private:
  void add(const std::string& label, const std::function<void(const fs::path&)>& write) {
    const fs::path path =
        fs::temp_directory_path() /
        ("zeda-import-bench-" + std::to_string(::getpid()) + "-" + label + ".bmp");
    files_.push_back({label, path});  // listed before writing, so a failed write is removed too
    write(path);
  }

  std::vector<BenchFile> files_;
};

// A field of /proc/self/status, in KiB.
long statusKib(const std::string& field) {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  }
  return 0;
}

// How far a load raises the peak resident memory above what was resident before it, once
// the code is paged in: measured in a child process forked before any timing, as the
// allocator would otherwise keep earlier loads' memory and hide the growth. Writing 5 to
// clear_refs resets the peak (Linux 4.0 and later). Negative when the load failed.
double peakGrowthBytes(const std::function<bool()>& load) {
  int channel[2];
  if (::pipe(channel) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    load();  // pages in the code and sets up what stays for the process's lifetime
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = statusKib("VmRSS");
    const bool ok = load();
    const double growth =
        ok ? static_cast<double>(std::max(0L, statusKib("VmHWM") - before)) * 1024 : -1;
    const bool sent = ::write(channel[1], &growth, sizeof growth) == sizeof growth;
    ::_exit(sent ? 0 : 1);
  }
  ::close(channel[1]);
  double growth = -1;
  if (child < 0 || ::read(channel[0], &growth, sizeof growth) != sizeof growth) growth = -1;
  ::close(channel[0]);
  if (child > 0) ::waitpid(child, nullptr, 0);
  return growth;
}

bool importLoad(const std::string& path) {
  bmp::LoadResult result = bmp::loadBitmapFile(path);
  benchmark::DoNotOptimize(result);
  return result.ok();
}

bool qimageLoad(const QString& path) {
  QImage image;
  const bool ok = image.load(path, "BMP");
  benchmark::DoNotOptimize(image.constBits());
  return ok;
}

// Times `load`, with the memory growth measured beforehand beside it.
template <typename Load>
void registerLoad(const std::string& name, double growth, Load load) {
  benchmark::RegisterBenchmark(name.c_str(),
                               [growth, load](benchmark::State& state) {
                                 if (growth < 0) {
                                   state.SkipWithError("the file did not load");
                                   return;
                                 }
                                 for (auto _ : state) load();
                                 state.counters["peak_rss_growth"] =
                                     benchmark::Counter(growth, benchmark::Counter::kDefaults,
                                                        benchmark::Counter::kIs1024);
                               })
      ->UseRealTime()
      ->Unit(benchmark::kMicrosecond);
}

// `baseline`: what the measurement shows for a load that does nothing (the kernel's
// memory counters are approximate by a few pages).
void registerPair(const BenchFile& file, double baseline) {
  const std::string path = file.path.string();
  const QString qpath = QString::fromStdString(path);
  const auto import = [path] { return importLoad(path); };
  const auto qimage = [qpath] { return qimageLoad(qpath); };
  const auto growth = [baseline](double measured) {
    return measured < 0 ? measured : std::max(0.0, measured - baseline);
  };
  registerLoad("Import/" + file.label, growth(peakGrowthBytes(import)), import);
  registerLoad("QImage/" + file.label, growth(peakGrowthBytes(qimage)), qimage);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Qt refuses pictures over 128 MB by default; 0 lifts the limit so that QImage loads
  // the 1 GiB one too.
  QImageReader::setAllocationLimit(0);
  const BenchFiles files;
  const double baseline = peakGrowthBytes([] { return true; });
  for (const BenchFile& file : files.files()) registerPair(file, baseline);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
