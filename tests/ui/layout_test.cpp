// The main window's controls against the layout table: each at its place, inside the
// client area, and none over another unless the layout means it.
#include "ui/layout.h"

#include <fnmatch.h>
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ui/shown_main_window.h"
#include "ui/slot_hosts.h"
#include "ui/surface_view.h"
#include "ui/window_lookup.h"

namespace dolvane {
namespace {

// A control by its window name, and where the layout puts it in the client area. A
// part slot is no widget of its own: it is painted by its category's panel.
struct Place {
  std::string name;
  QWidget* control;  // the widget, or the panel that paints the slot
  QRect rect;
  int slot = -1;  // the panel's slot, or -1 for the widget itself
};

std::string indexed(const std::string& family, int i) { return family + "(" + std::to_string(i) + ")"; }
// The object name of a control of a panel, which has an index of its own.
std::string inPanel(const std::string& family, int i) { return family + "_" + std::to_string(i); }

// Where a control lies in its parent; a surface's place is its pixel area, inside
// the margin that holds its border.
QRect placeInParent(const QWidget* w) {
  if (const auto* view = qobject_cast<const SurfaceView*>(w)) {
    const int margin = (view->width() - view->surface().width()) / 2;
    return view->geometry().marginsRemoved({margin, margin, margin, margin});
  }
  return w->geometry();
}

// "x, y w x h", so a control out of place says where it went.
std::string text(const QRect& r) {
  return std::to_string(r.x()) + ", " + std::to_string(r.y()) + " " + std::to_string(r.width()) + " x " +
         std::to_string(r.height());
}

// Where a place's control or slot lies in the widget it is drawn on, and that widget.
QRect shownInParent(const Place& p) {
  if (p.slot < 0) return placeInParent(p.control);
  return paintedSlotsOf(p.control)->box(p.slot).adjusted(1, 1, -1, -1);
}
const QWidget* parentOf(const Place& p) { return p.slot < 0 ? p.control->parentWidget() : p.control; }

bool matches(const char* pattern, const std::string& name) { return ::fnmatch(pattern, name.c_str(), 0) == 0; }

const layout::MeantOverlap* meantOverlap(const std::string& a, const std::string& b) {
  for (const auto& meant : layout::kMeantOverlaps)
    if ((matches(meant.first, a) && matches(meant.second, b)) || (matches(meant.first, b) && matches(meant.second, a)))
      return &meant;
  return nullptr;
}

// The table of places, read from the layout and found on the shown window.
struct LayoutTest : testing::Test, test::ShownMainWindow {
  MainPainter& m = h.model;
  std::vector<Place> places;
  std::map<const QWidget*, std::string> names;
  std::map<std::pair<const QWidget*, int>, std::string> slotNames;

  LayoutTest() {
    listEditor();
    listColourBoxes();
    listSelectionAndMoves();
    listStripAndSheet();
    listBuilder();
    for (const Place& p : places)
      if (p.slot < 0)
        names[p.control] = p.name;
      else
        slotNames[{p.control, p.slot}] = p.name;
  }

  QWidget* client() { return window.client(); }
  QRect placeInClient(const Place& p) {
    const QWidget* parent = parentOf(p);
    return shownInParent(p).translated(parent == client() ? QPoint() : parent->mapTo(client(), QPoint()));
  }

  void add(const std::string& name, QWidget* control, const QRect& rect) {
    if (!control) {
      ADD_FAILURE() << name << " is not on the window";
      return;
    }
    places.push_back({name, control, rect});
  }
  // A surface, shown by a view of its own or painted as a slot of a widget.
  void addView(const std::string& name, const Surface& s, QPoint at) {
    const test::Painted shown = test::paintedOf(window, s);
    if (!shown) {
      ADD_FAILURE() << name << " is not on the window";
      return;
    }
    places.push_back({name, shown.widget, QRect(at, QSize(s.width(), s.height())), shown.slot});
  }
  QWidget* named(const std::string& name) { return window.findChild<QWidget*>(QString::fromStdString(name)); }
  QWidget* captioned(const char* caption) { return test::buttonCaptioned(window, QString::fromUtf8(caption)); }
  QWidget* frameTitled(const char* title) {
    for (auto* frame : window.findChildren<QGroupBox*>())
      if (frame->title() == QString::fromUtf8(title)) return frame;
    return nullptr;
  }
  QWidget* labelStarting(const char* text) {
    for (auto* label : window.findChildren<QLabel*>())
      if (label->text().startsWith(QString::fromUtf8(text))) return label;
    return nullptr;
  }

