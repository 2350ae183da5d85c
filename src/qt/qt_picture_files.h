#pragma once

#include <QByteArray>

#include "platform/services.h"

namespace dolvane {

// Reads whatever Qt's image reader reads; writes 24-bit BMP and 32-bit PNG through the checked write.
class QtPictureFiles : public PictureFiles {
 public:
  PictureRead load(const std::string& path) override;
  PictureRead loadAtMost(const std::string& path, int maxSide) override;
  PictureRead loadForEditor(const std::string& path, Colour transparent) override;
  SaveResult save(const Picture& picture, const std::string& path) override;
  SaveResult savePng(const RgbaPicture& picture, const std::string& path) override;
  std::unique_ptr<WriteSet> newWriteSet() override;
  SaveResult stage(WriteSet& set, const Picture& picture, const std::string& path) override;
  SaveResult stagePng(WriteSet& set, const RgbaPicture& picture, const std::string& path) override;

  // The same reading rules for bytes already in memory.
  static PictureRead decode(QByteArray bytes, int maxSide = kMaxSide);
  // The same, with a PNG's transparent pixels in the colour `transparent`.
  static PictureRead decode(QByteArray bytes, int maxSide, std::optional<Colour> transparent);

  // Far beyond any sprite work, and small enough that a hostile header cannot
  // make the reader allocate much.
  static constexpr int kMaxSide = 4096;

 private:
  static PictureRead read(const std::string& path, int maxSide, std::optional<Colour> transparent);
};

}  // namespace dolvane
