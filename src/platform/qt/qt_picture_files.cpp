#include "platform/qt/qt_picture_files.h"

#include <sys/stat.h>

#include <QBuffer>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>
#include <array>
#include <cerrno>

#include "export/png_encoding.h"
#include "platform/bmp_check.h"
#include "platform/picture_bounds.h"
#include "platform/qt/checked_write.h"
#include "platform/qt/plain_file.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/write_set.h"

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

std::string sidesText(std::int64_t width, std::int64_t height) {
  return std::to_string(width) + " \u00d7 " + std::to_string(height);
}
std::string largerThanSides(QSize size, int maxSide) {
  return "it is " + sidesText(size.width(), size.height()) + ", larger than " + sidesText(maxSide, maxSide);
}
std::string largerThanNeeded(PictureKind kind, std::int64_t width, std::int64_t height) {
  return std::string("it is larger than a ") + kindName(kind) + " of " + sidesText(width, height) + " can be";
}

PictureKind kindOf(const QByteArray& bytes) {
  return pictureKindOf(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                       static_cast<std::size_t>(bytes.size()));
}

PictureRead refused(std::string reason) { return {std::nullopt, std::move(reason)}; }

// Nothing under the name, not even a link that leads nowhere.
bool nothingAt(const QString& path) {
  struct stat st {};
  return ::lstat(QFile::encodeName(path).constData(), &st) != 0 && errno == ENOENT;
}
}  // namespace

PictureRead QtPictureFiles::load(const std::string& path) { return loadAtMost(path, kMaxSide); }

PictureRead QtPictureFiles::loadAtMost(const std::string& path, int maxSide) {
  return read(path, maxSide, std::nullopt);
}

PictureRead QtPictureFiles::loadForEditor(const std::string& path, Colour transparent) {
  return read(path, kMaxSide, transparent);
}

PictureRead QtPictureFiles::read(const std::string& path, int maxSide, std::optional<Colour> transparent) {
  maxSide = std::min(maxSide, kMaxSide);
  QFile file;
  if (std::string refusal = openPlainFile(QString::fromStdString(path), file); !refusal.empty()) {
    PictureRead r = refused(refusal);
    r.missing = nothingAt(QString::fromStdString(path));
    return r;
  }
  // Enough for any BMP's headers and palette.
  constexpr qint64 kHead = 4096;
  const QByteArray head = file.peek(kHead);
  const PictureKind kind = kindOf(head);
  qint64 wanted = file.size();
  // A BMP is read only as far as its headers say its picture reaches, so any padding costs nothing.
  if (const auto needed = bmpBytesNeeded(reinterpret_cast<const std::uint8_t*>(head.constData()),
                                         static_cast<std::size_t>(head.size())))
    wanted = static_cast<qint64>(std::min<std::uint64_t>(*needed, static_cast<std::uint64_t>(wanted)));
  if (wanted > kMaxFileBytes) return refused(largerThan(kMaxFileBytes));
  if (static_cast<std::uint64_t>(wanted) > largestFileFor(kind, maxSide, maxSide))
    return refused(largerThanNeeded(kind, maxSide, maxSide));
  // A large file is judged by its header before all of it is read; a small one
  // costs less read whole, and decode() looks at its header first anyway.
  constexpr qint64 kReadWhole = 256 * 1024;
  if (wanted > kReadWhole) {
    const QSize size = QImageReader(&file).size();
    if (!fitsBySize(size, maxSide)) return refused(largerThanSides(size, maxSide));
    if (!file.seek(0)) return refused(file.errorString().toStdString());
  }
  QByteArray bytes = file.read(wanted);
  if (file.error() != QFileDevice::NoError) return refused(file.errorString().toStdString());
  return decode(std::move(bytes), maxSide, transparent);
}

PictureRead QtPictureFiles::decode(QByteArray bytes, int maxSide) {
  return decode(std::move(bytes), maxSide, std::nullopt);
}

