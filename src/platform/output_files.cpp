#include "platform/output_files.h"

namespace dolvane {

namespace {

SaveResult stageOne(WriteSet& set, const OutputFile& f, PictureFiles& pictures) {
  if (const auto* png = std::get_if<RgbaPicture>(&f.content)) return pictures.stagePng(set, *png, f.path);
  if (const auto* bmp = std::get_if<Picture>(&f.content)) return pictures.stage(set, *bmp, f.path);
  return set.stage(f.path, std::get<std::string>(f.content));
}

}  // namespace

std::optional<WriteFailure> stageAll(WriteSet& set, const std::vector<OutputFile>& files, PictureFiles& pictures) {
  for (const OutputFile& f : files)
    if (const SaveResult r = stageOne(set, f, pictures); !r.ok()) return WriteFailure{f.path, r.error};
  return std::nullopt;
}

std::optional<WriteFailure> commitAll(WriteSet& set) {
  if (const CommitResult c = set.commit(); !c.ok()) return WriteFailure{c.path, c.error};
  return std::nullopt;
}

std::optional<WriteFailure> writeAll(const std::vector<OutputFile>& files, PictureFiles& pictures, DataFiles& data) {
  const std::unique_ptr<WriteSet> set = data.newWriteSet();
  if (auto failure = stageAll(*set, files, pictures)) return failure;
  return commitAll(*set);
}

}  // namespace dolvane
