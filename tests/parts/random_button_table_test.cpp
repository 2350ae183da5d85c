#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "app/settings.h"
#include "colours/part_colours.h"
#include "parts/parts_fixtures.h"
#include "platform/rnd.h"
#include "support/features.h"

namespace dolvane {
namespace {

// Counts the numbers taken from the program's generator.
struct CountedRnd : RandomSource {
  explicit CountedRnd(std::optional<std::uint32_t> seed) : rnd(seed ? Rnd(*seed) : Rnd()) {}
  Rnd rnd;
  int drawn = 0;
  float next() override {
    ++drawn;
    return rnd.next();
  }
};

// The window's model on the real built-in set and the program's generator from `seed`,
// with the part colours beside it.
struct ButtonRig {
  test::Harness h{false};
  CountedRnd rnd;
  MainPainter m;
  test::JoinedPartColours colours{m};
  explicit ButtonRig(std::optional<std::uint32_t> seed)
      : rnd(seed),
        m(Services{h.fileDialog, h.sheetFileDialog, h.colour, h.messages, h.settings, h.files, h.windows, rnd, "/opt"},
          test::builtInFromSourceTree()) {
    m.Form_Load();
  }
  // FNV-1a over the pixels of the three results.
  std::uint64_t viewsHash() const {
    std::uint64_t h = 1469598103934665603ull;
    for (int r = 0; r < 3; ++r) {
      const Picture& p = m.parts.slot(r).image();
      for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
          h ^= p.uncheckedPixel(x, y);
          h *= 1099511628211ull;
        }
    }
    return h;
  }
  // Per category in panel order: button on / front slot / side slot, each as a variant.
  std::string shown() const {
    std::string s;
    for (const CategoryRow& row : kCatalogue) {
      const auto i = static_cast<std::size_t>(indexOf(row.category));
      s += std::to_string(m.catalogue.optionOn[i]) + "/" + std::to_string(m.catalogue.frontSlot[i] - row.frontBase) +
           "/" + std::to_string(m.catalogue.sideSlot[i] - row.sideBase) + " ";
    }
    return s;
  }
};

// What the "random" button gave before it had options, recorded from that build:
// per seed (none: the program's fixed start), with and without "random colours",
// three clicks' choices of every category (button on / front slot / side slot,
// each as a variant), the numbers drawn in all and a fingerprint of the last
// click's three results.
struct Recorded {
  std::optional<std::uint32_t> seed;
  bool randomColours;
  std::array<const char*, 3> clicks;
  int drawn;
  std::uint64_t views;
};
const Recorded kRecorded[] = {
    {std::nullopt,
     false,
     {
         "11/11/11 11/11/11 4/4/4 0/0/0 6/6/6 10/10/10 0/0/0 0/0/0 0/0/0 0/0/0 ",
         "0/0/0 7/7/7 7/7/7 3/3/3 0/0/0 6/6/6 0/0/0 0/0/0 0/0/0 0/0/0 ",
         "11/11/11 3/3/3 1/1/1 10/10/10 7/7/7 6/6/6 0/0/0 0/0/0 0/0/0 0/0/0 ",
     },
     18,
     0xd3b9c44ad6b62852ull},
    {std::nullopt,
     true,
     {
         "11/11/11 11/11/11 4/4/4 0/0/0 6/6/6 10/10/10 0/0/0 0/0/0 0/0/0 0/0/0 ",
         "7/7/7 1/1/1 7/7/7 6/6/6 0/0/0 3/3/3 0/0/0 0/0/0 0/0/0 0/0/0 ",
         "5/5/5 6/6/6 2/2/2 6/6/6 11/11/11 7/7/7 0/0/0 0/0/0 0/0/0 0/0/0 ",
     },
     29,
     0xfbe9ca37fd6a8ab0ull},
    {1u,
     false,
     {
         "1/1/1 6/6/6 10/10/10 7/7/7 1/1/1 11/11/11 0/0/0 0/0/0 0/0/0 0/0/0 ",
         "11/11/11 8/8/8 1/1/1 10/10/10 1/1/1 10/10/10 0/0/0 0/0/0 0/0/0 0/0/0 ",
         "5/5/5 8/8/8 2/2/2 6/6/6 6/6/6 11/11/11 0/0/0 0/0/0 0/0/0 0/0/0 ",
     },
     18,
     0x546c44cb6c23ea3eull},
    {1u,
     true,
     {
         "1/1/1 6/6/6 10/10/10 7/7/7 1/1/1 11/11/11 0/0/0 0/0/0 0/0/0 0/0/0 ",
         "2/2/2 6/6/6 11/11/11 6/6/6 8/8/8 11/11/11 0/0/0 0/0/0 0/0/0 0/0/0 ",
         "2/2/2 3/3/3 6/6/6 4/4/4 8/8/8 8/8/8 0/0/0 0/0/0 0/0/0 0/0/0 ",
     },
     29,
     0xb27f274f1a60c891ull},
    {7u,
     false,
     {
         "8/8/8 1/1/1 3/3/3 10/10/10 10/10/10 5/5/5 0/0/0 0/0/0 0/0/0 0/0/0 ",
         "11/11/11 5/5/5 10/10/10 6/6/6 0/0/0 9/9/9 0/0/0 0/0/0 0/0/0 0/0/0 ",
         "7/7/7 7/7/7 1/1/1 0/0/0 3/3/3 5/5/5 0/0/0 0/0/0 0/0/0 0/0/0 ",
     },
     18,
     0x5c506fa81d69f976ull},
    {7u,
     true,
     {
         "8/8/8 1/1/1 3/3/3 10/10/10 10/10/10 5/5/5 0/0/0 0/0/0 0/0/0 0/0/0 ",
         "5/5/5 3/3/3 11/11/11 5/5/5 6/6/6 10/10/10 0/0/0 0/0/0 0/0/0 0/0/0 ",
         "1/1/1 2/2/2 4/4/4 8/8/8 7/7/7 7/7/7 0/0/0 0/0/0 0/0/0 0/0/0 ",
     },
     25,
     0x5d6731b001ee6e5dull},
    {42u,
     false,
     {
         "6/6/6 11/11/11 11/11/11 1/1/1 5/5/5 1/1/1 0/0/0 0/0/0 0/0/0 0/0/0 ",
         "4/4/4 8/8/8 7/7/7 10/10/10 9/9/9 6/6/6 0/0/0 0/0/0 0/0/0 0/0/0 ",
         "5/5/5 7/7/7 3/3/3 7/7/7 1/1/1 8/8/8 0/0/0 0/0/0 0/0/0 0/0/0 ",
     },
     18,
     0xd175e19f1ae93a3eull},
    {42u,
     true,
     {
         "6/6/6 11/11/11 11/11/11 1/1/1 5/5/5 1/1/1 0/0/0 0/0/0 0/0/0 0/0/0 ",
         "1/1/1 3/3/3 8/8/8 8/8/8 4/4/4 10/10/10 0/0/0 0/0/0 0/0/0 0/0/0 ",
         "10/10/10 8/8/8 6/6/6 7/7/7 4/4/4 7/7/7 0/0/0 0/0/0 0/0/0 0/0/0 ",
     },
     27,
     0xe5cc6aebfb70645bull},
    {2026u,
     false,
     {
         "7/7/7 0/0/0 7/7/7 0/0/0 0/0/0 1/1/1 0/0/0 0/0/0 0/0/0 0/0/0 ",
         "5/5/5 6/6/6 1/1/1 3/3/3 9/9/9 11/11/11 0/0/0 0/0/0 0/0/0 0/0/0 ",
         "0/0/0 4/4/4 9/9/9 10/10/10 0/0/0 8/8/8 0/0/0 0/0/0 0/0/0 0/0/0 ",
     },
     18,
     0xb4353805e1f96ec4ull},
    {2026u,
     true,
     {
         "7/7/7 0/0/0 7/7/7 0/0/0 0/0/0 1/1/1 0/0/0 0/0/0 0/0/0 0/0/0 ",
         "10/10/10 0/0/0 0/0/0 9/9/9 8/8/8 6/6/6 0/0/0 0/0/0 0/0/0 0/0/0 ",
         "1/1/1 8/8/8 11/11/11 7/7/7 7/7/7 3/3/3 0/0/0 0/0/0 0/0/0 0/0/0 ",
     },
     30,
     0x51809d16882d93c8ull},
    {123456789u,
     false,
     {
         "6/6/6 1/1/1 4/4/4 11/11/11 6/6/6 5/5/5 0/0/0 0/0/0 0/0/0 0/0/0 ",
         "0/0/0 0/0/0 3/3/3 10/10/10 5/5/5 2/2/2 0/0/0 0/0/0 0/0/0 0/0/0 ",
         "8/8/8 5/5/5 4/4/4 5/5/5 0/0/0 7/7/7 0/0/0 0/0/0 0/0/0 0/0/0 ",
     },
     18,
     0xfe396e6da0b08a7cull},
    {123456789u,
     true,
     {
         "6/6/6 1/1/1 4/4/4 11/11/11 6/6/6 5/5/5 0/0/0 0/0/0 0/0/0 0/0/0 ",
         "0/0/0 4/4/4 0/0/0 7/7/7 0/0/0 10/10/10 0/0/0 0/0/0 0/0/0 0/0/0 ",
         "7/7/7 10/10/10 4/4/4 4/4/4 1/1/1 0/0/0 0/0/0 0/0/0 0/0/0 0/0/0 ",
     },
     28,
     0x3c89851ac78d326full},
};

void expectAsRecorded(const Recorded& r, const std::function<void(ButtonRig&)>& before = {}) {
  ButtonRig rig(r.seed);
  rig.colours.randomColours = r.randomColours;
  if (before) before(rig);
  const std::string name = (r.seed ? std::to_string(*r.seed) : "no seed") + (r.randomColours ? " coloured" : "");
  for (std::size_t k = 0; k < r.clicks.size(); ++k) {
    rig.m.randomBuild.Command9_Click();
    EXPECT_EQ(rig.shown(), r.clicks[k]) << name << ", click " << k;
  }
  EXPECT_EQ(rig.rnd.drawn, r.drawn) << name;
  EXPECT_EQ(rig.viewsHash(), r.views) << name;
}

TEST(RandomButtonTable, TheButtonDrawsAsItAlwaysHas) {
  for (const Recorded& r : kRecorded) expectAsRecorded(r);
}

// The default options as they come back from the settings draw the same.
TEST(RandomButtonTable, TheDefaultsKeptAndReadBackDrawAsItAlwaysHas) {
  for (const Recorded& r : kRecorded)
    expectAsRecorded(r, [](ButtonRig& rig) {
      rig.m.randomBuild.options = completeFigure();
      writeRandomOptions(rig.h.settings, RandomOptions{});
      rig.h.settings.flush();
      readRandomOptions(rig.h.settings, rig.m.randomBuild.options);
      EXPECT_EQ(rig.m.randomBuild.options, RandomOptions{});
    });
}

}  // namespace
}  // namespace dolvane
