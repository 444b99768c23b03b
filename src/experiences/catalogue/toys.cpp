#include "experiences/catalogue/catalogue.h"
#include "experiences/catalogue/robot.h"
#include "experiences/catalogue/zeppelin.h"

namespace brinko {

std::vector<WordRow> ToyRows() {
  return {
      // It comes folded into a cube; its head, arms, legs and buttons unfold it piece by piece.
      // It leans back towards a camera that looks down on the cube; the tap sphere is its head's.
      // It brings no cube of its own, so on a page it stands on the paper.
      {.slug = "robot",
       .raise = 1.2f,
       .stance = {0.4f, {0, 0, 0.1f}, {-35, 180, 0}},
       .sphere = {0.3f, {0, 0.5f, 0}},
       .addBehaviour = AddRobot,
       .onCreated = DownToThePaper},
      // It floats side on over its cube among clouds, with its engine humming and the lights of
      // its screens running; tapped at rest, it flies a loop.
      {.slug = "zeppelin",
       .raise = 0.7f,
       .stance = {1, Vec3(0), Vec3(0)},
       .sphere = {0.45f, Vec3(0)},
       .container = Container{"Parent_Zeppelin", {0.34f, {0, 0.6f, 0}, {0, 270, -25}}},
       .setting = {{0.75f, {0, 0.1f, 0}, Vec3(0)}},
       .behaviour = {.states = {{"zeppelin_idle"}, {"zeppelin_fly"}},
                     .rearm = BehaviourRules::Rearm::ByEvery,
                     .tap = {.idle = "zeppelin_idle",
                             .disarmsIdle = true,
                             .animations = Draw{0, 0},
                             .mayRepeat = true}},
       .addBehaviour = AddZeppelin},
  };
}

}  // namespace brinko