  void listEditor() {
    addView("Picture1", m.canvas.view, layout::kView);
    addView("Picture5", m.canvas.workingImage, layout::kWorkingImage);
    add("Command18", captioned("undo"), layout::kUndo);
    add("Picture7", named("Picture7"), layout::kToolPanel);
    for (int i = 0; i < 4; ++i)
      add(indexed("Image1", i), named(indexed("Image1", i)),
          layout::toolPlace(i).translated(layout::kToolPanel.topLeft()));
    add("Image2", named("Image2"), layout::kChosenTool);
    add("Label1", named("Label1"), layout::kToolCaption);
  }

  void listColourBoxes() {
    const QPoint boxes = layout::kColourBoxes.topLeft(), tones = layout::kTones.topLeft();
    add("Picture2", named("Picture2"), layout::kColourBoxes);
    for (int i = 0; i < Palette::kBoxes; ++i)
      addView(indexed("Picture3", i), m.palette.paletteBoxes[static_cast<std::size_t>(i)],
              boxes + layout::paletteBox(i, i >= Palette::kFirstCustom));
    for (int i = 0; i < 2; ++i)
      addView(indexed("Picture4", i), m.palette.chosenColourBoxes[static_cast<std::size_t>(i)],
              boxes + layout::colourBox(i));
    add("Frame3", named("Frame3"), layout::kTones);
    for (int i = 0; i < Palette::kTones; ++i)
      addView(indexed("Picture10", i), m.palette.toneBoxes[static_cast<std::size_t>(i)], tones + layout::toneBox(i));
    for (int i = 0; i < 3; ++i) {
      add(indexed("Label2", i), named(indexed("Label2", i)), layout::kRgbLabel.translated(layout::kRgbStep * i, 0));
      add(indexed("Text1", i), named(indexed("Text1", i)), layout::kRgbField.translated(layout::kRgbStep * i, 0));
    }
  }

  void listSelectionAndMoves() {
    for (int i = 0; i < kSpriteSide; ++i) {
      const auto k = static_cast<std::size_t>(i);
      addView(indexed("Picture17", i), m.selection.rowSelectors[k], layout::rowStripCell(i));
      addView(indexed("Picture18", i), m.selection.columnSelectors[k], layout::columnStripCell(i));
    }
    add("Command7", captioned("Rotate Selection 90"), layout::kRotate);
    add("Command10", captioned("Reset Selectors"), layout::kResetSelectors);
    add("Command11", captioned("Clear"), layout::kClear);
    for (int i = 0; i < 4; ++i)
      add(indexed("Picture21", i), named(indexed("Picture21", i)),
          QRect(layout::kArrowLefts[i], layout::kArrowTop, layout::kArrowSide, layout::kArrowSide));
    add("Picture13", named("Picture13"), layout::kMirrorHorizontal);
    add("Picture20", named("Picture20"), layout::kMirrorVertical);
  }

  void listStripAndSheet() {
    add("Frame_IMGS", frameTitled("IMGS"), layout::kStripFrame);
    for (int i = 0; i < Strip::kSlots; ++i)
      addView(indexed("Picture15", i), m.strip.slots[static_cast<std::size_t>(i)],
              layout::kStripFrame.topLeft() +
                  QPoint(layout::kStripSlotLeft, layout::kStripSlotTop + layout::kStripSlotStep * i));
    add("Command15", captioned("<-"), layout::kAddResults);
    add("Command14", captioned("clear"), layout::kClearStrip);
    add("Picture16", named("Picture16"), layout::kTransferToStrip);
    add("Command16", captioned("+>SS"), layout::kAddAndShowSheet);
    add("Command12", captioned("->SS"), layout::kAddToSheet);
    add("Combo3", named("Combo3"), layout::kPercentage);
    add("Command17", captioned("splat"), layout::kSplat);
  }

