#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace dolvane {

// Every file the program writes is first written whole to a hidden temporary in the
// target's own folder, named
//
//   .dolvane-<process id>-<six letters or digits>-<target's name>.tmp
//
// so that a later run can tell it from the user's own files and see whether the
// process that made it is still running. Names here are the system's bytes.

// The temporary's name for a target name and a random part; a long target name is
// shortened so that the whole name stays within the system's limit.
std::string temporaryName(const std::string& targetName, pid_t owner, const std::string& randomPart);

// The process that made a temporary of this program, or 0 for any other name.
pid_t temporaryOwner(const std::string& fileName);

// Removes the temporaries in `folder` whose process has ended (one that was killed
// while it wrote); gives their names. Those of running processes stay.
std::vector<std::string> removeStaleTemporaries(const std::string& folder);

// The same, the first time this process writes into `folder`; what it removed is
// told once, in one line on standard error.
void tidyFolderOnce(const std::string& folder);

}  // namespace dolvane
