#include "batch/jobs.h"

#include <memory>

#include "batch/character_views.h"
#include "batch/output_files.h"
#include "export/character_command.h"
#include "export/export_output.h"
#include "export/file_names.h"
#include "platform/rnd.h"

namespace dolvane {

namespace {

JobResult failed(std::string error) { return {1, std::move(error)}; }

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

std::optional<std::string> missingFolder(DataFiles& data, const char* option, const std::string& folder) {
  if (folder.empty() || data.isFolder(folder)) return std::nullopt;
  return std::string(option) + " " + quoted(folder) + ": no such folder";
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

}  // namespace

std::string characterFileIn(const std::string& folder, int k) {
  const std::string dir = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  return dir + "character" + std::to_string(k) + kCharacterExtension;
}

JobResult runRender(const RenderJob& job, BatchServices s) {
  if (auto missing = missingFolder(s.data, "--parts", job.parts)) return failed(*missing);
  const ReadResult file = s.data.read(job.character, kCharacterMaxBytes);
  if (!file.ok()) return failed(openFailedMessage(job.character, "the file cannot be read"));
  const CharacterRead read = parseCharacter(file.bytes);
  if (!read.character) return failed(openFailedMessage(job.character, read.problem));

  Rnd rnd;
  HeadlessPainter painter(s.builtIn, s.pictures, rnd);
  if (!job.parts.empty()) painter.loadCustomSet(job.parts);
  const std::vector<Picture> views = chosenViews(renderCharacter(painter, *read.character), job.view);

  std::vector<OutputFile> files;
  if (hasBmpEnding(job.output)) {
    files.push_back({job.output, sideBySide(views)});
  } else {
    ExportLayout layout = job.view == View::All ? resultsLayout({&views[0], &views[1], &views[2]}, job.scale, 0)
                                                : workingImageLayout(views[0], job.scale);
    addExport(files, exportOutput(layout, keyColour(job.key, read.character->transparent), job.output, job.atlas,
                                  job.key == KeyChoice::Outside));
  }
  return written(files, s);
}

JobResult runRandom(const RandomJob& job, BatchServices s, const std::function<void(int)>& progress) {
  if (auto missing = missingFolder(s.data, "--parts", job.parts)) return failed(*missing);
  if (auto missing = missingFolder(s.data, "--characters", job.characters)) return failed(*missing);

  auto rnd = job.seed ? std::make_unique<Rnd>(*job.seed) : std::make_unique<Rnd>();
  HeadlessPainter painter(s.builtIn, s.pictures, *rnd);
  if (!job.parts.empty()) painter.loadCustomSet(job.parts);
  painter.colours().Check1_Click(job.randomColours);
  const std::vector<RandomCharacter> characters = randomCharacters(painter, job.count, progress);

  std::vector<Picture> views;
  views.reserve(characters.size() * 3);
  for (const RandomCharacter& c : characters) views.insert(views.end(), c.views.begin(), c.views.end());
  const Colour right = painter.model().palette.rightColor;
  std::vector<OutputFile> files;
  addExport(files, exportOutput(charactersLayout(views, job.columns, job.scale, 0), keyColour(job.key, right),
                                job.output, true, job.key == KeyChoice::Outside));
  if (!job.characters.empty())
    for (std::size_t k = 0; k < characters.size(); ++k)
      files.push_back({characterFileIn(job.characters, static_cast<int>(k)), characterJson(characters[k].character)});
  return written(files, s);
}

}  // namespace dolvane
