#pragma once

#include <QString>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/ini_text.h"
#include "platform/services.h"

namespace dolvane {

// The settings file where Qt's settings keep it ("<config folder>/<app>/<app>.conf",
// the same INI text), read and written by us rather than through QSettings: that
// decodes serialised objects on every read, rereads and rewrites the whole file on
// every write, waits for its lock without end and swaps in a cut file when the
// disk is full.
//
// One object serves a whole run: the file is read once, on the first value asked
// for, and the values saved are written together by flush(), merged into the file
// as it is by then, so two copies running at once keep each other's changes. The
// program saves every value at close, changed or not, and a window that changed
// nothing must not hand back what it read at start over what another copy wrote
// since: a value this run changed replaces the file's; one saved as this run was
// given it (read, or the fallback when the file had none), of a key not changed
// before, only fills in a key the file lacks. A close that changes nothing leaves
// the file untouched. A file that is not a regular file (a pipe, a device, a
// folder) or is larger than any real settings file counts as absent and is left
// alone.
//
// The write holds "<file>.lock". A lock whose copy is gone (killed, crashed) is
// taken over: by its process id, or, for an empty lock (killed before it wrote its
// id), by its age and its flock(). The first read removes such a lock too, so none
// outlives the start after a kill.
class QtSettingsStore : public SettingsStore {
 public:
  static constexpr qint64 kMaxFileBytes = 1024 * 1024;
  static constexpr int kLockWaitMs = 2000;
  // A live copy takes its new lock's flock() in the next system call after making
  // it and writes its id microseconds later; an empty lock this old that no one
  // holds belongs to no running copy.
  static constexpr int kEmptyLockAgeMs = 50;

  // `configFolder` holds the settings folders; by default the user's configuration folder.
  explicit QtSettingsStore(QString configFolder = {});

  std::string get(const std::string& app, const std::string& section, const std::string& key,
                  const std::string& fallback) override;
  void save(const std::string& app, const std::string& section, const std::string& key,
            const std::string& value) override;
  SaveResult flush() override;

  QString fileFor(const std::string& app) const;

 private:
  using Key = std::pair<std::string, std::string>;  // section, key
  struct File {
    IniText ini;                           // as read, with this run's changes
    IniText changed;                       // this run's changes alone, not yet written
    IniText handedBack;                    // saved as given, not yet written
    std::set<Key> changedKeys;             // every key this run changed, written or not
    std::map<Key, std::string> fallbacks;  // given for keys the file lacked
    bool usable = true;                    // absent or a regular file of a sane size
  };
  File& file(const std::string& app);
  static File read(const QString& path);
  static std::optional<std::string> given(const File& file, const Key& key);
  static SaveResult write(const QString& path, const File& file);

  QString configFolder_;
  std::map<std::string, File> files_;
};

}  // namespace dolvane
