#include "experiences/catalogue/airplane.h"
#include "experiences/catalogue/catalogue.h"
#include "experiences/catalogue/volcano.h"
#include "experiences/catalogue/word_settings.h"

namespace brinko {

std::vector<WordRow> PlaceRows() {
  return {
      // Over its town and among clouds; a tap on the ground takes it up for a round, and a tap in
      // the air rolls it over.
      {.slug = "airplane",
       .raise = 0.5f,
       .stance = {0.42f, {0, 0.02f, 0}},
       .stanceInChallenge = Stance{0.7f},
       // Over a picture on a screen its town would reach past the phone's foot.
       .standing = 0.75f,
       .sphere = {0.6f, {0, 0.3f, 0}},
       .setting = {word_settings::kMeadow.stance,
                   "airplane_idle",
                   "Elements/Clouds_Airplane",
                   {0.45f, {0, 0.2f, 0}, Vec3(0)}},
       .addBehaviour = AddAirplane},
      // Taps take turns: an eruption, then a stream of lava down one side that turns to rock. It
      // leans back far enough to show its slopes to a camera straight over the face, and is small
      // enough to stay clear of the buttons there.
      {.slug = "volcano",
       .raise = 0.7f,
       .stance = {0.3f, {0, 0.27f, 0.15f}, {-45, 180, 0}},
       .sphere = {0.6f, {0, 0.2f, 0}},
       .addBehaviour = AddVolcano},
  };
}

}  // namespace brinko
