/*
 * Drags a pill onto the phrase while the game is asking. The game names its own distractor, so a
 * mistake finds that pill directly instead of going through Choose.
 */
#include "games/grammar/noun_gender/noun_gender.h"
#include "platform/ui/label.h"
#include "tools/drive/play/player.h"

namespace brinko::noun_gender {
namespace {

const drive::Player kPlayer({"LIN_VIS_Noun_Gender"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Noun_Gender>();
  if (!game.IsAsking()) return;
  const std::string& word = play.WantsMistake() ? game.current.distractor : game.current.targetWord;
  play.driver.Drag(game.pills->Find(word), game.phraseText->object);
});

}  // namespace
}  // namespace brinko::noun_gender
