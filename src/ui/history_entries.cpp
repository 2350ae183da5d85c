#include "ui/history_entries.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "ui/main_window.h"

namespace dolvane {

namespace {
QMenu* editMenu(MainWindow& main) {
  for (QAction* a : main.menuBar()->actions())
    if (a->text() == QStringLiteral("&Edit")) return a->menu();
  return nullptr;
}
}  // namespace

void addHistoryEntries(MainWindow& main) {
  QMenu* edit = editMenu(main);
  if (!edit) return;
  MainPainter& m = main.model();
  edit->addSeparator();
  QAction* back = main.addEntry(edit, QStringLiteral("Step &Back"), [&m] { m.mnuStepBack_Click(); });
  back->setShortcut(QKeySequence::Undo);
  QAction* forward = main.addEntry(edit, QStringLiteral("Step &Forward"), [&m] { m.mnuStepForward_Click(); });
  // Both of the usual redo keys, whichever the desktop's own is.
  forward->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  main.addSync([&m, back, forward] {
    back->setEnabled(m.canvas.history.canStepBack());
    forward->setEnabled(m.canvas.history.canStepForward());
  });
}

}  // namespace dolvane
