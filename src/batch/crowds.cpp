#include "batch/crowds.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "colours/scheme_colours.h"
#include "export/character_file.h"
#include "platform/path_text.h"

namespace dolvane {

namespace {

constexpr std::uint64_t kMany = std::numeric_limits<std::uint64_t>::max();

std::uint64_t times(std::uint64_t a, std::uint64_t b) {
  if (a == 0 || b == 0) return 0;
  return a > kMany / b ? kMany : a * b;
}

// The variants a category's draw picks among and how many of them show no colour
// a scheme could change.
struct Choices {
  std::uint64_t all = 1, colourless = 1;
};

Choices choicesOf(CrowdDraw& draw, ShadeCounts& counts, PartCategory c) {
  const auto i = static_cast<std::size_t>(indexOf(c));
  const std::vector<int> variants =
      draw.options.draws(c) ? draw.candidates(c) : std::vector<int>{draw.catalogue().optionOn[i]};
  Choices out{std::max<std::uint64_t>(variants.size(), 1), 0};
  Catalogue one = draw.catalogue();
  for (int v : variants) {
    one.frontSlot[i] = static_cast<std::int16_t>(rowOf(c).frontBase + v);
    one.sideSlot[i] = static_cast<std::int16_t>(rowOf(c).sideBase + v);
    out.colourless += chosenShades(counts, draw.parts(), one, c, draw.key()).empty();
  }
  if (variants.empty()) out.colourless = 1;
  return out;
}

bool isCharacterText(const std::string& text) {
  const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
  return file.is_object() && file.contains("format") && file["format"] == kCharacterFormat;
}

}  // namespace

std::optional<std::string> prepareCrowd(CrowdDraw& draw, const RandomJob& job, DataFiles& data) {
  draw.options = job.options;
  draw.options.colours = job.scheme == RandomJob::Scheme::None ? RandomColours::AsTheyAre : RandomColours::FromSchemes;
  draw.colours = {draw.options.colours, job.randomColours};
  if (job.scheme == RandomJob::Scheme::BuiltIn) draw.schemes = {builtInScheme()};
  if (job.scheme != RandomJob::Scheme::File) return std::nullopt;
  const ReadResult file = data.read(job.schemeFile, kSchemeMaxBytes);
  if (!file.ok()) return "--colours " + quotedName(job.schemeFile) + ": " + file.error;
  SchemeRead read = parseScheme(file.bytes);
  if (!read.scheme) return "--colours " + quotedName(job.schemeFile) + ": " + read.problem;
  draw.schemes = {std::move(*read.scheme)};
  return std::nullopt;
}

std::uint64_t distinctCharacters(CrowdDraw& draw) {
  std::array<Choices, kCategories> choices;
  ShadeCounts counts;
  for (const CategoryRow& row : kCatalogue)
    choices[static_cast<std::size_t>(indexOf(row.category))] = choicesOf(draw, counts, row.category);
  std::array<bool, kCategories> grouped{};
  std::uint64_t total = 1;
  if (draw.colours.from == RandomColours::FromSchemes && !draw.schemes.empty()) {
    // A group's base shows when any of its categories has a colour: k bases for
    // each choice of its variants, but one for the choices with no colour at all.
    for (const ColourScheme::Group& g : draw.schemes.front().groups) {
      std::uint64_t all = 1, colourless = 1;
      for (PartCategory c : g.categories) {
        const Choices& ch = choices[static_cast<std::size_t>(indexOf(c))];
        all = times(all, ch.all);
        colourless = times(colourless, ch.colourless);
        grouped[static_cast<std::size_t>(indexOf(c))] = true;
      }
      const std::uint64_t coloured = times(all - colourless, g.colours.size());
      total = times(total, coloured > kMany - colourless ? kMany : coloured + colourless);
    }
  }
  for (std::size_t i = 0; i < choices.size(); ++i)
    if (!grouped[i]) total = times(total, choices[i].all);
  return total;
}

std::optional<std::string> tooFewDistinct(CrowdDraw& draw, const RandomJob& job) {
  if (!job.distinct) return std::nullopt;
  if (job.randomColours) return "--distinct does not go with --random-colours: their colours are too many to count";
  const std::uint64_t exist = distinctCharacters(draw);
  if (exist >= static_cast<std::uint64_t>(job.count)) return std::nullopt;
  return "--distinct: only " + std::to_string(exist) +
         " distinct characters exist with these options, fewer than --count " + std::to_string(job.count);
}

std::optional<std::string> characterFolderProblem(const std::string& folder, int count, DataFiles& data) {
  if (folder.empty()) return std::nullopt;
  if (!data.isFolder(folder)) {
    if (data.exists(folder)) return "--characters " + quotedName(folder) + ": not a folder";
    return std::nullopt;
  }
  for (int k = 0; k < count; ++k) {
    const std::string path = characterFileIn(folder, k);
    if (!data.exists(path)) continue;
    const ReadResult file = data.read(path, kCharacterMaxBytes);
    if (!file.ok() || !isCharacterText(file.bytes))
      return "--characters: " + quotedName(path) + " is not a character file; it is left as it is";
  }
  return std::nullopt;
}

}  // namespace dolvane
