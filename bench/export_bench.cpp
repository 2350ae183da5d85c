// One export of a full sprite sheet at scale 4 with its atlas, written to disk
// through the Qt picture and data files, and the parts of it.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "export/export_command.h"
#include "export/export_output.h"
#include "export/png_encoding.h"
#include "platform/rnd.h"
#include "qt/qt_data_files.h"
#include "qt/qt_picture_files.h"
#include "support/export_fakes.h"

namespace dolvane {
namespace {

// A sheet with all 32 places filled by random characters, three to a strip.
struct FullSheet {
  QTemporaryDir dir;
  QtPictureFiles pictures;
  QtDataFiles data;
  test::Harness h{false};
  Rnd rnd;
  MainPainter m{
      Services{h.fileDialog, h.sheetFileDialog, h.colour, h.messages, h.settings, pictures, h.windows, rnd, "/opt"},
      test::builtInFromSourceTree()};
  test::ExportFakes x{m};
  ExportMenu menu{m, {x.pictureDialog, x.characterDialog, x.exportDialog, data}, nullptr};
  ExportChoices choices;
  FullSheet() {
    m.Form_Load();
    for (int place = 0; place < 32; ++place) {
      m.strip.Command14_Click();
      for (int i = 0; i < 2; ++i) {
        m.randomBuild.Command9_Click();
        m.strip.Command15_Click();
      }
      m.sheet.Command12_Click();
    }
    choices.choose(ExportWhat::Sheet);
    choices.scale = 4;
    choices.spacing = 1;
  }
  std::string path() const { return dir.filePath(QStringLiteral("sheet.png")).toStdString(); }
};

void BM_ExportSheetScale4WithAtlas(benchmark::State& state) {
  FullSheet s;
  for (auto _ : state) {
    s.x.exportDialog.answers = {s.choices};
    s.x.pictureDialog.answers = {s.path()};
    s.menu.exporting.mnuFileExport_Click();
  }
  if (!s.h.messages.notices.empty()) state.SkipWithError(s.h.messages.notices[0].prompt.c_str());
}
BENCHMARK(BM_ExportSheetScale4WithAtlas)->Unit(benchmark::kMillisecond);

// The picture and the atlas text alone, without encoding or writing.
void BM_ComposeSheetScale4(benchmark::State& state) {
  FullSheet s;
  const AnimationFrames noAnimations;
  for (auto _ : state) {
    ExportOutput out = exportOutput(layoutOf(exportSourcesOf(s.m), s.choices), kWhite, s.path(), true);
    benchmark::DoNotOptimize(out.picture.pixels().data());
  }
}
BENCHMARK(BM_ComposeSheetScale4)->Unit(benchmark::kMillisecond);

// The PNG encoding of that picture alone.
void BM_EncodeSheetScale4(benchmark::State& state) {
  FullSheet s;
  const ExportOutput out = exportOutput(layoutOf(exportSourcesOf(s.m), s.choices), kWhite, s.path(), true);
  for (auto _ : state) {
    const PngBytes png = encodePng(out.picture);
    benchmark::DoNotOptimize(png.bytes.data());
  }
}
BENCHMARK(BM_EncodeSheetScale4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dolvane
