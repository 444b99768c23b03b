/*
 * Runs the pairing part, in which sources of energy are joined to power plants on boards of 2, 3
 * and 4 pairs. Prepare shuffles the source ids once; for each board GenerateObjects asks
 * ChooseSources for sources and turns them into pairs with pictures and sounds. usedExamples is
 * carried from board to board so that unseen sources come first. When the activity finishes,
 * NextPart swaps this part for the next.
 */
#include "games/nature/energy/energy_pairing.h"

#include "core/texts.h"
#include "games/nature/energy/power_plants.h"
#include "platform/base/random.h"
#include "platform/ui/canvas_group.h"
#include "theme/surfaces.h"

namespace brinko::NAT_VIS_Sources_Energy_1 {
namespace {

using Game = Challenge_NAT_VIS_Sources_Energy_1;

// The ids double as picture and sound names, so they must match the assets. Each source has a
// plant of its own.
const std::vector<std::pair<std::string, std::string>> kMatchings = {
    {"energy_source_coal", "energy_plant_coal"},
    {"energy_source_crude_oil", "energy_plant_crude_oil"},
    {"energy_source_gas", "energy_plant_gas"},
    {"energy_source_hydroelectric", "energy_plant_hydroelectric"},
    {"energy_source_nuclear", "energy_plant_nuclear"},
    {"energy_source_solar", "energy_plant_solar"},
    {"energy_source_wave", "energy_plant_wave"},
    {"energy_source_wind", "energy_plant_wind"},
};

constexpr Color kSourceTint = Color::Bytes(113, 149, 138);

// The source must be in kMatchings, since the search result is read directly; Prepare takes its
// ids from that same table.
const std::string& PlantOf(const std::string& source) {
  return std::ranges::find(kMatchings, source, &std::pair<std::string, std::string>::first)->second;
}

/// A heading over a column, as wide as its handles allow.
void PutBadge(Object& column, Text text, float x) {
  Image& badge = theme::AddPanel(column, "Header",
                                 {.x = x, .y = 1, .w = 74, .h = kHeadingsHeight - 4, .dy = -2},
                                 {.color = Color::Hex(0x1F6FD6), .radius = theme::kRound});
  theme::AddLabel(*badge.object, "Text", std::move(text), {.w = -8, .h = -4},
                  {.size = 10, .color = kWhite, .font = Typeface::PrintBold});
}

}  // namespace

std::span<const std::pair<std::string, std::string>> Matchings() {
  return kMatchings;
}

std::vector<std::string> ChooseSources(std::span<const std::string> imageIds, int numOptions,
                                       int exampleIndex, std::set<std::string>& usedExamples) {
  std::set<std::string> plants;
  std::vector<std::string> chosen;
  // numOptions must not exceed the number of different plants among imageIds, or no source is left
  // for the last places.
  const int count = Count(imageIds);
  for (int place = 0; place < numOptions; ++place) {
    std::string source;
    for (int j = 0; j < count && source.empty(); ++j) {
      // Wraps round the list: with 8 ids and an exampleIndex of 6, the order is 6, 7, 0, 1 and so
      // on.
      const std::string& candidate = imageIds[(j + exampleIndex) % count];
      if (!plants.contains(PlantOf(candidate)) && !usedExamples.contains(candidate))
        source = candidate;
    }
    // Boards of 2, 3 and 4 need nine sources, but there are eight. The first two boards use five
    // and the third takes the last three, so its fourth place comes from here: the first id in the
    // list whose plant is not on the board, though it was shown before.
    if (source.empty()) {
      for (const std::string& candidate : imageIds) {
        if (!plants.contains(PlantOf(candidate))) {
          source = candidate;
          break;
        }
      }
    } else {
      usedExamples.insert(source);
    }
    plants.insert(PlantOf(source));
    chosen.push_back(source);
  }
  return chosen;
}

void Game::Prepare() {
  saveMachRelation = false;
  singleLevel = true;
  acSlug = kCards["UAC_FEL1P1"];
  optionsPerLevel = {2, 3, 4};
  callbackOnFinish = [this] { NextPart(); };
  RelationActivityChallengeBase::Prepare();
  for (const auto& [source, plant] : kMatchings)
    imageIds.push_back(source);
  Random::Shuffle(imageIds);
}

std::vector<Game::Pair> Game::GenerateObjects(int numOptions) {
  // The headings are added with the first board alone; the flag keeps later boards from stacking
  // more on top.
  if (!std::exchange(badges, true)) {
    PutBadge(*board->object, Texts::GetTextActivities("energy_source"), 0.23f);
    PutBadge(*board->object, Texts::GetTextActivities("power_plant"), 0.77f);
    if (skip) After(0, [this] { NextPart(); });
  }
  std::vector<Pair> pairs;
  for (const std::string& source :
       ChooseSources(imageIds, numOptions, exampleIndex, usedExamples)) {
    const std::string& plant = PlantOf(source);
    // The pair is keyed by the plant's id. The plant's picture has the suffix "_1", while its
    // sound uses the bare id.
    pairs.push_back({plant,
                     {.optionId = source,
                      .picture = Picture(source),
                      .clip = Sound(source),
                      .color = kSourceTint},
                     {.optionId = plant, .picture = Picture(plant + "_1"), .clip = Sound(plant)}});
  }
  return pairs;
}

void Game::NextPart() {
  if (nextPart) nextPart->SetActive(true);
  if (part) part->SetActive(false);
}

}  // namespace brinko::NAT_VIS_Sources_Energy_1
