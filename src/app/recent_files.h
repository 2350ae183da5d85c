#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace dolvane {

// File > Open Recent: the pictures, characters and palettes last opened or saved,
// newest first, kept in the settings.
class RecentFiles {
 public:
  static constexpr std::size_t kMax = 10;

  explicit RecentFiles(SettingsStore& settings) : settings_(settings) {}

  const std::vector<std::string>& paths() const { return paths_; }
  void read();
  // The path becomes the newest; the oldest beyond kMax go.
  void add(const std::string& path);
  void remove(const std::string& path);

 private:
  void write();

  SettingsStore& settings_;
  std::vector<std::string> paths_;
};

// What a path names, by its extension (of any case) or as a folder.
enum class FileKind { Picture, Character, Palette, Folder, Other };
FileKind kindOfFile(const std::string& path, bool isFolder);

// A dialog that hands every picture, character or palette chosen in it to the
// recent files, then gives it to the caller as the dialog it wraps would.
class RecordingFileDialog : public FileDialog {
 public:
  RecordingFileDialog(FileDialog& dialog, RecentFiles& recent) : dialog_(dialog), recent_(recent) {}
  std::optional<std::string> showOpen() override { return recorded(dialog_.showOpen()); }
  std::optional<std::string> showSave() override { return recorded(dialog_.showSave()); }

 private:
  std::optional<std::string> recorded(std::optional<std::string> chosen);

  FileDialog& dialog_;
  RecentFiles& recent_;
};

}  // namespace dolvane
