#pragma once

#include <algorithm>
#include <functional>
#include <string>

#include "challenges/kit/answer_cards.h"
#include "challenges/kit/turn_game.h"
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

/// Whether a row of a game's variants, read when asked, has that slug.
template <class Rows, class SlugOf>
auto AVariantOf(Rows (*variants)(), SlugOf slugOf) {
  return [variants, slugOf](const std::string& slug) {
    return std::ranges::any_of(
        variants(), [&](const auto& row) { return std::string(std::invoke(slugOf, row)) == slug; });
  };
}

}  // namespace brinko
