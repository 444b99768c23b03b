#include "games/comparing/compare_quantities/compare_quantities.h"
#include "tools/drive/play/player.h"

namespace brinko::compare_quantities {
namespace {

using Game = Challenge_MAT_VIS_Quantify_Compare_Quantities_1;

/// A sharing of the shelf that the question does not accept, to make a mistake with.
Sharing WrongSharing(const QuantityQuestion& question) {
  for (int red = question.startQuantity; red >= 0; --red) {
    const Sharing sharing{red, question.startQuantity - red};
    if (!question.Accepts(sharing)) return sharing;
  }
  return question.correctAnswers.front();
}

const drive::Player kPlayer({"MAT_VIS_Quantify_Compare_Quantities_1"}, [](drive::Play& play) {
  const Game& game = play.Find<Game>();
  if (!game.IsAsking()) return;
  const QuantityQuestion& question = game.current;
  if (!question.SharesOut()) {
    const Ref<kit::Dealer> row = game.choices[game.CurrentLevel()];
    play.driver.Tap(play.Choose(row->Dealt(), question.GetCorrectAnswer()));
    return;
  }
  // The sharing is chosen as the shelf is full, and kept until it is emptied.
  auto& aim = play.Remember<Sharing>();
  const Sharing shared = game.Shared();
  if (shared == Sharing{0, 0}) {
    aim = play.WantsMistake() ? WrongSharing(question) : question.correctAnswers.front();
  }
  const std::vector<Ref<Object>> left = game.shelfItems->Dealt();
  for (const Ref<Object>& item : left) {
    if (item->Parent() != game.shelfItems->object) continue;
    play.driver.Drag(item, shared.first < aim.first ? game.red : game.blue);
    return;
  }
});

}  // namespace
}  // namespace brinko::compare_quantities
