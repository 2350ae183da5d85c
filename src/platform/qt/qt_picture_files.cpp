#include "platform/qt/qt_picture_files.h"

#include <QBuffer>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>
#include <array>

#include "platform/bmp_check.h"
#include "platform/qt/checked_write.h"
#include "platform/qt/qt_convert.h"

namespace dolvane {

namespace {
constexpr int kAllocationLimitMb = 128;
constexpr qint64 kMaxFileBytes = qint64{kAllocationLimitMb} * 1024 * 1024;

// Values of `bits` bits, as the reader widened them by a shift, spread over 0 ... 255.
void widenChannels(QImage& image, ChannelBits bits) {
  const auto table = [](int b) {
    std::array<int, 256> t{};
    const int max = (1 << b) - 1;
    for (int v = 0; v < 256; ++v) t[static_cast<std::size_t>(v)] = ((v >> (8 - b)) * 255 + max / 2) / max;
    return t;
  };
  const auto r = table(bits.red), g = table(bits.green), b = table(bits.blue);
  image.convertTo(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb q = line[x];
      line[x] = qRgba(r[static_cast<std::size_t>(qRed(q))], g[static_cast<std::size_t>(qGreen(q))],
                      b[static_cast<std::size_t>(qBlue(q))], qAlpha(q));
    }
  }
}
// Pixels less than half opaque become `colour`, the rest lose their alpha.
void showTransparentAs(QImage& image, Colour colour) {
  image.convertTo(QImage::Format_ARGB32);
  const QRgb shown = toQRgb(colour) | 0xFF000000u;
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) line[x] = qAlpha(line[x]) < 128 ? shown : (line[x] | 0xFF000000u);
  }
}
// An unknown size passes: some headers give none, and the decoded picture is checked again.
bool fitsBySize(QSize size, int maxSide) {
  return !size.isValid() || (size.width() <= maxSide && size.height() <= maxSide);
}
}  // namespace

std::optional<Picture> QtPictureFiles::load(const std::string& path) { return loadAtMost(path, kMaxSide); }

std::optional<Picture> QtPictureFiles::loadAtMost(const std::string& path, int maxSide) {
  return read(path, maxSide, std::nullopt);
}

std::optional<Picture> QtPictureFiles::loadForEditor(const std::string& path, Colour transparent) {
  return read(path, kMaxSide, transparent);
}

std::optional<Picture> QtPictureFiles::read(const std::string& path, int maxSide, std::optional<Colour> transparent) {
  maxSide = std::min(maxSide, kMaxSide);
  const QString name = QString::fromStdString(path);
  // A pipe would block the open and a device never ends: only plain files are read.
  if (!QFileInfo(name).isFile()) return std::nullopt;
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes) return std::nullopt;
  // A large file is judged by its header before all of it is read; a small one
  // costs less read whole, and decode() looks at its header first anyway.
  constexpr qint64 kReadWhole = 256 * 1024;
  if (file.size() > kReadWhole && (!fitsBySize(QImageReader(&file).size(), maxSide) || !file.seek(0)))
    return std::nullopt;
  return decode(file.readAll(), maxSide, transparent);
}

std::optional<Picture> QtPictureFiles::decode(QByteArray bytes, int maxSide) {
  return decode(std::move(bytes), maxSide, std::nullopt);
}

std::optional<Picture> QtPictureFiles::decode(QByteArray bytes, int maxSide, std::optional<Colour> transparent) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
  const auto length = static_cast<std::size_t>(bytes.size());
  if (!bmpLooksComplete(data, length)) return std::nullopt;
  const ChannelBits channels = bmpChannelBits(data, length);
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  // The content decides the format, whatever the file is named.
  QImageReader reader(&buffer);
  reader.setAllocationLimit(kAllocationLimitMb);
  reader.setAutoTransform(false);
  const QSize size = reader.size();
  if (!fitsBySize(size, maxSide)) return std::nullopt;
  const bool png = reader.format() == "png";
  // Run-length streams may skip pixels (moves, an early end) that the reader never
  // writes. It fills an image of the size and format it would make itself, so a
  // cleared one keeps those pixels at palette index 0 instead of whatever memory held.
  QImage image;
  if (size.isValid() && reader.imageFormat() != QImage::Format_Invalid) {
    image = QImage(size, reader.imageFormat());
    image.fill(0);
  }
  if (!reader.read(&image) || image.isNull()) return std::nullopt;
  // Some headers give no size up front; the decoded image must keep the same bound.
  if (image.width() > maxSide || image.height() > maxSide) return std::nullopt;
  if (channels.narrow()) widenChannels(image, channels);
  if (transparent && png && image.hasAlphaChannel()) showTransparentAs(image, *transparent);
  return fromQImage(image);
}

namespace {
SaveResult encodeAndWrite(const QImage& image, const char* format, const std::string& path) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  if (!writer.write(image)) return {writer.errorString().toStdString()};
  return writeFileChecked(QString::fromStdString(path), bytes);
}
}  // namespace

SaveResult QtPictureFiles::save(const Picture& picture, const std::string& path) {
  return encodeAndWrite(toQImage(picture).convertToFormat(QImage::Format_RGB888), "bmp", path);
}

namespace {
// Encoding a large export (a sheet at 4x or 8x) takes from a quarter of a second to
// over a second; meanwhile the window's pointer shows that it is busy. Without a
// window (the command line) there is no pointer to change.
class BusyPointer {
 public:
  explicit BusyPointer(const RgbaPicture& picture)
      : shown_(static_cast<long long>(picture.width()) * picture.height() >= kBusyPixels &&
               qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    if (shown_) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  }
  ~BusyPointer() {
    if (shown_) QGuiApplication::restoreOverrideCursor();
  }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  static constexpr long long kBusyPixels = 1024 * 1024;
  bool shown_;
};
}  // namespace

SaveResult QtPictureFiles::savePng(const RgbaPicture& picture, const std::string& path) {
  const BusyPointer busy(picture);
  // The pixels' bytes run red, green, blue, alpha: Qt's RGBA8888 layout, unpremultiplied.
  const QImage image(reinterpret_cast<const uchar*>(picture.pixels().data()), picture.width(), picture.height(),
                     picture.width() * 4, QImage::Format_RGBA8888);
  return encodeAndWrite(image, "png", path);
}

}  // namespace dolvane
