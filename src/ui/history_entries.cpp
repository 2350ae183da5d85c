#include "ui/history_entries.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "ui/main_window.h"

namespace dolvane {

void addHistoryEntries(MainWindow& main) {
  QMenu* edit = main.menuTitled(QStringLiteral("&Edit"));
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
