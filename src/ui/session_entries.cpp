/*
 * Puts the restore entry into the File menu and sets up saving through one shared lambda, used
 * both by the model's shutdown hook and by a timer that fires every minute. The lambdas hold
 * `session` by reference, so it must outlive them; `folder` is copied.
 */
#include "ui/session_entries.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTimer>

#include "export/session_keeper.h"
#include "ui/main_window.h"

namespace dolvane {

namespace {
constexpr int kSaveEveryMs = 60 * 1000;

// The entry after `caption`, or nothing when there is none.
QAction* entryAfter(QMenu* menu, const QString& caption) {
  const QList<QAction*> actions = menu->actions();
  // Stops before the last action, which has no follower.
  for (qsizetype i = 0; i + 1 < actions.size(); ++i)
    if (actions[i]->text() == caption) return actions[i + 1];
  return nullptr;
}
}  // namespace

QString sessionFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

void addSessionEntries(MainWindow& main, SessionKeeper& session, const QString& folder) {
  if (QMenu* file = main.menuTitled(QStringLiteral("&File"))) {
    QAction* restore = main.addEntry(file, QStringLiteral("Restore &Last Session"),
                                     [&session] { session.mnuRestoreLastSession_Click(); });
    // When the caption is missing or comes last, the entry stays where `addEntry` put it.
    if (QAction* before = entryAfter(file, QString::fromUtf8("Sa&ve Character\u2026"))) {
      file->removeAction(restore);
      file->insertAction(before, restore);
    }
  }
  const auto save = [&session, folder] {
    // Repeated before each save; `mkpath` leaves an existing folder alone.
    QDir().mkpath(folder);
    session.saveIfChanged();
  };
  main.model().joinStartUpAndShutdown([&session] { session.markStart(); }, save);
  auto* timer = new QTimer(&main);
  timer->setInterval(kSaveEveryMs);
  QObject::connect(timer, &QTimer::timeout, &main, [&main, save] { main.run(save); });
  timer->start();
}

}  // namespace dolvane
