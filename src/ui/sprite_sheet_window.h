#pragma once

#include <QDialog>

class QPushButton;

namespace dolvane {

class MainWindow;
class SpriteSheet;
class SurfaceView;

// frmSpriteSheet: the 512 x 512 sheet with "S&ave", "C&lear" and "&Close" below it.
// Fixed size, no buttons in the title bar; the model decides when it hides.
class SpriteSheetWindow : public QDialog {
  Q_OBJECT

 public:
  explicit SpriteSheetWindow(MainWindow& main);

  void refresh();
  SurfaceView* view() { return view_; }

 public Q_SLOTS:
  // Esc and a close request from the desktop do what "&Close" does.
  void reject() override;

 private:
  MainWindow& main_;
  SpriteSheet& sheet_;
  SurfaceView* view_;
};

}  // namespace dolvane
