#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>
#include <string>

#include "animation/animation_preview.h"
#include "app/main_painter.h"
#include "app/recent_files.h"
#include "colours/part_colours.h"
#include "export/export_menu.h"
#include "export/file_opener.h"
#include "export/session_keeper.h"
#include "palettes/palette_files.h"
#include "platform/rnd.h"
#include "qt/qt_data_files.h"
#include "qt/qt_picture_files.h"
#include "qt/qt_services.h"
#include "qt/qt_settings_store.h"
#include "ui/export_dialog.h"
#include "ui/sprite_sheet_window.h"

class QWidget;

namespace dolvane {

class MainWindow;

// Shows the secondary windows and closes everything at shutdown.
class QtWindowHost : public WindowHost {
 public:
  explicit QtWindowHost(MainWindow*& main) : main_(main) {}
  void showMain() override;
  void closeMain() override;
  void showModal(Window w) override;
  void hide(Window w) override;
  void unloadAll() override;

 private:
  MainWindow*& main_;
  // Created on first use and kept, hidden, between showings.
  QPointer<SpriteSheetWindow> sheet_;
  QPointer<QDialog> help_;
  QPointer<QDialog> about_;
};

// The whole program: the Qt services, the model and its main window.
class Application {
 public:
  explicit Application(std::string programFolder);
  // With the built-in parts already decoded.
  Application(std::string programFolder, BuiltInLists builtIn);
  ~Application();

  MainPainter& model() { return *model_; }
  MainWindow& window() { return *window_; }
  // Runs the model's start-up, which shows the window.
  void start();
  // Opens a character file as File > Open Character does.
  void openCharacter(const std::string& path);

 private:
  MainWindow* window_ = nullptr;
  QWidget* parent_ = nullptr;  // what dialogs are owned by
  QtFileDialog fileDialog_{parent_, QtFileDialog::kPictureOpenFilter, QtFileDialog::kBitmapFilter};
  QtFileDialog sheetFileDialog_{parent_};
  QtColourDialog colourDialog_{parent_};
  QtMessageBoxes messages_{parent_};
  QtSettingsStore settings_;
  QtPictureFiles files_;
  QtWindowHost windows_{window_};
  Rnd rnd_;
  QtFileDialog pictureCd_{parent_, QStringLiteral("PNG image (*.png)")};
  QtFileDialog characterCd_{parent_, QStringLiteral("Dolvane character (*.dolvane.json);;All files (*)")};
  QtExportDialog exportDialog_{parent_};
  QtDataFiles dataFiles_;
  // What is chosen in these dialogs joins the recent files.
  RecentFiles recent_{settings_};
  RecordingFileDialog recordedFileDialog_{fileDialog_, recent_};
  RecordingFileDialog recordedSheetFileDialog_{sheetFileDialog_, recent_};
  RecordingFileDialog recordedPictureCd_{pictureCd_, recent_};
  RecordingFileDialog recordedCharacterCd_{characterCd_, recent_};
  RecordingFileDialog recordedPaletteCd_{paletteCd_, recent_};
  std::unique_ptr<MainPainter> model_;
  // Beside the Parts; they go before the model they hook into, and the character
  // commands before the part colours they save and open.
  QtFileDialog paletteCd_;
  std::unique_ptr<PartColours> colours_;
  std::unique_ptr<ExportMenu> exports_;
  std::unique_ptr<PaletteFiles> paletteFiles_;
  std::unique_ptr<SessionKeeper> session_;
  std::unique_ptr<FileOpener> opener_;
  std::unique_ptr<AnimationPreview> animation_;
};

// The built-in part pictures from the program's resources.
BuiltInLists loadBuiltInFromResources();

}  // namespace dolvane
