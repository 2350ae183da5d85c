#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/main_painter.h"
#include "colours/colour_mapping.h"
#include "colours/colour_scheme.h"
#include "colours/scheme_colours.h"
#include "editor/palette.h"
#include "platform/surface.h"

namespace dolvane {

inline constexpr const char* kPartColoursSection = "PartColours";

// Parts > Part Colours: one row per category in panel order, one entry per colour
// of the chosen variant, each with the colour's own swatch, the swatch of the
// colour it is drawn in now and the five tones of that one. While it lives, every
// build of `main` draws through its mapping and the random build can draw colours too.
// It joins `main`'s start-up and shutdown, so it must live as long as those can run.
class PartColours {
 public:
  static constexpr int kShown = 16;  // entries of a row; further colours keep their mappings but show no swatch
  static constexpr int kSwatch = 15;
  static constexpr int kToneWidth = 9, kToneHeight = 7;

  struct Entry {
    Entry();
    Colour own = kNoColour;
    bool visible = false;
    Surface ownBox;
    Surface drawnBox;
    std::array<Surface, Palette::kTones> toneBoxes;
  };
  struct Row {
    PartCategory category = PartCategory::head;
    int count = 0;  // entries shown
    int more = 0;   // colours beyond them
    std::array<Entry, kShown> entries;
  };

  explicit PartColours(MainPainter& main);
  ~PartColours();
  PartColours(const PartColours&) = delete;
  PartColours& operator=(const PartColours&) = delete;

  using Rows = std::array<Row, kCategories>;

  ColourMapping mapping;
  bool randomColours = false;  // Check1, "random colours"
  // The rows the window shows. They are made by the first followChoices (or when
  // first asked for), so their 1 120 swatches are not kept before the window opens.
  Rows& rows();

  // Brings the rows up to the chosen variants and the mapping; cheap when nothing changed.
  void followChoices();

  // The "drawn in" swatch: left sets the left colour, right sets the colour back
  // to itself, Shift with either opens the colour dialog on the drawn colour.
  void Drawn_MouseDown(int row, int entry, int button, int shift);
  // A left click on a tone draws the colour in that tone.
  void Tone_MouseDown(int row, int entry, int tone, int button);
  // "Reset all": every mapping gone, also of colours no row shows now.
  void Command1_Click();
  void Check1_Click(bool on) { randomColours = on; }

  void readSettings();
  void writeSettings();

  // The schemes the random build draws from when its options say so: the
  // built-in one, then the files ending in ".json" of `folder`, read when first
  // needed. A file that is no scheme is named in a message and left out.
  void setSchemeFolder(DataFiles& files, std::string folder);
  const std::vector<ColourScheme>& schemes();
  // These schemes instead, and no folder.
  void useSchemes(std::vector<ColourScheme> schemes);

 private:
  // Draws `own` of the row's category in `to`, unless `to` is the transparent colour.
  void map(PartCategory c, Colour own, Colour to);
  const Entry* entryAt(int row, int entry) const;
  void fillRow(Row& row);

  MainPainter& main_;
  DataFiles* schemeFiles_ = nullptr;
  std::string schemeFolder_;
  std::vector<ColourScheme> schemes_;
  bool schemesRead_ = false;
  std::unique_ptr<ShadeCounts> shades_ = std::make_unique<ShadeCounts>();
  MappedRecolour recolour_{mapping};
  std::unique_ptr<Rows> rows_;
  // What each row's colours were read from: front and side slot, their revisions, the
  // key, and whether black is mapped.
  struct Source {
    int front = -1, side = -1;
    std::uint64_t frontRevision = 0, sideRevision = 0;
    Colour key = kNoColour;
    bool blackMapped = false;
    bool operator==(const Source&) const = default;
  };
  std::array<Source, kCategories> sources_;
};

}  // namespace dolvane
