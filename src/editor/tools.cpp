#include "editor/tools.h"

namespace dolvane {

const char* Tools::caption(int tool) {
  static const char* const kCaptions[] = {"Draw Tool", "Eye Droppre Tool", "Fill Tool", "Line Tool"};
  return kCaptions[tool];
}

void Tools::Image1_Click(int index) {
  if (index < DrawTool || index > LineTool) return;
  image2Tool = index;
  label1Caption = caption(index);
  toolMode = static_cast<std::int16_t>(index);
}

}  // namespace dolvane
