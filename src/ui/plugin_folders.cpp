#include "ui/plugin_folders.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace dolvane {

PluginFoldersAfterStart::PluginFoldersAfterStart() : folders_(QCoreApplication::libraryPaths()) {
  // The style may come from a plugin (a desktop's own style): it is made first, as
  // the first widget would make it.
  QApplication::style();
  QCoreApplication::setLibraryPaths({});
}

PluginFoldersAfterStart::~PluginFoldersAfterStart() { giveBack(); }

void PluginFoldersAfterStart::giveBackAfterPaint(QWidget* window) {
  window->installEventFilter(this);
  // A window that starts minimised, or on a display that never exposes it, paints
  // late or never; File > Open must find its plugins all the same.
  QTimer::singleShot(kLatest, this, [this] { giveBack(); });
}

void PluginFoldersAfterStart::giveBack() {
  if (!withheld_) return;
  withheld_ = false;
  // Qt looks through the folders again for every kind of plugin it has looked for.
  QCoreApplication::setLibraryPaths(folders_);
}

bool PluginFoldersAfterStart::eventFilter(QObject* watched, QEvent* event) {
  // The window paints before the widgets in it; the folders come back after all of them.
  if (event->type() == QEvent::Paint && withheld_) {
    watched->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] { giveBack(); });
  }
  return false;
}

}  // namespace dolvane
