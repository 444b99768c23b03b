#include "experiences/catalogue/catalogue.h"
#include "experiences/catalogue/volcano.h"

namespace brinko {

std::vector<WordRow> PlaceRows() {
  return {
      // Taps take turns: an eruption, then a stream of lava down one side that turns to rock.
      {.slug = "volcano",
       .raise = 0.7f,
       .stance = {0.4f, {0, 0.27f, 0.01f}, {-20, 180, 0}},
       .sphere = {0.6f, {0, 0.2f, 0}},
       .addBehaviour = AddVolcano},
  };
}

}  // namespace brinko
