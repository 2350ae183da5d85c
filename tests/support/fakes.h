#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/main_painter.h"
#include "platform/services.h"
#include "support/png_read.h"

namespace dolvane::test {

// A file dialog that gives the scripted answers in turn; nothing left means cancel.
class ScriptedFileDialog : public FileDialog {
 public:
  std::deque<std::optional<std::string>> answers;
  int shown = 0;
  std::optional<std::string> showOpen() override { return next(); }
  std::optional<std::string> showSave() override { return next(); }

 private:
  std::optional<std::string> next() {
    ++shown;
    if (answers.empty()) return std::nullopt;
    auto a = answers.front();
    answers.pop_front();
    return a;
  }
};

class ScriptedColourDialog : public ColourDialog {
 public:
  std::optional<Colour> answer;  // nothing: cancel
  std::vector<Colour> startedOn;
  std::optional<Colour> showColour(Colour start) override {
    startedOn.push_back(start);
    return answer;
  }
};

// Answers every question with `yes`, or the scripted answers in turn.
class ScriptedMessages : public MessageBoxes {
 public:
  struct Shown {
    std::string prompt, title;
  };
  bool yes = true;
  std::deque<bool> answers;
  std::vector<Shown> questions;
  std::vector<Shown> notices;
  bool askYesNo(const std::string& prompt, const std::string& title) override {
    questions.push_back({prompt, title});
    if (answers.empty()) return yes;
    bool a = answers.front();
    answers.pop_front();
    return a;
  }
  void showOk(const std::string& prompt, const std::string& title) override { notices.push_back({prompt, title}); }
  std::vector<std::string> notes;  // what went by without waiting
  void notify(const std::string& text) override { notes.push_back(text); }
};

// Values kept in memory; saves reach `values` only at flush(), as they reach the file.
class MemorySettings : public SettingsStore {
 public:
  std::map<std::string, std::string> values;  // "app/section/key"
  std::map<std::string, std::string> pending;
  std::string get(const std::string& app, const std::string& section, const std::string& key,
                  const std::string& fallback) override {
    const std::string k = app + "/" + section + "/" + key;
    if (auto it = pending.find(k); it != pending.end()) return it->second;
    auto it = values.find(k);
    return it == values.end() ? fallback : it->second;
  }
  void save(const std::string& app, const std::string& section, const std::string& key,
            const std::string& value) override {
    pending[app + "/" + section + "/" + key] = value;
  }
  std::string flushError;  // when set, flush() writes nothing and says this
  SaveResult flush() override {
    if (!flushError.empty()) return {flushError};
    pending.merge(values);
    values.swap(pending);
    pending.clear();
    return {};
  }
};

// Staged files held as the changes commit() makes, so that nothing changes before
// it; `commits` counts the commits that put files in place. A commit fails, changing
// nothing, when `commitError` is set.
class MemoryWriteSet : public WriteSet {
 public:
  std::string commitError;
  // Why bytes cannot be staged at a path (empty: they can), and where they then go.
  using Refusal = std::function<std::string(const std::string& path)>;
  using Put = std::function<void(const std::string& path, const std::string& bytes)>;
  MemoryWriteSet(Refusal refusal, Put put, int& commits)
      : refusal_(std::move(refusal)), put_(std::move(put)), commits_(commits) {}
  SaveResult stage(const std::string& path, const std::string& bytes) override {
    if (std::string why = refusal_(path); !why.empty()) return {why};
    later([this, path, bytes] { put_(path, bytes); });
    return {};
  }
  CommitResult commit() override {
    if (!commitError.empty()) return {"", commitError, 0};
    for (const auto& change : staged_) change();
    if (!staged_.empty()) ++commits_;
    staged_.clear();
    return {};
  }
  void later(std::function<void()> change) { staged_.push_back(std::move(change)); }

 private:
  Refusal refusal_;
  Put put_;
  int& commits_;
  std::vector<std::function<void()>> staged_;
};

// Pictures kept in memory by path; a path listed in `failing` cannot be written.
class MemoryPictureFiles : public PictureFiles {
 public:
  std::map<std::string, Picture> files;
  std::vector<std::string> failing;
  PictureRead load(const std::string& path) override {
    auto it = files.find(path);
    if (it == files.end()) return {std::nullopt, "No such file or directory", true};
    return {it->second, {}};
  }
  PictureRead loadAtMost(const std::string& path, int maxSide) override {
    PictureRead p = load(path);
    if (p.picture && (p.picture->width() > maxSide || p.picture->height() > maxSide))
      return {std::nullopt, "too large"};
    return p;
  }
  SaveResult save(const Picture& picture, const std::string& path) override {
    if (fails(path)) return {"No such file or directory"};
    files[path] = picture;
    return {};
  }
  std::map<std::string, RgbaPicture> pngs;
  SaveResult savePng(const RgbaPicture& picture, const std::string& path) override {
    if (fails(path)) return {"No such file or directory"};
    pngs[path] = picture;
    return {};
  }
  int commits = 0;
  std::string commitError;  // what the commits of its write sets fail with, if anything
  std::unique_ptr<WriteSet> newWriteSet() override {
    auto set = std::make_unique<MemoryWriteSet>([](const std::string&) { return std::string("not a picture"); },
                                                [](const std::string&, const std::string&) {}, commits);
    set->commitError = commitError;
    return set;
  }
  SaveResult stage(WriteSet& set, const Picture& picture, const std::string& path) override {
    if (fails(path)) return {"No such file or directory"};
    dynamic_cast<MemoryWriteSet&>(set).later([this, picture, path] { files[path] = picture; });
    return {};
  }
  SaveResult stagePng(WriteSet& set, const RgbaPicture& picture, const std::string& path) override {
    if (fails(path)) return {"No such file or directory"};
    dynamic_cast<MemoryWriteSet&>(set).later([this, picture, path] { pngs[path] = picture; });
    return {};
  }
  // Kept decoded, as the pictures staged whole are; pngBytes keeps the bytes too.
  std::map<std::string, std::string> pngBytes;
  SaveResult stagePngBytes(WriteSet& set, const std::string& bytes, const std::string& path) override {
    if (fails(path)) return {"No such file or directory"};
    const std::optional<RgbaPicture> picture = decodePng(bytes);
    if (!picture) return {"not a PNG"};
    dynamic_cast<MemoryWriteSet&>(set).later([this, picture, bytes, path] {
      pngs[path] = *picture;
      pngBytes[path] = bytes;
    });
    return {};
  }

