#pragma once

// The features beside the Parts, wired to a harness's model and fakes.

#include "colours/part_colours.h"
#include "palettes/palette_files.h"
#include "support/fakes.h"

namespace dolvane::test {

// Part colours hooked into a model's builds and joined to its start-up and shutdown,
// as the program's are.
struct JoinedPartColours : PartColours {
  explicit JoinedPartColours(MainPainter& m)
      : PartColours({m.builder, m.randomBuild, m.parts, m.catalogue, m.palette, m.services()}) {
    m.joinStartUpAndShutdown([this] { readSettings(); }, [this] { writeSettings(); });
  }
};

struct FeatureHarness {
  Harness h;
  ScriptedFileDialog paletteDialog;
  MemoryDataFiles dataFiles;
  JoinedPartColours colours{h.model};
  PaletteFiles paletteFiles{h.model.palette, paletteDialog, dataFiles, h.messages};

  // Start-up runs once the features have joined it, as in the program.
  explicit FeatureHarness(bool started = true, BuiltInLists builtIn = builtInFromSourceTree())
      : h(false, std::move(builtIn)) {
    if (started) h.model.Form_Load();
  }
  FeatureHarness(const FeatureHarness&) = delete;
  FeatureHarness& operator=(const FeatureHarness&) = delete;
};

}  // namespace dolvane::test
