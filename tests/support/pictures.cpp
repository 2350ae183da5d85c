#include "support/pictures.h"

#include <fstream>
#include <sstream>

#include "support/fakes.h"

namespace dolvane::test {

namespace {
const std::map<char, Colour> kLetters = {{'.', kWhite},
                                         {'#', kBlack},
                                         {'r', kRed},
                                         {'b', kBlue},
                                         {'g', rgb(0, 255, 0)},
                                         {'y', rgb(255, 255, 0)},
                                         {'o', rgb(224, 224, 224)}};
}

Colour colourOfChar(char c) { return kLetters.at(c); }

Picture pictureFromRows(std::initializer_list<std::string> rows) {
  const int h = static_cast<int>(rows.size());
  const int w = h ? static_cast<int>(rows.begin()->size()) : 0;
  Picture p(w, h);
  int y = 0;
  for (const auto& row : rows) {
    for (int x = 0; x < w; ++x) p.setPixel(x, y, colourOfChar(row.at(static_cast<std::size_t>(x))));
    ++y;
  }
  return p;
}

std::vector<std::string> rowsOf(const Picture& picture) {
  std::vector<std::string> rows;
  for (int y = 0; y < picture.height(); ++y) {
    std::string row;
    for (int x = 0; x < picture.width(); ++x) {
      char letter = '?';
      for (const auto& [ch, colour] : kLetters)
        if (colour == picture.uncheckedPixel(x, y)) letter = ch;
      row += letter;
    }
    rows.push_back(row);
  }
  return rows;
}

Picture viewCells(const Surface& view) {
  Picture cells(32, 32);
  for (int c = 0; c < 32; ++c)
    for (int r = 0; r < 32; ++r) cells.setPixel(c, r, view.point(10 * c + 5, 10 * r + 5));
  return cells;
}

BuiltInLists builtInFromSourceTree() {
  static const BuiltInLists lists = loadBuiltInLists([](const std::string& path) -> std::optional<std::string> {
    std::ifstream in(std::string(DOLVANE_SOURCE_DIR) + "/data/" + path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  });
  return lists;
}

}  // namespace dolvane::test