 private:
  bool fails(const std::string& path) const {
    for (const auto& f : failing)
      if (path.rfind(f, 0) == 0) return true;
    return false;
  }
};

// Data files kept in memory by path; a path that starts with an entry of `failing`
// cannot be written and fails with `writeError`. `folders` are the folders that exist.
class MemoryDataFiles : public DataFiles {
 public:
  std::map<std::string, std::string> files;
  std::vector<std::string> failing;
  std::string writeError = "Permission denied";
  std::set<std::string> folders;
  std::vector<std::size_t> askedFor;  // maxBytes of every read
  int commits = 0;
  ReadResult read(const std::string& path, std::size_t maxBytes) override {
    askedFor.push_back(maxBytes);
    auto it = files.find(path);
    if (it == files.end()) return {{}, "No such file or directory", false};
    if (it->second.size() > maxBytes) return {{}, "too large", true};
    return {it->second, {}, false};
  }
  SaveResult write(const std::string& path, const std::string& bytes) override {
    if (std::string why = refusal(path); !why.empty()) return {why};
    files[path] = bytes;
    return {};
  }
  std::unique_ptr<WriteSet> newWriteSet() override {
    return std::make_unique<MemoryWriteSet>(
        [this](const std::string& path) { return refusal(path); },
        [this](const std::string& path, const std::string& bytes) { files[path] = bytes; }, commits);
  }
  bool isFolder(const std::string& path) override { return folders.count(path) > 0; }
  bool exists(const std::string& path) override { return files.count(path) > 0 || isFolder(path); }
  // Names listed in `sameAs` are links to the name they map to.
  std::map<std::string, std::string> sameAs;
  std::string identity(const std::string& path) override {
    auto it = sameAs.find(path);
    return it == sameAs.end() ? path : it->second;
  }
  bool makeFolder(const std::string& path) override {
    if (files.count(path) > 0) return false;
    folders.insert(path);
    return true;
  }
  std::vector<std::string> filesIn(const std::string& folder, const std::string& ending) override {
    std::vector<std::string> out;
    if (!isFolder(folder)) return out;
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    for (const auto& [path, bytes] : files)
      if (path.rfind(prefix, 0) == 0 && path.find('/', prefix.size()) == std::string::npos &&
          path.size() >= ending.size() && path.compare(path.size() - ending.size(), ending.size(), ending) == 0)
        out.push_back(path);
    return out;
  }

 private:
  std::string refusal(const std::string& path) const {
    for (const auto& f : failing)
      if (path.rfind(f, 0) == 0) return writeError;
    return {};
  }
};

class RecordingWindows : public WindowHost {
 public:
  std::vector<std::string> calls;
  void showMain() override { calls.push_back("showMain"); }
  void closeMain() override { calls.push_back("closeMain"); }
  void showModal(Window w) override { calls.push_back("showModal " + std::to_string(static_cast<int>(w))); }
  void hide(Window w) override { calls.push_back("hide " + std::to_string(static_cast<int>(w))); }
  void unloadAll() override { calls.push_back("unloadAll"); }
};

// Gives the scripted numbers in turn, then 0.5.
class ScriptedRandom : public RandomSource {
 public:
  std::deque<float> numbers;
  int drawn = 0;
  float next() override {
    ++drawn;
    if (numbers.empty()) return 0.5f;
    float n = numbers.front();
    numbers.pop_front();
    return n;
  }
};

// The built-in set read from the source tree.
BuiltInLists builtInFromSourceTree();

// A main window model wired to fakes, with the real built-in set.
struct Harness {
  ScriptedFileDialog fileDialog, sheetFileDialog;
  ScriptedColourDialog colour;
  ScriptedMessages messages;
  MemorySettings settings;
  MemoryPictureFiles files;
  RecordingWindows windows;
  ScriptedRandom rnd;
  MainPainter model;

  // A model wired to the fakes, or to `pictureFiles` for its pictures when given;
  // started runs its start-up.
  explicit Harness(bool started = true, BuiltInLists builtIn = builtInFromSourceTree(),
                   std::string programFolder = "/opt/dolvane", PictureFiles* pictureFiles = nullptr)
      : model(Services{fileDialog, sheetFileDialog, colour, messages, settings, pictureFiles ? *pictureFiles : files,
                       windows, rnd, std::move(programFolder)},
              std::move(builtIn)) {
    if (started) model.Form_Load();
  }
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;
};

}  // namespace dolvane::test
