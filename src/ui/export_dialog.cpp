#include "ui/export_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <algorithm>

#include "export/animation_names.h"
#include "platform/app_title.h"

namespace dolvane {

namespace {

QComboBox* addCombo(QDialog& dialog, QFormLayout& form, const char* name, const QString& label,
                    const QStringList& items, int current) {
  auto* box = new QComboBox(&dialog);
  box->setObjectName(QString::fromLatin1(name));
  box->addItems(items);
  box->setCurrentIndex(current);
  form.addRow(label, box);
  return box;
}

int indexOfScale(int scale) {
  for (int i = 0; i < 4; ++i)
    if (kExportScales[i] == scale) return i;
  return 0;
}

}  // namespace

std::optional<ExportChoices> QtExportDialog::show(const ExportChoices& start) {
  ExportChoices chosen = start;
  QDialog dialog(parent_);
  dialog.setObjectName(QStringLiteral("ExportDialog"));
  dialog.setWindowTitle(QStringLiteral("Export"));
  dialog.setModal(true);
  auto* form = new QFormLayout(&dialog);
  QComboBox* what = addCombo(dialog, *form, "what", QStringLiteral("What:"),
                             {QStringLiteral("Working image"), QStringLiteral("Results"), QStringLiteral("IMGS strip"),
                              QStringLiteral("Sprite sheet"), QStringLiteral("Animations")},
                             static_cast<int>(start.what));
  QComboBox* scale = addCombo(dialog, *form, "scale", QStringLiteral("Scale:"),
                              {QStringLiteral("1×"), QStringLiteral("2×"), QStringLiteral("4×"), QStringLiteral("8×")},
                              indexOfScale(start.scale));
  auto* spacing = new QSpinBox(&dialog);
  spacing->setObjectName(QStringLiteral("spacing"));
  spacing->setRange(0, kMaxSpacing);
  spacing->setSuffix(QStringLiteral(" px"));
  spacing->setValue(start.spacing);
  form->addRow(QStringLiteral("Spacing:"), spacing);
  QComboBox* key = addCombo(dialog, *form, "transparent", QStringLiteral("Transparent colour:"),
                            {QStringLiteral("White"), QStringLiteral("The right button's colour"),
                             QStringLiteral("None"), QStringLiteral("White outside the figure")},
                            static_cast<int>(start.key));
  auto* outsideHelp =
      new QLabel(QStringLiteral("White outside the figure: only white that reaches a frame's edge through white "
                                "becomes transparent, so white painted inside (an eye's shine, teeth) stays. White "
                                "enclosed between an arm and the body stays opaque too."),
                 &dialog);
  outsideHelp->setWordWrap(true);
  form->addRow(outsideHelp);
  QStringList animationItems;
  for (const std::string& name : animationNames()) animationItems << QString::fromStdString(name);
  QComboBox* animation =
      addCombo(dialog, *form, "animation", QStringLiteral("GIF animation:"), animationItems,
               std::max(0, static_cast<int>(animationItems.indexOf(QString::fromStdString(start.animation)))));
  animation->setToolTip(
      QStringLiteral("Animations saved under a name ending in .gif: the one animation the GIF shows"));
  auto* atlas = new QCheckBox(QStringLiteral("Write an atlas (.json) beside the picture"), &dialog);
  atlas->setObjectName(QStringLiteral("atlas"));
  atlas->setChecked(start.atlas);
  form->addRow(atlas);
  QStringList sizes;
  int currentSize = 0;
  for (std::size_t i = 0; i < std::size(kPageSizes); ++i) {
    sizes << QStringLiteral("%1 px").arg(kPageSizes[i]);
    if (kPageSizes[i] == start.maxSize) currentSize = static_cast<int>(i);
  }
  QComboBox* maxSize = addCombo(dialog, *form, "maxSize", QStringLiteral("Largest page:"), sizes, currentSize);
  maxSize->setToolTip(
      QStringLiteral("A picture with a longer side is written as pages NAME-0.png, NAME-1.png, ..., "
                     "each with its atlas, and NAME.json lists them all."));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  form->addRow(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

  // A single image has no gaps; the atlas box follows the kind chosen.
  auto follow = [&] {
    spacing->setEnabled(chosen.what != ExportWhat::WorkingImage);
    animation->setEnabled(chosen.what == ExportWhat::Animations);
  };
  QObject::connect(what, &QComboBox::currentIndexChanged, &dialog, [&](int i) {
    chosen.choose(static_cast<ExportWhat>(i));
    atlas->setChecked(chosen.atlas);
    follow();
  });
  follow();
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  chosen.what = static_cast<ExportWhat>(what->currentIndex());
  chosen.scale = kExportScales[scale->currentIndex()];
  chosen.spacing = chosen.what == ExportWhat::WorkingImage ? 0 : spacing->value();
  chosen.key = static_cast<KeyChoice>(key->currentIndex());
  chosen.atlas = atlas->isChecked();
  if (chosen.what == ExportWhat::Animations) chosen.animation = animation->currentText().toStdString();
  chosen.maxSize = kPageSizes[maxSize->currentIndex()];
  return chosen;
}

}  // namespace dolvane
