#include "batch/jobs.h"

#include <memory>

#include "batch/character_views.h"
#include "batch/crowds.h"
#include "batch/headless_painter.h"
#include "batch/run_checks.h"
#include "export/character_command.h"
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

// A folder without one readable part file would build every character from the
// built-in parts it starts with, which is not what was asked for.
std::optional<std::string> noPartFiles(HeadlessPainter& painter, const std::string& folder) {
  if (folder.empty() || painter.loadCustomSet(folder)) return std::nullopt;
  return "--parts: no part files in " + quoted(folder) + " (bmp12.bmp to bmp251.bmp)";
}

std::vector<Picture> chosenViews(const Views& views, View view) {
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

// The crowd's frames in order, each character drawn when its first frame is asked
// for, so that only the page being composed holds pictures. Each character's file
// joins `files` when a folder for them is asked for.
struct CrowdDraw {
  HeadlessPainter& painter;
  const RandomJob& job;
  const std::function<void(int)>& progress;
  std::vector<RandomCharacter> distinct;  // drawn before, as telling them apart needs all
  std::vector<OutputFile> files;
  Views current;

  Picture frame(int n) {
    const int k = n / 3;
    if (n % 3 == 0) {
      RandomCharacter c = job.distinct ? std::move(distinct[static_cast<std::size_t>(k)])
                                       : std::move(randomCharacters(painter, 1).front());
      if (!job.characters.empty()) files.push_back({characterFileIn(job.characters, k), characterJson(c.character)});
      current = c.views;
      if (progress && !job.distinct) progress(k + 1);
    }
    return current[static_cast<std::size_t>(n % 3)];
  }
};

JobResult crowdWritten(HeadlessPainter& painter, const RandomJob& job, BatchServices s,
                       const std::function<void(int)>& progress) {
  CrowdDraw draw{painter, job, progress, {}, {}, {}};
  if (job.distinct) {
    draw.distinct = distinctRandomCharacters(painter, job.count, progress);
    if (static_cast<int>(draw.distinct.size()) < job.count)
      return failed("--distinct: only " + std::to_string(draw.distinct.size()) + " distinct characters were found");
  }
  PagedExport e;
  e.plan = planPages(charactersGrid(3 * job.count, job.columns, job.scale, job.spacing), 3, job.maxSize);
  if (!e.plan.problem.empty()) return failed("--max-size " + std::to_string(job.maxSize) + ": " + e.plan.problem);
  e.frames = [&draw](int n) { return draw.frame(n); };
  e.tags = charactersTags;
  e.key = keyColour(job.key, painter.model().palette.rightColor);
  e.outsideOnly = job.key == KeyChoice::Outside;
  e.picturePath = job.output;
  e.source = "characters";
  const std::unique_ptr<WriteSet> set = s.data.newWriteSet();
  auto failure = stagePages(e, *set, s.pictures);
  if (!failure) failure = stageAll(*set, draw.files, s.pictures);
  if (!failure) failure = commitAll(*set);
  if (failure) return failed("could not write " + quoted(failure->path) + ": " + failure->reason);
  return {};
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

  Rnd rnd;
  HeadlessPainter painter(s.builtIn, s.pictures, rnd);
  if (auto none = noPartFiles(painter, job.parts)) return failed(*none);
  const std::vector<Picture> views = chosenViews(renderCharacter(painter, *read.character), job.view);

  std::vector<OutputFile> files;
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
  HeadlessPainter painter(s.builtIn, s.pictures, *rnd);
  if (auto none = noPartFiles(painter, job.parts)) return failed(*none);
  if (auto problem = prepareCrowd(painter, job, s.data)) return failed(*problem);
  if (auto problem = tooFewDistinct(painter, job)) return failed(*problem);
  if (!job.characters.empty() && !s.data.makeFolder(job.characters))
    return failed("--characters " + quoted(job.characters) + ": the folder cannot be made");
  return crowdWritten(painter, job, s, progress);
}

}  // namespace dolvane