PictureRead QtPictureFiles::decode(QByteArray bytes, int maxSide, std::optional<Colour> transparent) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
  const auto length = static_cast<std::size_t>(bytes.size());
  if (!bmpLooksComplete(data, length)) return refused("its headers or pixels are cut short");
  // Each scan is decoded over the whole picture, however little it holds.
  if (kindOf(bytes) == PictureKind::Jpeg) {
    if (const std::size_t scans = jpegScanCount(data, length); scans > kMaxJpegScans)
      return refused("it has " + std::to_string(scans) + " scans, more than the " + std::to_string(kMaxJpegScans) +
                     " a JPEG is read with");
  }
  const ChannelBits channels = bmpChannelBits(data, length);
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  // The content decides the format, whatever the file is named.
  QImageReader reader(&buffer);
  reader.setAllocationLimit(kAllocationLimitMb);
  reader.setAutoTransform(false);
  const QSize size = reader.size();
  if (!fitsBySize(size, maxSide)) return refused(largerThanSides(size, maxSide));
  const bool png = reader.format() == "png";
  // Run-length streams may skip pixels (moves, an early end) that the reader never
  // writes. It fills an image of the size and format it would make itself, so a
  // cleared one keeps those pixels at palette index 0 instead of whatever memory held.
  QImage image;
  if (size.isValid() && reader.imageFormat() != QImage::Format_Invalid) {
    image = QImage(size, reader.imageFormat());
    image.fill(0);
  }
  if (!reader.read(&image) || image.isNull())
    return refused("it cannot be read as a picture (" + reader.errorString().toStdString() + ")");
  // Some headers give no size up front; the decoded image must keep the same bound.
  if (image.width() > maxSide || image.height() > maxSide) return refused(largerThanSides(image.size(), maxSide));
  if (channels.narrow()) widenChannels(image, channels);
  if (transparent && png && image.hasAlphaChannel()) showTransparentAs(image, *transparent);
  return {fromQImage(image), {}};
}

namespace {
// The file's bytes, or why the picture could not be encoded.
struct Encoded {
  QByteArray bytes;
  std::string error;
};

Encoded encoded(const QImage& image, const char* format) {
  Encoded out;
  QBuffer buffer(&out.bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  if (!writer.write(image)) out.error = writer.errorString().toStdString();
  return out;
}

QImage bmpImage(const Picture& picture) { return toQImage(picture).convertToFormat(QImage::Format_RGB888); }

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

Encoded encodedPng(const RgbaPicture& picture) {
  const BusyPointer busy(picture);
  PngBytes png = encodePng(picture);
  return {QByteArray::fromStdString(png.bytes), std::move(png.error)};
}

SaveResult written(const Encoded& e, const std::string& path) {
  if (!e.error.empty()) return {e.error};
  return writeFileChecked(QString::fromStdString(path), e.bytes);
}

SaveResult staged(WriteSet& set, const Encoded& e, const std::string& path) {
  if (!e.error.empty()) return {e.error};
  return set.stage(path, e.bytes.toStdString());
}
}  // namespace

SaveResult QtPictureFiles::save(const Picture& picture, const std::string& path) {
  return written(encoded(bmpImage(picture), "bmp"), path);
}

SaveResult QtPictureFiles::savePng(const RgbaPicture& picture, const std::string& path) {
  return written(encodedPng(picture), path);
}

std::unique_ptr<WriteSet> QtPictureFiles::newWriteSet() { return std::make_unique<QtWriteSet>(); }

SaveResult QtPictureFiles::stage(WriteSet& set, const Picture& picture, const std::string& path) {
  return staged(set, encoded(bmpImage(picture), "bmp"), path);
}

SaveResult QtPictureFiles::stagePng(WriteSet& set, const RgbaPicture& picture, const std::string& path) {
  return staged(set, encodedPng(picture), path);
}

}  // namespace dolvane
