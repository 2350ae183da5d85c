#pragma once

#include <QDialog>

namespace dolvane {

// frmAbout: the program's icon, title, version and description, a notice, and
// "OK", which Enter and Esc both press.
class AboutWindow : public QDialog {
  Q_OBJECT

 public:
  explicit AboutWindow(QWidget* parent);
};

}  // namespace dolvane
