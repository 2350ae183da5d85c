#pragma once

#include <QEvent>
#include <QGroupBox>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "ui/painted_slots.h"

namespace dolvane {

// A widget that paints its slots itself, over what `Base` paints, and hands them
// its pointer and tool-tip events. The classes below give it a meta-object of its
// own: assistive tools and `paintedSlotsOf` tell them apart by it.
template <class Base>
class SlotHost : public Base {
 public:
  using Base::Base;

  PaintedSlots& paintedSlots() { return slots_; }
  const PaintedSlots& paintedSlots() const { return slots_; }

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::ToolTip && slots_.showToolTip(*static_cast<QHelpEvent*>(event))) return true;
    return Base::event(event);
  }
  void paintEvent(QPaintEvent* event) override {
    Base::paintEvent(event);
    QPainter painter(this);
    slots_.paint(painter, event->rect());
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (!slots_.press(*event)) Base::mousePressEvent(event);
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (!slots_.move()) Base::mouseMoveEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (!slots_.release(*event)) Base::mouseReleaseEvent(event);
  }

 private:
  PaintedSlots slots_{*this};
};

// A titled frame with slots: a part panel of the character builder, the results,
// the IMGS strip, the tones.
class SlotFrame : public SlotHost<QGroupBox> {
  Q_OBJECT

 public:
  SlotFrame(QWidget* parent, const QRect& place, const QString& caption, const QString& toolTip = {});
};

// A plain area with slots: the colour boxes.
class SlotBox : public SlotHost<QWidget> {
  Q_OBJECT

 public:
  SlotBox(QWidget* parent, const QRect& place);
};

// The slots a widget paints, if it is a SlotFrame or a SlotBox; null otherwise.
const PaintedSlots* paintedSlotsOf(const QObject* widget);

}  // namespace dolvane
