#pragma once

#include <QByteArray>

#include "platform/services.h"

namespace dolvane {

// Reads whatever Qt's image reader reads; writes 24-bit BMP and 32-bit PNG through the checked write.
class QtPictureFiles : public PictureFiles {
 public:
  std::optional<Picture> load(const std::string& path) override;
  std::optional<Picture> loadAtMost(const std::string& path, int maxSide) override;
  std::optional<Picture> loadForEditor(const std::string& path, Colour transparent) override;
  SaveResult save(const Picture& picture, const std::string& path) override;
  SaveResult savePng(const RgbaPicture& picture, const std::string& path) override;

  // The same reading rules for bytes already in memory.
  static std::optional<Picture> decode(QByteArray bytes, int maxSide = kMaxSide);
  // The same, with a PNG's transparent pixels in the colour `transparent`.
  static std::optional<Picture> decode(QByteArray bytes, int maxSide, std::optional<Colour> transparent);

  // Far beyond any sprite work, and small enough that a hostile header cannot
  // make the reader allocate much.
  static constexpr int kMaxSide = 4096;

 private:
  static std::optional<Picture> read(const std::string& path, int maxSide, std::optional<Colour> transparent);
};

}  // namespace dolvane
