/*
 * Turns Qt's mouse input into integer codes and the program's XPM resources into cached pixmaps,
 * and joins both in a label that acts as a button. A press is merely accepted; the release calls
 * `onRelease` with the button's code and whether the pointer was inside. `onClick` fills that same
 * member, so the handler set last is the one that runs.
 */
#include "ui/picture_button.h"

#include <QHash>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QResource>
#include <string_view>

#include "parts/xpm.h"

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

namespace {

QPixmap readProgramPicture(const QString& name) {
  // Read by the program's own XPM reader, as the parts are: Qt's takes many times as long.
  const QResource resource(QStringLiteral(":/icons/%1.xpm").arg(name));
  if (!resource.isValid()) return {};
  const QByteArray text = resource.uncompressedData();
  const auto picture =
      parseXpmWithTransparency(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
  if (!picture) return {};
  // The image borrows the picture's pixels, four bytes each with no padding between rows, so the
  // pixmap is made before `picture` goes out of scope.
  const QImage rows(reinterpret_cast<const uchar*>(picture->pixels().data()), picture->width(), picture->height(),
                    picture->width() * 4, QImage::Format_RGBA8888);
  return QPixmap::fromImage(rows);
}

}  // namespace

QPixmap programPicture(const QString& name) {
  // Read once: a tool's picture shows on its button and as the current tool, and
  // copies of a pixmap share its pixels.
  static QHash<QString, QPixmap> read;
  auto it = read.find(name);
  // A name that could not be read is kept too, as a null pixmap, and is not tried again.
  if (it == read.end()) it = read.insert(name, readProgramPicture(name));
  return *it;
}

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

// Accepting makes Qt send the release here even when the pointer has left; an ignored press would
// go on to the parent.
void PictureButton::mousePressEvent(QMouseEvent* event) { event->accept(); }

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
  if (onRelease) onRelease(buttonCode(event->button()), rect().contains(event->position().toPoint()));
}

}  // namespace dolvane
