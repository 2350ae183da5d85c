#include "app/recent_files.h"

#include <algorithm>
#include <cctype>

#include "platform/app_title.h"

namespace dolvane {

namespace {
constexpr const char* kSection = "Recent Files";
std::string keyOf(std::size_t i) { return "File" + std::to_string(i + 1); }

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
}  // namespace

void RecentFiles::read() {
  paths_.clear();
  for (std::size_t i = 0; i < kMax; ++i) {
    const std::string path = settings_.get(kAppTitle, kSection, keyOf(i), "");
    if (!path.empty() && std::find(paths_.begin(), paths_.end(), path) == paths_.end()) paths_.push_back(path);
  }
}

void RecentFiles::add(const std::string& path) {
  if (path.empty()) return;
  std::erase(paths_, path);
  paths_.insert(paths_.begin(), path);
  if (paths_.size() > kMax) paths_.resize(kMax);
  write();
}

void RecentFiles::remove(const std::string& path) {
  std::erase(paths_, path);
  write();
}

void RecentFiles::write() {
  for (std::size_t i = 0; i < kMax; ++i)
    settings_.save(kAppTitle, kSection, keyOf(i), i < paths_.size() ? paths_[i] : "");
}

FileKind kindOfFile(const std::string& path, bool isFolder) {
  if (isFolder) return FileKind::Folder;
  std::string lower = path;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (endsWith(lower, ".dolvane.json")) return FileKind::Character;
  for (const char* end : {".bmp", ".png"})
    if (endsWith(lower, end)) return FileKind::Picture;
  for (const char* end : {".gpl", ".pal", ".hex", ".txt"})
    if (endsWith(lower, end)) return FileKind::Palette;
  return FileKind::Other;
}

std::optional<std::string> RecordingFileDialog::recorded(std::optional<std::string> chosen) {
  if (chosen) {
    const FileKind kind = kindOfFile(*chosen, false);
    if (kind == FileKind::Picture || kind == FileKind::Character || kind == FileKind::Palette) recent_.add(*chosen);
  }
  return chosen;
}

}  // namespace dolvane
