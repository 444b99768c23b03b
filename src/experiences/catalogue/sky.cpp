#include "experiences/catalogue/catalogue.h"

namespace brinko {

std::vector<WordRow> SkyRows() {
  // Each floats over its cube in space, which replaces the camera's picture while the face is in
  // view, leaning back towards a camera that looks down on the cube; neither answers a tap.
  return {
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
