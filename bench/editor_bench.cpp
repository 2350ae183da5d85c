// The editor's heaviest single steps, each on the real model objects.
#include <benchmark/benchmark.h>

#include "editor/canvas.h"
#include "editor/fill_tool.h"
#include "editor/line_tool.h"
#include "editor/palette.h"
#include "editor/selection.h"
#include "editor/tools.h"
#include "editor/transform.h"

namespace dolvane {
namespace {

struct Editor {
  Canvas canvas;
  Palette palette;
  Selection selection;
  Tools tools{canvas, palette, selection};
  Transform transform{canvas, palette, selection};
  Editor() {
    canvas.drawGrid(10, 10);
    selection.createStrips();
    selection.placeSelectors(0, 31, 0, 31);
  }
};

// One region of all 1024 cells, filled back and forth between two colours.
void WorstCaseFill(benchmark::State& state) {
  Editor e;
  Colour from = kWhite, to = kRed;
  for (auto _ : state) {
    Fill::floodFill(e.canvas, from, to, 5, 5);
    std::swap(from, to);
    benchmark::DoNotOptimize(e.canvas.view.image().buffer());
  }
}
BENCHMARK(WorstCaseFill)->Unit(benchmark::kMicrosecond);

// The long diagonal of 63 cells, corner to corner.
void FullDiagonalLine(benchmark::State& state) {
  Editor e;
  for (auto _ : state) {
    Line::drawLineCells(e.canvas, 0, 310, 310, 0, kBlack);
    benchmark::DoNotOptimize(e.canvas.workingImage.image().buffer());
  }
}
BENCHMARK(FullDiagonalLine)->Unit(benchmark::kMicrosecond);

// A line gesture as the user makes it: press, release at the far corner, grid, commit.
void LineGesture(benchmark::State& state) {
  Editor e;
  e.tools.Image1_Click(LineTool);
  for (auto _ : state) {
    e.tools.Picture1_MouseDown(1, 0, 5, 315);
    e.tools.Picture1_MouseUp(1, 0, 315, 5);
  }
}
BENCHMARK(LineGesture)->Unit(benchmark::kMicrosecond);

void RotateWholeImage(benchmark::State& state) {
  Editor e;
  for (int c = 0; c < 32; ++c) e.canvas.paintCell(c, c / 2, kBlue);
  for (auto _ : state) {
    e.transform.Command7_Click();
    benchmark::DoNotOptimize(e.canvas.workingImage.image().buffer());
  }
}
BENCHMARK(RotateWholeImage)->Unit(benchmark::kMicrosecond);

// One move event of a freehand stroke: the pointer jumps a cell diagonally.
void MovePaintStep(benchmark::State& state) {
  Editor e;
  e.tools.Picture1_MouseDown(1, 0, 105, 105);
  float x = 105;
  for (auto _ : state) {
    x = x == 105 ? 115 : 105;
    e.tools.Picture1_MouseMove(1, 0, x, x);
    benchmark::DoNotOptimize(e.canvas.view.revision());
  }
}
BENCHMARK(MovePaintStep)->Unit(benchmark::kMicrosecond);

// The press that opens every gesture: snapshot of the whole view, paint, commit.
void PressStep(benchmark::State& state) {
  Editor e;
  for (auto _ : state) e.tools.Picture1_MouseDown(1, 0, 105, 105);
}
BENCHMARK(PressStep)->Unit(benchmark::kMicrosecond);

void MoveSelectionRight(benchmark::State& state) {
  Editor e;
  for (auto _ : state) {
    e.transform.Picture21_MouseUp(3, 1);
    e.selection.placeSelectors(0, 31, 0, 31);
  }
}
BENCHMARK(MoveSelectionRight)->Unit(benchmark::kMicrosecond);

void MirrorWholeImage(benchmark::State& state) {
  Editor e;
  for (auto _ : state) e.transform.Picture13_Click();
}
BENCHMARK(MirrorWholeImage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dolvane
