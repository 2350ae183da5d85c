#pragma once

#include <optional>
#include <string>

#include "app/main_painter.h"
#include "colours/part_colours.h"

namespace dolvane {

// The main window model with no desktop, for building characters from the
// command line: dialogs are cancelled, questions answered no, settings start
// empty and no window is shown. Pictures are read through the given files. Its
// part colours hook into the builds as the Part Colours window's do.
class HeadlessPainter {
 public:
  HeadlessPainter(BuiltInLists builtIn, PictureFiles& files, RandomSource& rnd);
  HeadlessPainter(const HeadlessPainter&) = delete;
  HeadlessPainter& operator=(const HeadlessPainter&) = delete;

  MainPainter& model() { return model_; }
  PartColours& colours() { return colours_; }
  // The custom set of a folder, as Parts > Load Custom Set reads it; false when
  // not one part file in it could be read.
  bool loadCustomSet(const std::string& folder);

 private:
  struct NoDialog : FileDialog {
    std::optional<std::string> showOpen() override { return std::nullopt; }
    std::optional<std::string> showSave() override { return std::nullopt; }
  };
  struct NoColour : ColourDialog {
    std::optional<Colour> showColour(Colour) override { return std::nullopt; }
  };
  struct NoMessages : MessageBoxes {
    bool askYesNo(const std::string&, const std::string&) override { return false; }
    void showOk(const std::string&, const std::string&) override {}
  };
  struct NoSettings : SettingsStore {
    std::string get(const std::string&, const std::string&, const std::string&, const std::string& f) override {
      return f;
    }
    void save(const std::string&, const std::string&, const std::string&, const std::string&) override {}
  };
  struct NoWindows : WindowHost {
    void showMain() override {}
    void closeMain() override {}
    void showModal(Window) override {}
    void hide(Window) override {}
    void unloadAll() override {}
  };

  NoDialog dialog_;
  NoColour colour_;
  NoMessages messages_;
  NoSettings settings_;
  NoWindows windows_;
  MainPainter model_;
  PartColours colours_{
      {model_.builder, model_.randomBuild, model_.parts, model_.catalogue, model_.palette, model_.services()}};
};

}  // namespace dolvane
