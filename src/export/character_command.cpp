#include "export/character_command.h"

#include "app/image_files.h"
#include "export/character_state.h"
#include "export/file_names.h"
#include "export/replace_question.h"
#include "platform/app_title.h"
#include "platform/path_text.h"

namespace dolvane {

void CharacterCommand::mnuOpenCharacter_Click() {
  const std::optional<std::string> chosen = services_.characterDialog.showOpen();
  if (!chosen || chosen->empty()) return;
  openCharacter(*chosen);
}

void CharacterCommand::openCharacter(const std::string& path) {
  // Read as UTF-8, such a name would reach another file or none.
  if (!isUtf8(path)) {
    m_.services().messages.showOk(openFailedMessage(path, kNotUtf8Name), kAppTitle);
    return;
  }
  const ReadResult file = services_.dataFiles.read(path, kCharacterMaxBytes);
  if (!file.ok()) {
    m_.services().messages.showOk(openFailedMessage(path, file.error), kAppTitle);
    return;
  }
  const CharacterRead read = parseCharacter(file.bytes);
  if (!read.character) {
    m_.services().messages.showOk(openFailedMessage(path, read.problem), kAppTitle);
    return;
  }
  openCharacterInto(m_, *read.character, colours_);
}

void CharacterCommand::mnuSaveCharacter_Click() {
  const std::optional<std::string> chosen = services_.characterDialog.showSave();
  if (!chosen || chosen->empty()) return;
  const std::string path = withEnding(*chosen, kCharacterExtension);
  if (!mayReplace({path}, *chosen, services_.dataFiles, m_.services().messages)) return;
  const SaveResult r = services_.dataFiles.write(path, characterJson(characterShown(m_, colours_)));
  if (!r.ok())
    m_.services().messages.showOk(saveFailedMessage(path, r.error), kAppTitle);
  else
    m_.services().messages.notify("Saved \"" + path + "\"");
}

}  // namespace dolvane
