#pragma once

#include "challenges/kit/dealer.h"
#include "challenges/kit/deck.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/turn_game.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/task.h"
#include "platform/ui/label.h"

namespace brinko::verbs {

/// A trade and its verb, an animal's phrase in three segments, or a phrase and its time.
struct VerbItem {
  int level = 0;
  std::string id;
  std::string correct;
  std::vector<std::string> distractors;
};

/// From finding a trade's verb, through ordering a phrase, to placing a phrase in time.
class Challenge_LIN_VIS_Identify_Verb_Time final : public kit::TurnGame {
 public:
  /// One for each level.
  std::vector<Ref<Object>> panels;
  Ref<Object> card;
  Ref<Label> question;
  Ref<Label> targetPhrase;
  Ref<kit::Dealer> verbOptions;
  /// These two are named after their segments.
  Ref<kit::Dealer> arrowDrags;
  Ref<kit::Dealer> arrowDrops;
  Ref<Label> uiTextPhrasePPF;
  VerbItem current;

  void PlayVerb(const std::string& id);
  void OnVerbDrop(kit::Piece& option, Object& box);
  void OnArrowDrop(kit::Piece& arrow, Object& target);
  void OnClickTime(const std::string& time);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void DealVerbs();
  void DealArrows();
  void ShowHand(Ref<Object> from, Ref<Object> to);
  void HideHand();
  void NextLevel(float seconds);

  kit::Deck<VerbItem> items;
  int countCorrect = 0;
  int hintedLevel = -1;
  Ref<Object> levelHand;
};

std::span<const VerbItem> TimeItems();

}  // namespace brinko::verbs
