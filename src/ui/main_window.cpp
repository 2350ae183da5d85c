#include "ui/main_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>

#include "ui/drop_down_box.h"
#include "ui/slot_accessible.h"

namespace dolvane {

MainWindow::MainWindow(MainPainter& model, ExportMenu& exports)
    : model_(model), exports_(exports), client_(new QWidget(this)) {
  setWindowTitle(QStringLiteral("Dolvane"));
  client_->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(client_);
  buildMenus();
  // Before the first slot frame takes its title, which fixes what assistive tools see of it.
  installSlotAccessibility();
  buildEditorControls(*this);
  buildPartControls(*this);
  buildStripControls(*this);
  // Not resizable: the window is exactly the menu bar over the client area.
  setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
}

void MainWindow::run(const std::function<void()>& handler) {
  handler();
  refresh();
}

void MainWindow::refresh() {
  for (SurfaceView* view : views_) view->sync();
  for (const auto& sync : syncs_) sync();
}

SurfaceView* MainWindow::addSurface(const Surface& surface, int left, int top, QWidget* parent) {
  auto* view = new SurfaceView(parent ? parent : client_, surface, left, top);
  views_.push_back(view);
  return view;
}

QPushButton* MainWindow::addButton(const QRect& place, const QString& caption, const QString& toolTip,
                                   std::function<void()> handler, QWidget* parent) {
  auto* button = new QPushButton(caption, parent ? parent : client_);
  button->setGeometry(place);
  button->setToolTip(toolTip);
  if (handler) connect(button, &QPushButton::clicked, this, [this, h = std::move(handler)] { run(h); });
  return button;
}

QLabel* MainWindow::addLabel(const QRect& place, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent ? parent : client_);
  label->setGeometry(place);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QGroupBox* MainWindow::addFrame(const QRect& place, const QString& caption, const QString& toolTip) {
  auto* frame = new QGroupBox(caption, client_);
  frame->setGeometry(place);
  frame->setToolTip(toolTip);
  return frame;
}

QComboBox* MainWindow::addComboBox(const QRect& place, ComboBox& model, QWidget* parent) {
  auto* combo = new DropDownBox(parent ? parent : client_);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setGeometry(place);
  connect(combo, &QComboBox::activated, this,
          [this, &model](int index) { run([&model, index] { model.select(index); }); });
  connect(combo->lineEdit(), &QLineEdit::textEdited, this,
          [this, &model](const QString& text) { run([&model, typed = text.toStdString()] { model.type(typed); }); });
  addSync([&model, combo] {
    const QSignalBlocker block(combo);
    if (combo->count() != static_cast<int>(model.items.size())) {
      combo->clear();
      // All at once: the box's model then tells its views of one insertion, not of one a row.
      QStringList items;
      items.reserve(static_cast<qsizetype>(model.items.size()));
      for (const auto& item : model.items) items.append(QString::fromStdString(item));
      combo->addItems(items);
    }
    // While the user types, the list index stays behind; only the text matters then.
    if (model.listIndex >= 0 && combo->currentIndex() != model.listIndex) combo->setCurrentIndex(model.listIndex);
    const QString text = QString::fromStdString(model.text);
    if (combo->currentText() != text) combo->setEditText(text);
  });
  return combo;
}

QAction* MainWindow::addEntry(QMenu* menu, const QString& caption, std::function<void()> handler) {
  QAction* action = menu->addAction(caption);
  if (handler) connect(action, &QAction::triggered, this, [this, h = std::move(handler)] { run(h); });
  return action;
}

QMenu* MainWindow::menuTitled(const QString& title) const {
  for (QAction* a : menuBar()->actions())
    if (a->text() == title) return a->menu();
  return nullptr;
}

void MainWindow::buildMenus() {
  MainPainter& m = model_;
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  addEntry(file, QStringLiteral("&Save"), [&m] { m.mnuFileSave_Click(); })->setShortcut(QKeySequence::Save);
  addEntry(file, QStringLiteral("&Open"), [&m] { m.mnuFileOpen_Click(); })->setShortcut(QKeySequence::Open);
  file->addSeparator();
  addEntry(file, QStringLiteral("Save IMGS to strip"), [&m] { m.mnuFileSaveStrip_Click(); });
  file->addSeparator();
  addEntry(file, QStringLiteral("New Sprite Sheet"), [&m] { m.mnuNewSpriteSheet_Click(); });
  file->addSeparator();
  ExportMenu& x = exports_;
  addEntry(file, QStringLiteral("&Export…"), [&x] {
    x.exporting.mnuFileExport_Click();
  })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  QAction* again = addEntry(file, QStringLiteral("Export &Again"), [&x] { x.exporting.mnuFileExportAgain_Click(); });
  again->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
  addSync([&x, again] { again->setEnabled(x.exporting.hasExported()); });
  addEntry(file, QStringLiteral("Open C&haracter…"), [&x] { x.characters.mnuOpenCharacter_Click(); });
  addEntry(file, QStringLiteral("Sa&ve Character…"), [&x] { x.characters.mnuSaveCharacter_Click(); });
  file->addSeparator();
  addEntry(file, QStringLiteral("E&xit"), [&m] { m.mnuFileExit_Click(); });

  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  addEntry(edit, QStringLiteral("&Clear"), [&m] { m.mnuClear_Click(); });
  addEntry(edit, QStringLiteral("&Undo Last"), [&m] { m.mnuUndo_Click(); });

  QMenu* parts = menuBar()->addMenu(QStringLiteral("Parts"));
  addEntry(parts, QStringLiteral("Re-Load Default Set"), [&m] { m.mnuToolDefault_Click(); });
  addEntry(parts, QStringLiteral("Load Custom Set"), [&m] { m.mnuToolLoadSet_Click(); });
  addEntry(parts, QStringLiteral("Save Custom Set"), [&m] { m.mnuToolSaveSet_Click(); });

  QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
  addEntry(view, QStringLiteral("Sprite Sheet"), [&m] { m.mnuSpriteSheet_Click(); });

  // "Help" is a command of its own on the menu bar, not a menu.
  QAction* help = menuBar()->addAction(QStringLiteral("Help"));
  connect(help, &QAction::triggered, this, [this] { run([this] { model_.mnuTinyHelp_Click(); }); });

  QMenu* about = menuBar()->addMenu(QStringLiteral("About"));
  addEntry(about, QStringLiteral("Dolvane"), [&m] { m.mnuAboutDolvane_Click(); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!closing_) {
    closing_ = true;
    model_.Form_QueryUnload();
  }
  event->accept();
}

}  // namespace dolvane
