#include "ui/application.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QIcon>

#include "ui/main_window.h"

namespace dolvane {

BuiltInLists loadBuiltInFromResources() {
  return loadBuiltInLists([](const std::string& path) -> std::optional<std::string> {
    QFile file(QStringLiteral(":/") + QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll().toStdString();
  });
}

void QtWindowHost::showMain() {
  main_->show();
  main_->refresh();
}

void QtWindowHost::closeMain() { main_->close(); }

void QtWindowHost::showModal(Window) {}

void QtWindowHost::hide(Window) {}

void QtWindowHost::unloadAll() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != main_) w->close();
  QApplication::quit();
}

Application::Application(std::string programFolder) {
  // The window is laid out in pixels for a small 8-point sans-serif face.
  QFont font(QStringLiteral("Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  QApplication::setFont(font);
  Services services{cd1_, sheetCd1_, colourDialog_, messages_, settings_, files_, windows_, rnd_,
                    std::move(programFolder)};
  model_ = std::make_unique<MainPainter>(services, loadBuiltInFromResources());
  window_ = new MainWindow(*model_);
  window_->setAttribute(Qt::WA_DeleteOnClose, false);
  window_->setWindowIcon(QIcon(QStringLiteral(":/icons/dolvane.xpm")));
  parent_ = window_;
}

Application::~Application() { delete window_; }

void Application::start() { window_->run([this] { model_->Form_Load(); }); }

}  // namespace dolvane
