#pragma once

#include "platform/services.h"

namespace dolvane {

// Plain files read whole (up to the caller's bound) and written through the checked write.
class QtDataFiles : public DataFiles {
 public:
  ReadResult read(const std::string& path, std::size_t maxBytes) override;
  SaveResult write(const std::string& path, const std::string& bytes) override;
  std::unique_ptr<WriteSet> newWriteSet() override;
  bool isFolder(const std::string& path) override;
  bool exists(const std::string& path) override;
  std::string identity(const std::string& path) override;
  bool makeFolder(const std::string& path) override;
  std::vector<std::string> filesIn(const std::string& folder, const std::string& ending) override;
};

}  // namespace dolvane
