/*
 * Shows the preview model's frames and turns the user's choices into changes of that model.
 * Control goes round in one direction: a handler changes the model inside main_.run, the sync
 * registered with the main window calls refresh(), and refresh() copies the model's state back
 * into the widgets. Boxes and the check button are set with their signals blocked, so a copied
 * value is not taken for a choice. While the window is visible and the model plays, a timer feeds
 * elapsed milliseconds to the model and refreshes as well.
 */
#include "ui/animation_window.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <memory>

#include "ui/frame_view.h"
#include "ui/main_window.h"

namespace dolvane {

namespace {

// The order of the facings from left to right, and of the entries in the strip's two boxes. The
// views and the boxes' handlers turn a position into a facing through this array, so position 2 is
// Facing::right.
constexpr std::array<Facing, kFacings> kShownFacings{Facing::down, Facing::left, Facing::right, Facing::up};

// Capitalises the first letter, so a name "left" shows as "Left"; the name has to hold at least
// one character.
QString facingCaption(Facing f) {
  QString name = QString::fromLatin1(facingName(f));
  name[0] = name[0].toUpper();
  return name;
}

// The items go in before the caller connects the box: the first item makes index 0 current and
// sends currentIndexChanged, which would otherwise reach a handler while the window is still being
// built.
QComboBox* addCombo(QWidget* parent, const char* name, const QString& accessibleName, const QStringList& items) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setAccessibleName(accessibleName);
  box->addItems(items);
  return box;
}

QStringList facingCaptions() {
  QStringList items;
  for (Facing f : kShownFacings) items << facingCaption(f);
  return items;
}

// A zoom that is not in kPreviewZooms gives 0, so the box then shows its first entry.
int zoomIndexOf(int zoom) {
  for (std::size_t i = 0; i < kPreviewZooms.size(); ++i)
    if (kPreviewZooms[i] == zoom) return static_cast<int>(i);
  return 0;
}

// The box shows `index` without telling its handler, which only the user's choices reach.
void follow(QComboBox* box, int index) {
  if (box->currentIndex() == index) return;
  const QSignalBlocker block(box);
  box->setCurrentIndex(index);
}

// Sets the text only when it differs, as refresh() comes with each tick and a new text can make
// the layout measure itself again.
void follow(QLabel* label, const QString& text) {
  if (label->text() != text) label->setText(text);
}

void follow(QPushButton* button, const QString& caption) {
  if (button->text() != caption) button->setText(caption);
}

}  // namespace

AnimationWindow::AnimationWindow(MainWindow& main, AnimationPreview& model)
    : QDialog(&main), main_(main), model_(model) {
  setWindowTitle(QStringLiteral("Animation"));
  setModal(false);
  auto* column = new QVBoxLayout(this);
  // The window takes the size of its frames, also when the zoom changes.
  column->setSizeConstraint(QLayout::SetFixedSize);
  column->addLayout(buildFacings());
  column->addLayout(buildPlayControls());
  column->addWidget(buildStripControls());
  auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // Close only hides the window: reject() does not destroy it, and the menu entry shows the same
  // one again.
  connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
  column->addWidget(close);

  timer_.setInterval(kTickMs);
  connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
  // The main window keeps this callback, so it holds a QPointer: once this window is destroyed the
  // pointer is null and the callback does nothing.
  main_.addSync([window = QPointer<AnimationWindow>(this)] {
    if (window) window->refresh();
  });
}

QLayout* AnimationWindow::buildFacings() {
  auto* row = new QHBoxLayout;
  for (std::size_t i = 0; i < kShownFacings.size(); ++i) {
    const QString caption = facingCaption(kShownFacings[i]);
    auto* view = new FrameView(this);
    view->setObjectName(QStringLiteral("facing_%1").arg(QString::fromLatin1(facingName(kShownFacings[i]))));
    view->setAccessibleName(caption);
    auto* name = new QLabel(caption, this);
    name->setAlignment(Qt::AlignHCenter);
    auto* cell = new QVBoxLayout;
    cell->addWidget(view, 0, Qt::AlignHCenter);
    cell->addWidget(name);
    row->addLayout(cell);
    facings_[i] = view;
  }
  return row;
}

