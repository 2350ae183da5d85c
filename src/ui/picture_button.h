#pragma once

#include <QLabel>
#include <QPixmap>
#include <functional>

namespace dolvane {

// The handlers' codes for Qt's buttons and modifiers: buttons 1 left, 2 right,
// 4 middle (summed when several are held), modifiers Shift 1, Ctrl 2, Alt 4.
int buttonCode(Qt::MouseButtons buttons);
int shiftCode(Qt::KeyboardModifiers modifiers);

// One of the program's pictures, ":/icons/<name>.xpm"; null when it is not there.
QPixmap programPicture(const QString& name);

// A picture that is only clicked, like a tool picture, an arrow or a transfer
// button: it reports the released button and whether the pointer was still over it.
class PictureButton : public QLabel {
 public:
  // `icon` names a picture of the program (":/icons/<icon>.xpm"); one that is
  // not there leaves the place empty, and the place still takes clicks.
  PictureButton(QWidget* parent, const QRect& place, const QString& icon, const QString& toolTip);

  std::function<void(int button, bool inside)> onRelease;
  // A left release over the picture.
  void onClick(std::function<void()> handler);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace dolvane
