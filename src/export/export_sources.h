#pragma once

#include <string>

#include "app/main_painter.h"
#include "export/export_choices.h"

namespace dolvane {

// Why the source would export as a blank picture, or empty when it would not:
// an export of nothing is refused rather than written.
std::string emptyExportSource(const MainPainter& m, ExportWhat what);

// What the export dialog starts on while the user has never chosen: the results
// once there are any, else the working image.
ExportWhat firstExportSource(const MainPainter& m);
bool exportSourceChosen(SettingsStore& store);

}  // namespace dolvane
