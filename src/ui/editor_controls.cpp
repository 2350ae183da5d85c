// The pixel editor on the main window: the view, the working image, the tool
// palette, the colour boxes, the selector strips and the buttons around them.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <array>
#include <functional>

#include "ui/layout.h"
#include "ui/main_window.h"
#include "ui/picture_button.h"
#include "ui/slot_hosts.h"

namespace dolvane {

namespace {

void buildCanvas(MainWindow& w) {
  MainPainter& m = w.model();
  SurfaceView* view = w.addSurface(m.canvas.view, layout::kView.x(), layout::kView.y());
  // Qt keeps sending moves and the release to the view while a button is held,
  // also outside it, so a stroke may leave the view and come back.
  view->onPress = [&w, &m](const MouseEvent& e) {
    w.run([&] { m.tools.Picture1_MouseDown(e.button, e.shift, e.x, e.y); });
  };
  view->onMove = [&w, &m](const MouseEvent& e) {
    w.run([&] { m.tools.Picture1_MouseMove(e.button, e.shift, e.x, e.y); });
  };
  view->onRelease = [&w, &m](const MouseEvent& e) {
    w.run([&] { m.tools.Picture1_MouseUp(e.button, e.shift, e.x, e.y); });
  };
  w.addSurface(m.canvas.workingImage, layout::kWorkingImage.x(), layout::kWorkingImage.y());
  w.addButton(layout::kUndo, QStringLiteral("undo"), QStringLiteral("Undo Last Action"),
              [&m] { m.canvas.Command18_Click(); });
}

void buildToolPalette(MainWindow& w) {
  MainPainter& m = w.model();
  auto* panel = new QFrame(w.client());
  panel->setObjectName(QStringLiteral("Picture7"));
  panel->setGeometry(layout::kToolPanel);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(1);
  // The four pictures fill the top of the panel; the percentage box goes below them.
  for (int i = 0; i < kToolCount; ++i) {
    auto* tool =
        new PictureButton(panel, layout::toolPlace(i), QLatin1String(kToolRows[static_cast<std::size_t>(i)].icon),
                          QString::fromLatin1(Tools::toolTip(i)));
    tool->setObjectName(QStringLiteral("Image1(%1)").arg(i));
    tool->onRelease = [&w, &m, i](int button, bool inside) {
      if (button == 1 && inside) w.run([&m, i] { m.tools.Image1_Click(i); });
    };
  }

  auto* chosen = new QLabel(w.client());
  chosen->setObjectName(QStringLiteral("Image2"));
  chosen->setGeometry(layout::kChosenTool);
  chosen->setAlignment(Qt::AlignCenter);
  std::array<QPixmap, kToolCount> pictures;
  for (std::size_t i = 0; i < pictures.size(); ++i) pictures[i] = programPicture(QLatin1String(kToolRows[i].icon));
  QLabel* caption = w.addLabel(layout::kToolCaption, QString());
  caption->setObjectName(QStringLiteral("Label1"));
  w.addSync([&m, chosen, caption, pictures, shown = -1]() mutable {
    const int tool = m.tools.shownTool;
    if (tool != shown) {
      shown = tool;
      const bool drawn = tool >= 0 && tool < kToolCount && !pictures[static_cast<std::size_t>(tool)].isNull();
      if (drawn)
        chosen->setPixmap(pictures[static_cast<std::size_t>(tool)]);
      else
        chosen->clear();
    }
    const QString text = QString::fromStdString(m.tools.toolCaption);
    if (caption->text() != text) caption->setText(text);
  });
}

void buildColourBoxes(MainWindow& w) {
  MainPainter& m = w.model();
  Palette& palette = m.palette;

  auto* box = new SlotBox(w.client(), layout::kColourBoxes);
  box->setObjectName(QStringLiteral("Picture2"));
  PaintedSlots& boxes = box->paintedSlots();
  for (int i = 0; i < Palette::kBoxes; ++i)
    boxes.add(palette.paletteBoxes[static_cast<std::size_t>(i)], layout::paletteBox(i, i >= Palette::kFirstCustom),
              i == Palette::kFirstCustom ? QStringLiteral("SHIFT + Click = Select Color") : QString());
  // The two colour boxes after the palette take no clicks.
  for (int i = 0; i < 2; ++i) boxes.add(palette.chosenColourBoxes[static_cast<std::size_t>(i)], layout::colourBox(i));
  boxes.onPress = [&w, &palette](int i, const MouseEvent& e) {
    if (i < Palette::kBoxes) w.run([&] { palette.Picture3_MouseDown(i, e.button, e.shift); });
  };
  w.addSync([&boxes] { boxes.sync(); });

  auto* tones = new SlotFrame(w.client(), layout::kTones, QStringLiteral("5 tone"));
  tones->setObjectName(QStringLiteral("Frame3"));
  for (int i = 0; i < Palette::kTones; ++i)
    tones->paintedSlots().add(palette.toneBoxes[static_cast<std::size_t>(i)], layout::toneBox(i));
  tones->paintedSlots().onPress = [&w, &palette](int i, const MouseEvent& e) {
    w.run([&] { palette.Picture10_MouseDown(i, e.button); });
  };
  w.addSync([tones] { tones->paintedSlots().sync(); });

  static const char* const kChannels[] = {"r", "g", "b"};
  std::array<QLineEdit*, 3> fields{};
  for (int i = 0; i < 3; ++i) {
    QLabel* label =
        w.addLabel(layout::kRgbLabel.translated(layout::kRgbStep * i, 0), QString::fromLatin1(kChannels[i]));
    label->setObjectName(QStringLiteral("Label2(%1)").arg(i));
    auto* field = new QLineEdit(w.client());
    field->setObjectName(QStringLiteral("Text1(%1)").arg(i));
    field->setGeometry(layout::kRgbField.translated(layout::kRgbStep * i, 0));
    field->setReadOnly(true);
    field->setTextMargins(0, 0, 0, 0);
    fields[static_cast<std::size_t>(i)] = field;
  }
  w.addSync([&palette, fields] {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const QString text = QString::fromStdString(palette.rgbFields[i]);
      if (fields[i]->text() != text) fields[i]->setText(text);
    }
  });
}

void buildSelection(MainWindow& w) {
  MainPainter& m = w.model();
  Selection& selection = m.selection;
  // All 32 cells of each strip have a view in its place from the start; start-up shows them.
  for (int i = 0; i < kSpriteSide; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const QPoint row = layout::rowStripCell(i), column = layout::columnStripCell(i);
    SurfaceView* vertical = w.addSurface(selection.rowSelectors[k], row.x(), row.y());
    vertical->followVisible = true;
    vertical->setVisible(selection.rowSelectors[k].visible);
    vertical->onRelease = [&w, &selection, i](const MouseEvent& e) {
      w.run([&] { selection.Picture17_MouseUp(i, e.button); });
    };
    SurfaceView* horizontal = w.addSurface(selection.columnSelectors[k], column.x(), column.y());
    horizontal->followVisible = true;
    horizontal->setVisible(selection.columnSelectors[k].visible);
    horizontal->onRelease = [&w, &selection, i](const MouseEvent& e) {
      w.run([&] { selection.Picture18_MouseUp(i, e.button); });
    };
  }

  w.addButton(layout::kRotate, QStringLiteral("Rotate Selection 90"), QStringLiteral("Rotate Selection 90 Degrees"),
              [&m] { m.transform.Command7_Click(); });
  w.addButton(layout::kResetSelectors, QStringLiteral("Reset Selectors"),
              QStringLiteral("ReSet Blue and Red Selectors"), [&m] { m.selection.Command10_Click(); });
  w.addButton(layout::kClear, QStringLiteral("Clear"), QStringLiteral("Clear The Editor"),
              [&m] { m.canvas.Command11_Click(); });
}

void buildMoveAndMirror(MainWindow& w) {
  MainPainter& m = w.model();
  static const char* const kArrows[] = {"arrow-left", "arrow-up", "arrow-down", "arrow-right"};
  for (int i = 0; i < 4; ++i) {
    const QRect place(layout::kArrowLefts[i], layout::kArrowTop, layout::kArrowSide, layout::kArrowSide);
    auto* arrow = new PictureButton(w.client(), place, QLatin1String(kArrows[i]),
                                    QString::fromLatin1(Transform::arrowToolTip(i)));
    arrow->setObjectName(QStringLiteral("Picture21(%1)").arg(i));
    arrow->onRelease = [&w, &m, i](int button, bool) {
      w.run([&m, i, button] { m.transform.Picture21_MouseUp(i, button); });
    };
  }
  auto* horizontal = new PictureButton(w.client(), layout::kMirrorHorizontal, QStringLiteral("mirror-horizontal"),
                                       QStringLiteral("Mirror Horizontal Tool"));
  horizontal->setObjectName(QStringLiteral("Picture13"));
  horizontal->onClick([&w, &m] { w.run([&m] { m.transform.Picture13_Click(); }); });
  auto* vertical = new PictureButton(w.client(), layout::kMirrorVertical, QStringLiteral("mirror-vertical"),
                                     QStringLiteral("Mirror Vertical Tool"));
  vertical->setObjectName(QStringLiteral("Picture20"));
  vertical->onClick([&w, &m] { w.run([&m] { m.transform.Picture20_Click(); }); });
}

}  // namespace

void buildEditorControls(MainWindow& w) {
  buildCanvas(w);
  buildToolPalette(w);
  buildColourBoxes(w);
  buildSelection(w);
  buildMoveAndMirror(w);
}

}  // namespace dolvane
