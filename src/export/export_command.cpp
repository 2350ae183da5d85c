#include "export/export_command.h"

#include "app/image_files.h"
#include "export/animation_source.h"
#include "export/export_output.h"
#include "export/export_sources.h"
#include "export/file_names.h"
#include "export/pages.h"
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

namespace {

int groupOf(ExportWhat what) {
  switch (what) {
    case ExportWhat::Results:
      return 3;  // a character's views
    case ExportWhat::Strip:
    case ExportWhat::Sheet:
      return 8;  // a strip, alone or in its place on the sheet
    case ExportWhat::Animations:
      return kFramesPerFacing;  // a facing's idle and walk, so that no tag is split
    case ExportWhat::WorkingImage:
      break;
  }
  return 1;
}

}  // namespace

std::optional<PagedExport> pagesOf(const ExportLayout& layout, const ExportChoices& c, std::optional<Colour> key,
                                   const std::string& path) {
  const int pageSize = isPageSize(c.maxSize) ? c.maxSize : kDefaultPageSize;
  if (layout.grid.width() <= pageSize && layout.grid.height() <= pageSize) return std::nullopt;
  PagedExport e = pagedLayout(layout, groupOf(c.what), pageSize);
  e.key = key;
  e.outsideOnly = c.key == KeyChoice::Outside;
  e.picturePath = path;
  e.withAtlas = c.atlas;
  return e;
}

void ExportCommand::mnuFileExport_Click() {
  Services& s = desktop_;
  ExportChoices start = readExportChoices(s.settings);
  if (!exportSourceChosen(s.settings)) start.choose(firstExportSource(m_));
  const std::optional<ExportChoices> chosen = services_.exportDialog.show(start);
  if (!chosen || refusedAsEmpty(chosen->what)) return;
  const std::optional<std::string> name = services_.pictureDialog.showSave();
  if (!name || name->empty()) return;
  const AnimationFrames animations = animationsFor(*chosen);
  if (isGif(*chosen, *name)) {
    const std::optional<std::vector<OutputFile>> gif = gifOf(*chosen, animations, *name);
    if (!gif || !mayReplace({gif->front().path, std::string()}, *name, services_.dataFiles, s.messages)) return;
    writeExportChoices(s.settings, *chosen);
    last_ = Last{*chosen, *name};
    return write(*gif);
  }
  const ExportLayout layout = layoutOf(m_, *chosen, animations);
  const std::string path = withPngExtension(*name);
  const std::optional<PagedExport> pages = pagesOf(layout, *chosen, key(*chosen), path);
  if (pages && refusedAsTooLarge(*pages)) return;
  const std::vector<std::string> files =
      pages ? pagedFiles(pages->plan, path, chosen->atlas)
            : std::vector<std::string>{path, chosen->atlas ? atlasPathFor(path) : std::string()};
  if (!mayReplace(files, *name, services_.dataFiles, s.messages)) return;
  writeExportChoices(s.settings, *chosen);
  last_ = Last{*chosen, *name};
  write(layout, *chosen, path);
}

void ExportCommand::mnuFileExportAgain_Click() {
  if (!last_ || refusedAsEmpty(last_->choices.what)) return;
  const AnimationFrames animations = animationsFor(last_->choices);
  if (isGif(last_->choices, last_->name)) {
    if (const auto gif = gifOf(last_->choices, animations, last_->name)) write(*gif);
    return;
  }
  write(layoutOf(m_, last_->choices, animations), last_->choices, withPngExtension(last_->name));
}

bool ExportCommand::refusedAsEmpty(ExportWhat what) {
  const std::string empty = emptyExportSource(m_, what);
  if (empty.empty()) return false;
  desktop_.messages.showOk("Nothing was exported: " + empty + ".", kAppTitle);
  return true;
}

bool ExportCommand::refusedAsTooLarge(const PagedExport& pages) {
  if (pages.plan.problem.empty()) return false;
  desktop_.messages.showOk("Nothing was exported: " + pages.plan.problem + "; choose a larger page.", kAppTitle);
  return true;
}

std::optional<Colour> ExportCommand::key(const ExportChoices& c) { return keyColour(c.key, m_.palette.rightColor); }

AnimationFrames ExportCommand::animationsFor(const ExportChoices& c) const {
  return c.what == ExportWhat::Animations ? currentAnimations(m_) : AnimationFrames{};
}

bool ExportCommand::isGif(const ExportChoices& c, const std::string& name) {
  return c.what == ExportWhat::Animations && hasGifEnding(name);
}

std::optional<std::vector<OutputFile>> ExportCommand::gifOf(const ExportChoices& c, const AnimationFrames& animations,
                                                            const std::string& name) {
  const int scale = isExportScale(c.scale) ? c.scale : 1;
  GifBytes gif = animationGif(animations, animationNamed(c.animation).value_or(AnimationChoice{}), scale, key(c),
                              c.key == KeyChoice::Outside);
  if (gif.ok()) return std::vector<OutputFile>{{name, std::move(gif.bytes)}};
  desktop_.messages.showOk(saveFailedMessage(name, gif.error), kAppTitle);
  return std::nullopt;
}

void ExportCommand::write(const ExportLayout& layout, const ExportChoices& c, const std::string& path) {
  std::optional<PagedExport> pages = pagesOf(layout, c, key(c), path);
  if (pages && refusedAsTooLarge(*pages)) return;
  if (pages) return writePages(*pages);
  ExportOutput out = exportOutput(layout, key(c), path, c.atlas, c.key == KeyChoice::Outside);
  std::vector<OutputFile> files{{out.picturePath, std::move(out.picture)}};
  if (!out.atlasPath.empty()) files.push_back({out.atlasPath, std::move(out.atlas)});
  write(files);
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

void ExportCommand::writePages(const PagedExport& pages) {
  Services& s = desktop_;
  const std::unique_ptr<WriteSet> set = services_.dataFiles.newWriteSet();
  std::optional<WriteFailure> failure = stagePages(pages, *set, s.files);
  if (!failure) failure = commitAll(*set);
  if (failure) return s.messages.showOk(saveFailedMessage(failure->path, failure->reason), kAppTitle);
  const std::vector<std::string> files = pagedFiles(pages.plan, pages.picturePath, pages.withAtlas);
  const std::string count = std::to_string(pages.plan.pages.size());
  std::string done = "Exported " + count + " pages from \"" + files.front() + "\"";
  if (pages.withAtlas) done += " and their atlas \"" + files.back() + "\"";
  s.messages.notify(done);
}

}  // namespace dolvane
