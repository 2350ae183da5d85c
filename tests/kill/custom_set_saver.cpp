// Saves custom sets into a folder over and over, for the kill loop: Save Custom Set
// as the window runs it, on the real picture files. Set "a" is the built-in set,
// set "b" the same with every part marked; the rounds alternate, starting with the
// one given. Prints "ready" once the model is up, then "saved a" or "saved b" after
// each set. Usage: custom_set_saver FOLDER a|b [ROUNDS]   (no ROUNDS: until stopped)
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "qt/qt_picture_files.h"
#include "support/fakes.h"

int main(int argc, char** argv) {
  using namespace dolvane;
  if (argc < 3) {
    std::fputs("usage: custom_set_saver FOLDER a|b [ROUNDS]\n", stderr);
    return 2;
  }
  const bool startMarked = std::string(argv[2]) == "b";
  const long rounds = argc > 3 ? std::atol(argv[3]) : -1;
  QtPictureFiles files;
  test::Harness h(false, test::builtInFromSourceTree(), "/opt", &files);
  h.model.Form_Load();
  // The sets are of part files alone: the loop counts on 240 files a set, and pose
  // pictures go through the same write set as the part files.
  for (int s = PartSlots::kResults; s < PartSlots::kSlots; ++s) h.model.parts.clearPoses(s);
  h.model.customSets.customSetPath = std::string(argv[1]) + "/";
  std::vector<Picture> plain;
  for (int s = PartSlots::kResults; s < PartSlots::kSlots; ++s) plain.push_back(h.model.parts.slot(s).image());
  std::puts("ready");
  std::fflush(stdout);
  for (long r = 0; rounds < 0 || r < rounds; ++r) {
    const bool marked = (r % 2 == 1) != startMarked;
    for (int s = PartSlots::kResults; s < PartSlots::kSlots; ++s) {
      h.model.parts.slot(s).setPicture(plain[static_cast<std::size_t>(s - PartSlots::kResults)]);
      if (marked) h.model.parts.slot(s).pset(s % 32, 5, kRed);
    }
    h.model.customSets.saveCustomSet();
    const std::string told = h.messages.notices.empty() ? "nothing" : h.messages.notices.back().prompt;
    if (told != "set saved") {
      std::fprintf(stderr, "custom_set_saver: %s\n", told.c_str());
      return 1;
    }
    std::printf("saved %c\n", marked ? 'b' : 'a');
    std::fflush(stdout);
  }
  return 0;
}
