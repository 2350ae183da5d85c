#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/services.h"

namespace dolvane {

// The write set on the system's files. A staged file is written whole to a
// temporary (see temporary_files.h) in its target's folder, which is tidied of
// stopped runs' temporaries first. A target that is, or links to, something other
// than a regular file (a device, a pipe, a folder) is refused; links to regular
// files are followed; a replaced file keeps its mode, and its owner where the
// system allows it.
class QtWriteSet : public WriteSet {
 public:
  // A set of many files syncs each file system once before the renames; a single
  // file is cheaper synced alone than with all else on its disk.
  enum class Sync { OncePerSet, EachFile };

  explicit QtWriteSet(Sync sync = Sync::OncePerSet) : sync_(sync) {}
  ~QtWriteSet() override;
  QtWriteSet(const QtWriteSet&) = delete;
  QtWriteSet& operator=(const QtWriteSet&) = delete;

  SaveResult stage(const std::string& path, const std::string& bytes) override;
  // Each part goes to the temporary as it comes.
  std::unique_ptr<StagedFile> stageInParts(const std::string& path) override;
  CommitResult commit() override;

  // The same for a target named in the system's bytes; `shown` is the name as given.
  SaveResult stageNative(const std::string& shown, const std::string& target, const char* data, std::size_t size);

 private:
  struct Folder {
    std::string path;
    int fd = -1;
    bool canSync = false;  // opened for reading, so syncfs and fsync take it
  };
  // What the commit knows of the file a staged one replaces.
  enum class Old { None, Held, Unheld };
  struct Staged {
    std::string shown;      // the target as the caller named it
    std::size_t folder;     // index in folders_
    std::string target;     // name in the folder, links followed
    std::string temporary;  // name in the folder
    Old old = Old::None;
    std::string held;  // the old file's second name while the commit runs
  };

  class Parts;
  // Where a file to be staged under the system's name `target` goes: its folder, its
  // name there and its temporary, open for writing; a refusal when it cannot go there.
  struct Opened {
    std::string refusal;
    std::size_t folder = 0;
    std::string name;
    std::string temporary;
    int fd = -1;
  };
  Opened openFor(const std::string& target);
  // Syncs as the set does and closes; false with errno set when the data may not be there.
  bool closeWritten(const Folder& f, int fd);
  // The folder's index, opened on first use; -1 with errno set when it cannot be.
  long folderOf(const std::string& path);
  // Opens a new temporary for the file `name` in folder `f`, with the mode and owner of
  // the file it replaces if any; its descriptor, or -1 with errno set.
  int openTemporary(const Folder& f, const struct stat* existing, const std::string& name, std::string& temporary);
  // Removes the temporaries from the `first` staged file on, and forgets every staged file.
  void dropFrom(std::size_t first);
  // syncfs on each file system of the set; false with errno set when one fails.
  bool syncFileSystems();
  void holdOldFiles();
  // Undoes the first `renamed` renames; how many new files could not be taken back.
  int putBack(std::size_t renamed);
  void releaseOldFiles();
  void closeFolders();

  Sync sync_;
  std::vector<Folder> folders_;
  std::vector<Staged> staged_;
};

}  // namespace dolvane
