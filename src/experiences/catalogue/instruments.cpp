#include "experiences/catalogue/catalogue.h"
#include "experiences/catalogue/organ.h"

namespace brinko {

std::vector<WordRow> InstrumentRows() {
  return {
      // It leans back towards a camera that looks down on the cube; its eight keys take the taps.
      {.slug = "organ",
       .raise = 0.8f,
       .stance = {0.55f, {0, 0, 0.1f}, {-30, 180, 0}},
       .sphere = {0},
       .addBehaviour = AddOrgan},
  };
}

}  // namespace brinko
