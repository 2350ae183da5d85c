#include "platform/save_picture.h"

#include "platform/app_title.h"

namespace dolvane {

namespace {
constexpr const char* kExtension = ".bmp";
}  // namespace

std::string withBmpExtension(const std::string& name) {
  const std::string ext = kExtension;
  if (name.size() >= ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0) return name;
  return name + ext;
}

std::string saveFailedMessage(const std::string& path, const std::string& reason) {
  return "Could not save \"" + path + "\": " + reason;
}

SaveOutcome savePictureWithDialog(const Picture& picture, FileDialog& dialog, PictureFiles& files,
                                  MessageBoxes& messages) {
  const std::optional<std::string> chosen = dialog.showSave();
  if (!chosen || chosen->empty()) return SaveOutcome::Cancelled;
  const std::string path = withBmpExtension(*chosen);
  const SaveResult result = files.save(picture, path);
  if (result.ok()) {
    messages.notify("Saved \"" + path + "\"");
    return SaveOutcome::Saved;
  }
  messages.showOk(saveFailedMessage(path, result.error), kAppTitle);
  return SaveOutcome::Failed;
}

}  // namespace dolvane
