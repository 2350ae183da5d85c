#pragma once

#include "editor/canvas.h"
#include "editor/palette.h"
#include "parts/part_slots.h"
#include "platform/services.h"

namespace dolvane {

// Taking a part or result into the editor and writing the editor's image back.
// The selected slots are those drawn without border.
class PartEditor {
 public:
  PartEditor(Canvas& canvas, const Palette& palette, PartSlots& parts, MessageBoxes& messages)
      : canvas_(canvas), palette_(palette), parts_(parts), messages_(messages) {}
  PartEditor(const PartEditor&) = delete;
  PartEditor& operator=(const PartEditor&) = delete;

  // "AND": a right click lays the slot over the working image instead of replacing it.
  bool layOver = false;
  void Check2_Click(bool checked) { layOver = checked; }

  // Any button selects slot i alone; the right button also loads it into the editor.
  void Picture11_MouseUp(int index, int button);
  // "Replace Selected Part": the working image as last committed into every selected slot.
  void Picture19_Click();

 private:
  Canvas& canvas_;
  const Palette& palette_;
  PartSlots& parts_;
  MessageBoxes& messages_;
};

}  // namespace dolvane
