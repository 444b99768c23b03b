/*
 * Deals pairs over a grid of cards and judges every second card that is turned. Build makes the
 * cards and Init fills them. SelectCard then closes asking while a card turns or is judged, and
 * selectedCard carries the first card over to the next tap. When no pair is missing, the cards
 * shrink and the game finishes.
 */
#include "challenges/templates/pairs/memory_dynamic.h"

#include "challenges/templates/parts/static_grid_layout.h"
#include "platform/ui/event_trigger.h"

namespace brinko {

void MemoryDynamic::Build(int pairs) {
  // Four pairs make 8 cards in 2 columns, five make 10 cards in 3.
  StaticGridLayout& grid =
      AddStaticGrid(*object, "Cards", {.w = -8, .h = -10}, 2 * pairs, pairs > 4 ? 3 : 2);
  while (Count(allCards) < 2 * pairs) {
    MemoryCard& card = AddMemoryCard(*grid.object);
    card.object->Add<EventTrigger>()
        .On(PointerEventType::Down)
        .Bind(*this, &MemoryDynamic::SelectCard, Ref<MemoryCard>(card));
    allCards.emplace_back(card);
  }
}

void MemoryDynamic::Init() {
  missingPairs = GetTotalOptions();
  Random::Shuffle(allCards);
  auto card = allCards.begin();
  for (const PairData& pair : GetOptions(banks, missingPairs, useExclusion)) {
    for (const ElementData& side : {pair.left, pair.right}) {
      (*card++)->Init(side, GetAudioClip(side.audioId), GetSprite(side.spriteId), pair.optionData);
    }
  }
  asking = true;
  PlayInstruction();
}

Task MemoryDynamic::SelectCard(Ref<MemoryCard> card) {
  if (!asking || card->flipped) co_return;
  asking = false;
  co_await card->FlipCR(true);
  cardsSeen.insert(card->id);
  if (!selectedCard) {
    selectedCard = card;
    asking = true;
    co_return;
  }

  // Emptied at once, so the next accepted tap begins a new attempt whatever the verdict.
  const Ref<MemoryCard> first = std::exchange(selectedCard, {});
  const bool match = first->optionData.optionId == card->optionData.optionId;
  PlayVerdict(match);
  if (match) {
    first->checkMark->SetActive(true);
    card->checkMark->SetActive(true);
    Report(true, first->optionData);
    --missingPairs;
  } else {
    co_await card->FlipCR(false);
    co_await first->FlipCR(false);
    // The second card's question gets no report.
    if (PartnerWasSeen(first)) Report(false, first->optionData);
  }
  // Taps are taken again only here, after both cards of a mismatch lie face down.
  asking = missingPairs > 0;
  if (asking) co_return;

  co_await Seconds(0.25f);
  for (const Ref<MemoryCard>& done : allCards) {
    done->Shrink();
  }
  // Longer than the shrinking takes, so the cards are gone before the game finishes.
  co_await Seconds(1);
  Finish();
}

bool MemoryDynamic::PartnerWasSeen(Ref<MemoryCard> card) const {
  return std::ranges::any_of(allCards, [&](const Ref<MemoryCard>& other) {
    return other != card && other->optionData.optionId == card->optionData.optionId &&
           cardsSeen.contains(other->id);
  });
}

}  // namespace brinko
