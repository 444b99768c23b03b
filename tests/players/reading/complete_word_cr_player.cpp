#include "games/reading/complete_word_cr/complete_word_cr.h"
#include "tools/drive/play/player.h"

namespace brinko::complete_word_cr {
namespace {

const drive::Player kPlayer({"LIN_VIS_Complete_Word_CR_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Complete_Word_CR_1>();
  if (!game.IsAsking()) return;
  std::vector<Ref<Object>> labels;
  for (const Ref<Object>& card : game.cards->Dealt()) {
    if (const Ref<Object> label = game.LabelOf(card->name)) labels.push_back(label);
  }
  if (labels.empty()) return;
  // The first label that is left, onto its row or, for a mistake, the other row.
  const std::string id = labels.front()->name;
  Ref<Object> row = game.rows->Find(id);
  if (play.WantsMistake()) {
    for (const Ref<Object>& other : game.rows->Dealt()) {
      if (other->name != id) row = other;
    }
  }
  play.driver.Drag(labels.front(), row);
  play.driver.Wait(0.6f);
});

}  // namespace
}  // namespace brinko::complete_word_cr
