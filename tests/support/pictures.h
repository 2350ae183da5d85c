#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "platform/picture.h"
#include "platform/surface.h"

namespace dolvane::test {

// Rows like "#..#" to a picture: '.' white, '#' black, 'r' red, 'b' blue,
// 'g' green, 'y' yellow, 'o' light grey.
Picture pictureFromRows(std::initializer_list<std::string> rows);
Colour colourOfChar(char c);
// A picture back to rows with the same letters ('?' for other colours), for failure messages.
std::vector<std::string> rowsOf(const Picture& picture);

// The colour of every cell of the 320 x 320 editor view, read inside the cell.
Picture viewCells(const Surface& view);

}  // namespace dolvane::test
