#pragma once

#include <functional>
#include <string>
#include <vector>

#include "export/layouts.h"

namespace dolvane {

// One frame of an atlas: its name (a number) and where it is in its picture.
struct AtlasFrame {
  int name = 0;
  Rect rect;
  int durationMs = 100;
};

// What one atlas lists, in the order it lists it. Frame names are unique by how
// they are made (the index of the frame in its whole export), so frames are only
// appended, never looked up. A tag's from and to are frame names.
struct AtlasContent {
  std::vector<AtlasFrame> frames;
  std::vector<AtlasTag> tags;
  int width = 0;
  int height = 0;
  int exportScale = 1;
  std::string source;
  // The atlases of the other pages of the same export, as file names; none for one page.
  std::vector<std::string> related;
};

// Every frame of the layout, named by its index, and its tags.
AtlasContent atlasContentOf(const ExportLayout& layout);

// The atlas of an exported picture in the JSON-hash layout game engines read, keys
// in a fixed order, two-space indent. Frames are named by their index ("0", "1", …),
// as Aseprite-JSON readers look them up; every tag is "<base>_<name>", so that the
// tags of two files never share a name, and is written twice: in meta.frameTags and
// as a top-level "animations" list of frame names. meta.scale is "1" because the
// frames are the size the file says; the export scale is under meta.dolvane. The
// other pages of a paged export are listed in meta.related_multi_packs, which
// loaders that follow it load too. Each frame's "duration" is the layout's time for it
// (ExportLayout::durationOf). `image` is the picture's file name without a folder.
std::string atlasJson(const AtlasContent& atlas, const std::string& base, const std::string& image);
std::string atlasJson(const ExportLayout& layout, const std::string& base, const std::string& image);

// The atlas of all pages of a paged export in one file, the multi-atlas form:
// {"textures": [{"image", "format", "size", "scale", "frames": [...]}, ...], "meta"}.
// Each page's text is given to `out` as the page is added, one line a frame, so the
// file is never held whole.
class MultiAtlas {
 public:
  explicit MultiAtlas(std::function<void(const std::string&)> out) : out_(std::move(out)) {}
  void addPage(const AtlasContent& page, const std::string& image);
  void finish();

 private:
  std::function<void(const std::string&)> out_;
  bool any_ = false;
};

}  // namespace dolvane
