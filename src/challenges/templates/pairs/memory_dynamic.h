#pragma once

#include <set>

#include "challenges/templates/pairs/memory_card.h"
#include "challenges/templates/runner/challenge_dynamic.h"
#include "challenges/templates/runner/option_bank.h"

namespace brinko {

/// The child turns cards two at a time to find the pairs. A mismatch counts as wrong only when the
/// first card's partner had been seen.
class MemoryDynamic final : public ChallengeDynamic {
 public:
  Banks<PairData> banks;
  bool useExclusion = true;
  /// Partners stand side by side.
  std::vector<Ref<MemoryCard>> allCards;
  /// The first card of an attempt.
  Ref<MemoryCard> selectedCard;

  void Build(int pairs);
  int GetTotalOptions() override { return Count(allCards) / 2; }
  void Init() override;

 private:
  Task SelectCard(Ref<MemoryCard> card);
  bool PartnerWasSeen(Ref<MemoryCard> card) const;

  std::set<std::string> cardsSeen;
  int missingPairs = 0;
};

}  // namespace brinko
