#include "ui/key_shortcuts.h"

#include <QKeySequence>
#include <QShortcut>

#include "ui/main_window.h"
#include "ui/surface_view.h"

namespace dolvane {

void addButtonShortcuts(MainWindow& main) {
  MainPainter& m = main.model();
  QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_B), &main), &QShortcut::activated, &main,
                   [&main, &m] { main.run([&m] { m.builder.Command8_Click(); }); });
  QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), &main), &QShortcut::activated, &main,
                   [&main, &m] { main.run([&m] { m.randomBuild.Command9_Click(); }); });
}

void addToolKeys(MainWindow& main) {
  MainPainter& m = main.model();
  SurfaceView* view = nullptr;
  for (auto* v : main.findChildren<SurfaceView*>())
    if (&v->surface() == &m.canvas.view) view = v;
  if (!view) return;
  // A click gives the view the focus, so the keys reach it and not a text box.
  view->setFocusPolicy(Qt::ClickFocus);
  static constexpr struct {
    Qt::Key key;
    const char* name;
  } kKeys[] = {{Qt::Key_D, "D"}, {Qt::Key_I, "I"}, {Qt::Key_F, "F"}, {Qt::Key_L, "L"}};
  for (int i = DrawTool; i <= LineTool; ++i) {
    const auto& k = kKeys[i];
    auto* shortcut = new QShortcut(QKeySequence(k.key), view);
    shortcut->setContext(Qt::WidgetShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &main,
                     [&main, &m, i] { main.run([&m, i] { m.tools.Image1_Click(i); }); });
    if (auto* tool = main.findChild<QWidget*>(QStringLiteral("Image1(%1)").arg(i)))
      tool->setToolTip(tool->toolTip() + QStringLiteral(" (key %1 in the editor)").arg(QLatin1String(k.name)));
  }
}

}  // namespace dolvane
