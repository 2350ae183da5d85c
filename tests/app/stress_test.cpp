// Long seeded random walks through the real handlers of the main window model,
// with what must always hold checked after every step. CI walks a few thousand
// steps per seed; DOLVANE_STRESS_STEPS and DOLVANE_STRESS_SEED (or tools/stress.sh)
// walk as far as wanted. A failure names the seed, the step and the steps before it,
// so it can be replayed with those two variables.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/fakes.h"
#include "support/pictures.h"

namespace dolvane {
namespace {

std::uint64_t envNumber(const char* name, std::uint64_t fallback) {
  const char* v = std::getenv(name);
  if (!v || !*v) return fallback;
  return std::strtoull(v, nullptr, 10);
}

constexpr float kInf = std::numeric_limits<float>::infinity();

class StressWalk {
 public:
  explicit StressWalk(std::uint32_t seed) : seed_(seed), rng_(seed) {
    h_.files.files["/pics/exact.bmp"] = noise(32, 32);
    h_.files.files["/pics/tiny.bmp"] = noise(1, 1);
    h_.files.files["/pics/wide.bmp"] = noise(64, 20);
    h_.files.files["/pics/tall.bmp"] = noise(7, 300);
    h_.files.files["/pics/empty.bmp"] = Picture();
    for (int s = PartSlots::kResults; s < PartSlots::kSlots; ++s) {
      h_.files.files["/sets/full/" + CustomSets::fileName(s)] = noise(32, 32);
      // Gaps, odd sizes and ranges without their first file.
      if (s % 7 != 3 && s % 24 != 0) h_.files.files["/sets/holes/" + CustomSets::fileName(s)] = noise(1 + s % 40, 32);
    }
    h_.files.failing = {"/readonly/"};
    surfaces_ = {{&m_.canvas.workingImage, 32, 32},    {&m_.canvas.view, 320, 320},
                 {&m_.canvas.undoSnapshot, 320, 320},  {&m_.transform.mirrorScratch, 32, 32},
                 {&m_.randomBuild.keptView, 320, 320}, {&m_.strip.stripImage, 256, 32},
                 {&m_.sheet.sheetImage, 512, 512}};
    for (auto& s : m_.parts.slots) surfaces_.push_back({&s, 32, 32});
    for (auto& s : m_.strip.slots) surfaces_.push_back({&s, 32, 32});
    for (auto& s : m_.selection.rowSelectors) surfaces_.push_back({&s, 10, 10});
    for (auto& s : m_.selection.columnSelectors) surfaces_.push_back({&s, 10, 10});
    for (auto& s : m_.palette.paletteBoxes) surfaces_.push_back({&s, 8, 8});
    for (auto& s : m_.palette.chosenColourBoxes) surfaces_.push_back({&s, 35, 28});
    for (auto& s : m_.palette.toneBoxes) surfaces_.push_back({&s, 9, 15});
  }

  // Empty when every step kept every rule, else what broke, where and after what.
  std::string walk(std::uint64_t steps) {
    if (std::string e = check(); !e.empty()) return report(0, e);
    for (std::uint64_t i = 1; i <= steps; ++i) {
      step();
      if (std::string e = check(); !e.empty()) return report(i, e);
    }
    return {};
  }

 private:
  struct SizedSurface {
    const Surface* surface;
    int width, height;
  };

  // --- random choices -------------------------------------------------------

  int below(int n) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }
  int between(int lo, int hi) { return lo + below(hi - lo + 1); }
  bool chance(int percent) { return below(100) < percent; }
  float unit() { return static_cast<float>(rng_() >> 8) * (1.0f / 16777216.0f); }  // [0, 1)
  template <typename T, std::size_t N>
  const T& oneOf(const T (&items)[N]) {
    return items[below(static_cast<int>(N))];
  }

  Picture noise(int w, int hgt) {
    Picture p(w, hgt);
    for (int y = 0; y < hgt; ++y)
      for (int x = 0; x < w; ++x) p.setPixel(x, y, chance(30) ? kWhite : static_cast<Colour>(rng_() & 0xFFFFFF));
    return p;
  }

