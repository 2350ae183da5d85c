// The IMGS strip, the sprite sheet commands and random toning on the main window.
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "ui/main_window.h"
#include "ui/picture_button.h"

namespace dolvane {

namespace {

// Slots one above the other inside the frame, below its caption.
constexpr int kSlotLeft = 8;
constexpr int kSlotTop = 18;
constexpr int kSlotStep = 42;

void buildStrip(MainWindow& w) {
  MainPainter& m = w.model();
  QGroupBox* frame =
      w.addFrame({8, 160, 49, 361}, QStringLiteral("IMGS"), QStringLiteral("Left-Click Select/ Right-Click Delete"));
  for (int i = 0; i < Strip::kSlots; ++i) {
    SurfaceView* slot =
        w.addSurface(m.strip.picture15[static_cast<std::size_t>(i)], kSlotLeft, kSlotTop + kSlotStep * i, frame);
    slot->onRelease = [&w, &m, i](const MouseEvent& e) {
      w.run([&m, i, button = e.button] { m.strip.Picture15_MouseUp(i, button); });
    };
  }
  w.addButton({192, 136, 17, 17}, QStringLiteral("<-"), QStringLiteral("Add Results to IMGS"),
              [&m] { m.strip.Command15_Click(); });
  w.addButton({8, 520, 49, 17}, QStringLiteral("clear"), QStringLiteral("Clear IMGS"),
              [&m] { m.strip.Command14_Click(); });

  auto* transfer = new PictureButton(w.client(), {120, 160, 32, 32}, QStringLiteral("transfer-left"),
                                     QStringLiteral("Transfer image to IMGS"));
  transfer->setObjectName(QStringLiteral("Picture16"));
  transfer->onClick([&w, &m] { w.run([&m] { m.strip.Picture16_Click(); }); });
}

void buildSheetCommands(MainWindow& w) {
  MainPainter& m = w.model();
  w.addButton({64, 448, 41, 33}, QStringLiteral("+>SS"),
              QStringLiteral("Add IMGS to Sprite Sheet and Open Sprite Sheet"), [&m] { m.sheet.Command16_Click(); });
  w.addButton({64, 488, 41, 33}, QStringLiteral("->SS"), QStringLiteral("Add IMGS to Sprite Sheet"),
              [&m] { m.sheet.Command12_Click(); });
}

void buildToning(MainWindow& w) {
  MainPainter& m = w.model();
  // Between the last tool picture (to 374) and "splat" (from 392).
  QComboBox* combo = w.addComboBox({60, 375, 49, 17}, m.toning.combo3);
  combo->setObjectName(QStringLiteral("Combo3"));
  w.addButton({64, 392, 41, 33}, QStringLiteral("splat"), QStringLiteral("Randomly Tone By Percentage"),
              [&m] { m.toning.Command17_Click(); });
}

}  // namespace

void buildStripControls(MainWindow& w) {
  buildStrip(w);
  buildSheetCommands(w);
  buildToning(w);
}

}  // namespace dolvane
