#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "batch/character_views.h"
#include "batch/jobs.h"

namespace dolvane {

// The random job's options on a painter: the rows and the colours it draws from.
// Fails, naming the file and the problem, when the scheme file cannot be read.
std::optional<std::string> prepareCrowd(HeadlessPainter& painter, const RandomJob& job, DataFiles& data);

// How many distinct characters (variants and colours) the painter's random build
// can make with its options as they are; at most UINT64_MAX.
std::uint64_t distinctCharacters(HeadlessPainter& painter);

// With `distinct`, a count beyond what the options can make, or one that cannot be
// counted (random colours), refused before anything is drawn.
std::optional<std::string> tooFewDistinct(HeadlessPainter& painter, const RandomJob& job);

// `count` characters as randomCharacters makes them, a character already made
// drawn again until there is a new one. Fewer when far too many draws in a row
// find none new (there are not `count` to find).
std::vector<RandomCharacter> distinctRandomCharacters(HeadlessPainter& painter, int count,
                                                      const std::function<void(int)>& progress = {});

// The folder for the character files: fine when it is a folder or nothing is there
// yet; an existing file among those the job would write must be a character file.
std::optional<std::string> characterFolderProblem(const std::string& folder, int count, DataFiles& data);

}  // namespace dolvane