  // Mostly inside the view, often on or beside a cell edge, sometimes far out.
  float position() {
    static const float kOdd[] = {0.0f,   0.5f,   9.999f,  10.0f,  10.001f, 159.5f, 310.0f,  319.0f,  319.99f,
                                 320.0f, 320.5f, -0.001f, -0.5f,  -1.0f,   -9.99f, -10.0f,  -10.01f, 329.0f,
                                 330.0f, 640.0f, -320.0f, 3.0e4f, -3.0e4f, 1.0e9f, -1.0e9f, kInf,    -kInf};
    switch (below(10)) {
      case 0:
        return oneOf(kOdd);
      case 1:
        return -400.0f + unit() * 1200.0f;
      case 2:
        return static_cast<float>(10 * between(-2, 33));
      default:
        return unit() * 320.0f;
    }
  }
  int button() {
    static const int kButtons[] = {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 4, 4, 0, 3, 5, 6, 7};
    return oneOf(kButtons);
  }
  int shift() {
    static const int kShifts[] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 3, 4, 5, 6, 7};
    return oneOf(kShifts);
  }
  bool yes() { return chance(50); }
  std::optional<std::string> answer(std::initializer_list<const char*> paths) {
    if (chance(15)) return std::nullopt;
    if (chance(10)) return std::string();
    return std::string(*(paths.begin() + below(static_cast<int>(paths.size()))));
  }
  std::string oddText() {
    static const char* const kTexts[] = {"",   " ",   "-1",  "0",   "3",   " 7 ", "+5",  "10",          "11",
                                         "12", "99",  "-2",  "5.5", "abc", "3x",  "1e2", "99999999999", "\xff\xfe",
                                         "20", "100", "101", "05"};
    return oneOf(kTexts);
  }

  // --- one step -------------------------------------------------------------

  void say(std::string what) {
    recent_.push_back(std::move(what));
    if (recent_.size() > 40) recent_.pop_front();
  }
  static std::string fmt(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
  }
  std::string pos(float x, float y) { return "(" + fmt(x) + ", " + fmt(y) + ")"; }

  void press(int b, int s, float x, float y) {
    say("Picture1_MouseDown " + std::to_string(b) + " " + std::to_string(s) + " " + pos(x, y));
    m_.tools.Picture1_MouseDown(b, s, x, y);
  }
  void move(int b, int s, float x, float y) {
    say("Picture1_MouseMove " + std::to_string(b) + " " + std::to_string(s) + " " + pos(x, y));
    m_.tools.Picture1_MouseMove(b, s, x, y);
  }
  void release(int b, int s, float x, float y) {
    say("Picture1_MouseUp " + std::to_string(b) + " " + std::to_string(s) + " " + pos(x, y));
    m_.tools.Picture1_MouseUp(b, s, x, y);
    released_ = true;
  }

  // A whole stroke: press, a few moves with the button held, release; the later
  // events run as the next steps, each checked on its own.
  void gesture() {
    const int b = button(), s = shift();
    float x = position(), y = position();
    press(b, s, x, y);
    const int moves = below(7);
    for (int i = 0; i < moves; ++i) {
      x = chance(70) ? x + static_cast<float>(between(-25, 25)) : position();
      y = chance(70) ? y + static_cast<float>(between(-25, 25)) : position();
      const int held = chance(85) ? b : between(0, 7);
      pending_.push_back([this, held, s, x, y] { move(held, s, x, y); });
    }
    const int up = chance(85) ? b : button();
    const float ux = chance(80) ? x : position(), uy = chance(80) ? y : position();
    pending_.push_back([this, up, s, ux, uy] { release(up, s, ux, uy); });
  }

  // Strip handlers with the shadow of what each one must put where.
  void stripAdd() {
    int start = 0;
    for (int i = Strip::kSlots - 1; i >= 0; --i)
      if (shadowStrip_[i]) {
        start = i + 1;
        break;
      }
    for (int i = 0; i < 3 && start + i < Strip::kSlots; ++i) shadowStrip_[start + i] = m_.parts.slot(i).image();
    say("Command15_Click");
    m_.strip.Command15_Click();
  }
  void stripTransfer() {
    for (auto& s : shadowStrip_)
      if (!s) {
        s = m_.canvas.workingImage.image();
        break;
      }
    say("Picture16_Click");
    m_.strip.Picture16_Click();
  }
  void stripClick() {
    const int i = between(-1, Strip::kSlots), b = button();
    const bool answer = yes();
    h_.messages.answers = {answer};
    say("Picture15_MouseUp " + std::to_string(i) + " " + std::to_string(b) + (answer ? " (Yes)" : " (No)"));
    const std::size_t asked = h_.messages.questions.size();
    m_.strip.Picture15_MouseUp(i, b);
    if (h_.messages.questions.size() > asked && answer) shadowStrip_[i].reset();
  }

