#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/picture.h"
#include "platform/rgba_picture.h"
#include "platform/services.h"

namespace dolvane {

// One of the files a run or an export writes together: a PNG, a 24-bit BMP or text.
struct OutputFile {
  std::string path;
  std::variant<RgbaPicture, Picture, std::string> content;
};

struct WriteFailure {
  std::string path;
  std::string reason;
};

// Writes the files as one write set: each is staged, and only when all of them are
// are they put in place. At the first that cannot be staged every target stays as
// it was, so a run leaves all its new files or none. (A rename that fails midway,
// the folder changed meanwhile by someone else, puts the earlier old files back
// where the file system keeps second names for them.)
std::optional<WriteFailure> writeAll(const std::vector<OutputFile>& files, PictureFiles& pictures, DataFiles& data);
// The same in two steps, for a run that stages some of its files itself: each file
// staged in `set`, and the set put in place.
std::optional<WriteFailure> stageAll(WriteSet& set, const std::vector<OutputFile>& files, PictureFiles& pictures);
std::optional<WriteFailure> commitAll(WriteSet& set);

}  // namespace dolvane