QLayout* AnimationWindow::buildPlayControls() {
  auto* row = new QHBoxLayout;
  motion_ = addCombo(this, "motion", QStringLiteral("Motion"), {QStringLiteral("Walk"), QStringLiteral("Idle")});
  // Position 0 is the walk and 1 the idle. refresh() maps back the same way, so a change to the
  // items has to be made in both places.
  connect(motion_, &QComboBox::currentIndexChanged, this,
          [this](int i) { main_.run([this, i] { model_.setMotion(i == 0 ? Motion::walk : Motion::idle); }); });
  QStringList zooms;
  for (int z : kPreviewZooms) zooms << QStringLiteral("%1\u00d7").arg(z);
  zoom_ = addCombo(this, "zoom", QStringLiteral("Zoom"), zooms);
  // The box lists kPreviewZooms in the array's own order, so the position chosen is also the index
  // of its zoom.
  connect(zoom_, &QComboBox::currentIndexChanged, this,
          [this](int i) { main_.run([this, i] { model_.zoom = kPreviewZooms[static_cast<std::size_t>(i)]; }); });
  QStringList speeds;
  // Entry s is the caption of the PreviewSpeed whose value is s, so a position is cast straight to
  // the enum and back.
  for (int s = 0; s < kPreviewSpeeds; ++s) speeds << QString::fromUtf8(speedCaption(static_cast<PreviewSpeed>(s)));
  speed_ = addCombo(this, "speed", QStringLiteral("Speed"), speeds);
  connect(speed_, &QComboBox::currentIndexChanged, this,
          [this](int i) { main_.run([this, i] { model_.speed = static_cast<PreviewSpeed>(i); }); });
  // The button starts without a caption; the refresh() of the first showing writes Play or Pause.
  play_ = new QPushButton(this);
  play_->setObjectName(QStringLiteral("play"));
  connect(play_, &QPushButton::clicked, this, [this] { main_.run([this] { model_.playing = !model_.playing; }); });
  frame_ = new QLabel(this);
  frame_->setObjectName(QStringLiteral("frame"));
  // Keeps room for a wide text; otherwise the label could change width with the frame number, and
  // the window, fixed to its layout's size, would change with it.
  frame_->setMinimumWidth(frame_->fontMetrics().horizontalAdvance(QStringLiteral("Frame 8 of 8")));

  row->addWidget(new QLabel(QStringLiteral("Motion:"), this));
  row->addWidget(motion_);
  row->addSpacing(8);
  row->addWidget(new QLabel(QStringLiteral("Zoom:"), this));
  row->addWidget(zoom_);
  row->addSpacing(8);
  row->addWidget(new QLabel(QStringLiteral("Speed:"), this));
  row->addWidget(speed_);
  row->addSpacing(8);
  row->addWidget(play_);
  row->addWidget(frame_);
  row->addStretch();
  return row;
}

QWidget* AnimationWindow::buildStripControls() {
  auto* group = new QGroupBox(QStringLiteral("IMGS strip"), this);
  auto* form = new QFormLayout;
  const std::array<QString, 2> labels{QStringLiteral("Slots 1\u20134:"), QStringLiteral("Slots 5\u20138:")};
  const std::array<QString, 2> names{QStringLiteral("Slots 1 to 4"), QStringLiteral("Slots 5 to 8")};
  for (std::size_t i = 0; i < stripFacings_.size(); ++i) {
    QComboBox* box = addCombo(group, i == 0 ? "firstFacing" : "secondFacing", names[i], facingCaptions());
    connect(box, &QComboBox::currentIndexChanged, this, [this, i](int f) {
      main_.run([this, i, f] { model_.stripFacings[i] = kShownFacings[static_cast<std::size_t>(f)]; });
    });
    form->addRow(labels[i], box);
    stripFacings_[i] = box;
  }
  auto* toStrip = new QPushButton(QStringLiteral("Frames to Strip"), group);
  toStrip->setObjectName(QStringLiteral("framesToStrip"));
  toStrip->setToolTip(QStringLiteral("The four walk frames of each facing chosen into the eight strip slots"));
  connect(toStrip, &QPushButton::clicked, this, [this] { main_.run([this] { model_.framesToStrip(); }); });
  playStrip_ = new QPushButton(QStringLiteral("Play Strip"), group);
  playStrip_->setObjectName(QStringLiteral("playStrip"));
  playStrip_->setCheckable(true);
  playStrip_->setToolTip(QStringLiteral("The eight strip slots played in turn at the pace of the walk"));
  connect(playStrip_, &QPushButton::toggled, this,
          [this](bool on) { main_.run([this, on] { model_.setPlayingStrip(on); }); });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(toStrip);
  buttons->addWidget(playStrip_);
  form->addRow(buttons);

  strip_ = new FrameView(group);
  strip_->setObjectName(QStringLiteral("strip"));
  strip_->setAccessibleName(QStringLiteral("Strip"));
  stripFrame_ = new QLabel(group);
  stripFrame_->setObjectName(QStringLiteral("stripFrame"));
  stripFrame_->setAlignment(Qt::AlignHCenter);
  auto* played = new QVBoxLayout;
  played->addWidget(strip_, 0, Qt::AlignHCenter);
  played->addWidget(stripFrame_);

  auto* row = new QHBoxLayout(group);
  row->addLayout(form);
  row->addStretch();
  row->addLayout(played);
  return group;
}

