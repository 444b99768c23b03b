#include "experiences/catalogue/catalogue.h"
#include "experiences/catalogue/robot.h"

namespace brinko {

std::vector<WordRow> ToyRows() {
  return {
      // It comes folded into a cube; its head, arms, legs and buttons unfold it piece by piece.
      // It leans back towards a camera that looks down on the cube; the tap sphere is its head's.
      {.slug = "robot",
       .raise = 1.2f,
       .stance = {0.4f, {0, 0, 0.1f}, {-35, 180, 0}},
       .sphere = {0.3f, {0, 0.5f, 0}},
       .addBehaviour = AddRobot},
  };
}

}  // namespace brinko
