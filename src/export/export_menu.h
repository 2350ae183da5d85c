#pragma once

#include "app/main_painter.h"
#include "export/character_command.h"
#include "export/export_choices.h"
#include "export/export_command.h"

namespace dolvane {

// What the window model holds of each export source.
inline ExportSources exportSourcesOf(const MainPainter& m) {
  return {m.canvas, m.parts, m.strip, m.sheet, m.palette, m.catalogue, m.builder};
}

// File > Export, Open Character and Save Character, beside the main window's own
// commands; `colours` as CharacterCommand takes it.
class ExportMenu {
 public:
  ExportMenu(MainPainter& m, ExportServices services, ColourMapping* colours)
      : exporting(exportSourcesOf(m), m.services(), services), characters(m, services, colours) {}

  ExportCommand exporting;
  CharacterCommand characters;
};

}  // namespace dolvane
