#pragma once

#include "export/export_choices.h"

class QWidget;

namespace dolvane {

// File > Export's dialog: what, scale, spacing, transparent colour, the atlas box
// and the largest page, modal and owned by the main window.
class QtExportDialog : public ExportDialog {
 public:
  explicit QtExportDialog(QWidget*& parent) : parent_(parent) {}
  std::optional<ExportChoices> show(const ExportChoices& start) override;

 private:
  QWidget*& parent_;
};

}  // namespace dolvane
