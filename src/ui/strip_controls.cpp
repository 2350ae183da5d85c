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
  auto* combo = new QComboBox(w.client());
  combo->setObjectName(QStringLiteral("Combo3"));
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  // Between the last tool picture (to 374) and "splat" (from 392).
  combo->setGeometry(60, 375, 49, 17);
  QObject::connect(combo, &QComboBox::activated, &w,
                   [&w, &m](int index) { w.run([&m, index] { m.toning.combo3.select(index); }); });
  QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, &w, [&w, &m](const QString& text) {
    w.run([&m, typed = text.toStdString()] { m.toning.combo3.type(typed); });
  });
  // The box follows the model: its entries once they exist, then the selection or typed text.
  w.addSync([&m, combo] {
    const ComboBox& model = m.toning.combo3;
    const QSignalBlocker block(combo);
    if (combo->count() != static_cast<int>(model.items.size())) {
      combo->clear();
      for (const auto& item : model.items) combo->addItem(QString::fromStdString(item));
    }
    // While the user types, the list index stays behind; only the text matters then.
    if (model.listIndex >= 0 && combo->currentIndex() != model.listIndex) combo->setCurrentIndex(model.listIndex);
    const QString text = QString::fromStdString(model.text);
    if (combo->currentText() != text) combo->setEditText(text);
  });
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