  void listBuilder() {
    add("BuildHint", labelStarting("Select options"), layout::kBuildHint);
    add("ResultsHint", labelStarting("Right-Click to Edit"), layout::kResultsHint);
    add("PartsHint", labelStarting("Left-Click to select"), layout::kPartsHint);
    add("Frame4", named("Frame4"), layout::kResultsFrame);
    for (int i = 0; i < 3; ++i)
      addView(indexed("Picture11", i), m.parts.slot(i), layout::kResultsFrame.topLeft() + layout::resultSlot(i));
    for (const layout::PanelPlace& panel : layout::kPanels) listPanel(panel);
    add("Check2", named("Check2"), layout::kAnd);
    add("Command8", captioned("build"), layout::kBuild);
    add("Command9", captioned("random"), layout::kRandom);
    add("Picture19", named("Picture19"), layout::kReplacePart);
  }

  void listPanel(const layout::PanelPlace& panel) {
    const CategoryRow& row = rowOf(panel.category);
    const std::string frame = "Frame_" + categoryName(panel.category);
    const QPoint origin = panel.frame.topLeft();
    add(frame, named(frame), panel.frame);
    const std::string options = "Option" + std::to_string(indexOf(panel.category) + 1);
    for (int v = 0; v < kVariants; ++v) {
      const layout::VariantPlace at = layout::placeOf(panel.category, panel.shape, v);
      add(indexed(options, v), named(inPanel(options, v)), at.radio.translated(origin));
      for (auto [slot, place] : {std::pair{row.frontBase + v, at.front}, std::pair{row.sideBase + v, at.side}})
        addView(indexed("Picture11", slot), m.parts.slot(slot), origin + place);
    }
    QRect front, back;
    layout::orderBoxes(panel.shape, front, back);
    const int k = row.orderBox;
    add(indexed("Combo1", k), named(inPanel("Combo1", k)), front.translated(origin));
    add(indexed("Combo2", k), named(inPanel("Combo2", k)), back.translated(origin));
  }
};

TEST_F(LayoutTest, EveryControlIsShownAtItsPlace) {
  for (const Place& p : places) {
    EXPECT_TRUE(p.control->isVisible()) << p.name;
    EXPECT_EQ(text(placeInClient(p)), text(p.rect)) << p.name;
  }
}

TEST_F(LayoutTest, EveryControlLiesInsideTheClientArea) {
  ASSERT_EQ(client()->size(), QSize(1016, 709));
  for (QWidget* w : client()->findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    const QRect inClient(w->mapTo(client(), QPoint(0, 0)), w->size());
    EXPECT_TRUE(client()->rect().contains(inClient))
        << (names.count(w) ? names[w] : w->metaObject()->className()) << " at " << inClient.x() << ", " << inClient.y();
  }
}

TEST_F(LayoutTest, NoControlOverlapsAnotherUnlessTheLayoutMeansIt) {
  std::set<const QWidget*> parents{client()};
  for (const Place& p : places) parents.insert(parentOf(p));
  std::set<const layout::MeantOverlap*> used;
  for (const QWidget* parent : parents) {
    // What is drawn side by side on this widget: its visible children and, on a part
    // panel, its slots, each with its name and where it lies.
    std::vector<std::pair<std::string, QRect>> shown;
    for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!w->isVisible()) continue;
      EXPECT_TRUE(names.count(w)) << "a " << w->metaObject()->className() << " with no place in the layout";
      shown.emplace_back(names[w], placeInParent(w));
    }
    if (const PaintedSlots* painted = paintedSlotsOf(parent))
      for (int i = 0; i < painted->count(); ++i) {
        const auto name = slotNames.find({parent, i});
        EXPECT_TRUE(name != slotNames.end())
            << "slot " << i << " of a " << parent->metaObject()->className() << " has no place in the layout";
        shown.emplace_back(name == slotNames.end() ? "" : name->second, painted->box(i).adjusted(1, 1, -1, -1));
      }
    for (std::size_t i = 0; i < shown.size(); ++i)
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        const QRect common = shown[i].second.intersected(shown[j].second);
        if (common.isEmpty()) continue;
        const std::string &a = shown[i].first, &b = shown[j].first;
        const layout::MeantOverlap* meant = meantOverlap(a, b);
        const bool edge = std::min(common.width(), common.height()) <= 1;
        EXPECT_TRUE(meant && (edge || meant->overlap == layout::Overlap::Over))
            << a << " and " << b << " overlap by " << common.width() << " x " << common.height();
        if (meant) used.insert(meant);
      }
  }
  for (const auto& meant : layout::kMeantOverlaps)
    EXPECT_TRUE(used.count(&meant)) << meant.first << " and " << meant.second << " no longer overlap: " << meant.why;
}

}  // namespace
}  // namespace dolvane
