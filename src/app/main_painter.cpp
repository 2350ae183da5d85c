#include "app/main_painter.h"

#include <utility>

#include "app/settings.h"

namespace dolvane {

MainPainter::MainPainter(Services services, BuiltInLists builtIn)
    : tools(canvas, palette, selection), parts(std::move(builtIn)), services_(std::move(services)) {}

void MainPainter::Form_Load() {
  readSettings(services_.settings, services_.programFolder, customSets.customSetPath, palette);
  tools.toolMode = DrawTool;
  palette.setLeftColor(kBlack);
  palette.setRightColor(kWhite);
  canvas.cellSize = 10;
  tools.Image1_Click(DrawTool);
  services_.windows.showMain();
  canvas.drawGrid(10, 10);
  // [parts] loadDefaultSet
  // From here on a step that fails is skipped and start-up goes on.
  // [parts] snapshotPartLists
  selection.createStrips();
  selection.buttonRowTop = selection.picture18[0].top + 11;
  selection.placeSelectors(0, 31, 0, 31);
  sheet.sheetCol = 0;
  sheet.sheetRow = 0;
  // [parts] fill the order boxes
  // [toning] fill the percentage box
}

void MainPainter::Form_QueryUnload() {
  writeSettings(services_.settings, customSets.customSetPath, palette);
  services_.windows.unloadAll();
}

}  // namespace dolvane
