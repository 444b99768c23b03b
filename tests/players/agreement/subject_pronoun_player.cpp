#include "challenges/kit/dealer.h"
#include "games/agreement/subject_pronoun/subject_pronoun.h"
#include "platform/input/input.h"
#include "platform/ui/input_field.h"
#include "tools/drive/play/player.h"

namespace brinko::subject_pronoun {
namespace {

/// Chooses, drags or types the pronoun that takes the subject's place; a mistake takes another one,
/// or types it in capitals.
const drive::Player kPlayer({"LIN_VIS_Replace_Subject_Personal_Pronoun"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Replace_Subject_Personal_Pronoun>();
  if (!game.IsAsking()) return;
  const std::string& right = game.current.correct;
  switch (game.CurrentLevel()) {
    case 0:
      play.driver.Tap(play.Choose(game.options->Dealt(), right));
      break;
    case 1:
      play.driver.Drag(play.Choose(game.pieces->Dealt(), right), game.pieceLeft);
      break;
    default:
      play.driver.Tap(game.uiInput->object);
      play.driver.Type(play.WantsMistake() ? game.current.GetCorrect().ToUpper().Utf8()
                                           : game.current.GetCorrect().Utf8());
      play.driver.PressKey(Key::Enter);
  }
  play.driver.Wait(0.6f);
});

}  // namespace
}  // namespace brinko::subject_pronoun
