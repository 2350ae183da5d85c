#pragma once

#include <string>

#include "app/main_painter.h"
#include "app/recent_files.h"
#include "export/character_command.h"
#include "palettes/palette_files.h"

namespace dolvane {

// Opening a file by what it is rather than by a menu: a file dropped on the
// window, or an entry of File > Open Recent.
class FileOpener {
 public:
  FileOpener(MainPainter& m, CharacterCommand& characters, PaletteFiles& palettes, DataFiles& data, RecentFiles& recent)
      : m_(m), characters_(characters), palettes_(palettes), data_(data), recent_(recent) {}

  // A picture opens into the editor as File > Open does, a character as Open
  // Character, a palette as Load Palette; a folder is offered as a custom part set.
  // Anything else is told, naming the file, and changes nothing.
  void drop(const std::string& path);
  // The same for an entry of the recent files; one whose file is gone is told
  // and leaves the list.
  void openRecent(const std::string& path);

 private:
  // False when the path is no kind of file this program opens.
  bool open(const std::string& path, FileKind kind);

  MainPainter& m_;
  CharacterCommand& characters_;
  PaletteFiles& palettes_;
  DataFiles& data_;
  RecentFiles& recent_;
};

}  // namespace dolvane
