#include "colours/part_colours.h"

#include <nlohmann/json.hpp>

#include "colours/chosen_colours.h"
#include "colours/colour_draws.h"
#include "colours/json_limits.h"
#include "colours/mapping_json.h"
#include "colours/scheme_colours.h"
#include "editor/tones.h"
#include "platform/app_title.h"

namespace dolvane {

namespace {

// A new back colour repaints and counts as a change; the same one need not.
void showColour(Surface& box, Colour c) {
  if (box.backColour() != c) box.setBackColour(c);
}

std::array<Colour, Palette::kTones> tonesOf(Colour c) {
  return {toneUp100(c), toneUp50(c), c, toneDown50(c), toneDown100(c)};
}

std::uint64_t revisionOf(PartSlots& parts, int s) {
  return s >= 0 && s < PartSlots::kSlots ? parts.slot(s).revision() : 0;
}

}  // namespace

PartColours::Entry::Entry()
    : ownBox(kSwatch, kSwatch, kWhite),
      drawnBox(kSwatch, kSwatch, kWhite),
      toneBoxes{Surface(kToneWidth, kToneHeight), Surface(kToneWidth, kToneHeight), Surface(kToneWidth, kToneHeight),
                Surface(kToneWidth, kToneHeight), Surface(kToneWidth, kToneHeight)} {
  ownBox.setBorder(true);
  drawnBox.setBorder(true);
}

PartColours::PartColours(MainPainter& main) : main_(main) {
  main_.builder.setRecolour(&recolour_);
  main_.randomBuild.setAfterDraws([this] {
    drawColoursAfterVariants(
        {main_.randomBuild.options.colours, randomColours}, [this]() -> const auto& { return schemes(); }, mapping,
        *shades_, main_.parts, main_.catalogue, main_.palette, main_.services().rnd);
  });
  main_.joinStartUpAndShutdown([this] { readSettings(); }, [this] { writeSettings(); });
}

PartColours::~PartColours() {
  main_.builder.setRecolour(nullptr);
  main_.randomBuild.setAfterDraws({});
}

PartColours::Rows& PartColours::rows() {
  if (!rows_) followChoices();
  return *rows_;
}

void PartColours::followChoices() {
  if (!rows_) {
    rows_ = std::make_unique<Rows>();
    for (std::size_t i = 0; i < rows_->size(); ++i) (*rows_)[i].category = kCatalogue[i].category;
  }
  Rows& shown = *rows_;
  const Colour key = main_.palette.rightColor;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const auto c = static_cast<std::size_t>(indexOf(shown[i].category));
    const int front = main_.catalogue.frontSlot[c], side = main_.catalogue.sideSlot[c];
    const Source now{front,
                     side,
                     revisionOf(main_.parts, front),
                     revisionOf(main_.parts, side),
                     key,
                     mapping.of(shown[i].category).contains(kBlack)};
    if (now != sources_[i]) {
      sources_[i] = now;
      fillRow(shown[i]);
    }
    for (Entry& e : shown[i].entries) {
      if (!e.visible) continue;
      const Colour drawn = mapping.drawnIn(shown[i].category, e.own);
      showColour(e.drawnBox, drawn);
      const auto tones = tonesOf(drawn);
      for (std::size_t t = 0; t < tones.size(); ++t) showColour(e.toneBoxes[t], tones[t]);
    }
  }
}

void PartColours::fillRow(Row& row) {
  std::vector<Colour> colours = chosenColours(main_.parts, main_.catalogue, row.category, main_.palette.rightColor);
  // Black outlines every part and is no entry of its own; a mapping of it (read
  // from a character file) still shows, so it can be seen and taken back.
  if (mapping.of(row.category).contains(kBlack)) colours.push_back(kBlack);
  row.count = std::min(static_cast<int>(colours.size()), kShown);
  row.more = static_cast<int>(colours.size()) - row.count;
  for (int j = 0; j < kShown; ++j) {
    Entry& e = row.entries[static_cast<std::size_t>(j)];
    e.visible = j < row.count;
    e.own = e.visible ? colours[static_cast<std::size_t>(j)] : kNoColour;
    if (e.visible) showColour(e.ownBox, e.own);
  }
}

