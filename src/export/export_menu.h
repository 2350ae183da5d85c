#pragma once

#include "app/main_painter.h"
#include "export/character_command.h"
#include "export/export_choices.h"
#include "export/export_command.h"

namespace dolvane {

// File > Export, Open Character and Save Character, beside the main window's own
// commands; `colours` as CharacterCommand takes it.
class ExportMenu {
 public:
  ExportMenu(MainPainter& m, ExportServices services, ColourMapping* colours)
      : exporting({m.canvas, m.parts, m.strip, m.sheet, m.palette}, m.services(), services),
        characters(m, services, colours) {}

  ExportCommand exporting;
  CharacterCommand characters;
};

}  // namespace dolvane