void AnimationWindow::refresh() {
  // Nothing is copied while the window is hidden; showEvent() catches up with the model.
  if (!isVisible()) return;
  model_.follow();
  for (std::size_t i = 0; i < kShownFacings.size(); ++i)
    facings_[i]->showFrame(model_.shown(kShownFacings[i]), model_.key(), model_.zoom);
  follow(motion_, model_.motion() == Motion::walk ? 0 : 1);
  follow(zoom_, zoomIndexOf(model_.zoom));
  follow(speed_, static_cast<int>(model_.speed));
  follow(play_, model_.playing ? QStringLiteral("Pause") : QStringLiteral("Play"));
  follow(frame_, QStringLiteral("Frame %1 of %2").arg(model_.frame() + 1).arg(framesOf(model_.motion())));
  for (std::size_t i = 0; i < stripFacings_.size(); ++i)
    follow(stripFacings_[i], static_cast<int>(model_.stripFacings[i]));
  if (playStrip_->isChecked() != model_.playingStrip()) {
    // setChecked() sends toggled, whose handler would call setPlayingStrip() again from within
    // this refresh.
    const QSignalBlocker block(playStrip_);
    playStrip_->setChecked(model_.playingStrip());
  }
  strip_->showFrame(model_.shownStripFrame(), model_.key(), model_.zoom);
  follow(stripFrame_, QStringLiteral("Slot %1").arg(model_.stripFrame() + 1));
  followTimer();
}

void AnimationWindow::followTimer() {
  const bool run = isVisible() && model_.playing;
  // refresh() comes here between ticks too, so a timer already in the right state is left alone;
  // starting it again would reset sinceTick_ and lose the time since the last tick.
  if (run == timer_.isActive()) return;
  if (run) {
    // The clock starts anew with the timer, so time spent paused or hidden is not passed to the
    // model as playing time.
    sinceTick_.start();
    timer_.start();
  } else {
    timer_.stop();
  }
}

void AnimationWindow::tick() {
  // Passes the time that really went by and not kTickMs: when the event loop was busy for 60 ms,
  // the model gets 60 instead of 15.
  model_.tick(static_cast<int>(sinceTick_.restart()));
  refresh();
}

void AnimationWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  refresh();
}

void AnimationWindow::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  // refresh() would return at once for a hidden window, so the timer is stopped through
  // followTimer() directly. model_.playing is left alone, so a window shown again can go on
  // playing.
  followTimer();
}

void addAnimationEntry(MainWindow& main, AnimationPreview& model) {
  QMenu* parts = main.menuTitled(QStringLiteral("Parts"));
  if (!parts) return;
  // Copies of the entry's function share this one QPointer and so find the same window. If the
  // window is destroyed the pointer becomes null, and the next use makes a new one.
  auto window = std::make_shared<QPointer<AnimationWindow>>();
  main.addEntry(parts, QString::fromUtf8("&Animation\u2026"), [&main, &model, window] {
    if (!*window) *window = new AnimationWindow(main, model);
    (*window)->show();
    (*window)->raise();
    (*window)->activateWindow();
  });
}

}  // namespace dolvane
