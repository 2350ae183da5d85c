/*
 * Shows the sprite sheet in a modal, fixed-size dialog above a row of three buttons. Each button
 * runs its `SpriteSheet` handler through `main_.run`, and `refresh` brings the view up to date
 * with the image.
 */
#include "ui/sprite_sheet_window.h"

#include <QPushButton>
#include <functional>

#include "ui/main_window.h"
#include "ui/surface_view.h"

namespace dolvane {

namespace {
constexpr int kMargin = 8;
constexpr int kButtonWidth = 89;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 8;
}  // namespace

SpriteSheetWindow::SpriteSheetWindow(MainWindow& main)
    : QDialog(&main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      main_(main),
      sheet_(main.model().sheet),
      view_(new SurfaceView(this, sheet_.sheetImage, kMargin, kMargin)) {
  setWindowTitle(QStringLiteral("Sprite Sheet"));
  setModal(true);
  const int buttonTop = kMargin + SpriteSheet::kSize + kMargin;
  struct Entry {
    QString caption;
    std::function<void(SpriteSheet&)> handler;
  };
  const Entry entries[] = {{QStringLiteral("S&ave"), [](SpriteSheet& s) { s.Command2_Click(); }},
                           {QStringLiteral("C&lear"), [](SpriteSheet& s) { s.Command3_Click(); }},
                           {QStringLiteral("&Close"), [](SpriteSheet& s) { s.Command1_Click(); }}};
  // The buttons start at 8, 105 and 202, each 89 + 8 after the one before.
  int left = kMargin;
  for (const Entry& e : entries) {
    auto* button = new QPushButton(e.caption, this);
    // Keeps Enter from pressing a button that merely has the dialog's default.
    button->setAutoDefault(false);
    button->setGeometry(left, buttonTop, kButtonWidth, kButtonHeight);
    connect(button, &QPushButton::clicked, this,
            [this, handler = e.handler] { main_.run([this, &handler] { handler(sheet_); }); });
    left += kButtonWidth + kButtonGap;
  }
  setFixedSize(kMargin + SpriteSheet::kSize + kMargin, buttonTop + kButtonHeight + kMargin);
}

void SpriteSheetWindow::refresh() { view_->sync(); }

// Escape arrives here and runs the Close button's handler; `QDialog::reject` is not called, so
// hiding the dialog is left to that handler's effects.
void SpriteSheetWindow::reject() {
  main_.run([this] { sheet_.Command1_Click(); });
}

}  // namespace dolvane