const PartColours::Entry* PartColours::entryAt(int row, int entry) const {
  if (!rows_ || row < 0 || row >= kCategories) return nullptr;
  const Row& r = (*rows_)[static_cast<std::size_t>(row)];
  return entry >= 0 && entry < r.count ? &r.entries[static_cast<std::size_t>(entry)] : nullptr;
}

void PartColours::Drawn_MouseDown(int row, int entry, int button, int shift) {
  const Entry* e = entryAt(row, entry);
  if (!e) return;
  const PartCategory c = (*rows_)[static_cast<std::size_t>(row)].category;
  if (shift == 1 && (button == 1 || button == 2)) {
    if (auto chosen = main_.services().colourDialog.showColour(mapping.drawnIn(c, e->own))) map(c, e->own, *chosen);
  } else if (button == 1) {
    map(c, e->own, main_.palette.leftColor);
  } else if (button == 2) {
    mapping.remove(c, e->own);
  }
  followChoices();
}

void PartColours::Tone_MouseDown(int row, int entry, int tone, int button) {
  const Entry* e = entryAt(row, entry);
  if (!e || tone < 0 || tone >= Palette::kTones || button != 1) return;
  map((*rows_)[static_cast<std::size_t>(row)].category, e->own,
      e->toneBoxes[static_cast<std::size_t>(tone)].backColour());
  followChoices();
}

void PartColours::Command1_Click() {
  mapping.clear();
  followChoices();
}

void PartColours::map(PartCategory c, Colour own, Colour to) {
  if (to == main_.palette.rightColor) {
    main_.services().messages.showOk(
        "A part colour cannot be drawn in the transparent colour: its pixels would vanish.", kAppTitle);
    return;
  }
  mapping.set(c, own, to);
}

void PartColours::readSettings() {
  SettingsStore& store = main_.services().settings;
  randomColours = store.get(kAppTitle, kPartColoursSection, "randomColours", "0") == "1";
  const auto json = parseShallow<nlohmann::json>(store.get(kAppTitle, kPartColoursSection, "mapping", "{}")).value;
  // A stored value that is not JSON keeps no mapping; a wrong entry in it, or one
  // nested too deeply to be a mapping, is left out.
  mapping = json.is_discarded() ? ColourMapping{} : mappingFromJson(json).mapping;
  if (rows_) followChoices();
}

void PartColours::writeSettings() {
  SettingsStore& store = main_.services().settings;
  store.save(kAppTitle, kPartColoursSection, "randomColours", randomColours ? "1" : "0");
  store.save(kAppTitle, kPartColoursSection, "mapping", mappingToJson(mapping).dump());
}

void PartColours::setSchemeFolder(DataFiles& files, std::string folder) {
  schemeFiles_ = &files;
  schemeFolder_ = std::move(folder);
  schemesRead_ = false;
}

const std::vector<ColourScheme>& PartColours::schemes() {
  if (schemesRead_) return schemes_;
  schemesRead_ = true;
  schemes_ = {builtInScheme()};
  if (!schemeFiles_) return schemes_;
  std::string skipped;
  for (const std::string& path : schemeFiles_->filesIn(schemeFolder_, ".json")) {
    const ReadResult file = schemeFiles_->read(path, kSchemeMaxBytes);
    SchemeRead read = file.ok() ? parseScheme(file.bytes) : SchemeRead{std::nullopt, file.error};
    if (read.scheme)
      schemes_.push_back(std::move(*read.scheme));
    else
      skipped += "\n\"" + path + "\": " + read.problem;
  }
  if (!skipped.empty()) main_.services().messages.showOk("These colour schemes were left out:" + skipped, kAppTitle);
  return schemes_;
}

void PartColours::useSchemes(std::vector<ColourScheme> schemes) {
  schemeFiles_ = nullptr;
  schemes_ = std::move(schemes);
  schemesRead_ = true;
}

}  // namespace dolvane
