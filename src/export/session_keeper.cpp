#include "export/session_keeper.h"

#include "export/character_state.h"
#include "platform/app_title.h"

namespace dolvane {

Session SessionKeeper::capture() const {
  Session s;
  s.working = m_.canvas.workingImage.image();
  for (int i = 0; i < Strip::kSlots; ++i) {
    const Surface& slot = m_.strip.slots[static_cast<std::size_t>(i)];
    if (m_.strip.occupied(i)) s.strip[static_cast<std::size_t>(i)] = slot.picture() ? *slot.picture() : slot.image();
  }
  s.sheet = m_.sheet.sheetImage.image();
  s.sheetCol = m_.sheet.sheetCol;
  s.sheetRow = m_.sheet.sheetRow;
  s.character = characterShown(m_, colours_);
  s.tool = m_.tools.toolMode;
  s.left = m_.palette.leftColor;
  return s;
}

void SessionKeeper::markStart() {
  lastText_ = sessionJson(capture());
  started_ = true;
}

void SessionKeeper::saveIfChanged() {
  if (!started_) return;
  std::string text = sessionJson(capture());
  if (text == lastText_) return;
  const SaveResult r = files_.write(path_, text);
  if (r.ok()) {
    lastText_ = std::move(text);
    failureTold_ = false;
    return;
  }
  if (failureTold_) return;
  failureTold_ = true;
  m_.services().messages.showOk(
      "The session could not be saved to \"" + path_ + "\": " + r.error + ". The session saved before is kept.",
      kAppTitle);
}

void SessionKeeper::mnuRestoreLastSession_Click() {
  const ReadResult file = files_.read(path_, kSessionMaxBytes);
  MessageBoxes& messages = m_.services().messages;
  if (!file.ok()) {
    messages.showOk(file.tooLarge ? "The last session cannot be restored: \"" + path_ + "\" is too large."
                                  : "There is no last session to restore (\"" + path_ + "\": " + file.error + ").",
                    kAppTitle);
    return;
  }
  const SessionRead read = parseSession(file.bytes);
  if (!read.session) {
    messages.showOk("The last session cannot be restored: " + read.problem + ". \"" + path_ + "\" is left as it is.",
                    kAppTitle);
    return;
  }
  restore(*read.session);
}

void SessionKeeper::restore(const Session& s) {
  // The choices are built as Open Character builds them, then the pictures go back
  // over what that build drew; the history keeps only the end.
  m_.canvas.history.held = true;
  openCharacterInto(m_, s.character, colours_);
  m_.canvas.history.held = false;
  for (int i = 0; i < Strip::kSlots; ++i) {
    Surface& slot = m_.strip.slots[static_cast<std::size_t>(i)];
    const auto& kept = s.strip[static_cast<std::size_t>(i)];
    if (kept)
      slot.setPicture(*kept);
    else
      slot.clearPicture();
    slot.setBorder(kept.has_value());
  }
  m_.sheet.sheetImage.setPicture(s.sheet);
  m_.sheet.sheetCol = static_cast<std::int16_t>(s.sheetCol);
  m_.sheet.sheetRow = static_cast<std::int16_t>(s.sheetRow);
  m_.tools.Image1_Click(s.tool);
  m_.palette.setLeftColour(s.left);
  m_.canvas.workingImage.setPicture(s.working);
  m_.canvas.renderImageToView();
  m_.canvas.recordState();
}

}  // namespace dolvane
