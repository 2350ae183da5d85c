// The pixel editor on the main window: the view, the working image, the tool
// palette, the colour boxes, the selector strips and the buttons around them.
#include <QLabel>
#include <QPushButton>

#include "ui/main_window.h"

namespace dolvane {

namespace {

void buildCanvas(MainWindow& w) {
  Canvas& canvas = w.model().canvas;
  w.addSurface(canvas.picture1, 120, 200);
  w.addSurface(canvas.picture5, 456, 448);
  w.addButton({496, 448, 33, 33}, QStringLiteral("undo"), QStringLiteral("Undo Last Action"),
              [&canvas] { canvas.Command18_Click(); });
}

void buildSelectionButtons(MainWindow& w) {
  MainPainter& m = w.model();
  auto* rotate = w.addButton({320, 320, 113, 17}, QStringLiteral("Rotate Selection 90"),
                             QStringLiteral("Rotate Selection 90 Degrees"), nullptr);
  auto* reset = w.addButton({136, 320, 129, 17}, QStringLiteral("Reset Selectors"),
                            QStringLiteral("ReSet Blue and Red Selectors"), nullptr);
  auto* clear = w.addButton({456, 320, 73, 17}, QStringLiteral("Clear"), QStringLiteral("Clear The Editor"),
                            [&m] { m.canvas.Command11_Click(); });
  // Start-up moves the three buttons under the horizontal selector strip.
  w.addSync([&m, rotate, reset, clear] {
    for (QPushButton* b : {rotate, reset, clear}) b->move(b->x(), m.selection.buttonRowTop);
  });
}

void buildToolLabel(MainWindow& w) {
  Tools& tools = w.model().tools;
  QLabel* label = w.addLabel({64, 128, 105, 17}, QString());
  w.addSync([&tools, label] { label->setText(QString::fromStdString(tools.label1Caption)); });
}

}  // namespace

void buildEditorControls(MainWindow& w) {
  buildCanvas(w);
  buildSelectionButtons(w);
  buildToolLabel(w);
}

}  // namespace dolvane
