#include "app/main_painter.h"

#include <utility>

#include "app/settings.h"
#include "platform/app_title.h"

namespace dolvane {

MainPainter::MainPainter(Services services, BuiltInLists builtIn)
    : palette(services.colourDialog),
      tools(canvas, palette, selection),
      transform(canvas, palette, selection),
      parts(std::move(builtIn)),
      builder(canvas, palette, parts, catalogue),
      randomBuild(canvas, parts, catalogue, builder, palette, services.rnd),
      partEditor(canvas, palette, parts, services.messages),
      customSets(parts, services.fileDialog, services.messages, services.files),
      strip(canvas, parts, services.fileDialog, services.files, services.messages),
      sheet(strip,
            {services.fileDialog, services.sheetFileDialog, services.files, services.messages, services.windows}),
      toning(canvas, {parts.slot(0), parts.slot(1), parts.slot(2)}, services.rnd),
      imageFiles(canvas, services.fileDialog, services.files, services.messages),
      services_(std::move(services)) {}

void MainPainter::Form_Load() {
  readSettings(services_.settings, services_.programFolder, customSets.customSetPath, palette);
  readRandomOptions(services_.settings, randomBuild.options);
  tools.toolMode = DrawTool;
  palette.setLeftColour(kBlack);
  palette.setRightColour(kWhite);
  canvas.cellSize = kCellSize;
  tools.Image1_Click(DrawTool);
  services_.windows.showMain();
  canvas.drawGrid(kCellSize, kCellSize);
  parts.loadDefaultSet(catalogue);
  // From here on a step that fails is skipped and start-up goes on.
  parts.snapshotPartLists();
  selection.createStrips();
  selection.placeSelectors(0, kSpriteSide - 1, 0, kSpriteSide - 1);
  sheet.sheetCol = 0;
  sheet.sheetRow = 0;
  catalogue.fillOrderBoxes();
  toning.fillCombo3();
  // The picture the editor starts with is the history's first state, so the first
  // change can be stepped back from.
  canvas.recordState();
  for (const auto& load : onLoad_) load();
}

void MainPainter::Form_QueryUnload() {
  writeSettings(services_.settings, customSets.customSetPath, palette);
  writeRandomOptions(services_.settings, randomBuild.options);
  for (const auto& unload : onUnload_) unload();
  // Everything saved above, and what the features saved earlier, in one write; a
  // write that failed is told here, the one place the settings are written from.
  if (const SaveResult written = services_.settings.flush(); !written.ok())
    services_.messages.showOk(written.error, kAppTitle);
  services_.windows.unloadAll();
}

void MainPainter::joinStartUpAndShutdown(std::function<void()> load, std::function<void()> unload) {
  onLoad_.push_back(std::move(load));
  onUnload_.push_back(std::move(unload));
}

}  // namespace dolvane
