/*
 * Builds a fixed-size, modeless window whose check boxes, button and radio buttons edit the
 * `RandomOptions` it was given, by reference. A user's change goes through `main_.run` into the
 * options; `refresh`, called at construction and registered with `addSync`, carries the options
 * back to the controls. Signals are blocked on that way back, so following the options does not
 * start another run. The menu entry makes the window when first chosen and shows the same one
 * afterwards.
 */
#include "ui/random_options_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <memory>

#include "ui/main_window.h"

namespace dolvane {

namespace {
constexpr int kTop = 28;
constexpr int kRowHeight = 22;
constexpr int kDrawLeft = 80;
constexpr int kBlankLeft = 140;

// Qt ignores unchecking the checked button of an exclusive pair, so the radio buttons change over
// when the other one is checked. That unchecks the first with its signals unblocked, and its
// handler lets the `false` pass.
void follow(QAbstractButton* box, bool on) {
  if (box->isChecked() == on) return;
  const QSignalBlocker block(box);
  box->setChecked(on);
}

// Widgets are kept by panel row but options by category index, so a row goes through the catalogue
// before it touches `draw` or `mayBeBlank`.
std::size_t at(int row) {
  return static_cast<std::size_t>(indexOf(kCatalogue[static_cast<std::size_t>(row)].category));
}
}  // namespace

RandomOptionsWindow::RandomOptionsWindow(MainWindow& main, RandomOptions& options)
    : QDialog(&main), main_(main), options_(options) {
  setWindowTitle(QStringLiteral("Random Options"));
  setModal(false);
  (new QLabel(QStringLiteral("draw"), this))->setGeometry(kDrawLeft, 6, 56, 16);
  (new QLabel(QStringLiteral("may be blank"), this))->setGeometry(kBlankLeft, 6, 90, 16);
  // Row 3, for example, starts at 28 + 3 * 22 = 94.
  for (int r = 0; r < kCategories; ++r) buildRow(r, kTop + r * kRowHeight);
  const int below = kTop + kCategories * kRowHeight + 6;

  auto* complete = new QPushButton(QStringLiteral("Complete figure"), this);
  complete->setObjectName(QStringLiteral("CompleteFigure"));
  complete->setGeometry(8, below, 222, 22);
  complete->setToolTip(QStringLiteral("Draw all ten; head, torso, arms, legs and feet never blank"));
  connect(complete, &QPushButton::clicked, this, [this] { main_.run([this] { options_.setCompleteFigure(); }); });

  auto* colours = new QGroupBox(QStringLiteral("Colours"), this);
  colours->setGeometry(8, below + 30, 222, 64);
  asTheyAre_ = new QRadioButton(QStringLiteral("as they are"), colours);
  asTheyAre_->setObjectName(QStringLiteral("AsTheyAre"));
  asTheyAre_->setGeometry(8, 18, 200, 20);
  fromSchemes_ = new QRadioButton(QStringLiteral("from the colour schemes"), colours);
  fromSchemes_->setObjectName(QStringLiteral("FromSchemes"));
  fromSchemes_->setGeometry(8, 38, 200, 20);
  connect(asTheyAre_, &QRadioButton::toggled, this, [this](bool on) {
    // A switch toggles both radio buttons; only the one turned on writes, so the choice is stored
    // once.
    if (on) main_.run([this] { options_.colours = RandomColours::AsTheyAre; });
  });
  connect(fromSchemes_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) main_.run([this] { options_.colours = RandomColours::FromSchemes; });
  });

  setFixedSize(238, below + 30 + 64 + 8);
  // The callback can outlast the window; the `QPointer` is then null and the call does nothing.
  main_.addSync([window = QPointer<RandomOptionsWindow>(this)] {
    if (window) window->refresh();
  });
  refresh();
}

void RandomOptionsWindow::buildRow(int r, int top) {
  const PartCategory c = kCatalogue[static_cast<std::size_t>(r)].category;
  const QString name = QString::fromStdString(categoryName(c));
  (new QLabel(name, this))->setGeometry(8, top + 2, kDrawLeft - 12, 16);
  QCheckBox* draw = new QCheckBox(this);
  draw->setObjectName(QStringLiteral("Draw_%1").arg(name));
  draw->setAccessibleName(QStringLiteral("draw %1").arg(name));
  draw->setGeometry(kDrawLeft, top, 20, 20);
  QCheckBox* blank = new QCheckBox(this);
  blank->setObjectName(QStringLiteral("MayBeBlank_%1").arg(name));
  blank->setAccessibleName(QStringLiteral("%1 may be blank").arg(name));
  blank->setGeometry(kBlankLeft, top, 20, 20);
  connect(draw, &QCheckBox::toggled, this,
          [this, r](bool on) { main_.run([this, r, on] { options_.draw[at(r)] = on; }); });
  connect(blank, &QCheckBox::toggled, this,
          [this, r](bool on) { main_.run([this, r, on] { options_.mayBeBlank[at(r)] = on; }); });
  draw_[static_cast<std::size_t>(r)] = draw;
  mayBeBlank_[static_cast<std::size_t>(r)] = blank;
}

void RandomOptionsWindow::refresh() {
  for (int r = 0; r < kCategories; ++r) {
    follow(draw_[static_cast<std::size_t>(r)], options_.draw[at(r)]);
    follow(mayBeBlank_[static_cast<std::size_t>(r)], options_.mayBeBlank[at(r)]);
  }
  follow(asTheyAre_, options_.colours == RandomColours::AsTheyAre);
  follow(fromSchemes_, options_.colours == RandomColours::FromSchemes);
}

void addRandomOptionsEntry(MainWindow& main) {
  QMenu* parts = main.menuTitled(QStringLiteral("Parts"));
  if (!parts) return;
  // Copies of the entry's handler share this one pointer. Closing the dialog merely hides it, so
  // its state and place remain; if it is ever destroyed, the pointer turns null and the next click
  // makes a new one.
  auto window = std::make_shared<QPointer<RandomOptionsWindow>>();
  main.addEntry(parts, QString::fromUtf8("Random &Options\u2026"), [&main, window] {
    if (!*window) *window = new RandomOptionsWindow(main, main.model().randomBuild.options);
    (*window)->show();
    (*window)->raise();
    (*window)->activateWindow();
  });
}

}  // namespace dolvane