  void withMessage(const std::string& name, const std::function<void()>& handler) {
    const bool answer = yes();
    h_.messages.answers = {answer};
    say(name + (answer ? " (Yes)" : " (No)"));
    handler();
  }
  void withDialog(test::ScriptedFileDialog& dialog, const std::string& name, std::optional<std::string> a,
                  const std::function<void()>& handler) {
    dialog.answers = {a};
    say(name + " [" + (a ? "\"" + *a + "\"" : std::string("cancel")) + "]");
    handler();
  }

  void step() {
    released_ = false;
    if (h_.rnd.numbers.size() < 3200)
      for (int i = 0; i < 4000; ++i) h_.rnd.numbers.push_back(chance(1) ? 0.99999994f : unit());
    if (!pending_.empty()) {
      auto next = std::move(pending_.front());
      pending_.pop_front();
      next();
    } else {
      action();
    }
    // Answers a handler did not take must not leak into a later step.
    h_.messages.answers.clear();
    h_.messages.questions.clear();
    h_.messages.notices.clear();
    h_.fileDialog.answers.clear();
    h_.sheetFileDialog.answers.clear();
    h_.colour.startedOn.clear();
    h_.windows.calls.clear();
  }

  void action() {
    auto& m = m_;
    const int pick = below(100);
    if (pick < 22) return gesture();
    if (pick < 26) return press(button(), shift(), position(), position());
    if (pick < 30) return move(between(0, 7), shift(), position(), position());
    if (pick < 34) return release(button(), shift(), position(), position());
    if (pick < 38) {
      const int i = between(-1, 4);
      say("Image1_Click " + std::to_string(i));
      return m.tools.Image1_Click(i);
    }
    if (pick < 43) {
      const int i = between(-1, Palette::kBoxes), b = button(), s = shift();
      h_.colour.answer = chance(30) ? std::nullopt : std::optional<Colour>(static_cast<Colour>(rng_() & 0xFFFFFF));
      say("Picture3_MouseDown " + std::to_string(i) + " " + std::to_string(b) + " " + std::to_string(s));
      return m.palette.Picture3_MouseDown(i, b, s);
    }
    if (pick < 46) {
      const int i = between(-1, Palette::kTones), b = button();
      say("Picture10_MouseDown " + std::to_string(i) + " " + std::to_string(b));
      return m.palette.Picture10_MouseDown(i, b);
    }
    if (pick < 51) {
      const int i = between(-1, 32), b = button();
      const bool rows = chance(50);
      say(std::string(rows ? "Picture17_MouseUp " : "Picture18_MouseUp ") + std::to_string(i) + " " +
          std::to_string(b));
      return rows ? m.selection.Picture17_MouseUp(i, b) : m.selection.Picture18_MouseUp(i, b);
    }
    if (pick < 52) return say("Command10_Click"), m.selection.Command10_Click();
    if (pick < 57) {
      const int i = between(-1, 4), b = button();
      say("Picture21_MouseUp " + std::to_string(i) + " " + std::to_string(b));
      return m.transform.Picture21_MouseUp(i, b);
    }
    if (pick < 59) return say("Command7_Click"), m.transform.Command7_Click();
    if (pick < 60) return say("Picture13_Click"), m.transform.Picture13_Click();
    if (pick < 61) return say("Picture20_Click"), m.transform.Picture20_Click();
    if (pick < 62)
      return chance(50) ? (say("Command11_Click"), m.canvas.Command11_Click())
                        : (say("mnuClear_Click"), m.mnuClear_Click());
    if (pick < 63)
      return chance(50) ? (say("Command18_Click"), m.canvas.Command18_Click())
                        : (say("mnuUndo_Click"), m.mnuUndo_Click());
    if (pick < 65) {
      const int c = below(kCategories), v = between(-1, kVariants);
      say("Option" + std::to_string(c + 1) + "_Click " + std::to_string(v));
      return m.catalogue.optionClick(static_cast<PartCategory>(c), v);
    }
    if (pick < 67) {
      const int k = below(kCategories);
      ComboBox& box = chance(50) ? m.catalogue.frontOrderBoxes[k] : m.catalogue.backOrderBoxes[k];
      const char* which = &box == &m.catalogue.frontOrderBoxes[k] ? "Combo1(" : "Combo2(";
      if (chance(60)) {
        const int i = between(-1, 12);
        say(std::string(which) + std::to_string(k) + ").select " + std::to_string(i));
        return box.select(i);
      }
      const std::string t = oddText();
      say(std::string(which) + std::to_string(k) + ").type \"" + t + "\"");
      return box.type(t);
    }
    if (pick < 68) {
      if (chance(50)) {
        const int i = between(-1, 20);
        say("Combo3.select " + std::to_string(i));
        return m.toning.percentageBox.select(i);
      }
      const std::string t = oddText();
      say("Combo3.type \"" + t + "\"");
      return m.toning.percentageBox.type(t);
    }
    if (pick < 69) return say("Command17_Click"), m.toning.Command17_Click();
    if (pick < 70) {
      const bool on = chance(50);
      say(std::string("Check2_Click ") + (on ? "1" : "0"));
      return m.partEditor.Check2_Click(on);
    }
    if (pick < 75) {
      const int i = chance(95) ? below(PartSlots::kSlots) : oneOf({-1, 252, 1000}), b = button();
      say("Picture11_MouseUp " + std::to_string(i) + " " + std::to_string(b));
      m.partEditor.Picture11_MouseUp(i, b);
      if (i >= 0 && i < PartSlots::kSlots) selectedSlot_ = i;
      return;
    }
    if (pick < 76) return withMessage("Picture19_Click", [&] { m.partEditor.Picture19_Click(); });
    if (pick < 78) return say("Command8_Click"), m.builder.Command8_Click();
    if (pick < 80) return say("Command9_Click"), m.randomBuild.Command9_Click();
    if (pick < 82) return stripAdd();
    if (pick < 84) return stripTransfer();
    if (pick < 85) {
      say("Command14_Click");
      for (auto& s : shadowStrip_) s.reset();
      return m.strip.Command14_Click();
    }
    if (pick < 88) return stripClick();
    if (pick < 89)
      return withDialog(h_.fileDialog, "mnuFileSaveStrip_Click",
                        answer({"/out/strip", "/out/strip.bmp", "/readonly/s"}), [&] { m.mnuFileSaveStrip_Click(); });
    if (pick < 91) return withMessage("Command12_Click", [&] { m.sheet.Command12_Click(); });
    if (pick < 92) return say("Command16_Click"), m.sheet.Command16_Click();
    // Starting the sheet afresh is kept rare, so walks often fill it and meet its full-sheet question.
    if (pick < 93) {
      if (below(10) != 0) return withMessage("Command12_Click", [&] { m.sheet.Command12_Click(); });
      h_.fileDialog.answers = {answer({"/out/sheet", "/out/sheet.bmp", "/readonly/sheet"})};
      return withMessage("mnuNewSpriteSheet_Click", [&] { m.mnuNewSpriteSheet_Click(); });
    }
    if (pick < 94) {
      switch (below(4)) {
        case 0:
          return say("mnuSpriteSheet_Click"), m.mnuSpriteSheet_Click();
        case 1:
          return say("sheet Command1_Click"), m.sheet.Command1_Click();
        case 2:
          return withDialog(h_.sheetFileDialog, "sheet Command2_Click", answer({"/out/sheet2", "/readonly/sheet2"}),
                            [&] { m.sheet.Command2_Click(); });
        default:
          if (below(4) != 0) return say("Command16_Click"), m.sheet.Command16_Click();
          return withMessage("sheet Command3_Click", [&] { m.sheet.Command3_Click(); });
      }
    }
    if (pick < 96)
      return withDialog(h_.fileDialog, "mnuFileOpen_Click",
                        answer({"/pics/exact.bmp", "/pics/tiny.bmp", "/pics/wide.bmp", "/pics/tall.bmp",
                                "/pics/empty.bmp", "/pics/missing.bmp", "/out/a.bmp", "/out/a", "/out/strip.bmp",
                                "/out/sheet.bmp", "/sets/saved/bmp12.bmp"}),
                        [&] { m.mnuFileOpen_Click(); });
    if (pick < 97)
      return withDialog(h_.fileDialog, "mnuFileSave_Click",
                        answer({"/out/a", "/out/a.bmp", "/out/b.BMP", "/readonly/a"}), [&] { m.mnuFileSave_Click(); });
    if (pick < 98) {
      if (below(20) == 0)
        return withDialog(h_.fileDialog, "mnuToolSaveSet_Click", answer({"/sets/saved/x.bmp", "/readonly/set/x"}),
                          [&] { m.mnuToolSaveSet_Click(); });
      if (below(10) == 0)
        return withDialog(h_.fileDialog, "mnuToolLoadSet_Click",
                          answer({"/sets/full/bmp40.bmp", "/sets/holes/x", "/sets/saved/bmp12.bmp", "/nowhere/x.bmp",
                                  "noslash.bmp", "/"}),
                          [&] { m.mnuToolLoadSet_Click(); });
      return say("mnuToolDefault_Click"), m.mnuToolDefault_Click();
    }
    switch (below(4)) {
      case 0:
        return say("mnuTinyHelp_Click"), m.mnuTinyHelp_Click();
      case 1:
        return say("mnuAboutDolvane_Click"), m.mnuAboutDolvane_Click();
      case 2:
        return say("mnuFileExit_Click"), m.mnuFileExit_Click();
      default:
        return say("Form_QueryUnload"), m.Form_QueryUnload();
    }
  }

