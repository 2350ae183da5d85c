// The sprite sheet, help and About windows as the real program shows them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/help_texts.h"
#include "ui/application.h"
#include "ui/main_window.h"
#include "ui/sprite_sheet_window.h"
#include "ui/surface_view.h"

namespace dolvane {
namespace {

QPushButton* buttonIn(QWidget* w, const QString& caption) {
  for (auto* b : w->findChildren<QPushButton*>())
    if (b->text() == caption) return b;
  return nullptr;
}

QAction* menuAction(QMainWindow& w, const QString& menu, const QString& entry) {
  for (QAction* top : w.menuBar()->actions()) {
    if (top->text() != menu) continue;
    if (entry.isEmpty()) return top;
    for (QAction* a : top->menu()->actions())
      if (a->text() == entry) return a;
  }
  return nullptr;
}

// Runs `inside` from the event loop of the next modal window, once it is on screen.
// The timer belongs to the caller, so nothing of it outlives the test.
class WhenModal {
 public:
  explicit WhenModal(std::function<void(QWidget*)> inside) : inside_(std::move(inside)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || !modal->isVisible()) return;
      timer_.stop();
      ran_ = true;
      inside_(modal);
    });
    timer_.start(20);
  }
  ~WhenModal() { EXPECT_TRUE(ran_) << "no modal window appeared"; }

 private:
  std::function<void(QWidget*)> inside_;
  QTimer timer_;
  bool ran_ = false;
};

bool centredOn(const QWidget* w, const QWidget* owner) {
  const QPoint d = w->frameGeometry().center() - owner->frameGeometry().center();
  return d.manhattanLength() <= 4;
}

struct SheetWindowTest : testing::Test {
  Application app{DOLVANE_SOURCE_DIR};
  MainWindow& main = app.window();
  MainPainter& m = app.model();
  SheetWindowTest() {
    app.start();
    m.canvas.workingImage.setPicture(Picture(32, 32, kRed));
    main.run([this] { m.strip.Picture16_Click(); });
  }
  // The sheet window as "+>SS" shows it: what it looked like, then "&Close".
  struct Seen {
    QPointer<QWidget> window;
    bool modal = false;
    bool centred = false;
    QRgb firstPixel = 0;
  };
  Seen showAndClose(const std::function<void()>& open) {
    Seen seen;
    WhenModal when([&](QWidget* w) {
      seen.window = w;
      seen.modal = w->isModal() && w->parentWidget() == &main;
      seen.centred = centredOn(w, &main);
      if (auto* view = w->findChild<SurfaceView*>()) seen.firstPixel = view->grab().toImage().pixel(1, 1);
      QPushButton* close = buttonIn(w, QStringLiteral("&Close"));
      ASSERT_TRUE(close);
      QTest::mouseClick(close, Qt::LeftButton);
    });
    open();
    return seen;
  }
};

TEST_F(SheetWindowTest, AddAndShowOpensTheSheetModallyAndCloseOnlyHidesIt) {
  QPushButton* addAndShow = buttonIn(main.client(), QStringLiteral("+>SS"));
  ASSERT_TRUE(addAndShow);
  const Seen first = showAndClose([&] { QTest::mouseClick(addAndShow, Qt::LeftButton); });
  ASSERT_TRUE(first.window) << "kept after closing";
  EXPECT_TRUE(first.modal);
  EXPECT_TRUE(first.centred);
  EXPECT_EQ(first.firstPixel, qRgb(255, 0, 0));
  EXPECT_FALSE(first.window->isVisible());

  auto* sheet = qobject_cast<SpriteSheetWindow*>(first.window.data());
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Sprite Sheet"));
  EXPECT_EQ(sheet->minimumSize(), sheet->maximumSize()) << "fixed size";
  const Qt::WindowFlags flags = sheet->windowFlags();
  EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  QStringList captions;
  QList<QPushButton*> buttons = sheet->findChildren<QPushButton*>();
  std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
  for (auto* b : buttons) captions << b->text();
  EXPECT_EQ(captions, (QStringList{"S&ave", "C&lear", "&Close"}));

  // The same window comes back from the View menu, still showing the sheet.
  QAction* view = menuAction(main, QStringLiteral("&View"), QStringLiteral("Sprite Sheet"));
  ASSERT_TRUE(view);
  const Seen again = showAndClose([&] { view->trigger(); });
  EXPECT_EQ(again.window, first.window);
  EXPECT_EQ(again.firstPixel, qRgb(255, 0, 0));
  EXPECT_EQ(m.sheet.sheetImage.point(0, 0), kRed);
  EXPECT_EQ(m.sheet.sheetCol, 256);
}

