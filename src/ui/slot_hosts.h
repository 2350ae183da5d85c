#pragma once

#include <QGroupBox>
#include <QWidget>

#include "ui/painted_slots.h"

namespace dolvane {

// A titled frame that paints its slots itself, under the widgets in it: a part
// panel of the character builder, the results, the IMGS strip, the tones.
class SlotFrame : public QGroupBox {
  Q_OBJECT

 public:
  SlotFrame(QWidget* parent, const QRect& place, const QString& caption, const QString& toolTip = {});

  PaintedSlots& paintedSlots() { return slots_; }
  const PaintedSlots& paintedSlots() const { return slots_; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  PaintedSlots slots_{*this};
};

// A plain area that paints its slots itself: the colour boxes.
class SlotBox : public QWidget {
  Q_OBJECT

 public:
  SlotBox(QWidget* parent, const QRect& place);

  PaintedSlots& paintedSlots() { return slots_; }
  const PaintedSlots& paintedSlots() const { return slots_; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  PaintedSlots slots_{*this};
};

// The slots a widget paints, if it is a SlotFrame or a SlotBox; null otherwise.
const PaintedSlots* paintedSlotsOf(const QObject* widget);

}  // namespace dolvane
