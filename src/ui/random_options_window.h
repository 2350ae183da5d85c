#pragma once

#include <QDialog>
#include <array>

#include "parts/random_options.h"

class QCheckBox;
class QRadioButton;

namespace dolvane {

class MainWindow;

// Parts > Random Options: a modeless window owned by the main window. Each
// control runs a model handler on the random build's options and the window
// then follows them, as the main window follows its model.
class RandomOptionsWindow : public QDialog {
  Q_OBJECT

 public:
  RandomOptionsWindow(MainWindow& main, RandomOptions& options);

  void refresh();

 private:
  void buildRow(int row, int top);

  MainWindow& main_;
  RandomOptions& options_;
  // By panel row.
  std::array<QCheckBox*, kCategories> draw_{};
  std::array<QCheckBox*, kCategories> mayBeBlank_{};
  QRadioButton* asTheyAre_ = nullptr;
  QRadioButton* fromSchemes_ = nullptr;
};

// "Random Options…" at the end of the Parts menu; it shows the one window, made on first use.
void addRandomOptionsEntry(MainWindow& main);

}  // namespace dolvane