  // --- what must always hold ------------------------------------------------

  std::string checkStrip(const std::array<Surface, kSpriteSide>& cells, int first, int last, const char* name) const {
    for (int i = 0; i < kSpriteSide; ++i) {
      const Surface& cell = cells[static_cast<std::size_t>(i)];
      const Colour want = i == last    ? Selection::kLastMarker
                          : i == first ? Selection::kFirstMarker
                                       : Selection::kNoMarker;
      for (auto [x, y] : {std::pair{5, 5}, std::pair{0, 0}, std::pair{9, 9}})
        if (cell.point(x, y) != want)
          return std::string(name) + "(" + std::to_string(i) + ") shows " + std::to_string(cell.point(x, y)) + " at (" +
                 std::to_string(x) + ", " + std::to_string(y) + "), want " + std::to_string(want);
    }
    return {};
  }

  std::string check() const {
    const auto& m = m_;
    for (const auto& s : surfaces_)
      if (s.surface->width() != s.width || s.surface->height() != s.height ||
          s.surface->image().pixels().size() != static_cast<std::size_t>(s.width * s.height))
        return "a surface is " + std::to_string(s.surface->width()) + " x " + std::to_string(s.surface->height()) +
               ", want " + std::to_string(s.width) + " x " + std::to_string(s.height);
    if (m.parts.slots.size() != PartSlots::kSlots) return "the slot count changed";
    if (const auto& p = m.canvas.workingImage.picture(); p && (p->width() != 32 || p->height() != 32))
      return "the working image's committed picture is " + std::to_string(p->width()) + " x " +
             std::to_string(p->height());

    const auto& sel = m.selection;
    for (int b : {sel.selTop, sel.selBottom, sel.selLeft, sel.selRight})
      if (b < 0 || b > 31) return "a selection bound is " + std::to_string(b);
    if (auto e = checkStrip(sel.rowSelectors, sel.selTop, sel.selBottom, "Picture17"); !e.empty()) return e;
    if (auto e = checkStrip(sel.columnSelectors, sel.selLeft, sel.selRight, "Picture18"); !e.empty()) return e;

    // The working image is what the view shows, cell for cell.
    if (m.canvas.workingImage.image() != test::viewCells(m.canvas.view)) {
      for (int r = 0; r < 32; ++r)
        for (int c = 0; c < 32; ++c)
          if (m.canvas.workingImage.point(c, r) != m.canvas.view.point(10 * c + 5, 10 * r + 5))
            return "working image pixel (" + std::to_string(c) + ", " + std::to_string(r) + ") is " +
                   std::to_string(m.canvas.workingImage.point(c, r)) + ", the view's cell shows " +
                   std::to_string(m.canvas.view.point(10 * c + 5, 10 * r + 5));
    }
    if (released_ && m.canvas.workingImage.picture() != m.canvas.workingImage.image())
      return "a release left the working image uncommitted";

    int unselected = 0, selected = -1;
    for (int i = 0; i < PartSlots::kSlots; ++i)
      if (!m.parts.slots[static_cast<std::size_t>(i)].border()) {
        ++unselected;
        selected = i;
      }
    if (selectedSlot_ >= 0 && (unselected != 1 || selected != selectedSlot_))
      return std::to_string(unselected) + " slots selected after a click on slot " + std::to_string(selectedSlot_);
    if (selectedSlot_ < 0 && unselected != PartSlots::kResults)
      return std::to_string(unselected) + " slots selected before any slot click";

    for (int i = 0; i < Strip::kSlots; ++i) {
      const Surface& slot = m.strip.slots[static_cast<std::size_t>(i)];
      const auto& want = shadowStrip_[static_cast<std::size_t>(i)];
      if (m.strip.occupied(i) != want.has_value())
        return "strip slot " + std::to_string(i) + (want ? " should be occupied" : " should be empty");
      if (want && (slot.image() != *want || slot.picture() != *want))
        return "strip slot " + std::to_string(i) + " holds another image than was put there";
      if (!want && slot.picture()) return "empty strip slot " + std::to_string(i) + " still keeps a picture";
    }

    const int col = m.sheet.sheetCol, sheetRow = m.sheet.sheetRow;
    // Start or cleared: (0, 0); after an add: column 256 or 512 on rows 0 ... 480; a declined
    // start-over on a full sheet: (0, 512).
    const bool afterAdd = (col == 256 || col == 512) && sheetRow >= 0 && sheetRow <= 480 && sheetRow % 32 == 0;
    if (!afterAdd && !(col == 0 && (sheetRow == 0 || sheetRow == 512)))
      return "the sheet position (" + std::to_string(col) + ", " + std::to_string(sheetRow) + ") cannot be reached";

    for (int n = 0; n < kPartLists; ++n)
      if (m.parts.currentSetLists[n].count() < 0 || m.parts.currentSetLists[n].count() > kVariants)
        return "ILss" + std::to_string(n + 1) + " holds " + std::to_string(m.parts.currentSetLists[n].count());
    for (const auto& row : kCatalogue) {
      const auto i = static_cast<std::size_t>(indexOf(row.category));
      const int v = m.catalogue.optionOn[i];
      if (v < 0 || v >= kVariants || m.catalogue.frontSlot[i] != row.frontBase + v ||
          m.catalogue.sideSlot[i] != row.sideBase + v)
        return std::string("the choice of ") + row.caption + " is variant " + std::to_string(v) + " with slots " +
               std::to_string(m.catalogue.frontSlot[i]) + ", " + std::to_string(m.catalogue.sideSlot[i]);
    }

    const auto& pal = m.palette;
    if (pal.leftColor != pal.chosenColourBoxes[0].backColour() ||
        pal.rightColor != pal.chosenColourBoxes[1].backColour())
      return "a colour box does not show its drawing colour";
    for (Colour c : {pal.leftColor, pal.rightColor})
      if (c < 0 || c > kWhite) return "a drawing colour is " + std::to_string(c);
    if (m.tools.toolMode < DrawTool || m.tools.toolMode > LineTool ||
        m.tools.toolCaption != Tools::caption(m.tools.toolMode) || m.tools.shownTool != m.tools.toolMode)
      return "the tool is " + std::to_string(m.tools.toolMode) + " captioned \"" + m.tools.toolCaption + "\"";
    return {};
  }

