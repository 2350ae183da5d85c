#pragma once

#include <string>

namespace dolvane {

// A name gets the ending unless it already ends in exactly that (case matters).
std::string withEnding(const std::string& name, const std::string& ending);
std::string withPngExtension(const std::string& name);
// Ends in ".png", case mattering as above: a name the atlas can be named after.
bool hasPngEnding(const std::string& name);
// Ends in ".bmp" in any case, as BMP files have long been named.
bool hasBmpEnding(const std::string& name);
// The atlas beside a picture: ".json" in place of ".png", or added.
std::string atlasPathFor(const std::string& picturePath);
// The part after the last "/".
std::string fileNameOf(const std::string& path);
// The file name without its ".png": what the atlas's frames are named after.
std::string frameBaseOf(const std::string& picturePath);

}  // namespace dolvane
