#pragma once

#include "challenges/widgets/answers/challenge_card.h"
#include "tools/drive/play/player.h"

/// What the players of the letter games of cards share.
namespace brinko {

/// Touches a card that is right, or one that is wrong when a mistake is wanted.
inline void TouchCard(drive::Play& play, const std::vector<Ref<ChallengeCard>>& cards) {
  const bool right = !play.WantsMistake();
  for (const Ref<ChallengeCard>& card : cards) {
    if (card->IsDone() || card->IsCorrect() != right) continue;
    play.driver.Tap(card->object);
    return;
  }
}

template <class Game>
void TouchAnswerCard(drive::Play& play) {
  const auto& game = play.Find<Game>();
  if (game.IsAsking()) TouchCard(play, game.cards->Cards());
}

}  // namespace brinko
