#include "export/export_command.h"

#include "app/image_files.h"
#include "export/export_output.h"
#include "export/export_sources.h"
#include "export/file_names.h"
#include "export/replace_question.h"
#include "platform/app_title.h"
#include "platform/output_files.h"

namespace dolvane {

ExportLayout layoutOf(const ExportSources& m, const ExportChoices& c) {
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
  ExportOutput out = outputOf(*chosen, *name);
  if (!mayReplace({out.picturePath, out.atlasPath}, *name, services_.dataFiles, s.messages)) return;
  writeExportChoices(s.settings, *chosen);
  last_ = Last{*chosen, *name};
  write(std::move(out));
}

void ExportCommand::mnuFileExportAgain_Click() {
  if (last_ && !refusedAsEmpty(last_->choices.what)) write(outputOf(last_->choices, last_->name));
}

bool ExportCommand::refusedAsEmpty(ExportWhat what) {
  const std::string empty = emptyExportSource(m_, what);
  if (empty.empty()) return false;
  desktop_.messages.showOk("Nothing was exported: " + empty + ".", kAppTitle);
  return true;
}

ExportOutput ExportCommand::outputOf(const ExportChoices& chosen, const std::string& name) {
  return exportOutput(layoutOf(m_, chosen), keyColour(chosen.key, m_.palette.rightColor), withPngExtension(name),
                      chosen.atlas, chosen.key == KeyChoice::Outside);
}

void ExportCommand::write(ExportOutput out) {
  Services& s = desktop_;
  const std::string done = out.atlasPath.empty()
                               ? "Exported \"" + out.picturePath + "\""
                               : "Exported \"" + out.picturePath + "\" and its atlas \"" + out.atlasPath + "\"";
  std::vector<OutputFile> files{{out.picturePath, std::move(out.picture)}};
  if (!out.atlasPath.empty()) files.push_back({out.atlasPath, std::move(out.atlas)});
  if (const auto failure = writeAll(files, s.files, services_.dataFiles))
    s.messages.showOk(saveFailedMessage(failure->path, failure->reason), kAppTitle);
  else
    s.messages.notify(done);
}

}  // namespace dolvane
