// The character builder on the main window: the ten category panels, the
// results, and the build buttons.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "ui/layout.h"
#include "ui/main_window.h"
#include "ui/picture_button.h"
#include "ui/slot_hosts.h"

namespace dolvane {

namespace {

using layout::PanelPlace;
using layout::VariantPlace;

QFont smallFont() {
  QFont font;
  font.setPixelSize(7);
  return font;
}

// An editable order box; it follows the model's entries, selection and typed text.
QComboBox* addOrderBox(MainWindow& w, QWidget* panel, const QRect& place, ComboBox& model) {
  QComboBox* combo = w.addComboBox(place, model, panel);
  combo->setFont(smallFont());
  combo->lineEdit()->setFont(smallFont());
  return combo;
}

// Part slots n, n + 1 ... of the model in a frame's slots 0, 1 ...: a release reaches
// the slot's handler.
void releaseToPartSlots(MainWindow& w, SlotFrame* frame, const std::function<int(int)>& partSlotOf) {
  MainPainter& m = w.model();
  frame->paintedSlots().onRelease = [&w, &m, partSlotOf](int slot, const MouseEvent& e) {
    w.run([&m, index = partSlotOf(slot), button = e.button] { m.partEditor.Picture11_MouseUp(index, button); });
  };
  w.addSync([frame] { frame->paintedSlots().sync(); });
}

void buildPanel(MainWindow& w, const PanelPlace& panel) {
  MainPainter& m = w.model();
  const CategoryRow& row = rowOf(panel.category);
  auto* frame = new SlotFrame(w.client(), panel.frame, QString::fromUtf8(row.caption),
                              QStringLiteral("Click a Radio Button to Select a Part"));
  frame->setObjectName(QStringLiteral("Frame_%1").arg(QString::fromUtf8(row.caption).section(' ', 0, 0)));
  // Slot 2 v of the frame is the front of variant v, slot 2 v + 1 its side.
  releaseToPartSlots(w, frame, [front = row.frontBase, side = row.sideBase](int slot) {
    return (slot % 2 == 0 ? front : side) + slot / 2;
  });
  auto* group = new QButtonGroup(frame);
  for (int v = 0; v < kVariants; ++v) {
    const VariantPlace at = layout::placeOf(panel.category, panel.shape, v);
    frame->paintedSlots().add(m.parts.slot(row.frontBase + v), at.front);
    frame->paintedSlots().add(m.parts.slot(row.sideBase + v), at.side);
    auto* radio = new QRadioButton(frame);
    radio->setObjectName(QStringLiteral("Option%1_%2").arg(indexOf(panel.category) + 1).arg(v));
    radio->setGeometry(at.radio);
    group->addButton(radio, v);
    const PartCategory c = panel.category;
    QObject::connect(radio, &QRadioButton::clicked, &w,
                     [&w, &m, c, v] { w.run([&m, c, v] { m.catalogue.optionClick(c, v); }); });
  }
  w.addSync([&m, group, c = panel.category] {
    QAbstractButton* on = group->button(m.catalogue.optionOn[static_cast<std::size_t>(indexOf(c))]);
    if (on && !on->isChecked()) {
      const QSignalBlocker block(group);
      on->setChecked(true);
    }
  });

  const auto k = static_cast<std::size_t>(row.orderBox);
  QRect front, back;
  layout::orderBoxes(panel.shape, front, back);
  addOrderBox(w, frame, front, m.catalogue.frontOrderBoxes[k])
      ->setObjectName(QStringLiteral("Combo1_%1").arg(row.orderBox));
  addOrderBox(w, frame, back, m.catalogue.backOrderBoxes[k])
      ->setObjectName(QStringLiteral("Combo2_%1").arg(row.orderBox));
}

void buildResults(MainWindow& w) {
  auto* frame = new SlotFrame(w.client(), layout::kResultsFrame, QStringLiteral("Results"),
                              QStringLiteral("Right-Click to Edit"));
  frame->setObjectName(QStringLiteral("Frame4"));
  releaseToPartSlots(w, frame, [](int slot) { return slot; });
  // Results 3 ... 11 exist in the model but are never shown.
  for (int i = 0; i < 3; ++i) frame->paintedSlots().add(w.model().parts.slot(i), layout::resultSlot(i));
}

void buildCommands(MainWindow& w) {
  MainPainter& m = w.model();
  auto* check = new QCheckBox(QStringLiteral("AND"), w.client());
  check->setObjectName(QStringLiteral("Check2"));
  check->setGeometry(layout::kAnd);
  check->setToolTip(QStringLiteral("Replace image/Add to image"));
  QObject::connect(check, &QCheckBox::toggled, &w,
                   [&w, &m](bool on) { w.run([&m, on] { m.partEditor.Check2_Click(on); }); });
  w.addSync([&m, check] {
    if (check->isChecked() == m.partEditor.layOver) return;
    const QSignalBlocker block(check);
    check->setChecked(m.partEditor.layOver);
  });
  w.addButton(layout::kBuild, QStringLiteral("build"), QStringLiteral("Cobble current Option Selections into image"),
              [&m] { m.builder.Command8_Click(); });
  w.addButton(layout::kRandom, QStringLiteral("random"), QStringLiteral("Select Options Randomly and Build"),
              [&m] { m.randomBuild.Command9_Click(); });

  auto* replace = new PictureButton(w.client(), layout::kReplacePart, QStringLiteral("transfer-right"),
                                    QStringLiteral("Replace Selected Part"));
  replace->setObjectName(QStringLiteral("Picture19"));
  replace->onClick([&w, &m] { w.run([&m] { m.partEditor.Picture19_Click(); }); });
}

}  // namespace

void buildPartControls(MainWindow& w) {
  QLabel* hint = w.addLabel(layout::kBuildHint, QStringLiteral("Select options in the parts list and Click the Build "
                                                               "button.The Front, Back and Side images will be placed "
                                                               "in Results."));
  // The sans-serif face runs wider than the one this box was laid out for.
  QFont small = hint->font();
  small.setPixelSize(10);
  hint->setFont(small);
  w.addLabel(layout::kResultsHint, QStringLiteral("Right-Click to Edit"));
  w.addLabel(layout::kPartsHint, QStringLiteral("Left-Click to select, Right-Click to select and Edit."));
  buildResults(w);
  for (const PanelPlace& panel : layout::kPanels) buildPanel(w, panel);
  buildCommands(w);
}

}  // namespace dolvane
