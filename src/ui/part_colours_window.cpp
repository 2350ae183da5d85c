#include "ui/part_colours_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

#include "ui/main_window.h"
#include "ui/surface_view.h"

namespace dolvane {

namespace {
constexpr int kRowHeight = 34;
constexpr int kEntryWidth = 54;
constexpr int kFirstEntryLeft = 76;
constexpr int kTop = 10;
constexpr int kSwatchGap = 2 + PartColours::kSwatch + 4;
}  // namespace

PartColoursWindow::PartColoursWindow(MainWindow& main, PartColours& model)
    : QDialog(&main), main_(main), model_(model) {
  setWindowTitle(QStringLiteral("Part Colours"));
  setModal(false);
  views_.resize(kCategories);
  model_.followChoices();
  for (int r = 0; r < kCategories; ++r) buildRow(r, kTop + r * kRowHeight);
  const int bottom = kTop + kCategories * kRowHeight + 6;
  random_ = new QCheckBox(QStringLiteral("random colours"), this);
  random_->setObjectName(QStringLiteral("Check1"));
  random_->setGeometry(8, bottom, 120, 20);
  random_->setToolTip(QStringLiteral("The random button also draws every part's colours from the palette"));
  connect(random_, &QCheckBox::toggled, this, [this](bool on) { main_.run([this, on] { model_.Check1_Click(on); }); });
  auto* reset = new QPushButton(QStringLiteral("Reset all"), this);
  reset->setObjectName(QStringLiteral("Command1"));
  reset->setGeometry(140, bottom, 81, 20);
  connect(reset, &QPushButton::clicked, this, [this] { main_.run([this] { model_.Command1_Click(); }); });
  auto* hint = new QLabel(QStringLiteral("Left-Click: left colour, Right-Click: own colour, SHIFT + Click: choose, "
                                         "a tone: shade. Used at the next build."),
                          this);
  hint->setGeometry(232, bottom, kFirstEntryLeft + PartColours::kShown * kEntryWidth - 240, 20);
  setFixedSize(kFirstEntryLeft + PartColours::kShown * kEntryWidth + 8, bottom + 28);
  main_.addSync([window = QPointer<PartColoursWindow>(this)] {
    if (window) window->refresh();
  });
  refresh();
}

void PartColoursWindow::buildRow(int r, int top) {
  PartColours::Row& row = model_.rows()[static_cast<std::size_t>(r)];
  auto* name = new QLabel(QString::fromStdString(categoryName(row.category)), this);
  name->setGeometry(8, top + 2, kFirstEntryLeft - 12, 16);
  auto* more = new QLabel(this);
  more->setGeometry(8, top + 16, kFirstEntryLeft - 12, 14);
  more_.push_back(more);
  for (int j = 0; j < PartColours::kShown; ++j) {
    PartColours::Entry& e = row.entries[static_cast<std::size_t>(j)];
    const int left = kFirstEntryLeft + j * kEntryWidth;
    std::vector<SurfaceView*> views;
    views.push_back(new SurfaceView(this, e.ownBox, left + 1, top + 1));
    SurfaceView* drawn = new SurfaceView(this, e.drawnBox, left + kSwatchGap, top + 1);
    drawn->setObjectName(QStringLiteral("Drawn_%1_%2").arg(r).arg(j));
    drawn->setToolTip(QStringLiteral("Drawn in"));
    drawn->onPress = [this, r, j](const MouseEvent& ev) {
      main_.run([this, r, j, ev] { model_.Drawn_MouseDown(r, j, ev.button, ev.shift); });
    };
    views.push_back(drawn);
    for (int t = 0; t < Palette::kTones; ++t) {
      auto* tone = new SurfaceView(this, e.toneBoxes[static_cast<std::size_t>(t)],
                                   left + 1 + t * (PartColours::kToneWidth + 1), top + PartColours::kSwatch + 4);
      tone->setObjectName(QStringLiteral("Tone_%1_%2_%3").arg(r).arg(j).arg(t));
      tone->onPress = [this, r, j, t](const MouseEvent& ev) {
        main_.run([this, r, j, t, ev] { model_.Tone_MouseDown(r, j, t, ev.button); });
      };
      views.push_back(tone);
    }
    views_[static_cast<std::size_t>(r)].push_back(std::move(views));
  }
}

void PartColoursWindow::refresh() {
  model_.followChoices();
  for (int r = 0; r < kCategories; ++r) {
    const PartColours::Row& row = model_.rows()[static_cast<std::size_t>(r)];
    for (int j = 0; j < PartColours::kShown; ++j)
      for (SurfaceView* v : views_[static_cast<std::size_t>(r)][static_cast<std::size_t>(j)]) {
        v->setVisible(row.entries[static_cast<std::size_t>(j)].visible);
        v->sync();
      }
    const QString more = row.more > 0 ? QStringLiteral("+%1 more").arg(row.more) : QString();
    if (more_[static_cast<std::size_t>(r)]->text() != more) more_[static_cast<std::size_t>(r)]->setText(more);
  }
  if (random_->isChecked() != model_.randomColours) {
    const QSignalBlocker block(random_);
    random_->setChecked(model_.randomColours);
  }
}

void addPartColoursEntry(MainWindow& main, PartColours& model) {
  QMenu* parts = main.menuTitled(QStringLiteral("Parts"));
  if (!parts) return;
  auto window = std::make_shared<QPointer<PartColoursWindow>>();
  main.addEntry(parts, QString::fromUtf8("Part &Colours\u2026"), [&main, &model, window] {
    if (!*window) *window = new PartColoursWindow(main, model);
    (*window)->show();
    (*window)->raise();
    (*window)->activateWindow();
  });
}

}  // namespace dolvane
