#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "batch/crowd_draw.h"
#include "batch/jobs.h"

namespace dolvane {

// The random job's options on a draw: the categories and the colours it draws.
// Fails, naming the file and the problem, when the scheme file cannot be read.
std::optional<std::string> prepareCrowd(CrowdDraw& draw, const RandomJob& job, DataFiles& data);

// How many distinct characters (variants and colours) the draw can make with
// its options as they are; at most UINT64_MAX.
std::uint64_t distinctCharacters(CrowdDraw& draw);

// With `distinct`, a count beyond what the options can make, or one that cannot be
// counted (random colours), refused before anything is drawn.
std::optional<std::string> tooFewDistinct(CrowdDraw& draw, const RandomJob& job);

// The folder for the character files: fine when it is a folder or nothing is there
// yet; an existing file among those the job would write must be a character file.
std::optional<std::string> characterFolderProblem(const std::string& folder, int count, DataFiles& data);

}  // namespace dolvane
