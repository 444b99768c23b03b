#pragma once

#include "games/pets/pet_quiz/pet_quiz.h"
#include "games/pets/topic_intro/topic_intro.h"
#include "platform/ui/button.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"

namespace brinko::pets_players {

struct QuizMemory {
  bool topicHeard = false;
  /// The card read last, which the next touch answers.
  Ref<pets::DCCard> read;
};

/// Hears a topic and begins; then reads a right card still to find, or as a mistake a wrong one,
/// and once its reading is over touches it again.
inline void QuizStep(drive::Play& play, const pets::PetQuizGame& game) {
  QuizMemory& memory = play.Remember<QuizMemory>();
  if (game.intro->object->IsActive()) {
    if (!game.IsAsking()) return;
    if (!std::exchange(memory.topicHeard, true)) {
      play.driver.Tap(game.intro->Buttons().back());
      return;
    }
    play.driver.Tap(game.intro->continueButton->object);
    return;
  }
  if (game.blockInteraction || !game.IsAsking() || game.VoicePlaying()) return;
  if (memory.read && memory.read->touched && !memory.read->checkmark->IsActiveSelf()) {
    play.driver.Tap(std::exchange(memory.read, {})->object);
    return;
  }
  const bool mistake = play.WantsMistake();
  for (const Ref<pets::DCCard>& card : game.optionsInGame) {
    if (card->correct != mistake && !card->checkmark->IsActiveSelf()) {
      play.driver.Tap(card->object);
      memory.read = card;
      return;
    }
  }
}

}  // namespace brinko::pets_players
