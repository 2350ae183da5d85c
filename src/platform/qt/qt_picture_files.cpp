#include "platform/qt/qt_picture_files.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

#include "platform/bmp_check.h"
#include "platform/qt/qt_convert.h"

namespace dolvane {

namespace {
// Far beyond any sprite work, and small enough that a hostile header cannot
// make the reader allocate much.
constexpr int kMaxSide = 4096;
constexpr int kAllocationLimitMb = 128;
constexpr qint64 kMaxFileBytes = qint64{kAllocationLimitMb} * 1024 * 1024;
}  // namespace

std::optional<Picture> QtPictureFiles::load(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes) return std::nullopt;
  return decode(file.readAll());
}

std::optional<Picture> QtPictureFiles::decode(QByteArray bytes) {
  if (!bmpLooksComplete(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                        static_cast<std::size_t>(bytes.size())))
    return std::nullopt;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  // The content decides the format, whatever the file is named.
  QImageReader reader(&buffer);
  reader.setAllocationLimit(kAllocationLimitMb);
  reader.setAutoTransform(false);
  const QSize size = reader.size();
  if (size.isValid() && (size.width() > kMaxSide || size.height() > kMaxSide)) return std::nullopt;
  QImage image;
  if (!reader.read(&image) || image.isNull()) return std::nullopt;
  // Some headers give no size up front; the decoded image must keep the same bound.
  if (image.width() > kMaxSide || image.height() > kMaxSide) return std::nullopt;
  return fromQImage(image);
}

SaveResult QtPictureFiles::save(const Picture& picture, const std::string& path) {
  const QString name = QString::fromStdString(path);
  QSaveFile file(name);
  if (!file.open(QIODevice::WriteOnly)) return {file.errorString().toStdString()};
  const QImage image = toQImage(picture).convertToFormat(QImage::Format_RGB888);
  QImageWriter writer(&file, "bmp");
  if (!writer.write(image)) {
    file.cancelWriting();
    return {writer.errorString().toStdString()};
  }
  if (!file.commit()) return {file.errorString().toStdString()};
  return {};
}

}  // namespace dolvane
