#include "ui/application.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QResource>

#include "platform/app_title.h"
#include "qt/temporary_files.h"
#include "ui/about_window.h"
#include "ui/animation_window.h"
#include "ui/file_entries.h"
#include "ui/help_window.h"
#include "ui/history_entries.h"
#include "ui/key_shortcuts.h"
#include "ui/main_window.h"
#include "ui/palette_entries.h"
#include "ui/part_colours_window.h"
#include "ui/picture_button.h"
#include "ui/random_options_window.h"
#include "ui/session_entries.h"
#include "ui/sprite_sheet_window.h"

namespace dolvane {

BuiltInLists loadBuiltInFromResources() {
  return loadBuiltInLists([](const std::string& path) -> std::optional<std::string> {
    const QResource resource(QStringLiteral(":/") + QString::fromStdString(path));
    if (!resource.isValid()) return std::nullopt;
    if (resource.compressionAlgorithm() != QResource::NoCompression) return resource.uncompressedData().toStdString();
    return std::string(reinterpret_cast<const char*>(resource.data()), static_cast<std::size_t>(resource.size()));
  });
}

void QtWindowHost::showMain() {
  main_->show();
  main_->refresh();
}

void QtWindowHost::closeMain() { main_->close(); }

namespace {
// The user's own colour schemes: beside the settings file, in "schemes".
std::string schemeFolder(const QtSettingsStore& settings) {
  return (QFileInfo(settings.fileFor(kAppTitle)).absolutePath() + QStringLiteral("/schemes")).toStdString();
}

void centreOn(QWidget* window, const QWidget* owner) {
  window->move(owner->frameGeometry().center() - QPoint(window->width() / 2, window->height() / 2));
}

// Help and About start afresh each time and are gone once closed.
void runFresh(QPointer<QDialog>& slot, QDialog* dialog, const QWidget* owner) {
  slot = dialog;
  centreOn(dialog, owner);
  dialog->exec();
  delete dialog;
}
}  // namespace

void QtWindowHost::showModal(Window w) {
  switch (w) {
    case Window::SpriteSheet:
      if (!sheet_) {
        sheet_ = new SpriteSheetWindow(*main_);
        main_->addSync([sheet = sheet_] {
          if (sheet) sheet->refresh();
        });
      }
      if (sheet_->isVisible()) return;
      centreOn(sheet_, main_);
      main_->refresh();
      sheet_->exec();
      break;
    case Window::Help:
      runFresh(help_, new HelpWindow(main_), main_);
      break;
    case Window::About:
      runFresh(about_, new AboutWindow(main_), main_);
      break;
  }
}

void QtWindowHost::hide(Window w) {
  QDialog* dialog = w == Window::SpriteSheet ? sheet_.data() : w == Window::Help ? help_.data() : about_.data();
  if (dialog) dialog->hide();
}

void QtWindowHost::unloadAll() {
  // The sheet window stays loaded while hidden; it must go too, or the program would not end.
  if (sheet_) sheet_->close();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != main_) w->close();
  QApplication::quit();
}

Application::Application(std::string programFolder)
    : Application(std::move(programFolder), loadBuiltInFromResources()) {}

Application::Application(std::string programFolder, BuiltInLists builtIn)
    : paletteCd_(parent_, QString::fromLatin1(kPaletteOpenFilter), QString::fromLatin1(kPaletteSaveFilter)) {
  // The window is laid out in pixels for a small 8-point sans-serif face.
  QFont font(QStringLiteral("Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  QApplication::setFont(font);
  Services services{
      recordedFileDialog_,     recordedSheetFileDialog_, colourDialog_, messages_, settings_, files_, windows_, rnd_,
      std::move(programFolder)};
  model_ = std::make_unique<MainPainter>(services, std::move(builtIn));
  colours_ = std::make_unique<PartColours>(PartColoursUses{model_->builder, model_->randomBuild, model_->parts,
                                                           model_->catalogue, model_->palette, model_->services()});
  model_->joinStartUpAndShutdown([this] { colours_->readSettings(); }, [this] { colours_->writeSettings(); });
  exports_ = std::make_unique<ExportMenu>(
      *model_, ExportServices{recordedPictureCd_, recordedCharacterCd_, exportDialog_, dataFiles_}, &colours_->mapping);
  paletteFiles_ = std::make_unique<PaletteFiles>(model_->palette, recordedPaletteCd_, dataFiles_, messages_);
  window_ = new MainWindow(*model_, *exports_);
  addPaletteEntries(*window_, *paletteFiles_);
  addPartColoursEntry(*window_, *colours_);
  addRandomOptionsEntry(*window_);
  animation_ = std::make_unique<AnimationPreview>(*model_, &colours_->mapping);
  addAnimationEntry(*window_, *animation_);
  colours_->setSchemeFolder(dataFiles_, schemeFolder(settings_));
  addHistoryEntries(*window_);
  addButtonShortcuts(*window_);
  addToolKeys(*window_);
  const QString folder = sessionFolder();
  session_ =
      std::make_unique<SessionKeeper>(*model_, dataFiles_, &colours_->mapping,
                                      (folder + QLatin1Char('/') + QLatin1String(kSessionFileName)).toStdString());
  addSessionEntries(*window_, *session_, folder);
  opener_ = std::make_unique<FileOpener>(*model_, exports_->characters, *paletteFiles_, dataFiles_, recent_);
  addFileEntries(*window_, recent_, *opener_);
  window_->setAttribute(Qt::WA_DeleteOnClose, false);
  window_->setWindowIcon(QIcon(programPicture(QStringLiteral("dolvane"))));
  parent_ = window_;
}

Application::~Application() { delete window_; }

void Application::start() {
  window_->run([this] {
    model_->Form_Load();
    // A Save Custom Set that was stopped may have left its temporaries there.
    tidyFolderOnce(model_->customSets.customSetPath);
  });
}

void Application::openCharacter(const std::string& path) {
  window_->run([this, &path] { exports_->characters.openCharacter(path); });
}

}  // namespace dolvane