TEST_F(SheetWindowTest, ClosingTheMainWindowWhileTheSheetIsHiddenEndsTheProgram) {
  const Seen seen = showAndClose([&] { main.run([this] { m.sheet.Command16_Click(); }); });
  ASSERT_TRUE(seen.window);
  QMetaObject::invokeMethod(&main, &QWidget::close, Qt::QueuedConnection);
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] { QApplication::exit(1); });
  watchdog.start(5000);
  EXPECT_EQ(QApplication::exec(), 0) << "still running 5 s after the main window closed";
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
}

TEST_F(SheetWindowTest, HelpShowsEveryTextAndOkClosesIt) {
  QAction* help = menuAction(main, QStringLiteral("Help"), QString());
  ASSERT_TRUE(help);
  QPointer<QWidget> seen;
  QStringList labels;
  WhenModal when([&](QWidget* w) {
    seen = w;
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tiny Help"));
    EXPECT_TRUE(w->isModal());
    EXPECT_TRUE(centredOn(w, &main));
    EXPECT_GE(w->width(), 600);
    for (auto* l : w->findChildren<QLabel*>()) {
      labels << l->text();
      EXPECT_TRUE(l->font().bold());
      EXPECT_LE(l->geometry().right(), w->width()) << l->text().toStdString();
    }
    QPushButton* ok = buttonIn(w, QStringLiteral("&OK"));
    ASSERT_TRUE(ok);
    EXPECT_GT(ok->x(), w->width() / 2);
    EXPECT_GT(ok->y(), w->height() / 2);
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  help->trigger();
  EXPECT_FALSE(seen) << "unloaded when closed";
  for (const HelpRow& row : helpRows()) {
    EXPECT_TRUE(labels.contains(QString::fromStdString(row.text))) << row.text;
    if (!row.lead.empty()) {
      EXPECT_TRUE(labels.contains(QString::fromStdString(row.lead))) << row.lead;
    }
  }
}

TEST_F(SheetWindowTest, AboutShowsItsTextsAndEscOrOkClosesIt) {
  QAction* about = menuAction(main, QStringLiteral("About"), QStringLiteral("Dolvane"));
  ASSERT_TRUE(about);
  const AboutTexts texts = aboutTexts();
  for (bool byEsc : {false, true}) {
    QPointer<QWidget> seen;
    WhenModal when([&](QWidget* w) {
      seen = w;
      EXPECT_EQ(w->windowTitle(), QStringLiteral("About Dolvane"));
      EXPECT_EQ(w->minimumSize(), w->maximumSize());
      EXPECT_FALSE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
      EXPECT_TRUE(centredOn(w, &main));
      const std::pair<const char*, std::string> labels[] = {{"lblTitle", texts.lblTitle},
                                                            {"lblVersion", texts.lblVersion},
                                                            {"lblDescription", texts.lblDescription},
                                                            {"lblDisclaimer", texts.lblDisclaimer}};
      for (const auto& [name, text] : labels) {
        auto* l = w->findChild<QLabel*>(QString::fromUtf8(name));
        ASSERT_TRUE(l) << name;
        EXPECT_EQ(l->text().toStdString(), text);
      }
      EXPECT_TRUE(w->findChild<QLabel*>(QStringLiteral("lblVersion"))->text().startsWith("Version "));
      auto* ok = w->findChild<QPushButton*>(QStringLiteral("cmdOK"));
      ASSERT_TRUE(ok);
      EXPECT_EQ(ok->text(), QStringLiteral("OK"));
      EXPECT_TRUE(ok->isDefault());
      if (byEsc)
        QTest::keyClick(w, Qt::Key_Escape);
      else
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    about->trigger();
    EXPECT_FALSE(seen) << (byEsc ? "Esc" : "OK");
  }
}

}  // namespace
}  // namespace dolvane
