#pragma once

#include <string>

#include "challenges/widgets/matching/paired_terms_controller.h"
#include "tools/drive/play/player.h"

/// What the players of the games that join pairs by a line share.
namespace brinko {

/// The dot of a card that the pairs show, by the card's column and its item's id.
inline Ref<Object> PairedDot(const PairedTerms::PairedTermsController& pairs,
                             const Ref<Object>& column, const std::string& id) {
  for (const Ref<Object>& card : pairs.currentOptions) {
    if (card && card->Parent() == column && card->Find(id)) return card->Find(id);
  }
  return {};
}

/// Joins one left card that is still open to its partner, or to another open card for a mistake,
/// by dragging from dot to dot.
inline void JoinAPair(drive::Play& play, const PairedTerms::PairedTermsController& pairs) {
  std::vector<std::string> open;
  for (const Ref<Object>& card : pairs.currentOptions) {
    if (!card || card->Parent() != pairs.containerL) continue;
    const Ref<PairedTerms::PairedTermsConnector> dot =
        card->GetInChildren<PairedTerms::PairedTermsConnector>();
    if (!dot->IsCompleted()) open.push_back(dot->object->name);
  }
  if (open.empty()) return;
  const std::string& id = open.front();
  std::string other = id;
  if (open.size() > 1 && play.WantsMistake()) other = open.back();
  play.driver.Drag(PairedDot(pairs, pairs.containerL, id),
                   PairedDot(pairs, pairs.containerR, other));
}

}  // namespace brinko
