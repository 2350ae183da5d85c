#include "ui/file_entries.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>

#include "app/recent_files.h"
#include "export/file_opener.h"
#include "ui/main_window.h"

namespace dolvane {

namespace {

// The local files of a drag, in its order.
QStringList localFiles(const QMimeData* data) {
  QStringList files;
  if (!data) return files;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) files << url.toLocalFile();
  return files;
}

// Takes the drags of local files and opens what is dropped, one file after the other.
class DropTarget : public QObject {
 public:
  DropTarget(MainWindow& main, FileOpener& opener) : QObject(&main), main_(main), opener_(opener) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (localFiles(drag->mimeData()).isEmpty()) return QObject::eventFilter(watched, event);
      drag->acceptProposedAction();
      return true;
    }
    if (event->type() == QEvent::Drop) {
      auto* drop = static_cast<QDropEvent*>(event);
      const QStringList files = localFiles(drop->mimeData());
      if (files.isEmpty()) return QObject::eventFilter(watched, event);
      drop->acceptProposedAction();
      for (const QString& file : files) main_.run([this, path = file.toStdString()] { opener_.drop(path); });
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  MainWindow& main_;
  FileOpener& opener_;
};

}  // namespace

void addFileEntries(MainWindow& main, RecentFiles& recent, FileOpener& opener) {
  main.model().joinStartUpAndShutdown([&recent] { recent.read(); }, [] {});
  if (QMenu* file = main.menuTitled(QStringLiteral("&File"))) {
    auto* menu = new QMenu(QStringLiteral("Open &Recent"), file);
    // Before the separator above Exit, which stays last.
    const QList<QAction*> actions = file->actions();
    QAction* before = actions.size() >= 2 ? actions[actions.size() - 2] : nullptr;
    file->insertMenu(before, menu);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [&main, &recent, &opener, menu] {
      menu->clear();
      for (const std::string& path : recent.paths())
        main.addEntry(menu, QString::fromStdString(path).replace(QLatin1Char('&'), QStringLiteral("&&")),
                      [&opener, path] { opener.openRecent(path); });
    });
    main.addSync([&recent, menu] { menu->menuAction()->setEnabled(!recent.paths().empty()); });
  }
  main.setAcceptDrops(true);
  main.installEventFilter(new DropTarget(main, opener));
}

}  // namespace dolvane
