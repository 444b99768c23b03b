/*
 * Answers one verb time question per call, by level: a verb dragged to the phrase on level 0, an
 * arrow dragged to a drop on level 1, and a tap in a panel after that.
 */
#include "games/grammar/verbs/verb_time.h"
#include "tools/drive/play/player.h"

namespace brinko {
namespace {

const drive::Player kTime({"LIN_VIS_Identify_Verb_Time"}, [](drive::Play& play) {
  const auto& game = play.Find<verbs::Challenge_LIN_VIS_Identify_Verb_Time>();
  if (!game.IsAsking()) return;
  if (game.CurrentLevel() == 0) {
    play.driver.Drag(play.Choose(game.verbOptions->Dealt(), game.current.correct),
                     game.targetPhrase->object);
  } else if (game.CurrentLevel() == 1) {
    // One arrow is moved per call, and its own name is what the right drop is called.
    const Ref<Object> arrow = game.arrowDrags->Dealt().front();
    play.driver.Drag(arrow, play.Choose(game.arrowDrops->Dealt(), arrow->name));
  } else {
    // The wrong time must differ from the right one: "past" gives "future", and anything else
    // gives "past".
    const std::string wrong = game.current.correct == "past" ? "future" : "past";
    play.driver.Tap(game.panels[2]->Find(play.WantsMistake() ? wrong : game.current.correct));
  }
  play.driver.Wait(0.5f);
});

}  // namespace
}  // namespace brinko
