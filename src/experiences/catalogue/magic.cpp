#include "experiences/catalogue/catalogue.h"
#include "experiences/catalogue/magic_hat.h"

namespace brinko {

std::vector<WordRow> MagicRows() {
  return {
      // The hat stands in an empty holder on its stage, the wand leaning on it; the hat's box takes
      // the taps and the wand's tip. It leans back, so that a camera straight over the face sees
      // its side and band rather than a black disc.
      {.slug = "magic",
       .raise = 0.5f,
       .stance = {0.6f, Vec3(0, -0.05f, 0), {-35, 180, 0}},
       // Lifted onto its cube, the stage's curtain would rise past the tablet's top.
       .onAPage = 0.8f,
       .sphere = {0},
       .container = Container{"Magic", {1, Vec3(0), Vec3(0)}},
       .setting = {{1.236f, {0, -0.54f, 0}}},
       .addBehaviour = AddMagicHat},
  };
}

}  // namespace brinko
