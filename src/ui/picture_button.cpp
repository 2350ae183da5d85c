#include "ui/picture_button.h"

#include <QMouseEvent>
#include <QPixmap>

namespace dolvane {

int buttonCode(Qt::MouseButtons buttons) {
  int code = 0;
  if (buttons & Qt::LeftButton) code |= 1;
  if (buttons & Qt::RightButton) code |= 2;
  if (buttons & Qt::MiddleButton) code |= 4;
  return code;
}

int shiftCode(Qt::KeyboardModifiers modifiers) {
  int code = 0;
  if (modifiers & Qt::ShiftModifier) code |= 1;
  if (modifiers & Qt::ControlModifier) code |= 2;
  if (modifiers & Qt::AltModifier) code |= 4;
  return code;
}

QPixmap programPicture(const QString& name) { return QPixmap(QStringLiteral(":/icons/%1.xpm").arg(name)); }

PictureButton::PictureButton(QWidget* parent, const QRect& place, const QString& icon, const QString& toolTip)
    : QLabel(parent) {
  setGeometry(place);
  setToolTip(toolTip);
  setAlignment(Qt::AlignCenter);
  const QPixmap pixmap = programPicture(icon);
  if (!pixmap.isNull()) setPixmap(pixmap);
}

void PictureButton::onClick(std::function<void()> handler) {
  onRelease = [handler = std::move(handler)](int button, bool inside) {
    if (button == 1 && inside) handler();
  };
}

void PictureButton::mousePressEvent(QMouseEvent* event) { event->accept(); }

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
  if (onRelease) onRelease(buttonCode(event->button()), rect().contains(event->position().toPoint()));
}

}  // namespace dolvane
