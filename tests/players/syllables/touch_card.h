#pragma once

#include "challenges/kit/answer_cards.h"
#include "challenges/kit/turn_game.h"
#include "challenges/widgets/answers/challenge_card.h"
#include "tools/drive/play/player.h"

/// What the players of the syllable games of answer cards share.
namespace brinko {

/// Touches a card that is right, or one that is wrong when a mistake is wanted.
inline void TouchCard(drive::Play& play) {
  if (!play.Find<kit::TurnGame>().IsAsking()) return;
  const bool right = !play.WantsMistake();
  for (const Ref<ChallengeCard>& card : FindComponent<kit::AnswerCards>()->Cards()) {
    if (card->IsDone() || card->IsCorrect() != right) continue;
    if (card->confirmation) play.driver.Tap(card->object);
    play.driver.Tap(card->object);
    return;
  }
}

}  // namespace brinko
