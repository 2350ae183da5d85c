#include "ui/help_window.h"

#include <QFontDatabase>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "app/help_texts.h"
#include "ui/picture_button.h"

namespace dolvane {

namespace {
constexpr int kWidth = 640;
constexpr int kHeight = 640;
constexpr int kMargin = 16;
constexpr int kIndent = 40;     // texts under a heading
constexpr int kLeadLeft = 40;   // "Use:", "Save:", ...
constexpr int kLeadText = 104;  // the text beside a lead
constexpr int kGap = 6;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;

QLabel* label(QWidget* parent, const std::string& text, const QFont& font, int left, int top) {
  auto* l = new QLabel(QString::fromStdString(text), parent);
  l->setFont(font);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const int width = kWidth - kMargin - left;
  l->setGeometry(left, top, width, l->heightForWidth(width));
  return l;
}
}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString::fromUtf8(kHelpCaption));
  setWindowIcon(QIcon(programPicture(QStringLiteral("dolvane"))));
  setModal(true);
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setPointSizeF(8.25);
  font.setBold(true);

  int y = kMargin;
  for (const HelpRow& row : helpRows()) {
    if (row.kind == HelpRow::Heading) y += kGap;
    int bottom = y;
    if (!row.lead.empty()) bottom = label(this, row.lead, font, kLeadLeft, y)->geometry().bottom();
    const int left = !row.lead.empty() ? kLeadText : row.indented ? kIndent : kMargin;
    bottom = std::max(bottom, label(this, row.text, font, left, y)->geometry().bottom());
    y = bottom + 1 + kGap;
  }

  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setObjectName(QStringLiteral("Command1"));
  ok->setDefault(true);
  const int height = std::max(kHeight, y + kButtonHeight + kMargin);
  ok->setGeometry(kWidth - kMargin - kButtonWidth, height - kMargin - kButtonHeight, kButtonWidth, kButtonHeight);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  resize(kWidth, height);
}

}  // namespace dolvane
