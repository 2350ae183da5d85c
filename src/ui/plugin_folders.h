#pragma once

#include <QObject>
#include <QStringList>

class QWidget;

namespace dolvane {

// Qt's plugin folders withheld while the main window starts. With none to search,
// the pictures Qt and the program read at start (the menu bar's extension arrow,
// the style's picture of a group box frame, the program's icons; PNG and XPM) go to
// Qt's built-in readers at once, where a reader left to find a format first loads
// every image format plugin to ask each one. QApplication has loaded the platform,
// its theme and its input method before, and the style is made before the folders
// go. They come back after the window's first paint, so File > Open and the dialogs
// find every plugin as before.
class PluginFoldersAfterStart : public QObject {
 public:
  // After QApplication is made.
  PluginFoldersAfterStart();
  ~PluginFoldersAfterStart() override;
  PluginFoldersAfterStart(const PluginFoldersAfterStart&) = delete;
  PluginFoldersAfterStart& operator=(const PluginFoldersAfterStart&) = delete;

  // Gives the folders back once `window` has been painted for the first time, or
  // kLatest after this call if it has not been painted by then.
  static constexpr int kLatest = 1000;  // ms
  void giveBackAfterPaint(QWidget* window);
  void giveBack();
  bool withheld() const { return withheld_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QStringList folders_;
  bool withheld_ = true;
};

}  // namespace dolvane
