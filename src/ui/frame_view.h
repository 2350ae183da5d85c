#pragma once

#include <QImage>
#include <QWidget>

#include "platform/picture.h"

namespace dolvane {

// One 32 x 32 frame enlarged by a whole zoom, over a checkerboard that shows
// through the frame's transparent pixels. It repaints only when what it shows changed.
class FrameView : public QWidget {
  Q_OBJECT

 public:
  explicit FrameView(QWidget* parent);

  // Shows `frame`, whose pixels of colour `key` are transparent, `zoom` times its size.
  void showFrame(const Picture& frame, Colour key, int zoom);
  const Picture& shownFrame() const { return frame_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Picture frame_;
  Colour key_ = kNoColour;
  int zoom_ = 1;
  QImage image_;  // what is painted inside the margin, made when the frame changes
};

}  // namespace dolvane