  std::string report(std::uint64_t step, const std::string& what) const {
    std::string out =
        "seed " + std::to_string(seed_) + ", step " + std::to_string(step) + ": " + what + "\nthe steps up to it:\n";
    for (const auto& s : recent_) out += "  " + s + "\n";
    return out;
  }

  std::uint32_t seed_;
  std::mt19937 rng_;
  test::Harness h_;
  MainPainter& m_ = h_.model;
  std::vector<SizedSurface> surfaces_;
  std::deque<std::function<void()>> pending_;
  std::deque<std::string> recent_;
  std::array<std::optional<Picture>, Strip::kSlots> shadowStrip_;
  int selectedSlot_ = -1;
  bool released_ = false;
};

TEST(Stress, RandomHandlerWalksKeepEveryRule) {
  const std::uint64_t steps = envNumber("DOLVANE_STRESS_STEPS", 4000);
  std::vector<std::uint32_t> seeds = {1, 2, 3, 4};
  if (std::getenv("DOLVANE_STRESS_SEED")) seeds = {static_cast<std::uint32_t>(envNumber("DOLVANE_STRESS_SEED", 1))};
  for (std::uint32_t seed : seeds) {
    const auto start = std::chrono::steady_clock::now();
    const std::string failure = StressWalk(seed).walk(steps);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!failure.empty()) {
      ADD_FAILURE() << failure;
      continue;
    }
    std::printf("stress: seed %u, %llu steps in %.2f s\n", seed, static_cast<unsigned long long>(steps), seconds);
  }
}

}  // namespace
}  // namespace dolvane
