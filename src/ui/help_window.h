#pragma once

#include <QDialog>

namespace dolvane {

// frmHelp, "Tiny Help": the fixed help texts and "&OK". Its contents keep their
// places when the window is resized.
class HelpWindow : public QDialog {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent);
};

}  // namespace dolvane
