#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "export/atlas.h"
#include "export/export_choices.h"
#include "export/export_picture.h"
#include "platform/output_files.h"
#include "platform/services.h"

namespace dolvane {

// One page of a paged export: frames first ... first + grid.count - 1 of the
// whole, laid out by the page's own grid.
struct Page {
  int first = 0;
  FrameGrid grid;
};

// How the frames of an export are split into pages no side of which is longer than
// the page size. When the whole grid fits, it is the one page, exactly as asked
// for; otherwise every page but the last holds as many groups of `group` frames
// (a character's views) as fit in the columns asked for or fewer, and no group is
// split. A problem, as the end of a sentence, when not one group fits on a page or
// a page would pass a limit of one picture (limitPassed).
struct PagePlan {
  std::vector<Page> pages;
  std::string problem;
  bool paged() const { return pages.size() > 1; }
};
PagePlan planPages(const FrameGrid& whole, int group, int pageSize);

// The files of page p of a picture "<base>.png": "<base>-<p>.png".
std::string pagePicturePath(const std::string& picturePath, int page);

// The files a paged export writes: each page's picture and, with the atlas, its
// atlas, then the atlas of all pages ("<base>.json"); for one page the picture and
// its atlas under the names asked for.
std::vector<std::string> pagedFiles(const PagePlan& plan, const std::string& picturePath, bool withAtlas);

// Frame n of the whole export as a 32 x 32 picture. Asked for each frame once, in
// order, so that it may build the frames as it goes.
using FrameSource = std::function<Picture(int frame)>;
// The tags over frames first ... first + count - 1, named by the frames of the whole.
using TagSource = std::function<std::vector<AtlasTag>(int first, int count)>;

struct PagedExport {
  PagePlan plan;
  FrameSource frames;
  TagSource tags;
  // Each frame's time in milliseconds, by its index in the whole export; none gives every frame 100.
  std::function<int(int)> durationMs;
  std::optional<Colour> key;
  bool outsideOnly = false;  // the key only where it reaches a frame's edge
  std::string picturePath;
  bool withAtlas = true;
  std::string source;  // what the atlas says the picture is
};

// Composes and encodes each page in bands of one row of frames, and stages it in
// `set` as soon as it is encoded, with its atlas, then the atlas of all pages. What
// is held at a time is one page's frames at 32 x 32 and one band; the set is not
// committed. The first file that cannot be encoded or staged stops it.
std::optional<WriteFailure> stagePages(const PagedExport& e, WriteSet& set, PictureFiles& pictures);

// A layout's frames as a paged export: the frames the atlas lists (not the cells
// between them), in groups of `group`, and its tags.
PagedExport pagedLayout(const ExportLayout& layout, int group, int pageSize);

}  // namespace dolvane
