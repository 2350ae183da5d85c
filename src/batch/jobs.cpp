#include "batch/jobs.h"

#include <algorithm>
#include <memory>

#include "batch/animation_jobs.h"
#include "batch/crowd_draw.h"
#include "batch/crowds.h"
#include "batch/run_checks.h"
#include "batch/run_parts.h"
#include "export/character_file.h"
#include "export/character_recipes.h"
#include "export/export_output.h"
#include "export/file_names.h"
#include "export/layouts.h"
#include "export/pages.h"
#include "platform/output_files.h"
#include "platform/path_text.h"
#include "platform/rnd.h"

namespace dolvane {

namespace {

JobResult failed(std::string error) { return {1, std::move(error)}; }

std::string quoted(const std::string& s) { return quotedName(s); }

std::optional<std::string> missingFolder(DataFiles& data, const char* option, const std::string& folder) {
  if (folder.empty() || data.isFolder(folder)) return std::nullopt;
  return std::string(option) + " " + quoted(folder) + ": no such folder";
}

std::string noPartFiles(const std::string& folder) {
  return "--parts: no part files in " + quoted(folder) + " (bmp12.bmp to bmp251.bmp)";
}

std::vector<Picture> chosenViews(const CharacterViews& views, View view) {
  if (view == View::All) return {views.begin(), views.end()};
  return {views[static_cast<std::size_t>(view)]};
}

// The views side by side, as a BMP holds them.
Picture sideBySide(const std::vector<Picture>& views) {
  Picture out(kExportCell * static_cast<int>(views.size()), kExportCell);
  for (std::size_t i = 0; i < views.size(); ++i)
    for (int y = 0; y < kExportCell; ++y)
      out.copyRow(views[i], 0, y, kExportCell * static_cast<int>(i), y, kExportCell);
  return out;
}

JobResult written(const std::vector<OutputFile>& files, BatchServices s) {
  if (const auto failure = writeAll(files, s.pictures, s.data))
    return failed("could not write " + quoted(failure->path) + ": " + failure->reason);
  return {};
}

void addExport(std::vector<OutputFile>& files, ExportOutput out) {
  files.push_back({out.picturePath, std::move(out.picture)});
  if (!out.atlasPath.empty()) files.push_back({out.atlasPath, std::move(out.atlas)});
}

// The crowd's frames in order, for the pages. When the first view of a member not
// yet composed is asked for, the next block of members is drawn, one after the
// other in the generator's order (as drawing them all first would), and composed
// from the parts alone on the pool; so only the page being composed and one
// block hold pictures. With `distinct` the members are drawn first, as telling
// them apart needs them all. On one thread a block is one member.
class CrowdFrames {
 public:
  CrowdFrames(CrowdDraw& draw, const PartSlots& parts, const RandomJob& job, ThreadPool* pool,
              const std::function<void(int)>& progress)
      : draw_(draw), parts_(parts), job_(job), pool_(pool), progress_(progress) {}

  // Nothing, or why the members asked for are not there.
  std::optional<std::string> drawFirst() {
    if (!job_.distinct) return std::nullopt;
    drawn_ = drawCrowd(draw_, job_.count, true);
    if (static_cast<int>(drawn_.size()) == job_.count) return std::nullopt;
    return "--distinct: only " + std::to_string(drawn_.size()) + " distinct characters were found";
  }

  Picture frame(int n) {
    const int k = n / 3;
    if (k >= blockStart_ + static_cast<int>(views_.size())) composeBlockFrom(k);
    return views_[static_cast<std::size_t>(k - blockStart_)][static_cast<std::size_t>(n % 3)];
  }

  // The character files of the members drawn so far, when a folder for them is asked for.
  const std::vector<OutputFile>& characterFiles() const { return files_; }

 private:
  static constexpr int kBlock = 512;

  CrowdMember drawn(int k) { return job_.distinct ? std::move(drawn_[static_cast<std::size_t>(k)]) : draw_.next(); }

  void composeBlockFrom(int first) {
    const bool parallel = pool_ && pool_->workers() > 1;
    const int count = std::min(parallel ? kBlock : 1, job_.count - first);
    std::vector<CrowdMember> members;
    members.reserve(static_cast<std::size_t>(count));
    for (int k = first; k < first + count; ++k) {
      members.push_back(drawn(k));
      if (!job_.characters.empty())
        files_.push_back({characterFileIn(job_.characters, k), characterJson(members.back().character)});
    }
    blockStart_ = first;
    views_.assign(members.size(), {});
    const auto compose = [&](std::size_t i) { views_[i] = composeMember(members[i], parts_); };
    if (parallel)
      pool_->forEach(members.size(), compose);
    else
      compose(0);
    if (progress_)
      for (int k = first; k < first + count; ++k) progress_(k + 1);
  }

