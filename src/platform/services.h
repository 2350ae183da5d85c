#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/colour.h"
#include "platform/picture.h"
#include "platform/rgba_picture.h"

namespace dolvane {

// What the program asks of the desktop. The core only ever sees these; Qt
// implements them in qt/, tests use scripted fakes.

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

// The outcome of reading a picture file: the picture, or why there is none.
struct PictureRead {
  std::optional<Picture> picture;
  std::string error;     // empty when it was read
  bool missing = false;  // nothing at all has the name: an optional file that is simply not there
  bool ok() const { return picture.has_value(); }
};

// The outcome of putting a write set's files in place.
struct CommitResult {
  std::string path;   // the file it stopped at
  std::string error;  // empty when every staged file is in place
  int placed = 0;     // new files that stayed in place when it stopped (the rest are as they were)
  bool ok() const { return error.empty(); }
};

// Files written together. Each is staged whole under a temporary name in its
// target's own folder, leaving the target as it is; commit() makes the staged files
// durable and then renames them into place in one quick pass, putting the old files
// back where one rename fails. A set that ends without commit() removes its
// temporaries and no target.
class StagedFile;
class WriteSet {
 public:
  virtual ~WriteSet() = default;
  // Refuses a name that is, or links to, anything but a regular file.
  virtual SaveResult stage(const std::string& path, const std::string& bytes) = 0;
  // The same file given in parts, for one too large to be held whole; a set that
  // cannot write the parts as they come keeps them until the file is finished.
  virtual std::unique_ptr<StagedFile> stageInParts(const std::string& path);
  // Puts every file staged so far in place; a failed stage left nothing to put.
  virtual CommitResult commit() = 0;
};

// A file of a write set given a part at a time. Dropped unfinished, it is not staged.
class StagedFile {
 public:
  virtual ~StagedFile() = default;
  // After what was given before; the first failure is kept and given again.
  virtual SaveResult append(const std::string& bytes) = 0;
  // The file joins its set, as stage() would have put it there.
  virtual SaveResult finish() = 0;
};

// The parts kept whole, then staged at once.
class KeptParts : public StagedFile {
 public:
  KeptParts(WriteSet& set, std::string path) : set_(set), path_(std::move(path)) {}
  SaveResult append(const std::string& bytes) override {
    bytes_ += bytes;
    return {};
  }
  SaveResult finish() override { return set_.stage(path_, bytes_); }

 private:
  WriteSet& set_;
  std::string path_;
  std::string bytes_;
};

inline std::unique_ptr<StagedFile> WriteSet::stageInParts(const std::string& path) {
  return std::make_unique<KeptParts>(*this, path);
}

class PictureFiles {
 public:
  virtual ~PictureFiles() = default;
  // No picture for a file that is missing, unreadable, not a picture or too large.
  virtual PictureRead load(const std::string& path) = 0;
  // The same, and none for a picture wider or taller than `maxSide`, refused by
  // the size its header gives before the rest of the file is read.
  virtual PictureRead loadAtMost(const std::string& path, int maxSide) = 0;
  // As load(), for a picture opened into the editor: the pixels a PNG keeps
  // transparent (alpha below half) take the colour `transparent`.
  virtual PictureRead loadForEditor(const std::string& path, Colour transparent) {
    (void)transparent;
    return load(path);
  }
  // Writes a 24-bit BMP; an existing file is replaced only by a complete new one.
  virtual SaveResult save(const Picture& picture, const std::string& path) = 0;
  // Writes a PNG that every reader decodes to the picture's RGBA, on the same terms.
  virtual SaveResult savePng(const RgbaPicture& picture, const std::string& path) = 0;
  // A new, empty set of files to write together.
  virtual std::unique_ptr<WriteSet> newWriteSet() = 0;
  // The BMP or PNG that save() or savePng() would write, staged in `set`, which
  // may come from these picture files or from the data files.
  virtual SaveResult stage(WriteSet& set, const Picture& picture, const std::string& path) = 0;
  virtual SaveResult stagePng(WriteSet& set, const RgbaPicture& picture, const std::string& path) = 0;
  // A PNG already encoded, staged as it is.
  virtual SaveResult stagePngBytes(WriteSet& set, const std::string& bytes, const std::string& path) {
    return set.stage(path, bytes);
  }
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
  // A new, empty set of files to write together; pictures are staged in it by the picture files.
  virtual std::unique_ptr<WriteSet> newWriteSet() = 0;
  virtual bool isFolder(const std::string& path) = 0;
  // Anything under the name: a file, a folder, a link, a pipe.
  virtual bool exists(const std::string& path) = 0;
  // Equal for two names of one file, through links and "..", and different for two
  // files; a name with nothing under it is told by where it would be made.
  virtual std::string identity(const std::string& path) = 0;
  // Makes the folder and any missing above it; false when it is not there afterwards.
  virtual bool makeFolder(const std::string& path) { return isFolder(path); }
  // The paths of the plain files in a folder whose names end in `ending`, sorted; none when it is no folder.
  virtual std::vector<std::string> filesIn(const std::string& /*folder*/, const std::string& /*ending*/) { return {}; }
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

// What the program needs from the desktop.
struct Services {
  FileDialog& fileDialog;       // CD1, the main window's file dialog
  FileDialog& sheetFileDialog;  // frmSpriteSheet's CD1, the sprite sheet window's own
  ColourDialog& colourDialog;
  MessageBoxes& messages;
  SettingsStore& settings;
  PictureFiles& files;
  WindowHost& windows;
  RandomSource& rnd;
  std::string programFolder;  // without a trailing "/"
};

}  // namespace dolvane
