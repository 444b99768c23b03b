#pragma once

#include "challenges/kit/dealer.h"
#include "challenges/kit/deck.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/turn_game.h"
#include "platform/base/text.h"

namespace brinko {
class Label;
class UIParticleSystemFX;
}  // namespace brinko

namespace brinko::verbs {

struct PhraseTenses {
  /// 4 and 5 are the two phases of the last level.
  int level = 0;
  /// "past", "present" or "future".
  std::string ttime;
  /// What stands before and after the gap; in the last level, the whole phrase.
  std::vector<std::string> words;
  std::vector<std::string> options;
  std::string correctAnswer;
};

/// The child completes phrases with the verb of a given tense, and then names the tense of others.
class Challenge_LIN_VIS_Identify_Verb_Tenses_1 final : public kit::TurnGame {
 public:
  Ref<Label> timeIndicatorText;
  Ref<Label> phraseText;
  Ref<kit::Dealer> options;
  Ref<kit::Dealer> buttons;
  Ref<UIParticleSystemFX> uFX;
  PhraseTenses currentPhrase;

  void OnRelease(kit::Piece& option, Object& zone);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void DealVerb();
  void DealTense();
  Task AskVerb();
  Task AskTense();
  void ShowPhrase(const Text& verb);
  void Judge(bool correct, const std::string& tense, const std::string& praise);

  kit::Deck<PhraseTenses> phraseTenses;
  int level4phase = 1;
};

std::span<const PhraseTenses> TensePhrases();

}  // namespace brinko::verbs
