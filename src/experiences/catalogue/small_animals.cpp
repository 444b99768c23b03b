#include "ar/brinko_data_trackable.h"
#include "core/country.h"
#include "experiences/catalogue/bee_flower_honey.h"
#include "experiences/catalogue/catalogue.h"
#include "experiences/catalogue/lizard.h"
#include "experiences/catalogue/word_settings.h"

namespace brinko {
namespace {

/// In Mexico it is a chameleon, but for the lagarto of one workbook.
void NameInMexico(WordRow& row) {
  if (!Country::FromMX()) return;
  row.wordId = BrinkoDataTrackable::IsBook(TQMODE::DXQ3S) ? "lizard_lagarto" : "chameleon";
}

}  // namespace

std::vector<WordRow> SmallAnimalRows() {
  using enum BehaviourRules::Rearm;
  return {
      // Only inside an activity, such as the modelling clay, alone over its marker.
      {.slug = "bee",
       .stance = {2, {0, -1, 0}},
       .sphere = {0.4f, {0, 0.6f, 0}},
       .behaviour = BeeFlowerHoneyExperience::BeeRules()},
      // Three butterflies on the nest's meadow, two of them smaller. Each sips, flutters about or
      // flies a turn at its own taps, whatever it is doing.
      {.slug = "butterfly",
       .raise = 0.6f,
       .stance = {0.45f, {0.05f, 0.02f, -0.1f}, {0, 214.2f, 0}},
       .sphere = {0.45f, {0, 0.15f, 0}},
       .container = Container{"Container",
                              {},
                              {{0.32f, {-0.38f, 0.02f, -0.05f}, {0, 250, 0}},
                               {0.28f, {0.4f, 0.02f, 0.3f}, {0, 120, 0}}}},
       .setting = {word_settings::kMeadow.stance},
       .behaviour = {.states = {{"butterfly_feeding"},
                                {"butterfly_fly", {{"butterfly_fly"}}},
                                {"butterfly_fly_turn", {{"butterfly_fly"}}}},
                     .rearm = ByEvery,
                     .tap = {.animations = Draw{0, 2}}}},
      // On its twig out of the cube, with the forest about it and a fly to catch. Every tap
      // changes its colours; at rest a tap also sends it walking or catching the fly.
      {.slug = "lizard_ar",
       .wordId = "lizard",
       .stance = {1.454f, {0.01f, -0.61f, 0.02f}, {0, 270, 0}},
       .sphere = {0},
       .characterAmbience = "lizard_environment",
       .behaviour = {.states = {{"lizard_idle"},
                                {"lizard_walking"},
                                {"lizard_eating", {{"lizard_eating_fly"}}}},
                     .rearm = ByEvery,
                     .tap = {.idle = "lizard_idle", .animations = Draw{0, 1}, .mayRepeat = true}},
       .addBehaviour = AddLizard,
       .onCreated = NameInMexico},
  };
}

}  // namespace brinko
