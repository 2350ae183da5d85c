#pragma once

#include <QMainWindow>
#include <QRect>
#include <functional>
#include <vector>

#include "app/main_painter.h"
#include "export/export_menu.h"
#include "ui/surface_view.h"

class QPushButton;
class QLabel;
class QGroupBox;
class QMenu;
class QAction;
class QComboBox;

namespace dolvane {

// frmMainPainter: the controls at their pixel places on a 1016 x 709 client
// area. Every event goes to a model handler; after it the window follows the model.
//
// How a press on the editor view travels: the SurfaceView of canvas.view turns
// Qt's mouse event into a MouseEvent (button and modifier codes, a position in the
// surface's own pixels) and calls its onPress, which editor_controls.cpp bound to
// run([..] { model.tools.Picture1_MouseDown(..); }). run() calls that handler; the
// handler changes only model state: it paints cells into the view and the working
// image Surfaces, takes the undo snapshot, moves the selectors. Then run() calls
// refresh(): every SurfaceView whose surface's revision moved on repaints itself, and
// the syncs bring the other controls (captions, boxes, buttons) up to the model.
// Every menu entry, button and box takes the same road: event, run(handler), refresh.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 1016;
  static constexpr int kClientHeight = 709;

  MainWindow(MainPainter& model, ExportMenu& exports);

  MainPainter& model() { return model_; }
  QWidget* client() { return client_; }

  // Runs a model handler, then brings every control up to date.
  void run(const std::function<void()>& handler);
  void refresh();
  void addSync(std::function<void()> sync) { syncs_.push_back(std::move(sync)); }

  // Builders used by the control groups; parent defaults to the client area.
  SurfaceView* addSurface(const Surface& surface, int left, int top, QWidget* parent = nullptr);
  QPushButton* addButton(const QRect& place, const QString& caption, const QString& toolTip,
                         std::function<void()> handler, QWidget* parent = nullptr);
  QLabel* addLabel(const QRect& place, const QString& text, QWidget* parent = nullptr);
  QGroupBox* addFrame(const QRect& place, const QString& caption, const QString& toolTip = {});
  // An editable drop-down box that follows the model's entries, selection and typed text.
  QComboBox* addComboBox(const QRect& place, ComboBox& model, QWidget* parent = nullptr);
  // A menu entry that runs a model handler.
  QAction* addEntry(QMenu* menu, const QString& caption, std::function<void()> handler);
  // The menu of the menu bar with this title ("&File", "Parts"), or null.
  QMenu* menuTitled(const QString& title) const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenus();

  MainPainter& model_;
  ExportMenu& exports_;
  QWidget* client_;
  std::vector<SurfaceView*> views_;
  std::vector<std::function<void()>> syncs_;
  bool closing_ = false;
};

// The control groups of the main window, each in its own file.
void buildEditorControls(MainWindow& window);
void buildPartControls(MainWindow& window);
void buildStripControls(MainWindow& window);

}  // namespace dolvane
