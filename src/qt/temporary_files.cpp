/*
 * Names temporaries so that their maker can be read back from the name, and sweeps out those whose
 * maker has ended. A sweep reads each directory entry's name, extracts the process id, and deletes
 * the entry only if that process is gone and the entry is a regular file. Building and parsing
 * share the prefix, suffix and random length, so a change to the format must reach both. A
 * process-wide set of resolved paths limits the automatic sweep to one per folder.
 */
#include "qt/temporary_files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <set>

namespace dolvane {

namespace {

constexpr const char* kPrefix = ".dolvane-";
constexpr const char* kSuffix = ".tmp";
// The random part passed to temporaryName() must have exactly this length and use only a-z and
// 0-9; otherwise temporaryOwner() returns 0 and the file is never swept.
constexpr std::size_t kRandomLength = 6;

bool startsWith(const std::string& s, const std::string& head) { return s.compare(0, head.size(), head) == 0; }

bool endsWith(const std::string& s, const std::string& tail) {
  // The size test comes first because the unsigned subtraction would wrap for a shorter string.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool isRandomCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Cut at a character's start, so that a shortened UTF-8 name stays readable.
std::string shortened(const std::string& name, std::size_t most) {
  if (name.size() <= most) return name;
  // For "aé" (three bytes) and a limit of 2, byte 2 continues the é, so the cut moves back to 1
  // and leaves "a".
  std::size_t end = most;
  while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
  return name.substr(0, end);
}

// A process that exists, ours to signal or not, still runs.
bool isRunning(pid_t pid) { return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM; }

bool isPlainFile(const std::string& path) {
  struct stat s {};
  // lstat() does not follow links, so a link with a matching name is not a plain file.
  return ::lstat(path.c_str(), &s) == 0 && S_ISREG(s.st_mode);
}

struct ClosesFolder {
  void operator()(DIR* d) const { ::closedir(d); }
};

std::string canonical(const std::string& folder) {
  // realpath() allocates its result with malloc, hence free as the deleter.
  const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(folder.c_str(), nullptr), &std::free);
  return resolved ? std::string(resolved.get()) : folder;
}

}  // namespace

std::string temporaryName(const std::string& targetName, pid_t owner, const std::string& randomPart) {
  const std::string head = kPrefix + std::to_string(owner) + "-" + randomPart + "-";
  // With a NAME_MAX of 255 and process id 1234, the head takes 21 bytes and the suffix 4, leaving
  // 230 for the target's name.
  const std::size_t room = NAME_MAX - head.size() - std::string(kSuffix).size();
  return head + shortened(targetName, room) + kSuffix;
}

pid_t temporaryOwner(const std::string& fileName) {
  if (!startsWith(fileName, kPrefix) || !endsWith(fileName, kSuffix)) return 0;
  std::size_t at = std::string(kPrefix).size();
  long long pid = 0;
  const std::size_t digits = at;
  // Stopping once the value passes INT_MAX keeps a long run of digits from overflowing.
  while (at < fileName.size() && fileName[at] >= '0' && fileName[at] <= '9' && pid <= INT_MAX)
    pid = pid * 10 + (fileName[at++] - '0');
  if (at == digits || pid <= 0 || pid > INT_MAX || at >= fileName.size() || fileName[at] != '-') return 0;
  const std::size_t random = at + 1;
  // This keeps the reads below within the name and the last dash clear of the suffix; an empty
  // target name still passes.
  if (fileName.size() < random + kRandomLength + 1 + std::string(kSuffix).size()) return 0;
  for (std::size_t i = random; i < random + kRandomLength; ++i)
    if (!isRandomCharacter(fileName[i])) return 0;
  return fileName[random + kRandomLength] == '-' ? static_cast<pid_t>(pid) : 0;
}

std::vector<std::string> removeStaleTemporaries(const std::string& folder) {
  std::vector<std::string> removed;
  const std::unique_ptr<DIR, ClosesFolder> dir(::opendir(folder.c_str()));
  if (!dir) return removed;
  const std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string name = entry->d_name;
    const pid_t owner = temporaryOwner(name);
    // Owner 0 must be ruled out first, since kill() takes 0 as the caller's own process group. An
    // id reused by another process counts as running, so its file stays.
    if (owner == 0 || isRunning(owner) || !isPlainFile(base + name)) continue;
    if (::unlink((base + name).c_str()) == 0) removed.push_back(name);
  }
  return removed;
}

void tidyFolderOnce(const std::string& folder) {
  static std::mutex guard;
  static std::set<std::string> tidied;
  // Resolving the path makes "." and the same folder's full path share one entry.
  const std::string where = canonical(folder.empty() ? std::string(".") : folder);
  const std::lock_guard<std::mutex> lock(guard);
  // The folder is recorded before the sweep, so one that could not be listed is not tried again.
  // The lock is held throughout, making other threads wait until the sweep ends.
  if (!tidied.insert(where).second) return;
  const std::vector<std::string> removed = removeStaleTemporaries(where);
  if (removed.empty()) return;
  std::fprintf(stderr, "dolvane: removed %zu temporary %s left in \"%s\" by a run that was stopped\n", removed.size(),
               removed.size() == 1 ? "file" : "files", where.c_str());
}

}  // namespace dolvane
