#include "ui/about_window.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "app/help_texts.h"

namespace dolvane {

namespace {
constexpr int kWidth = 380;
constexpr int kHeight = 285;

QLabel* label(QWidget* parent, const char* name, const std::string& text, const QRect& place) {
  auto* l = new QLabel(QString::fromStdString(text), parent);
  l->setObjectName(QString::fromUtf8(name));
  l->setGeometry(place);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return l;
}
}  // namespace

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  const AboutTexts texts = aboutTexts();
  setWindowTitle(QString::fromStdString(texts.caption));
  const QIcon icon(QStringLiteral(":/icons/dolvane.xpm"));
  setWindowIcon(icon);
  setModal(true);
  setFixedSize(kWidth, kHeight);

  auto* picIcon = new QLabel(this);
  picIcon->setObjectName(QStringLiteral("picIcon"));
  picIcon->setGeometry(16, 16, 32, 32);
  if (!icon.availableSizes().isEmpty()) picIcon->setPixmap(icon.pixmap(32, 32));

  QLabel* title = label(this, "lblTitle", texts.lblTitle, {72, 16, 292, 24});
  QFont big = title->font();
  if (big.pointSizeF() > 0)
    big.setPointSizeF(big.pointSizeF() * 1.5);
  else
    big.setPixelSize(big.pixelSize() * 3 / 2);
  big.setBold(true);
  title->setFont(big);
  label(this, "lblVersion", texts.lblVersion, {72, 44, 292, 18});
  label(this, "lblDescription", texts.lblDescription, {72, 68, 292, 80});

  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setGeometry(8, 156, kWidth - 16, 2);

  label(this, "lblDisclaimer", texts.lblDisclaimer, {16, 168, kWidth - 32, 60});

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("cmdOK"));
  ok->setDefault(true);
  ok->setGeometry(kWidth - 16 - 84, kHeight - 16 - 26, 84, 26);
  // Esc is QDialog's reject; both end the window the same way.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace dolvane
