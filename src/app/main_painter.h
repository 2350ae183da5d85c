#pragma once

#include <string>

#include "editor/canvas.h"
#include "editor/palette.h"
#include "editor/selection.h"
#include "editor/tools.h"
#include "parts/builtin_set.h"
#include "parts/custom_sets.h"
#include "parts/part_slots.h"
#include "platform/services.h"
#include "sheet/sprite_sheet.h"

namespace dolvane {

// What the main window model needs from the desktop.
struct Services {
  FileDialog& cd1;  // the main window's file dialog
  FileDialog& sheetCd1;  // the sprite sheet window's own file dialog
  ColourDialog& colourDialog;
  MessageBoxes& messages;
  SettingsStore& settings;
  PictureFiles& files;
  WindowHost& windows;
  RandomSource& rnd;
  std::string programFolder;  // without a trailing "/"
};

// The main window: all state of the program and every handler of its menus.
// Each subsystem owns its controls; this class composes them, runs start-up
// and shutdown and hands each subsystem what it needs of the others.
class MainPainter {
 public:
  MainPainter(Services services, BuiltInLists builtIn);

  void Form_Load();
  void Form_QueryUnload();

  // Menus.
  void mnuFileOpen_Click() {}
  void mnuFileSave_Click() {}
  void mnuFileSaveStrip_Click() {}
  void mnuNewSpriteSheet_Click() {}
  void mnuFileExit_Click() { services_.windows.closeMain(); }
  void mnuClear_Click() { canvas.clear(); }
  void mnuUndo_Click() { canvas.undo(); }
  void mnuToolDefault_Click() {}
  void mnuToolLoadSet_Click() {}
  void mnuToolSaveSet_Click() {}
  void mnuSpriteSheet_Click() {}
  void mnuTinyHelp_Click() { services_.windows.showModal(Window::Help); }
  void mnuAboutDolvane_Click() { services_.windows.showModal(Window::About); }

  Canvas canvas;
  Palette palette;
  Selection selection;
  Tools tools;
  PartSlots parts;
  CustomSets customSets;
  SpriteSheet sheet;

  Services& services() { return services_; }

 private:
  Services services_;
};

}  // namespace dolvane
