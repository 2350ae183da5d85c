#pragma once

#include <string>

#include "app/main_painter.h"
#include "colours/colour_mapping.h"
#include "export/character_file.h"
#include "export/export_services.h"

namespace dolvane {

// File > Open Character and Save Character.
class CharacterCommand {
 public:
  // `colours` is the mapping the builds draw through, saved and opened with the
  // character; null when there is none.
  CharacterCommand(MainPainter& m, ExportServices services, ColourMapping* colours)
      : m_(m), services_(services), colours_(colours) {}

  void mnuOpenCharacter_Click();
  // Writes what the variant buttons and order boxes show now, asking first when
  // the name with its ending added is a file that exists.
  void mnuSaveCharacter_Click();
  // A file that cannot be read or is no valid character is told, naming the file
  // and the first problem, and changes nothing; a valid one is built at once. The
  // path is the name's bytes as the system gives them: one that is not UTF-8 is
  // refused by name.
  void openCharacter(const std::string& path);

 private:
  MainPainter& m_;
  ExportServices services_;
  ColourMapping* colours_;
};

}  // namespace dolvane
