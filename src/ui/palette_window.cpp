#include "ui/palette_window.h"

#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <memory>

#include "ui/main_window.h"
#include "ui/surface_view.h"

namespace dolvane {

namespace {
constexpr int kMargin = 8;
constexpr int kCaptionHeight = 18;
}  // namespace

PaletteWindow::PaletteWindow(MainWindow& main, PaletteSwatches& model) : QDialog(&main), main_(main), model_(model) {
  setWindowTitle(QStringLiteral("Palette"));
  setModal(false);
  caption_ = new QLabel(this);
  caption_->setGeometry(kMargin, kMargin, model_.swatches.width() + 2, kCaptionHeight);
  swatches_ = new SurfaceView(this, model_.swatches, kMargin + 1, kMargin + kCaptionHeight + 1);
  swatches_->setObjectName(QStringLiteral("Picture1"));
  swatches_->setToolTip(QStringLiteral("Left-Click: left colour, Right-Click: right colour"));
  swatches_->onPress = [this](const MouseEvent& ev) {
    main_.run([this, ev] { model_.Picture1_MouseDown(ev.button, ev.shift, ev.x, ev.y); });
  };
  setFixedSize(model_.swatches.width() + 2 * kMargin + 2, model_.swatches.height() + 2 * kMargin + kCaptionHeight + 2);
  main_.addSync([window = QPointer<PaletteWindow>(this)] {
    if (window) window->refresh();
  });
  refresh();
}

void PaletteWindow::refresh() {
  const QString caption = QString::fromStdString(model_.caption);
  if (caption_->text() != caption) caption_->setText(caption);
  swatches_->sync();
}

void addPaletteWindowEntry(MainWindow& main, QMenu& edit, PaletteSwatches& model) {
  auto window = std::make_shared<QPointer<PaletteWindow>>();
  main.addEntry(&edit, QString::fromUtf8("&Palette Window\u2026"), [&main, &model, window] {
    if (!*window) *window = new PaletteWindow(main, model);
    (*window)->show();
    (*window)->raise();
    (*window)->activateWindow();
  });
}

}  // namespace dolvane
