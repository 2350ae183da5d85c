#pragma once

#include <array>

#include "editor/canvas.h"
#include "parts/part_slots.h"
#include "platform/services.h"
#include "platform/surface.h"

namespace dolvane {

// The IMGS strip: eight kept 32 x 32 images, slot 0 at the top. A slot's border
// is its occupied flag; the flag, not the picture, decides where images go.
class Strip {
 public:
  static constexpr int kSlots = 8;

  Strip(Canvas& canvas, const PartSlots& parts, FileDialog& fileDialog, PictureFiles& files, MessageBoxes& messages);
  Strip(const Strip&) = delete;
  Strip& operator=(const Strip&) = delete;

  std::array<Surface, kSlots> slots;  // Picture15(i)
  // Picture23: where the strip file is put together; never shown.
  Surface stripImage{kSlots * kSpriteSide, kSpriteSide};

  bool occupied(int i) const { return slots[static_cast<std::size_t>(i)].border(); }

  // "<-": results 0, 1, 2 go after the highest occupied slot.
  void Command15_Click();
  // The transfer arrow: the working image goes into the first empty slot.
  void Picture16_Click();
  // "clear"
  void Command14_Click();
  // Right button deletes (after asking), any other loads into the editor.
  void Picture15_MouseUp(int index, int button);
  // Every slot holds its picture of `pictures` now, kept as the commands above keep one.
  void fillSlots(const std::array<Picture, kSlots>& pictures);
  // File > Save IMGS to strip.
  void mnuFileSaveStrip_Click();

  // The eight slots side by side, slot 0 leftmost, white where a slot is empty.
  const Picture& assembleStrip();

 private:
  void fill(int i, const Picture& picture);
  void empty(int i);

  Canvas& canvas_;
  const PartSlots& parts_;
  FileDialog& fileDialog_;
  PictureFiles& files_;
  MessageBoxes& messages_;
};

}  // namespace dolvane
