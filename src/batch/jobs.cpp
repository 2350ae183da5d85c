#include "batch/jobs.h"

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
  // Every recipe first, in the generator's order; composing reads the parts only.
  const std::vector<CrowdMember> characters = drawCrowd(draw, job.count, job.distinct);
  if (static_cast<int>(characters.size()) < job.count)
    return failed("--distinct: only " + std::to_string(characters.size()) + " distinct characters were found");

  std::vector<Picture> views;
  if (job.animations) {
    views = crowdAnimationFrames(characters, *parts, progress);
  } else {
    views.reserve(characters.size() * 3);
    for (std::size_t k = 0; k < characters.size(); ++k) {
      CharacterViews made = composeMember(characters[k], *parts);
      views.insert(views.end(), std::make_move_iterator(made.begin()), std::make_move_iterator(made.end()));
      if (progress) progress(static_cast<int>(k + 1));
    }
  }
  const Colour right = draw.key();
  const ExportLayout layout = job.animations ? characterAnimationsLayout(views, job.columns, job.scale, job.spacing)
                                             : charactersLayout(views, job.columns, job.scale, job.spacing);
  std::vector<OutputFile> files;
  addExport(files, exportOutput(layout, keyColour(job.key, right), job.output, true, job.key == KeyChoice::Outside));
  if (!job.characters.empty() && !s.data.makeFolder(job.characters))
    return failed("--characters " + quoted(job.characters) + ": the folder cannot be made");
  if (!job.characters.empty())
    for (std::size_t k = 0; k < characters.size(); ++k)
      files.push_back({characterFileIn(job.characters, static_cast<int>(k)), characterJson(characters[k].character)});
  return written(files, s);
}

}  // namespace dolvane
