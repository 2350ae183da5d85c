#include "ui/key_shortcuts.h"

#include <QKeySequence>
#include <QShortcut>

#include "ui/main_window.h"

namespace dolvane {

void addButtonShortcuts(MainWindow& main) {
  MainPainter& m = main.model();
  QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_B), &main), &QShortcut::activated, &main,
                   [&main, &m] { main.run([&m] { m.builder.Command8_Click(); }); });
  QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), &main), &QShortcut::activated, &main,
                   [&main, &m] { main.run([&m] { m.randomBuild.Command9_Click(); }); });
}

}  // namespace dolvane
