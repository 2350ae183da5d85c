#pragma once

#include <optional>
#include <string>
#include <utility>

#include "export/export_choices.h"
#include "export/export_output.h"
#include "export/export_services.h"
#include "export/export_sources.h"
#include "export/layouts.h"
#include "export/pages.h"
#include "platform/output_files.h"

namespace dolvane {

// The cells and frames of what the choices name, as the window shows it now
// (`animations` holds the frames of an Animations export). The layout points into
// the sources and the frames, so it is used before either changes.
ExportLayout layoutOf(const ExportSources& m, const ExportChoices& choices, const AnimationFrames& animations = {});

// The export as pages when its picture has a side longer than the page size chosen,
// the frames kept together as they belong (a character's views, a strip); nothing
// when it fits one page and is written as it always was.
std::optional<PagedExport> pagesOf(const ExportLayout& layout, const ExportChoices& choices, std::optional<Colour> key,
                                   const std::string& path);

// File > Export: the export dialog, then the save dialog, then the PNG and its atlas.
class ExportCommand {
 public:
  ExportCommand(ExportSources sources, Services desktop, ExportServices services)
      : m_(sources), desktop_(std::move(desktop)), services_(services) {}

  // Cancel at either dialog changes nothing, the remembered choices included, and
  // so does No when asked about replacing the picture or the atlas (mayReplace). The
  // picture and its atlas are written as one write set: a file that cannot be
  // written is told as a failed Save is, and then neither replaces its old file.
  // A picture too large for the page size chosen is written as pages (pagesOf).
  void mnuFileExport_Click();
  // File > Export Again: the last export's choices to the same file, with no dialog.
  void mnuFileExportAgain_Click();
  bool hasExported() const { return last_.has_value(); }

 private:
  std::optional<Colour> key(const ExportChoices& c);
  // The current character's frames for an Animations export, else none.
  AnimationFrames animationsFor(const ExportChoices& c) const;
  static bool isGif(const ExportChoices& c, const std::string& name);
  // The GIF of the chosen animation, or nothing when it cannot be made (told).
  std::optional<std::vector<OutputFile>> gifOf(const ExportChoices& c, const AnimationFrames& animations,
                                               const std::string& name);
  // The picture and its atlas, or its pages, as one write set, said where it wrote or why not.
  void write(const ExportLayout& layout, const ExportChoices& c, const std::string& path);
  // The files as one write set, said where it wrote or why not.
  void write(const std::vector<OutputFile>& files);
  void writePages(const PagedExport& pages);
  // Tells and is true when the source would export as a blank picture.
  bool refusedAsEmpty(ExportWhat what);
  // Tells and is true when a page cannot hold one group of frames that stay together.
  bool refusedAsTooLarge(const PagedExport& pages);

  ExportSources m_;
  Services desktop_;
  ExportServices services_;
  struct Last {
    ExportChoices choices;
    std::string name;
  };
  std::optional<Last> last_;
};

}  // namespace dolvane
