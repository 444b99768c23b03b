/*
 * Plays the letter games that are answered by touching cards, with TouchCard making the choice for
 * all of them. Two games reach it through the TouchAnswerCard template, and the timer game passes
 * its own list of cards. The grid player has two stages: it opens a consonant from the grid, then
 * answers until the grid is back.
 */
#include "games/letters/consonant_grid/consonant_grid.h"
#include "games/letters/consonant_timer/consonant_timer.h"
#include "games/letters/final_consonant/final_consonant.h"
#include "games/letters/letter_cards/letter_cards.h"
#include "tools/drive/play/player.h"

namespace brinko {
namespace {

/// Touches a card that is right, or one that is wrong when a mistake is wanted.
void TouchCard(drive::Play& play, const std::vector<Ref<ChallengeCard>>& cards) {
  // The decision is made once for the whole search. The first card that fits is tapped, and if
  // none fits the call does nothing.
  const bool right = !play.WantsMistake();
  for (const Ref<ChallengeCard>& card : cards) {
    if (card->IsDone() || card->IsCorrect() != right) continue;
    play.driver.Tap(card->object);
    return;
  }
}

// Game needs IsAsking() and a cards member whose Cards() gives challenge cards. Each instance has
// the shape of a player's callback, so it can be registered without a lambda.
template <class Game>
void TouchAnswerCard(drive::Play& play) {
  const auto& game = play.Find<Game>();
  if (game.IsAsking()) TouchCard(play, game.cards->Cards());
}

const drive::Player kLetterCards({"LIN_VIS_1_Cards"},
                                 TouchAnswerCard<letter_cards::Challenge_LIN_VIS_1_Cards>);

const drive::Player kFinalConsonant(
    {"LIN_VIS_Final_Consonant_Sound_1"},
    TouchAnswerCard<final_consonant::Challenge_LIN_VIS_Final_Consonant_Sound_1>);

const drive::Player kConsonantTimer({"LIN_VIS_Initial_Consonant_Timer_1"}, [](drive::Play& play) {
  const auto& game = play.Find<consonant_timer::Challenge_LIN_VIS_Initial_Consonant_Timer_1>();
  // Both conditions must hold: a question may be open while the playing flag is not set, and then
  // no card is touched.
  if (game.IsAsking() && game.playing) TouchCard(play, game.CardsInGame());
});

// Kept through play.Remember because a call makes just one step and the next one has to know of
// it.
struct Memory {
  /// A consonant has been touched, and the grid has not yet gone.
  bool picked = false;
};

// The three positions of the consonant share one game class, so one callback serves all three
// slugs.
const drive::Player kConsonantGrid(
    {"LIN_VIS_Grid_Initial_Consonantal_1", "LIN_VIS_Grid_Medial_Consonantal_1",
     "LIN_VIS_Grid_Final_Consonantal_1"},
    [](drive::Play& play) {
      const auto& game = play.Find<consonant_grid::Challenge_LIN_VIS_Grid_Positions_Consonantal>();
      Memory& memory = play.Remember<Memory>();
      if (game.IsPlaying()) {
        // The picked consonant has started, so the flag is cleared and a later return to the grid
        // can pick again.
        memory.picked = false;
        if (game.IsAsking()) TouchCard(play, game.cards->Cards());
        return;
      }
      if (memory.picked || !game.gridGeneric->object->IsActive()) return;
      std::vector<Ref<UIGridGenericCard>> open;
      for (const Ref<UIGridGenericCard>& card : game.gridGeneric->templates) {
        // A card counts as open when it has no padlock at all, or has one that is not showing.
        if (!card->padlock || !card->padlock->IsActive()) open.push_back(card);
      }
      // The remainder below needs at least one open card. With 5 open, seed 1 takes index 0 and
      // seed 7 takes index 1.
      if (open.empty()) return;
      // Each seed's run picks its own consonant, so that runs together play them all.
      const Ref<UIGridGenericCard> card =
          open[(play.driver.Options().driver.seed - 1) % open.size()];
      if (card->used) return;
      play.driver.ScrollTo(card->object);
      play.driver.Tap(card->object);
      memory.picked = true;
    });

}  // namespace
}  // namespace brinko
