/*
 * Shows the program's file, colour and message dialogs through Qt and turns their results into
 * plain values, with an empty optional for a cancelled dialog. Both file dialog calls run through
 * one routine, which picks filter and file mode, completes a saved name and remembers its folder.
 * The parent window is held as a reference to a pointer, so each call uses whatever window that
 * pointer names at that moment.
 */
#include "qt/qt_services.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QToolTip>

#include "qt/qt_convert.h"

namespace dolvane {

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const {
  // isDir() asks the file system for the kind of entry but opens no file.
  return QFileIconProvider::icon(info.isDir() ? Folder : File);
}

const QString QtFileDialog::kBitmapFilter = QStringLiteral("Bitmap (*.bmp);;All files (*)");
const QString QtFileDialog::kPictureOpenFilter = QStringLiteral(
    "Bitmap (*.bmp);;PNG image (*.png);;All pictures (*.bmp *.png *.gif *.jpg *.jpeg *.ppm *.xpm);;"
    "All files (*)");

QString NameOnlyIconProvider::type(const QFileInfo& info) const {
  if (info.isDir()) return QStringLiteral("Folder");
  const QString suffix = info.suffix();
  // Only the last extension counts: "a.tar.gz" gives "GZ File".
  return suffix.isEmpty() ? QStringLiteral("File") : suffix.toUpper() + QStringLiteral(" File");
}

QString withFilterSuffix(const QString& name, const QString& filter) {
  // A name ending in a slash has no file part, so an extension would create "dir/.pal".
  if (!QFileInfo(name).suffix().isEmpty() || name.endsWith(QLatin1Char('/'))) return name;
  // The first pattern of the filter that names an extension: "*.pal" in "JASC-PAL palette (*.pal)".
  static const QRegularExpression pattern(QStringLiteral("\\*(\\.[^\\s*()]+)"));
  const QRegularExpressionMatch match = pattern.match(filter);
  // The captured text includes the dot. With "*.bmp *.png" the first pattern wins and gives
  // ".bmp"; "(*)" has no dot and matches nothing.
  return match.hasMatch() ? name + match.captured(1) : name;
}

std::optional<std::string> QtFileDialog::show(QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent_, QString(), folder_, mode == QFileDialog::AcceptOpen ? openFilter_ : saveFilter_);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // The dialog does not own the provider; as a member it outlives this local dialog.
  dialog.setIconProvider(&icons_);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  QString name = dialog.selectedFiles().constFirst();
  if (mode == QFileDialog::AcceptSave) name = withFilterSuffix(name, dialog.selectedNameFilter());
  // Reached only after acceptance, so cancelling keeps the earlier folder.
  folder_ = QFileInfo(name).absolutePath();
  return name.toStdString();
}

std::optional<std::string> QtFileDialog::showOpen() { return show(QFileDialog::AcceptOpen); }

std::optional<std::string> QtFileDialog::showSave() { return show(QFileDialog::AcceptSave); }

std::optional<Colour> QtColourDialog::showColour(Colour start) {
  const QColor chosen = QColorDialog::getColor(QColor::fromRgb(toQRgb(start)), parent_);
  // Qt reports a cancelled colour dialog as an invalid colour.
  if (!chosen.isValid()) return std::nullopt;
  return fromQRgb(chosen.rgb());
}

bool QtMessageBoxes::askYesNo(const std::string& prompt, const std::string& title) {
  return QMessageBox::question(parent_, QString::fromStdString(title), QString::fromStdString(prompt),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void QtMessageBoxes::notify(const std::string& text) {
  if (!parent_ || !parent_->isVisible()) return;
  constexpr int kShownMs = 4000;
  // In a window 600 pixels high the tip is placed at y = 560.
  const QPoint at = parent_->mapToGlobal(QPoint(8, parent_->height() - 40));
  QToolTip::showText(at, QString::fromStdString(text), parent_, {}, kShownMs);
}

void QtMessageBoxes::showOk(const std::string& prompt, const std::string& title) {
  QMessageBox::information(parent_, QString::fromStdString(title), QString::fromStdString(prompt));
}

}  // namespace dolvane
