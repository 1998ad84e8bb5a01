// Writes the Windows icon file (.ico) from the program's own icon drawing: one PNG image for
// each size Explorer, the task bar and the title bar ask for. Built and run on the build
// machine, so the Windows programs carry the same icon as the window and the Linux icons.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <cstdio>
#include <vector>

#include "render/app_icon.hpp"

namespace {

template <typename T>
void append(QByteArray& out, T value) {
  const T little = qToLittleEndian(value);
  out.append(reinterpret_cast<const char*>(&little), sizeof little);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: icon_file FILE.ico\n");
    return 2;
  }
  const std::vector<int> sizes{16, 20, 24, 32, 40, 48, 64, 256};
  std::vector<QByteArray> images;
  for (int size : sizes) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!render::applicationIconImage(size).save(&buffer, "PNG")) return 1;
    images.push_back(png);
  }

  // ICONDIR, then one ICONDIRENTRY per image, then the images themselves.
  QByteArray ico;
  append<quint16>(ico, 0);
  append<quint16>(ico, 1);  // an icon, not a cursor
  append<quint16>(ico, static_cast<quint16>(sizes.size()));
  quint32 offset = 6 + 16 * static_cast<quint32>(sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const auto side = static_cast<quint8>(sizes[i] >= 256 ? 0 : sizes[i]);  // 0 means 256
    append<quint8>(ico, side);
    append<quint8>(ico, side);
    append<quint8>(ico, 0);  // no palette
    append<quint8>(ico, 0);
    append<quint16>(ico, 1);   // colour planes
    append<quint16>(ico, 32);  // bits per pixel
    append<quint32>(ico, static_cast<quint32>(images[i].size()));
    append<quint32>(ico, offset);
    offset += static_cast<quint32>(images[i].size());
  }
  for (const QByteArray& image : images) ico += image;

  QFile out(QString::fromLocal8Bit(argv[1]));
  if (!out.open(QIODevice::WriteOnly) || out.write(ico) != ico.size() || !out.flush()) {
    std::fprintf(stderr, "icon_file: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
