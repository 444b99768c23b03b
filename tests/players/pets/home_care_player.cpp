#include "games/pets/home_care/home_care.h"
#include "games/pets/topic_intro/topic_intro.h"
#include "platform/ui/button.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"

namespace brinko::pets {
namespace {

using Game = Challenge_INTER_VIS_Home_Care_1;

struct Memory {
  bool topicHeard = false;
  /// The card read last, which the next touch answers.
  Ref<DCCard> read;
};

/// Hears a topic and begins; then reads a right card still to find, or as a mistake a wrong one,
/// and once its reading is over touches it again.
const drive::Player kPlayer({"INTER_VIS_Home_Care_1", "INTER_VIS_Home_Care_2"},
                            [](drive::Play& play) {
                              const Game& game = play.Find<Game>();
                              Memory& memory = play.Remember<Memory>();
                              if (game.intro->object->IsActive()) {
                                if (!game.IsAsking()) return;
                                if (!std::exchange(memory.topicHeard, true)) {
                                  play.driver.Tap(game.intro->Buttons().back());
                                  return;
                                }
                                play.driver.Tap(game.intro->continueButton->object);
                                return;
                              }
                              if (game.blockInteraction || !game.IsAsking() || game.VoicePlaying())
                                return;
                              if (memory.read && memory.read->touched &&
                                  !memory.read->checkmark->IsActiveSelf()) {
                                play.driver.Tap(std::exchange(memory.read, {})->object);
                                return;
                              }
                              const bool mistake = play.WantsMistake();
                              for (const Ref<DCCard>& card : game.optionsInGame) {
                                if (card->correct != mistake && !card->checkmark->IsActiveSelf()) {
                                  play.driver.Tap(card->object);
                                  memory.read = card;
                                  return;
                                }
                              }
                            });

}  // namespace
}  // namespace brinko::pets
