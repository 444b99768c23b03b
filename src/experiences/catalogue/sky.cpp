#include "challenges/framework/companion/companion_eyes.h"
#include "core/app_modes.h"
#include "experiences/catalogue/catalogue.h"
#include "experiences/catalogue/word_behaviour.h"
#include "platform/scene/find.h"

namespace brinko {
namespace {

using enum BehaviourRules::Rearm;

/// The star's eyes follow the camera, from wherever the child holds the cube.
Object& AddStar(Object& character, const BehaviourRules& rules) {
  character.Add<WordBehaviour>(rules);
  CompanionEyes& eyes = character.Add<CompanionEyes>();
  for (const auto& [side, eye] :
       {std::pair{"eye_left", &eyes.eyeLeft}, {"eye_right", &eyes.eyeRight}}) {
    if (const Ref<Object> found = character.FindDeep(side)) *eye = found->Add<EyeLook>();
  }
  if (const Ref<Object> camera = FindObject("ARCamera")) eyes.SetEyesTarget(camera);
  return character;
}

/// On a workbook's page the star shines in space for its page's target instead of the cube's.
void SpaceForItsTarget(WordRow& row) {
  if (!AppModes::InStandardARMode()) row.spaceOn = "marker_zuq2_24_star";
}

}  // namespace

std::vector<WordRow> SkyRows() {
  // Each floats over its cube in space, which replaces the camera's picture while the face is in
  // view, leaning back towards a camera that looks down on the cube; neither answers a tap.
  return {
      // It pops up when it comes; a tap makes it hop, pulse, spin or pop up again.
      {.slug = "star",
       .stance = {0.45f, {0, 0.05f, 0.05f}, {-30, 180, 0}},
       .sphere = {0.5f, {0, 0.5f, 0}},
       .spaceOn = "cube_01_letter_e",
       .behaviour = {.firstAnimation = 0,
                     .states = {{"star_appear", {{"star_appear"}}},
                                {"star_move_1", {{"star_move_1"}}},
                                {"star_pulse", {{"star_pulse"}}},
                                {"star_rotate_right", {{"star_rotate_right"}}},
                                {"star_rotate_left", {{"star_rotate_left"}}},
                                {"star_idle"}},
                     .rearm = ByEvery,
                     .tap = {.animations = Draw{0, 3}, .mayRepeat = true}},
       .addBehaviour = AddStar,
       .onCreated = SpaceForItsTarget},
      {.slug = "sun",
       .raise = 0.6f,
       .stance = {0.5f, {0, -0.2f, 0.2f}, {-55, 180, 0}},
       .spaceOn = "cube_04_letter_s"},
      {.slug = "planet",
       .raise = 0.6f,
       .stance = {0.5f, {0, 0, 0.1f}, {-25, 180, 0}},
       .spaceOn = "cube_04_letter_p"},
  };
}

}  // namespace brinko
