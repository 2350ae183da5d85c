#include "batch/run_checks.h"

#include <map>

#include "export/character_file.h"
#include "export/file_names.h"
#include "export/layouts.h"
#include "export/pages.h"
#include "export/picture_limits.h"
#include "parts/custom_sets.h"
#include "platform/path_text.h"

namespace dolvane {

namespace {

FrameGrid randomGrid(int count, int columns, int scale, int spacing, int frames) {
  return charactersGrid(frames * count, columns, scale, spacing);
}

void addPartFiles(std::vector<RunFile>& files, const std::string& folder) {
  if (folder.empty()) return;
  for (int s = PartSlots::kResults; s < PartSlots::kSlots; ++s)
    files.push_back({"the part file", partSetFolder(folder) + CustomSets::fileName(s)});
}

std::vector<RunFile> pictureAndAtlas(const std::string& picture, bool atlas) {
  std::vector<RunFile> files{{"the picture", picture}};
  if (atlas) files.push_back({"the atlas", atlasPathFor(picture)});
  return files;
}

std::string told(const RunFile& f) { return f.what + " " + quotedName(f.path); }

}  // namespace

CountRange randomCountRange(int columns, int scale, int spacing, int framesPerCharacter) {
  // Every frame is at least side x side pixels, so this many characters never fit.
  const long long side = static_cast<long long>(kExportCell) * scale;
  int lo = 1;
  int hi = static_cast<int>(kMaxPicturePixels / (framesPerCharacter * side * side)) + 1;
  while (hi - lo > 1) {
    const int mid = lo + (hi - lo) / 2;
    (limitPassed(randomGrid(mid, columns, scale, spacing, framesPerCharacter)) ? hi : lo) = mid;
  }
  return {lo, limitPassed(randomGrid(hi, columns, scale, spacing, framesPerCharacter)).value_or("")};
}

std::optional<std::string> randomCountProblem(int count, int columns, int scale, int spacing, int framesPerCharacter) {
  const CountRange range = randomCountRange(columns, scale, spacing, framesPerCharacter);
  if (count <= range.most) return std::nullopt;
  const std::string at = spacing > 0
                             ? ", --scale " + std::to_string(scale) + " and --spacing " + std::to_string(spacing)
                             : " and --scale " + std::to_string(scale);
  return "--count " + std::to_string(count) + " is too many at --columns " + std::to_string(columns) + at + ": from " +
         std::to_string(range.most + 1) + " characters on, the picture is " + range.limit + "; --count can be 1 to " +
         std::to_string(range.most) + ".";
}

CountRange randomCountRange() { return {kMostCharacters, "more frames than one run can number"}; }

std::optional<std::string> randomCountProblem(int count) {
  const CountRange range = randomCountRange();
  if (count <= range.most) return std::nullopt;
  return "--count " + std::to_string(count) + " is too many: from " + std::to_string(range.most + 1) +
         " characters on, the pictures hold " + range.limit + "; --count can be 1 to " + std::to_string(range.most) +
         ".";
}

PagePlan randomPages(const RandomJob& job) {
  return planPages(randomGrid(job.count, job.columns, job.scale, job.spacing, kViewsPerCharacter), kViewsPerCharacter,
                   job.maxSize);
}

std::vector<RunFile> renderInputs(const RenderJob& job) {
  std::vector<RunFile> files{{"the character file", job.character}};
  addPartFiles(files, job.parts);
  return files;
}

std::vector<RunFile> renderOutputs(const RenderJob& job) {
  return pictureAndAtlas(job.output, job.atlas && !hasBmpEnding(job.output));
}

std::vector<RunFile> randomInputs(const RandomJob& job) {
  std::vector<RunFile> files;
  addPartFiles(files, job.parts);
  return files;
}

std::vector<RunFile> randomOutputs(const RandomJob& job) {
  std::vector<RunFile> files;
  for (const std::string& f : pagedFiles(randomPages(job), job.output, true))
    files.push_back({hasPngEnding(f) ? "the picture" : "the atlas", f});
  if (!job.characters.empty())
    for (int k = 0; k < job.count; ++k) files.push_back({"the character file", characterFileIn(job.characters, k)});
  return files;
}

std::optional<std::string> outputClash(const std::vector<RunFile>& inputs, const std::vector<RunFile>& outputs,
                                       DataFiles& files) {
  std::map<std::string, const RunFile*> seen;
  // Only what is there can be replaced: a missing part file is no input of the run.
  for (const RunFile& f : inputs)
    if (files.exists(f.path)) seen.emplace(files.identity(f.path), &f);
  for (const RunFile& f : outputs) {
    const auto [at, isNew] = seen.emplace(files.identity(f.path), &f);
    if (!isNew) return told(f) + " would replace " + told(*at->second) + "; nothing was written.";
  }
  return std::nullopt;
}

}  // namespace dolvane