  CrowdDraw& draw_;
  const PartSlots& parts_;
  const RandomJob& job_;
  ThreadPool* pool_;
  const std::function<void(int)>& progress_;
  std::vector<CrowdMember> drawn_;
  std::vector<OutputFile> files_;
  int blockStart_ = 0;
  std::vector<CharacterViews> views_;  // of the members from blockStart_ on
};

// The crowd as pages, staged as each is composed, then its character files; all
// put in place together.
JobResult crowdWritten(CrowdFrames& frames, Colour right, const RandomJob& job, BatchServices s) {
  PagedExport e;
  e.plan = randomPages(job);  // the pages the run checks named before anything was built
  if (!e.plan.problem.empty()) return failed("--max-size " + std::to_string(job.maxSize) + ": " + e.plan.problem);
  e.frames = [&frames](int n) { return frames.frame(n); };
  e.tags = charactersTags;
  e.key = keyColour(job.key, right);
  e.outsideOnly = job.key == KeyChoice::Outside;
  e.picturePath = job.output;
  e.source = "characters";
  const std::unique_ptr<WriteSet> set = s.data.newWriteSet();
  auto failure = stagePages(e, *set, s.pictures);
  if (!failure) failure = stageAll(*set, frames.characterFiles(), s.pictures);
  if (!failure) failure = commitAll(*set);
  if (failure) return failed("could not write " + quoted(failure->path) + ": " + failure->reason);
  return {};
}

// A crowd's animations, which are not paged: one picture of every member's frames,
// its atlas and the character files, put in place together.
JobResult animationCrowdWritten(CrowdDraw& draw, const PartSlots& parts, const RandomJob& job, BatchServices s,
                                const std::function<void(int)>& progress) {
  // Every recipe first, in the generator's order; composing reads the parts only.
  const std::vector<CrowdMember> characters = drawCrowd(draw, job.count, job.distinct);
  if (static_cast<int>(characters.size()) < job.count)
    return failed("--distinct: only " + std::to_string(characters.size()) + " distinct characters were found");
  const std::vector<Picture> frames = crowdAnimationFrames(characters, parts, s.pool, progress);
  std::vector<OutputFile> files;
  addExport(files, exportOutput(characterAnimationsLayout(frames, job.columns, job.scale, job.spacing),
                                keyColour(job.key, draw.key()), job.output, true, job.key == KeyChoice::Outside));
  if (!job.characters.empty() && !s.data.makeFolder(job.characters))
    return failed("--characters " + quoted(job.characters) + ": the folder cannot be made");
  if (!job.characters.empty())
    for (std::size_t k = 0; k < characters.size(); ++k)
      files.push_back({characterFileIn(job.characters, static_cast<int>(k)), characterJson(characters[k].character)});
  return written(files, s);
}

}  // namespace

std::string characterFileIn(const std::string& folder, int k) {
  const std::string dir = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  return dir + "character" + std::to_string(k) + kCharacterExtension;
}

JobResult runRender(const RenderJob& job, BatchServices s) {
  if (auto missing = missingFolder(s.data, "--parts", job.parts)) return failed(*missing);
  if (auto clash = outputClash(renderInputs(job), renderOutputs(job), s.data)) return failed(*clash);
  const ReadResult file = s.data.read(job.character, kCharacterMaxBytes);
  if (!file.ok()) return failed(openFailedMessage(job.character, file.error));
  const CharacterRead read = parseCharacter(file.bytes);
  if (!read.character) return failed(openFailedMessage(job.character, read.problem));

  const std::unique_ptr<PartSlots> parts = runParts(s.builtIn, s.pictures, job.parts);
  if (!parts) return failed(noPartFiles(job.parts));
  const CrowdMember member{recipeOfCharacter(*read.character), *read.character};
  std::vector<OutputFile> files;
  if (job.animations) {
    if (auto problem = addRenderedAnimations(job, member, *parts, files)) return failed(*problem);
    return written(files, s);
  }
  const std::vector<Picture> views = chosenViews(composeMember(member, *parts), job.view);

  if (hasBmpEnding(job.output)) {
    files.push_back({job.output, sideBySide(views)});
  } else {
    const ExportLayout layout =
        job.view == View::All
            ? resultsLayout({&views[0], &views[1], &views[2]}, job.scale, job.spacing)
            : viewLayout(views[0], kViewTags[static_cast<std::size_t>(job.view)], job.scale, job.spacing);
    addExport(files, exportOutput(layout, keyColour(job.key, read.character->transparent), job.output, job.atlas,
                                  job.key == KeyChoice::Outside));
  }
  return written(files, s);
}

JobResult runRandom(const RandomJob& job, BatchServices s, const std::function<void(int)>& progress) {
  if (auto missing = missingFolder(s.data, "--parts", job.parts)) return failed(*missing);
  if (auto clash = outputClash(randomInputs(job), randomOutputs(job), s.data)) return failed(*clash);
  if (auto problem = characterFolderProblem(job.characters, job.count, s.data)) return failed(*problem);

  auto rnd = job.seed ? std::make_unique<Rnd>(*job.seed) : std::make_unique<Rnd>();
  const std::unique_ptr<PartSlots> parts = runParts(s.builtIn, s.pictures, job.parts);
  if (!parts) return failed(noPartFiles(job.parts));
  CrowdDraw draw(*parts, *rnd);
  if (auto problem = prepareCrowd(draw, job, s.data)) return failed(*problem);
  if (auto problem = tooFewDistinct(draw, job)) return failed(*problem);
  if (job.animations) return animationCrowdWritten(draw, *parts, job, s, progress);
  CrowdFrames frames(draw, *parts, job, s.pool, progress);
  if (auto problem = frames.drawFirst()) return failed(*problem);
  if (!job.characters.empty() && !s.data.makeFolder(job.characters))
    return failed("--characters " + quoted(job.characters) + ": the folder cannot be made");
  return crowdWritten(frames, draw.key(), job, s);
}

}  // namespace dolvane
