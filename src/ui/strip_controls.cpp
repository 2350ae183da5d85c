// The IMGS strip, the sprite sheet commands and random toning on the main window.
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "ui/layout.h"
#include "ui/main_window.h"
#include "ui/picture_button.h"
#include "ui/slot_hosts.h"

namespace dolvane {

namespace {

void buildStrip(MainWindow& w) {
  MainPainter& m = w.model();
  auto* frame = new SlotFrame(w.client(), layout::kStripFrame, QStringLiteral("IMGS"),
                              QStringLiteral("Left-Click Select/ Right-Click Delete"));
  for (int i = 0; i < Strip::kSlots; ++i)
    frame->paintedSlots().add(m.strip.slots[static_cast<std::size_t>(i)],
                              {layout::kStripSlotLeft, layout::kStripSlotTop + layout::kStripSlotStep * i});
  frame->paintedSlots().onRelease = [&w, &m](int i, const MouseEvent& e) {
    w.run([&m, i, button = e.button] { m.strip.Picture15_MouseUp(i, button); });
  };
  w.addSync([frame] { frame->paintedSlots().sync(); });
  w.addButton(layout::kAddResults, QStringLiteral("<-"), QStringLiteral("Add Results to IMGS"),
              [&m] { m.strip.Command15_Click(); });
  w.addButton(layout::kClearStrip, QStringLiteral("clear"), QStringLiteral("Clear IMGS"),
              [&m] { m.strip.Command14_Click(); });

  auto* transfer = new PictureButton(w.client(), layout::kTransferToStrip, QStringLiteral("transfer-left"),
                                     QStringLiteral("Transfer image to IMGS"));
  transfer->setObjectName(QStringLiteral("Picture16"));
  transfer->onClick([&w, &m] { w.run([&m] { m.strip.Picture16_Click(); }); });
}

void buildSheetCommands(MainWindow& w) {
  MainPainter& m = w.model();
  w.addButton(layout::kAddAndShowSheet, QStringLiteral("+>SS"),
              QStringLiteral("Add IMGS to Sprite Sheet and Open Sprite Sheet"), [&m] { m.sheet.Command16_Click(); });
  w.addButton(layout::kAddToSheet, QStringLiteral("->SS"), QStringLiteral("Add IMGS to Sprite Sheet"),
              [&m] { m.sheet.Command12_Click(); });
}

void buildToning(MainWindow& w) {
  MainPainter& m = w.model();
  QComboBox* combo = w.addComboBox(layout::kPercentage, m.toning.percentageBox);
  combo->setObjectName(QStringLiteral("Combo3"));
  w.addButton(layout::kSplat, QStringLiteral("splat"), QStringLiteral("Randomly Tone By Percentage"),
              [&m] { m.toning.Command17_Click(); });
}

}  // namespace

void buildStripControls(MainWindow& w) {
  buildStrip(w);
  buildSheetCommands(w);
  buildToning(w);
}

}  // namespace dolvane
