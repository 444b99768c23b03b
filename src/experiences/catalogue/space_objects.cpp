#include "experiences/catalogue/catalogue.h"

namespace brinko {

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
  };
}

}  // namespace brinko
