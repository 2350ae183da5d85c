#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "export/export_choices.h"
#include "export/pages.h"
#include "parts/builtin_set.h"
#include "parts/random_options.h"
#include "platform/services.h"
#include "platform/thread_pool.h"

namespace dolvane {

enum class View { Front, Back, Side, All };

// What the command line runs on: the built-in set, the files and the threads to
// share the work among (none: all on the caller's).
struct BatchServices {
  const BuiltInLists& builtIn;
  PictureFiles& pictures;
  DataFiles& data;
  ThreadPool* pool = nullptr;
};

// The outcome of a run: status 0, or 1 with one line naming the file or option and the reason.
struct JobResult {
  int status = 0;
  std::string error;
};

// render: one character's build, in its part colours, to a PNG (with its atlas when asked) or, for a name
// ending in ".bmp", the 24-bit BMP of the views exactly as the window builds them. Each view is tagged
// with its name ("front", "back", "side"), a single view too.
struct RenderJob {
  std::string character;
  std::string output;
  View view = View::All;
  int scale = 1;
  int spacing = 0;                   // transparent pixels between and around the frames of a PNG
  KeyChoice key = KeyChoice::White;  // the right colour is the character's transparent colour
  std::string parts;                 // a custom set's folder, or empty
  bool atlas = false;
  // The animation sheet in place of the views (as animationsLayout lays it) or, for
  // a name ending in ".gif", the one animation named by `animation` ("walk_down").
  bool animations = false;
  std::string animation;
};
JobResult runRender(const RenderJob& job, BatchServices services);

// random: `count` random characters, front, back and side each, to one PNG with its
// atlas (tagged as charactersLayout does), and optionally each character's file into a folder.
// A picture with a side longer than `maxSize` is written as pages (planPages), each
// composed and staged as soon as its characters are drawn.
struct RandomJob {
  int count = 1;
  std::optional<std::uint32_t> seed;
  std::string output;
  int columns = 24;
  int scale = 1;
  int spacing = 0;
  KeyChoice key = KeyChoice::White;
  std::string parts;
  std::string characters;      // a folder for the character files, or empty
  bool randomColours = false;  // part colours drawn after the variants, as the "random colours" check box does
  // Which categories are drawn and which may be blank; the button's own unless set.
  RandomOptions options;
  // Colours from a scheme: none, the built-in one, or the scheme file `schemeFile`.
  enum class Scheme { None, BuiltIn, File };
  Scheme scheme = Scheme::None;
  std::string schemeFile;
  bool distinct = false;  // no two characters the same (variants and colours)
  // Every character's animation frames in place of its three views (characterAnimationsLayout).
  bool animations = false;
  int maxSize = kDefaultPageSize;
};
JobResult runRandom(const RandomJob& job, BatchServices services, const std::function<void(int)>& progress = {});

// The file of character k in a folder.
std::string characterFileIn(const std::string& folder, int k);

}  // namespace dolvane
