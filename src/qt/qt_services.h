#pragma once

#include <QFileDialog>
#include <QFileIconProvider>
#include <QString>
#include <utility>

#include "platform/services.h"

class QWidget;

namespace dolvane {

// Icons and type names from a file's name and kind alone. Qt's own provider reads
// a file's first bytes to tell its type, and on a name such as /proc/kmsg that read
// never returns, freezing the dialog.
class NameOnlyIconProvider : public QFileIconProvider {
 public:
  QIcon icon(const QFileInfo& info) const override;
  QString type(const QFileInfo& info) const override;
};

// A Qt file dialog that keeps the folder it was last used in; its filters are the
// bitmap one unless it is given others.
// A name typed without an extension takes the one of the chosen file type:
// "mine" with "JASC-PAL palette (*.pal)" is "mine.pal"; one with any extension,
// or a type of all files, is kept as typed.
QString withFilterSuffix(const QString& name, const QString& filter);

class QtFileDialog : public FileDialog {
 public:
  static const QString kBitmapFilter;
  // File > Open: bitmaps, PNG pictures, every picture, all files.
  static const QString kPictureOpenFilter;

  explicit QtFileDialog(QWidget*& parent, const QString& filter = kBitmapFilter)
      : QtFileDialog(parent, filter, filter) {}
  QtFileDialog(QWidget*& parent, QString openFilter, QString saveFilter)
      : parent_(parent), openFilter_(std::move(openFilter)), saveFilter_(std::move(saveFilter)) {}
  std::optional<std::string> showOpen() override;
  std::optional<std::string> showSave() override;

 private:
  std::optional<std::string> show(QFileDialog::AcceptMode mode);

  QWidget*& parent_;
  QString openFilter_, saveFilter_;
  QString folder_;
  NameOnlyIconProvider icons_;
};

class QtColourDialog : public ColourDialog {
 public:
  explicit QtColourDialog(QWidget*& parent) : parent_(parent) {}
  std::optional<Colour> showColour(Colour start) override;

 private:
  QWidget*& parent_;
};

class QtMessageBoxes : public MessageBoxes {
 public:
  explicit QtMessageBoxes(QWidget*& parent) : parent_(parent) {}
  bool askYesNo(const std::string& prompt, const std::string& title) override;
  void showOk(const std::string& prompt, const std::string& title) override;
  // A tip at the bottom left of the window, gone after a few seconds.
  void notify(const std::string& text) override;

 private:
  QWidget*& parent_;
};

}  // namespace dolvane
