#pragma once

#include <string>

namespace dolvane {

// A name the window saves under gets its ending unless it already ends in exactly
// that, as Save does with ".bmp": case matters, so "sheet.PNG" becomes "sheet.PNG.png".
std::string withEnding(const std::string& name, const std::string& ending);
std::string withPngExtension(const std::string& name);
// Ends in ".png" or ".bmp" in any case: what kind of picture a named output is.
bool hasPngEnding(const std::string& name);
bool hasBmpEnding(const std::string& name);
bool hasGifEnding(const std::string& name);
// The atlas beside a picture: ".json" in place of its ".png" in any case, or added.
std::string atlasPathFor(const std::string& picturePath);
// The part after the last "/".
std::string fileNameOf(const std::string& path);
// The file name without its ".png", in any case: what the atlas's frames are named after.
std::string frameBaseOf(const std::string& picturePath);

}  // namespace dolvane
