#include "export/file_names.h"

#include "platform/path_text.h"

namespace dolvane {

namespace {
constexpr const char* kPng = ".png";

std::string withoutPng(const std::string& name) { return withoutEnding(name, kPng); }
}  // namespace

std::string withEnding(const std::string& name, const std::string& ending) {
  const bool exact =
      name.size() >= ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0;
  return exact ? name : name + ending;
}

std::string withPngExtension(const std::string& name) { return withEnding(name, kPng); }

bool hasPngEnding(const std::string& name) { return hasEnding(name, kPng); }

bool hasBmpEnding(const std::string& name) { return hasEnding(name, ".bmp"); }

bool hasGifEnding(const std::string& name) { return hasEnding(name, ".gif"); }

std::string atlasPathFor(const std::string& picturePath) { return withoutPng(picturePath) + ".json"; }

std::string fileNameOf(const std::string& path) {
  const auto cut = path.find_last_of('/');
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string frameBaseOf(const std::string& picturePath) { return withoutPng(fileNameOf(picturePath)); }

}  // namespace dolvane
