#pragma once

#include <string>

#include "challenges/widgets/matching/paired_terms_controller.h"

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

}  // namespace brinko
