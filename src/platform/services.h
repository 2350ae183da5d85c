#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/colour.h"
#include "platform/picture.h"
#include "platform/rgba_picture.h"

namespace dolvane {

// What the program asks of the desktop. The core only ever sees these; Qt
// implements them in platform/qt, tests use scripted fakes.

// A file dialog that remembers the folder it was last used in.
class FileDialog {
 public:
  virtual ~FileDialog() = default;
  // The chosen path, or nothing when the user cancels.
  virtual std::optional<std::string> showOpen() = 0;
  virtual std::optional<std::string> showSave() = 0;
};

class ColourDialog {
 public:
  virtual ~ColourDialog() = default;
  // Opens on `start`; the chosen colour, or nothing when the user cancels.
  virtual std::optional<Colour> showColour(Colour start) = 0;
};

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual bool askYesNo(const std::string& prompt, const std::string& title) = 0;
  virtual void showOk(const std::string& prompt, const std::string& title) = 0;
  // A short notice that goes by itself and waits for nothing, for what went as
  // asked ("Saved ..."). Without a desktop to show it on, nothing.
  virtual void notify(const std::string& text) { (void)text; }
};

// The outcome of writing a file: empty when it worked, else the reason.
struct SaveResult {
  std::string error;
  bool ok() const { return error.empty(); }
};

// Per-user text values, by application, section and key.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::string get(const std::string& app, const std::string& section, const std::string& key,
                          const std::string& fallback) = 0;
  virtual void save(const std::string& app, const std::string& section, const std::string& key,
                    const std::string& value) = 0;
  // Writes what was saved since the last flush, all at once. A store that keeps
  // its values in memory has nothing to do.
  virtual SaveResult flush() { return {}; }
};

class PictureFiles {
 public:
  virtual ~PictureFiles() = default;
  // Nothing for a file that is missing, unreadable, not a picture or too large.
  virtual std::optional<Picture> load(const std::string& path) = 0;
  // The same, and nothing for a picture wider or taller than `maxSide`, refused by
  // the size its header gives before the rest of the file is read.
  virtual std::optional<Picture> loadAtMost(const std::string& path, int maxSide) = 0;
  // As load(), for a picture opened into the editor: the pixels a PNG keeps
  // transparent (alpha below half) take the colour `transparent`.
  virtual std::optional<Picture> loadForEditor(const std::string& path, Colour transparent) {
    (void)transparent;
    return load(path);
  }
  // Writes a 24-bit BMP; an existing file is replaced only by a complete new one.
  virtual SaveResult save(const Picture& picture, const std::string& path) = 0;
  // Writes a 32-bit RGBA PNG, on the same terms.
  virtual SaveResult savePng(const RgbaPicture& picture, const std::string& path) = 0;
};

// The outcome of reading a file: its bytes, or why there are none.
struct ReadResult {
  std::string bytes;
  std::string error;      // empty when it was read
  bool tooLarge = false;  // the file holds more than the bytes asked for; error says so too
  bool ok() const { return error.empty(); }
};

// Small files that are not pictures, such as atlases, character files and palettes,
// read and written whole.
class DataFiles {
 public:
  virtual ~DataFiles() = default;
  // Only plain files are read, and only when they hold at most `maxBytes`: each
  // caller knows how large its own kind of file can be.
  virtual ReadResult read(const std::string& path, std::size_t maxBytes) = 0;
  // An existing file is replaced only by a complete new one.
  virtual SaveResult write(const std::string& path, const std::string& bytes) = 0;
  // Removes a file this program wrote; false when it could not.
  virtual bool remove(const std::string& path) = 0;
  virtual bool isFolder(const std::string& path) = 0;
};

enum class Window { SpriteSheet, Help, About };

class WindowHost {
 public:
  virtual ~WindowHost() = default;
  virtual void showMain() = 0;
  // Asks the main window to close; its close request does the shutdown.
  virtual void closeMain() = 0;
  // Shows a secondary window modal, owned by the main window; returns when it closes or hides.
  virtual void showModal(Window w) = 0;
  virtual void hide(Window w) = 0;
  // Closes every window of the program, hidden ones too, so the process can end.
  virtual void unloadAll() = 0;
};

// Single-precision numbers in [0, 1).
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual float next() = 0;
};

}  // namespace dolvane
