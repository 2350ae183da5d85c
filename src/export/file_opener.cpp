#include "export/file_opener.h"

#include "platform/app_title.h"

namespace dolvane {

bool FileOpener::open(const std::string& path, FileKind kind) {
  switch (kind) {
    case FileKind::Picture:
      if (m_.imageFiles.open(path, m_.palette.rightColor))
        recent_.add(path);
      else
        m_.services().messages.showOk("\"" + path + "\" cannot be opened: it is no picture Dolvane reads.", kAppTitle);
      return true;
    case FileKind::Character:
      characters_.openCharacter(path);
      recent_.add(path);
      return true;
    case FileKind::Palette:
      if (palettes_.loadPalette(path)) recent_.add(path);
      return true;
    case FileKind::Folder: {
      if (!m_.services().messages.askYesNo("Load the folder \"" + path + "\" as a custom part set?", "Load Custom Set"))
        return true;
      m_.customSets.customSetPath = path.empty() || path.back() == '/' ? path : path + '/';
      m_.customSets.loadCustomSet();
      return true;
    }
    case FileKind::Other:
      break;
  }
  return false;
}

void FileOpener::drop(const std::string& path) {
  if (!open(path, kindOfFile(path, data_.isFolder(path))))
    m_.services().messages.showOk("\"" + path +
                                      "\" was not opened: Dolvane opens BMP and PNG pictures, character files "
                                      "(.dolvane.json), palettes (.gpl, .pal, .hex, .txt) and part set folders.",
                                  kAppTitle);
}

void FileOpener::openRecent(const std::string& path) {
  // Asked for one byte: a file that is there reads, or is too large; anything else is gone.
  const ReadResult there = data_.read(path, 1);
  if (!there.ok() && !there.tooLarge) {
    recent_.remove(path);
    m_.services().messages.showOk(
        "\"" + path + "\" is gone (" + there.error + "); it is removed from the recent files.", kAppTitle);
    return;
  }
  open(path, kindOfFile(path, false));
}

}  // namespace dolvane
