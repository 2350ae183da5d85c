// One "splat" at 100 %, one "->SS", one sheet save.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>

#include "platform/rnd.h"
#include "support/fakes.h"

namespace dolvane {
namespace {

// A 24-bit BMP written to disk, so the save includes the encoding and the write.
class DiskBmpFiles : public PictureFiles {
 public:
  SaveResult savePng(const RgbaPicture&, const std::string&) override { return {"not timed here"}; }
  PictureRead load(const std::string&) override { return {std::nullopt, "not timed here"}; }
  PictureRead loadAtMost(const std::string&, int) override { return {std::nullopt, "not timed here"}; }
  std::unique_ptr<WriteSet> newWriteSet() override { return nullptr; }
  SaveResult stage(WriteSet&, const Picture&, const std::string&) override { return {"not timed here"}; }
  SaveResult stagePng(WriteSet&, const RgbaPicture&, const std::string&) override { return {"not timed here"}; }
  SaveResult save(const Picture& p, const std::string& path) override {
    const int row = (p.width() * 3 + 3) & ~3;
    const std::uint32_t size = 54 + static_cast<std::uint32_t>(row * p.height());
    std::vector<unsigned char> out(size, 0);
    auto put32 = [&](std::size_t at, std::uint32_t v) {
      for (int i = 0; i < 4; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(v >> (8 * i));
    };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, size);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(p.width()));
    put32(22, static_cast<std::uint32_t>(p.height()));
    out[26] = 1;
    out[28] = 24;
    for (int y = 0; y < p.height(); ++y) {
      unsigned char* line = out.data() + 54 + static_cast<std::size_t>(row * (p.height() - 1 - y));
      for (int x = 0; x < p.width(); ++x) {
        const Colour c = p.uncheckedPixel(x, y);
        line[3 * x] = static_cast<unsigned char>(blueOf(c));
        line[3 * x + 1] = static_cast<unsigned char>(greenOf(c));
        line[3 * x + 2] = static_cast<unsigned char>(redOf(c));
      }
    }
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return f ? SaveResult{} : SaveResult{"write failed"};
  }
};

Picture busy(int seed) {
  Picture p(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) p.setPixel(x, y, rgb((x * 8 + seed) & 255, (y * 8) & 255, 128));
  return p;
}

struct World {
  test::ScriptedFileDialog fileDialog, sheetFileDialog;
  test::ScriptedColourDialog colour;
  test::ScriptedMessages messages;
  test::MemorySettings settings;
  DiskBmpFiles files;
  test::RecordingWindows windows;
  Rnd rnd;
  MainPainter m{Services{fileDialog, sheetFileDialog, colour, messages, settings, files, windows, rnd, "/opt/dolvane"},
                test::builtInFromSourceTree()};
  World() {
    m.Form_Load();
    m.toning.percentageBox.type("100");
    for (int i = 0; i < 8; ++i) {
      m.canvas.workingImage.setPicture(busy(i));
      m.strip.Picture16_Click();
    }
  }
};

void BM_Splat100(benchmark::State& state) {
  World w;
  for (auto _ : state) {
    state.PauseTiming();
    w.m.canvas.workingImage.setPicture(busy(1));
    w.m.parts.slots[1].setPicture(busy(2));
    w.m.parts.slots[2].setPicture(busy(3));
    state.ResumeTiming();
    w.m.toning.Command17_Click();
  }
}
BENCHMARK(BM_Splat100)->Unit(benchmark::kMicrosecond);

void BM_AddStripToSheet(benchmark::State& state) {
  World w;
  for (auto _ : state) {
    w.m.sheet.Command12_Click();
    if (w.m.sheet.sheetRow >= 480) w.m.sheet.clearSS();
  }
}
BENCHMARK(BM_AddStripToSheet)->Unit(benchmark::kMicrosecond);

void BM_SaveSheet(benchmark::State& state) {
  World w;
  for (int k = 0; k < 32; ++k) w.m.sheet.Command12_Click();
  const std::string path = "/tmp/dolvane-sheet-bench.bmp";
  for (auto _ : state) {
    w.sheetFileDialog.answers.push_back(path);
    w.m.sheet.Command2_Click();
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_SaveSheet)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dolvane
