// The character builder: one build, one random build, the three views from the
// composer alone, one character's animation frames, the thirty overlays of a build on their own, and a whole custom set
// written and read back through the Qt picture files (in a tmpfs folder and in an ordinary disk folder).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <vector>

#include "parts/animation.h"
#include "parts/builder.h"
#include "platform/qt/qt_picture_files.h"
#include "platform/rnd.h"
#include "support/fakes.h"
#include "ui/hostile_pictures.h"
#include "ui/real_files_rig.h"

namespace dolvane {
namespace {

void BM_Build(benchmark::State& state) {
  test::Harness h;
  for (auto _ : state) {
    h.model.builder.Command8_Click();
    benchmark::DoNotOptimize(h.model.parts.slot(2).image().buffer());
  }
}
BENCHMARK(BM_Build)->Unit(benchmark::kMicrosecond);

void BM_RandomBuild(benchmark::State& state) {
  test::Harness h(false);
  Rnd rnd;
  MainPainter m(
      Services{h.fileDialog, h.sheetFileDialog, h.colour, h.messages, h.settings, h.files, h.windows, rnd, "/opt"},
      test::builtInFromSourceTree());
  m.Form_Load();
  for (auto _ : state) {
    m.randomBuild.Command9_Click();
    benchmark::DoNotOptimize(m.parts.slot(0).image().buffer());
  }
}
BENCHMARK(BM_RandomBuild)->Unit(benchmark::kMicrosecond);

// The three views of the start-up character from the composer alone: what a batch
// needs per character, without the editor view and grid that the window's build redraws.
void BM_ComposeThreeViews(benchmark::State& state) {
  test::Harness h;
  const Catalogue& catalogue = h.model.catalogue;
  ViewParts front{{}, kWhite, nullptr}, side{{}, kWhite, nullptr};
  std::array<int, kCategories> frontOrders{}, backOrders{};
  for (const CategoryRow& row : kCatalogue) {
    const auto i = static_cast<std::size_t>(indexOf(row.category));
    front.pictures[i] = &h.model.parts.slot(catalogue.frontSlot[i]).image();
    side.pictures[i] = &h.model.parts.slot(catalogue.sideSlot[i]).image();
    frontOrders[i] = catalogue.frontOrder(row.category);
    backOrders[i] = catalogue.backOrder(row.category);
  }
  for (auto _ : state) {
    const Picture views[] = {composeView(layOrderOf(frontOrders), front), composeView(layOrderOf(backOrders), front),
                             composeView(sideLayOrder(), side)};
    benchmark::DoNotOptimize(views[2].buffer());
  }
}
BENCHMARK(BM_ComposeThreeViews)->Unit(benchmark::kMicrosecond);

// The default character with pose pictures for its walking parts (its still ones
// mirrored, so each is a picture of its own to decode), as the shipped art will give.
void givePoses(PartSlots& parts, const CharacterRecipe& recipe) {
  for (const auto* slots : {&recipe.frontSlot, &recipe.sideSlot})
    for (const std::int16_t s : *slots) {
      if (!PartSlots::takesPoses(s)) continue;
      const Picture& still = parts.slot(s).image();
      Picture turned(kSpriteSide, kSpriteSide);
      for (int y = 0; y < kSpriteSide; ++y)
        for (int x = 0; x < kSpriteSide; ++x) turned.setPixel(kSpriteSide - 1 - x, y, still.pixel(x, y));
      parts.setPoses(s, {turned, still.cropped(kSpriteSide, kSpriteSide)});
    }
}

// One character's 24 animation frames: what the animation window redraws on a
// change and what an export takes per character.
void BM_ComposeAnimations(benchmark::State& state) {
  test::Harness h;
  const CharacterRecipe recipe = recipeOf(h.model.catalogue, h.model.palette.rightColor);
  givePoses(h.model.parts, recipe);
  for (auto _ : state) {
    const AnimationFrames frames = composeAnimations(recipe, h.model.parts);
    benchmark::DoNotOptimize(frames[kAnimationFrames - 1].buffer());
  }
}
BENCHMARK(BM_ComposeAnimations)->Unit(benchmark::kMicrosecond);

void BM_ThirtyOverlays(benchmark::State& state) {
  test::Harness h;
  std::array<Colour, kPartPixels> below{};
  std::vector<std::vector<Colour>> parts;
  for (int i = 0; i < 30; ++i) parts.push_back(h.model.parts.slot(12 + 7 * i).image().pixels());
  for (auto _ : state) {
    for (const auto& part : parts)
      overlayPixels(below, std::span<const Colour, kPartPixels>(part.data(), kPartPixels), kWhite);
    benchmark::DoNotOptimize(below.data());
  }
}
BENCHMARK(BM_ThirtyOverlays)->Unit(benchmark::kMicrosecond);

enum Steps { Save = 1, Load = 2 };

// Save Custom Set and/or Load Custom Set, 240 files each.
void customSet(benchmark::State& state, const QString& under, int steps) {
  QTemporaryDir dir(under + QStringLiteral("/dolvane-bench-XXXXXX"));
  if (!dir.isValid()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  test::RealFilesRig r;
  MainPainter& m = r.m;
  m.customSets.customSetPath = dir.path().toStdString() + "/";
  m.customSets.saveCustomSet();
  for (auto _ : state) {
    if (steps & Save) m.customSets.saveCustomSet();
    if (steps & Load) m.customSets.loadCustomSet();
  }
  if (r.lastNotice() != "set saved") state.SkipWithError("the set was not saved");
  if (m.parts.currentSetLists[19].count() != 12) state.SkipWithError("the set did not load");
}

const QString kTmpfs = QStringLiteral("/dev/shm");

void BM_SaveAndLoadSetTmpfs(benchmark::State& state) { customSet(state, kTmpfs, Save | Load); }
BENCHMARK(BM_SaveAndLoadSetTmpfs)->Unit(benchmark::kMillisecond);

void BM_SaveSetTmpfs(benchmark::State& state) { customSet(state, kTmpfs, Save); }
BENCHMARK(BM_SaveSetTmpfs)->Unit(benchmark::kMillisecond);

void BM_LoadSetTmpfs(benchmark::State& state) { customSet(state, kTmpfs, Load); }
BENCHMARK(BM_LoadSetTmpfs)->Unit(benchmark::kMillisecond);

// An ordinary disk folder: every file is synced to disk before it replaces the old one.
void BM_SaveAndLoadSetDisk(benchmark::State& state) { customSet(state, QDir::currentPath(), Save | Load); }
BENCHMARK(BM_SaveAndLoadSetDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

// Load Custom Set of a folder whose 240 files are links to one file: a 66-byte
// run-length bitmap that claims 4096 x 4096, the largest picture a part file may be,
// or files made to cost a reader time. With `padTo` the file is made that long.
void loadSetOf(benchmark::State& state, const QByteArray& file, qint64 padTo = 0) {
  QTemporaryDir dir(kTmpfs + QStringLiteral("/dolvane-bench-XXXXXX"));
  QFile first(dir.filePath(QStringLiteral("bmp12.bmp")));
  if (!dir.isValid() || !first.open(QIODevice::WriteOnly) || first.write(file) != file.size()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  first.close();
  if (padTo > 0 && !first.resize(padTo)) state.SkipWithError("no room for the padding");
  for (int s = 13; s < 252; ++s)
    if (::link(QFile::encodeName(first.fileName()).constData(),
               QFile::encodeName(dir.filePath(QStringLiteral("bmp%1.bmp").arg(s))).constData()) != 0)
      state.SkipWithError("no links");
  test::RealFilesRig r;
  r.m.customSets.customSetPath = dir.path().toStdString() + "/";
  for (auto _ : state) r.m.customSets.loadCustomSet();
}

QByteArray bitmapHeader(int side, int bits, int compression, const QByteArray& rest) {
  QByteArray b("BM");
  const auto put = [&](qint64 v, int n) {
    for (int i = 0; i < n; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  const int table = bits == 8 ? 8 : 0;
  put(14 + 40 + table + rest.size(), 4);
  put(0, 4);
  put(14 + 40 + table, 4);
  put(40, 4);
  put(side, 4);
  put(side, 4);
  put(1, 2);
  put(bits, 2);
  put(compression, 4);
  put(rest.size(), 4);
  put(2835, 4);
  put(2835, 4);
  put(bits == 8 ? 2 : 0, 4);
  put(0, 4);
  if (table) b.append(QByteArray("\0\0\0\0\xff\xff\xff\0", 8));
  return b + rest;
}

void BM_LoadSetOfRunLengthBombs(benchmark::State& state) {
  loadSetOf(state, bitmapHeader(4096, 8, 1, QByteArray("\xff\x01\x00\x01", 4)));
}
BENCHMARK(BM_LoadSetOfRunLengthBombs)->Unit(benchmark::kMillisecond);

void BM_LoadSetOfLargestPartFiles(benchmark::State& state) {
  loadSetOf(state, bitmapHeader(256, 24, 0, QByteArray(256 * 256 * 3, '\x40')));
}
BENCHMARK(BM_LoadSetOfLargestPartFiles)->Unit(benchmark::kMillisecond);

// 240 KB progressive JPEGs of 16 x 16 that repeat their last scan, named .bmp.
void BM_LoadSetOfRepeatedScanJpegs(benchmark::State& state) {
  loadSetOf(state, test::repeatedScanJpeg(16, 240 * 1024));
}
BENCHMARK(BM_LoadSetOfRepeatedScanJpegs)->Unit(benchmark::kMillisecond);

// Valid 1 x 1 bitmaps padded to 128 MiB each (a hole, on tmpfs).
void BM_LoadSetOfPaddedBitmaps(benchmark::State& state) {
  QByteArray dot = bitmapHeader(1, 24, 0, QByteArray("\x20\x40\x60\0", 4));
  loadSetOf(state, dot, 128LL * 1024 * 1024);
}
BENCHMARK(BM_LoadSetOfPaddedBitmaps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dolvane
