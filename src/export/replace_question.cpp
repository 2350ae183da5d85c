#include "export/replace_question.h"

#include "platform/app_title.h"
#include "platform/path_text.h"

namespace dolvane {

bool mayReplace(const std::vector<std::string>& paths, const std::string& typed, DataFiles& files,
                MessageBoxes& messages) {
  std::vector<std::string> existing;
  for (const std::string& p : paths)
    if (!p.empty() && p != typed && files.exists(p)) existing.push_back(quotedName(p));
  if (existing.empty()) return true;
  std::string names = existing.front();
  for (std::size_t i = 1; i < existing.size(); ++i) names += (i + 1 == existing.size() ? " and " : ", ") + existing[i];
  const bool one = existing.size() == 1;
  return messages.askYesNo(names + (one ? " already exists. Replace it?" : " already exist. Replace them?"), kAppTitle);
}

}  // namespace dolvane
