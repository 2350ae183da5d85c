#pragma once

// Picture files made to cost a reader time, written at test time: a progressive
// JPEG that repeats one of its scans, and a bitmap padded far past its pixels.
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QString>

namespace dolvane::test {

// Where the last scan of a JPEG starts (its SOS marker) and ends (the next
// marker that is not a restart or a stuffed byte); {-1, -1} when there is none.
inline std::pair<qsizetype, qsizetype> lastJpegScan(const QByteArray& jpeg) {
  const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(jpeg[i]); };
  std::pair<qsizetype, qsizetype> last{-1, -1};
  qsizetype pos = 2;
  while (pos + 3 < jpeg.size()) {
    if (byte(pos) != 0xFF || byte(pos + 1) == 0xFF || byte(pos + 1) == 0 ||
        (byte(pos + 1) >= 0xD0 && byte(pos + 1) <= 0xD7)) {
      ++pos;
      continue;
    }
    if (byte(pos + 1) == 0xD9) break;
    const qsizetype length = byte(pos + 2) << 8 | byte(pos + 3);
    if (byte(pos + 1) != 0xDA) {
      pos += 2 + length;
      continue;
    }
    qsizetype end = pos + 2 + length;
    while (end + 1 < jpeg.size() &&
           !(byte(end) == 0xFF && byte(end + 1) != 0 && !(byte(end + 1) >= 0xD0 && byte(end + 1) <= 0xD7)))
      ++end;
    last = {pos, end};
    pos = end;
  }
  return last;
}

// A progressive JPEG of `side` x `side` whose last scan is repeated until the file
// holds about `bytes`; each copy makes the decoder go over the picture once more.
inline QByteArray repeatedScanJpeg(int side, qsizetype bytes) {
  QImage picture(side, side, QImage::Format_RGB32);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) picture.setPixel(x, y, qRgb(x * 255 / side, y * 255 / side, (x ^ y) & 0xFF));
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setProgressiveScanWrite(true);
  writer.setQuality(90);
  if (!writer.write(picture)) return {};
  const auto [start, end] = lastJpegScan(jpeg);
  if (start < 0) return {};
  const QByteArray scan = jpeg.mid(start, end - start);
  QByteArray out = jpeg.left(end);
  const QByteArray tail = jpeg.mid(end);
  while (out.size() + scan.size() + tail.size() <= bytes) out += scan;
  return out + tail;
}

// Writes `bytes` and makes the file `size` long; the rest reads as zeros and
// takes no room on disk.
inline bool writePadded(const QString& path, const QByteArray& bytes, qint64 size) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.resize(size);
}

}  // namespace dolvane::test
