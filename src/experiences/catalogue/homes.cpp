#include "experiences/catalogue/catalogue.h"
#include "experiences/catalogue/word_settings.h"

namespace brinko {

std::vector<WordRow> HomeRows() {
  using word_settings::kSnow;
  return {
      // In the yeti's snow, with the wind; a tap knocks on its ice.
      {.slug = "igloo",
       .stance = {0.85f / 150, {0, 0, 0.05f}, {-35, 180, 0}},
       // The model is drawn at the size that the games expect.
       .sphere = {0.6f * 150, {0, 0.4f * 150, 0}},
       .setting = {kSnow.stance, "yeti_environment", kSnow.extra, kSnow.extraStance},
       .behaviour = {.tap = {.cues = {OneOf("igloo_touch_", 1, 2)}}}},
  };
}

}  // namespace brinko
