#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <array>

#include "animation/animation_preview.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace dolvane {

class MainWindow;
class FrameView;

// Parts > Animation: the four facings side by side playing the walk or the idle,
// and the IMGS strip played as one animation. A modeless window owned by the main
// window; it follows the preview model after every handler of either window and
// at every tick of its timer.
class AnimationWindow : public QDialog {
  Q_OBJECT

 public:
  // How often the timer looks whether a frame is due.
  static constexpr int kTickMs = 15;

  AnimationWindow(MainWindow& main, AnimationPreview& model);

  void refresh();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QLayout* buildFacings();
  QLayout* buildPlayControls();
  QWidget* buildStripControls();
  void tick();
  void followTimer();

  MainWindow& main_;
  AnimationPreview& model_;
  std::array<FrameView*, kFacings> facings_{};
  FrameView* strip_ = nullptr;
  QComboBox* motion_ = nullptr;
  QComboBox* zoom_ = nullptr;
  QComboBox* speed_ = nullptr;
  QPushButton* play_ = nullptr;
  QLabel* frame_ = nullptr;
  std::array<QComboBox*, 2> stripFacings_{};
  QPushButton* playStrip_ = nullptr;
  QLabel* stripFrame_ = nullptr;
  QTimer timer_;
  QElapsedTimer sinceTick_;
};

// "Animation…" at the end of the Parts menu; it shows the one window, made on first use.
void addAnimationEntry(MainWindow& main, AnimationPreview& model);

}  // namespace dolvane
