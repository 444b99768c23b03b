/*
 * Plays the labelling game one action per call: a tap in the topic intro, or one drag of a label
 * once a part is asked. The game's own state picks the action, while a small memory carries over
 * what the game is not asked for: whether the topic was heard and how many close-ups were
 * pictured.
 */
#include "challenges/kit/piece.h"
#include "games/pets/pet_take_care/pet_take_care.h"
#include "games/pets/topic_intro/topic_intro.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"

namespace brinko::pets {
namespace {

using Game = Challenge_VIS_NAT_Pet_Take_Care_1;

struct Memory {
  bool topicHeard = false;
  int closeUps = 0;
};

/// Hears a topic and begins; then drags the label of the part asked onto its place, or as a
/// mistake onto another place.
const drive::Player kPlayer({"VIS_NAT_Pet_Take_Care_1", "VIS_NAT_Pet_Take_Care_2"},
                            [](drive::Play& play) {
                              const Game& game = play.Find<Game>();
                              Memory& memory = play.Remember<Memory>();
                              // A picture of each close-up, once it has risen into its place.
                              const Object& closeUp = *game.zoomPetRaw->object->Parent();
                              // The count has to equal the phase, which gives one picture a phase:
                              // at phase 0 the count goes from 0 to 1, and no more are taken until
                              // phase 1.
                              if (closeUp.IsActive() && closeUp.LocalPosition().y == 0 &&
                                  memory.closeUps == game.phase && game.currentPoint) {
                                ++memory.closeUps;
                                play.driver.Moment("closeup_" + game.currentPoint->name);
                              }
                              if (game.intro->object->IsActive()) {
                                if (!game.IsAsking()) return;
                                // The exchange returns the old value, so the first pass taps a
                                // topic button and later passes tap the continue button.
                                if (!std::exchange(memory.topicHeard, true)) {
                                  play.driver.Tap(game.intro->Buttons().front());
                                  return;
                                }
                                play.driver.Tap(game.intro->continueButton->object);
                                return;
                              }
                              if (game.blockInteraction || !game.IsAsking() || !game.currentPoint)
                                return;
                              const std::string& asked = game.currentPoint->name;
                              const bool mistake = play.WantsMistake();
                              Ref<Object> place;
                              for (Object* target : game.glgDropOptions->Children()) {
                                // Without a mistake only the place named as asked matches; with
                                // one, every other place does, and the last of them is kept.
                                if ((target->name == asked) != mistake) place = target;
                              }
                              for (const Ref<kit::Piece>& label : game.options) {
                                // The label is the asked one even for a mistake, since only the
                                // place differs. If it is not ready, nothing is dragged and a
                                // later call tries again.
                                if (label && label->object->name == asked &&
                                    drive::IsReady(label->object)) {
                                  play.driver.Drag(label->object, place);
                                  return;
                                }
                              }
                            });

}  // namespace
}  // namespace brinko::pets
