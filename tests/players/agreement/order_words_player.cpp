/*
 * Plays the order-words game by dragging, on each turn while it is asking, the first pill still
 * dealt onto a slot.
 */
#include "challenges/widgets/answers/order_words_slot.h"
#include "games/agreement/order_words/order_words.h"
#include "tools/drive/play/player.h"

namespace brinko::order_words {
namespace {

bool IsOpen(const Ref<Object>& slot) {
  return slot->Get<Order_Words_Slot>()->boxCollider2->IsEnabled();
}

/// Places the words as they come; a mistake drops one on another word's empty place.
const drive::Player kPlayer(drive::RowsOf(Variants, &Variant::slug), [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Order_Words_Sentence_1>();
  if (!game.IsAsking()) return;
  const std::vector<Ref<Object>> pills = game.pills->Dealt();
  if (pills.empty()) return;
  const Ref<Object>& pill = pills.front();
  Ref<Object> target = game.slots->Find(pill->name);
  // With a single pill left the size test fails first, so no mistake is asked for.
  if (pills.size() > 1 && play.WantsMistake()) {
    for (const Ref<Object>& slot : game.slots->Dealt()) {
      // The loop runs on, so the last open slot of another name wins; if none is open, the pill
      // goes to its own.
      if (slot->name != pill->name && IsOpen(slot)) target = slot;
    }
  }
  play.driver.Drag(pill, target);
  play.driver.Wait(0.6f);
});

}  // namespace
}  // namespace brinko::order_words
