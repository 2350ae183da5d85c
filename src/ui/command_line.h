#pragma once

#include <optional>
#include <string>

namespace dolvane {

// "render" and "random": characters built and written with no window and no display.
bool isSubcommand(const char* argument);
// Runs on a plain core application; returns the exit status.
int runSubcommand(int argc, char** argv);

// An argument that names a character file to open in the window: one ending in
// ".dolvane.json", in any case.
bool isCharacterFileArgument(const char* argument);

// The refusal of the first argument that is not UTF-8, naming it.
std::optional<std::string> notUtf8Argument(int argc, char** argv);
// A usage error of the program (no command) or of a command, on one line, and
// where to find the usage.
void printUsageError(const char* command, const std::string& text);

}  // namespace dolvane
