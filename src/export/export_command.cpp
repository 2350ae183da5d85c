#include "export/export_command.h"

#include "app/image_files.h"
#include "export/animation_source.h"
#include "export/export_output.h"
#include "export/export_sources.h"
#include "export/file_names.h"
#include "export/replace_question.h"
#include "platform/app_title.h"
#include "platform/output_files.h"

namespace dolvane {

ExportLayout layoutOf(const ExportSources& m, const ExportChoices& c, const AnimationFrames& animations) {
  const int scale = isExportScale(c.scale) ? c.scale : 1;
  const int spacing = c.spacing >= 0 && c.spacing <= kMaxSpacing ? c.spacing : 0;
  switch (c.what) {
    case ExportWhat::WorkingImage:
      return workingImageLayout(m.canvas.workingImage.image(), scale);
    case ExportWhat::Results:
      return resultsLayout({&m.parts.slot(0).image(), &m.parts.slot(1).image(), &m.parts.slot(2).image()}, scale,
                           spacing);
    case ExportWhat::Strip: {
      std::array<const Picture*, Strip::kSlots> slots{};
      for (int i = 0; i < Strip::kSlots; ++i) {
        const auto& kept = m.strip.slots[static_cast<std::size_t>(i)].picture();
        slots[static_cast<std::size_t>(i)] = kept ? &*kept : nullptr;
      }
      return stripLayout(slots, scale, spacing);
    }
    case ExportWhat::Animations:
      return animationsLayout(animations, scale, spacing);
    case ExportWhat::Sheet:
      break;
  }
  return sheetLayout(m.sheet.sheetImage.image(), scale, spacing, keyColour(c.key, m.palette.rightColor));
}

void ExportCommand::mnuFileExport_Click() {
  Services& s = desktop_;
  ExportChoices start = readExportChoices(s.settings);
  if (!exportSourceChosen(s.settings)) start.choose(firstExportSource(m_));
  const std::optional<ExportChoices> chosen = services_.exportDialog.show(start);
  if (!chosen || refusedAsEmpty(chosen->what)) return;
  const std::optional<std::string> name = services_.pictureDialog.showSave();
  if (!name || name->empty()) return;
  const std::optional<std::vector<OutputFile>> files = filesOf(*chosen, *name);
  if (!files) return;
  std::vector<std::string> paths{files->front().path, files->size() > 1 ? (*files)[1].path : std::string()};
  if (!mayReplace(paths, *name, services_.dataFiles, s.messages)) return;
  writeExportChoices(s.settings, *chosen);
  last_ = Last{*chosen, *name};
  write(*files);
}

void ExportCommand::mnuFileExportAgain_Click() {
  if (!last_ || refusedAsEmpty(last_->choices.what)) return;
  if (const auto files = filesOf(last_->choices, last_->name)) write(*files);
}

bool ExportCommand::refusedAsEmpty(ExportWhat what) {
  const std::string empty = emptyExportSource(m_, what);
  if (empty.empty()) return false;
  desktop_.messages.showOk("Nothing was exported: " + empty + ".", kAppTitle);
  return true;
}

std::optional<std::vector<OutputFile>> ExportCommand::filesOf(const ExportChoices& chosen, const std::string& name) {
  const std::optional<Colour> key = keyColour(chosen.key, m_.palette.rightColor);
  const bool outside = chosen.key == KeyChoice::Outside;
  AnimationFrames animations;
  if (chosen.what == ExportWhat::Animations) animations = currentAnimations(m_);
  if (chosen.what == ExportWhat::Animations && hasGifEnding(name)) {
    const int scale = isExportScale(chosen.scale) ? chosen.scale : 1;
    GifBytes gif =
        animationGif(animations, animationNamed(chosen.animation).value_or(AnimationChoice{}), scale, key, outside);
    if (gif.ok()) return std::vector<OutputFile>{{name, std::move(gif.bytes)}};
    desktop_.messages.showOk(saveFailedMessage(name, gif.error), kAppTitle);
    return std::nullopt;
  }
  ExportOutput out = exportOutput(layoutOf(m_, chosen, animations), key, withPngExtension(name), chosen.atlas, outside);
  std::vector<OutputFile> files{{out.picturePath, std::move(out.picture)}};
  if (!out.atlasPath.empty()) files.push_back({out.atlasPath, std::move(out.atlas)});
  return files;
}

void ExportCommand::write(const std::vector<OutputFile>& files) {
  Services& s = desktop_;
  const std::string done = files.size() == 1
                               ? "Exported \"" + files[0].path + "\""
                               : "Exported \"" + files[0].path + "\" and its atlas \"" + files[1].path + "\"";
  if (const auto failure = writeAll(files, s.files, services_.dataFiles))
    s.messages.showOk(saveFailedMessage(failure->path, failure->reason), kAppTitle);
  else
    s.messages.notify(done);
}

}  // namespace dolvane
