/*
 * Builds the number one block per call, comparing what is placed with the answer each time, and
 * taps verify once tens, fives and ones all match.
 */
#include "games/numbers/count_to_39/count_to_39.h"
#include "tools/drive/play/player.h"

namespace brinko::count_to_39 {
namespace {

void Move(drive::Play& play) {
  const auto& game = play.Find<Challenge_MAT_VIS_Count_To_39>();
  if (!game.IsAsking()) return;
  play.driver.Wait(0.3f);
  // A mistake checks a number that is not yet the one asked for.
  if (game.currentAmount > 0 && play.WantsMistake()) {
    // The right amount would pass the check, so a one is added first: 23 becomes 24.
    if (game.currentAmount == game.current.targetNumber) {
      play.driver.Drag(game.palettes[kOnes]->Dealt().front(), game.dropZone);
      play.driver.Wait(0.3f);
    }
    play.driver.Tap(game.verifyButton);
    return;
  }
  const std::array<int, 3> answer = game.current.Answer();
  const std::array<Kind, 3> kinds = {game.Tens(), kFives, kOnes};
  for (int i = 0; i < 3; ++i) {
    // The answer is stored ones first and the kinds run tens first, so i = 0 reads answer[2] for
    // the tens.
    const int wanted = answer[2 - i];
    const int have = game.BlocksIn(kinds[i], true);
    if (have < wanted) {
      play.driver.Drag(game.palettes[kinds[i]]->Dealt().front(), game.dropZone);
      return;
    }
    if (have > wanted) {
      play.driver.Drag(game.columns[kinds[i]]->Dealt().front(), game.paletteArea);
      return;
    }
  }
  play.driver.Tap(game.verifyButton);
}

const drive::Player kPlayer({"MAT_VIS_Count_To_39"}, Move);

}  // namespace
}  // namespace brinko::count_to_39
