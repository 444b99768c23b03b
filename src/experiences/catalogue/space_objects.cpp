#include "ar/brinko_ar_controller.h"
#include "experiences/brinko_generation.h"
#include "experiences/catalogue/catalogue.h"

namespace brinko {
namespace {

/// Its page's space; inside an activity, the activity's own target's. Outside one it stands on its
/// launch pad, which a page lifts onto the cube that it brings, nearer the camera: there both are
/// drawn smaller, or the rocket's tip would reach the top of the screen.
void OnItsPad(WordRow& row) {
  if (BrinkoARController::Shared().arInChallenge) {
    row.spaceOn = "marker_morvi_mkor3";
    return;
  }
  const float lift = BrinkoGeneration::Lift(true);
  if (lift == 0) return;
  constexpr float kOnAPage = 0.7f;
  row.stance.scale *= kOnAPage;
  row.setting.stance.scale *= kOnAPage;
  row.stance.position.y += lift;
}

}  // namespace

std::vector<WordRow> SpaceObjectRows() {
  // The moon and Saturn float over their cube in space, which replaces the camera's picture while
  // the face is in view; they lean back towards a camera that looks down, and answer no tap.
  return {
      {.slug = "moon",
       .stance = {0.4f, {0, -0.15f, 0.05f}, {-40, 180, 0}},
       .spaceOn = "cube_03_letter_l"},
      {.slug = "saturn",
       .stance = {0.4f, {0, 0.05f, 0.1f}, {-25, 180, 0}},
       .spaceOn = "cube_04_letter_s"},
      // It stands on its launch pad by the computer that hums beside it; every tap, in any state,
      // blasts it off or flies it round a loop.
      {.slug = "rocket",
       .raise = -0.2f,
       .stance = {0.5f},
       .stanceInChallenge = Stance{0.95f},
       .sphere = {0.5f, {0, 0.6f, 0}},
       .spaceOn = "marker_zuq1_33_rocket",
       .setting = {{1, Vec3(0), Vec3(0)}, "rocket_spaceship_computer"},
       .behaviour = {.states = {{"rocket_launch", {{"rocket_launch"}}},
                                {"rocket_fly_1", {{"rocket_fly_1"}}},
                                {"rocket_idle"}},
                     .rearm = BehaviourRules::Rearm::ByEvery,
                     .tap = {.animations = Draw{1, 2}, .mayRepeat = true}},
       .onCreated = OnItsPad},
  };
}

}  // namespace brinko
