/*
 * Plays one move of a pairs board by reading which left cards are open and dragging between dots.
 */
#include "tools/drive/play/pairs.h"

#include "challenges/widgets/matching/paired_terms_controller.h"

namespace brinko::drive {
namespace {

/// The dot of a card that the pairs show, by the column and the item's id.
Ref<Object> Dot(const PairedTerms::PairedTermsController& pairs, const Ref<Object>& column,
                const std::string& id) {
  // Both columns share one list, and partners carry the same id, so the parent tells left from
  // right. Gives an empty Ref when no card matches.
  for (const Ref<Object>& card : pairs.currentOptions) {
    if (card && card->Parent() == column && card->Find(id)) return card->Find(id);
  }
  return {};
}

}  // namespace

void JoinAPair(Play& play, const PairedTerms::PairedTermsController& pairs) {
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
  // The size is tested first, so the last open pair does not spend the level's mistake. With a, b
  // and c open, a mistake drags a to c.
  if (open.size() > 1 && play.WantsMistake()) other = open.back();
  play.driver.Drag(Dot(pairs, pairs.containerL, id), Dot(pairs, pairs.containerR, other));
}

}  // namespace brinko::drive
