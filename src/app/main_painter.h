#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/image_files.h"
#include "editor/canvas.h"
#include "editor/palette.h"
#include "editor/selection.h"
#include "editor/toning.h"
#include "editor/tools.h"
#include "editor/transform.h"
#include "parts/builder.h"
#include "parts/builtin_set.h"
#include "parts/catalogue.h"
#include "parts/custom_sets.h"
#include "parts/part_editor.h"
#include "parts/part_slots.h"
#include "parts/random_build.h"
#include "platform/services.h"
#include "sheet/sprite_sheet.h"
#include "sheet/strip.h"

namespace dolvane {

// The main window: all state of the program and every handler of its menus.
// Each subsystem owns its controls; this class composes them, runs start-up
// and shutdown and hands each subsystem what it needs of the others.
class MainPainter {
 public:
  MainPainter(Services services, BuiltInLists builtIn);
  MainPainter(const MainPainter&) = delete;
  MainPainter& operator=(const MainPainter&) = delete;

  void Form_Load();
  void Form_QueryUnload();

  // Menus.
  void mnuFileOpen_Click() { imageFiles.mnuFileOpen_Click(palette.rightColor); }
  void mnuFileSave_Click() { imageFiles.mnuFileSave_Click(); }
  void mnuFileSaveStrip_Click() { strip.mnuFileSaveStrip_Click(); }
  void mnuNewSpriteSheet_Click() { sheet.mnuNewSpriteSheet_Click(); }
  void mnuFileExit_Click() { services_.windows.closeMain(); }
  void mnuClear_Click() { canvas.clear(); }
  void mnuUndo_Click() { canvas.undo(); }
  void mnuStepBack_Click() { canvas.stepBack(); }
  void mnuStepForward_Click() { canvas.stepForward(); }
  void mnuToolDefault_Click() { parts.loadDefaultSet(catalogue); }
  void mnuToolLoadSet_Click() { customSets.mnuToolLoadSet_Click(); }
  void mnuToolSaveSet_Click() { customSets.mnuToolSaveSet_Click(); }
  void mnuSpriteSheet_Click() { sheet.mnuSpriteSheet_Click(); }
  void mnuTinyHelp_Click() { services_.windows.showModal(Window::Help); }
  void mnuAboutDolvane_Click() { services_.windows.showModal(Window::About); }

  Canvas canvas;
  Palette palette;
  Selection selection;
  Tools tools;
  Transform transform;
  PartSlots parts;
  Catalogue catalogue;
  Builder builder;
  RandomBuild randomBuild;
  PartEditor partEditor;
  CustomSets customSets;
  Strip strip;
  SpriteSheet sheet;
  Toning toning;
  ImageFiles imageFiles;

  Services& services() { return services_; }

  // A feature beside the Parts joins start-up at its end and shutdown before
  // the windows close.
  void joinStartUpAndShutdown(std::function<void()> load, std::function<void()> unload);

 private:
  Services services_;
  std::vector<std::function<void()>> onLoad_, onUnload_;
};

}  // namespace dolvane
