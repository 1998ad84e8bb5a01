// The picture dialog on a large photo: opening it (the file read, one working copy scaled,
// the first preview drawn and shown) must stay well under 200 ms for a 4000 x 3000 JPEG;
// each change of a control then converts only the small working copy. The JPEG is made
// with QImage when the program starts and removed when it ends.
//
//   build/bench/picture_dialog_bench      (offscreen unless QT_QPA_PLATFORM says otherwise)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QSpinBox>
#include <QTemporaryDir>

#include "exchange/image_files.hpp"
#include "exchange/picture_conversion.hpp"
#include "ui/picture_dialog.hpp"

namespace {

QString gPhoto;  // the 4000 x 3000 JPEG

// Photo-like: soft gradients under shapes and text, so the JPEG is of a usual size.
void writePhoto(const QString& path) {
  QImage image(4000, 3000, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient sky(0, 0, 4000, 3000);
  sky.setColorAt(0, QColor(30, 60, 140));
  sky.setColorAt(1, QColor(240, 200, 120));
  painter.fillRect(image.rect(), sky);
  painter.setBrush(QColor(20, 20, 20));
  painter.drawEllipse(QPoint(1400, 1500), 900, 700);
  painter.setFont(QFont(QStringLiteral("Sans"), 300));
  painter.setPen(Qt::white);
  painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("USB 44,1"));
  painter.end();
  if (!image.save(path, "JPEG", 90)) std::abort();
}

QImage readPhoto() {
  exchange::Result<QImage> read = exchange::readPicture(QFile::encodeName(gPhoto));
  if (!read) std::abort();
  return std::move(read).value();
}

void BM_ReadJpeg(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(readPhoto());
}
BENCHMARK(BM_ReadJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WorkingCopy(benchmark::State& state) {
  const QImage photo = readPhoto();
  for (auto _ : state) benchmark::DoNotOptimize(exchange::PictureSource(photo));
}
BENCHMARK(BM_WorkingCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the user waits for between choosing the file and seeing the dialog.
void BM_OpenDialog(benchmark::State& state) {
  for (auto _ : state) {
    ui::PictureDialog dialog(readPhoto(), nullptr);
    dialog.show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(dialog.picture());
  }
}
BENCHMARK(BM_OpenDialog)->Unit(benchmark::kMillisecond)->UseRealTime();

// One step of the threshold box: the conversion and the preview repainted. Argument: the
// dithering box's entry (0 none, 1 Floyd-Steinberg, 2 ordered).
void BM_ThresholdStep(benchmark::State& state) {
  ui::PictureDialog dialog(readPhoto(), nullptr);
  dialog.show();
  dialog.findChild<QComboBox*>(QStringLiteral("PictureDither"))
      ->setCurrentIndex(static_cast<int>(state.range(0)));
  QCoreApplication::processEvents();
  auto* threshold = dialog.findChild<QSpinBox*>(QStringLiteral("PictureThreshold"));
  int value = 100;
  for (auto _ : state) {
    value = value == 100 ? 101 : 100;
    threshold->setValue(value);
    QCoreApplication::processEvents();  // the preview's repaint
    benchmark::DoNotOptimize(dialog.picture());
  }
}
BENCHMARK(BM_ThresholdStep)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The conversion alone, for each placement, from the working copy.
void BM_Convert(benchmark::State& state) {
  const exchange::PictureSource source(readPhoto());
  const exchange::ConversionOptions options{.placement =
                                                static_cast<exchange::Placement>(state.range(0))};
  for (auto _ : state) {
    exchange::PixelTally tally;
    benchmark::DoNotOptimize(exchange::convert(source, options, tally));
  }
}
BENCHMARK(BM_Convert)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir dir;
  if (!dir.isValid()) return 1;
  gPhoto = dir.filePath(QStringLiteral("photo.jpg"));
  writePhoto(gPhoto);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
