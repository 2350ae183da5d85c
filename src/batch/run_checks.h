#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "batch/jobs.h"
#include "export/pages.h"

namespace dolvane {

// What a run is asked to do, checked before anything is built, so that a run that
// cannot end well ends at once with one line saying why.

// The most characters `random` can make and the limit passed beyond it. A picture
// too large for one page is written as pages (planPages), each within every limit
// of one picture, so what bounds the count is only the frames a run can number.
inline constexpr int kMostCharacters = std::numeric_limits<int>::max() / 3;
// An animations run is one picture, not pages: the most characters it can hold at
// these columns and scale, each of `framesPerCharacter` frames, and the limit the
// picture passes with one more.
struct CountRange {
  int most = 1;
  std::string limit;
};
inline constexpr int kViewsPerCharacter = 3;
CountRange randomCountRange(int columns, int scale, int spacing = 0, int framesPerCharacter = kViewsPerCharacter);
// The line that refuses a count above that range, naming the limit and the range.
std::optional<std::string> randomCountProblem(int count, int columns, int scale, int spacing = 0,
                                              int framesPerCharacter = kViewsPerCharacter);
CountRange randomCountRange();
// The line that refuses a count above that range, naming the limit and the range.
std::optional<std::string> randomCountProblem(int count);
// How the job's picture is split into pages.
PagePlan randomPages(const RandomJob& job);

// A file a run reads or writes, with what it is to the user ("the atlas").
struct RunFile {
  std::string what;
  std::string path;
};
// The files a run reads and the files it writes, in the order it writes them.
std::vector<RunFile> renderInputs(const RenderJob& job);
std::vector<RunFile> renderOutputs(const RenderJob& job);
std::vector<RunFile> randomInputs(const RandomJob& job);
std::vector<RunFile> randomOutputs(const RandomJob& job);
// The first output that would replace an input of the run or another of its outputs,
// as one line naming both; nothing when each output is a file of its own. Names are
// compared as files: two names of one file through a link are one.
std::optional<std::string> outputClash(const std::vector<RunFile>& inputs, const std::vector<RunFile>& outputs,
                                       DataFiles& files);

}  // namespace dolvane
