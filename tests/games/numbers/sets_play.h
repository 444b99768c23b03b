#pragma once

#include <functional>
#include <string>

#include "games/numbers/subtraction_sets/subtraction_sets.h"
#include "games/numbers/sum_sets/sum_sets.h"
#include "platform/scene/scenes.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

/// What the tests of the games of sets share.
namespace brinko::sets {

/// Plays an activity with its player, and calls `look` once on each board that it deals, as soon
/// as the board asks, until `boards` have been seen.
/// `between` runs on every look at the screen, between the boards too.
template <class Game>
void PlayLooking(drive::AppDriver& driver, const std::string& slug, int boards,
                 const std::function<void(const Game&)>& look,
                 const std::function<void(const Game&)>& between = {}) {
  drive::EnterActivity(driver, slug);
  drive::Play play(driver, slug, false);
  const drive::Move& move = drive::Player::For(slug);
  const Game& game = play.Find<Game>();
  // By reference, which tells a card from a later one made where it was.
  std::vector<Ref<Object>> cardsSeen;
  const std::string scene = Scenes::Current();
  int seen = 0;
  for (int frames = 0; seen < boards && frames < 60 * 600; frames += 10) {
    driver.Step(10);
    if (Scenes::Current() != scene) break;
    if (between) between(game);
    if (!game.IsAsking()) continue;
    // A board deals cards that have not been seen before.
    bool fresh = false;
    for (const Ref<Object>& card : game.cards->Dealt()) {
      if (std::ranges::find(cardsSeen, card) != cardsSeen.end()) continue;
      cardsSeen.push_back(card);
      fresh = true;
    }
    if (fresh) {
      if constexpr (std::same_as<Game, sum_sets::Challenge_MAT_VIS_1_Sum_Sets>) {
        if (game.currentPhase == 1) ++seen, look(game);
      } else {
        ++seen;
        look(game);
      }
      if (seen == boards) break;
    }
    move(play);
  }
  EXPECT_EQ(seen, boards) << slug;
}

/// The objects that the set shows, less those on their way out.
inline int ObjectsOn(const SetGroup& group) {
  int live = 0;
  for (const Object* child : group.view->Stage().Children()) {
    live += !child->IsDoomed();
  }
  return live;
}

}  // namespace brinko::sets
