#include "export/file_names.h"

namespace dolvane {

namespace {
constexpr const char* kPng = ".png";

bool endsWith(const std::string& name, const std::string& ending) {
  return name.size() >= ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0;
}

std::string withoutPng(const std::string& name) {
  return endsWith(name, kPng) ? name.substr(0, name.size() - std::string(kPng).size()) : name;
}
}  // namespace

std::string withEnding(const std::string& name, const std::string& ending) {
  return endsWith(name, ending) ? name : name + ending;
}

std::string withPngExtension(const std::string& name) { return withEnding(name, kPng); }

bool hasPngEnding(const std::string& name) { return endsWith(name, kPng); }

bool hasBmpEnding(const std::string& name) {
  if (name.size() < 4) return false;
  std::string ending = name.substr(name.size() - 4);
  for (char& ch : ending) ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
  return ending == ".bmp";
}

std::string atlasPathFor(const std::string& picturePath) { return withoutPng(picturePath) + ".json"; }

std::string fileNameOf(const std::string& path) {
  const auto cut = path.find_last_of('/');
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string frameBaseOf(const std::string& picturePath) { return withoutPng(fileNameOf(picturePath)); }

}  // namespace dolvane
