// Bytes from outside, as File > Open takes them: decoded by the picture reader,
// then placed into the 32 x 32 working image.
#include <cstddef>
#include <cstdint>

#include "platform/surface.h"
#include "qt/qt_picture_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto picture =
      dolvane::QtPictureFiles::decode(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)))
          .picture;
  if (!picture) return 0;
  if (picture->width() <= 0 || picture->height() <= 0 || picture->width() > 4096 || picture->height() > 4096)
    __builtin_trap();
  dolvane::Surface working(32, 32);
  working.setPicture(*picture);
  working.commit();
  if (working.width() != 32 || working.height() != 32) __builtin_trap();
  return 0;
}
