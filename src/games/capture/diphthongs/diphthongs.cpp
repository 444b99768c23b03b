/*
 * Gives the diphthong game its card and three levels in the constructor, and registers the
 * activity through a namespace-scope object that is built at static initialisation.
 */
#include "games/capture/diphthongs/diphthongs.h"

#include "challenges/kit/game.h"
#include "games/capture/capture.h"

namespace brinko::capture {
namespace {

constexpr CardCode kDiphthongCard{"RDIPW"};

}  // namespace

DiphthongGame::DiphthongGame() {
  acSlug = kDiphthongCard.Unique();
  // In each level the third value is no larger than the first list, nor the fourth than the
  // second: level one has 3 against five ids and 5 against six.
  levelDefs = {
      {{"egg", "fire", "snow", "honey", "foot"},
       {"house", "moon", "cat", "table", "sun", "hand"},
       3,
       5},
      {{"car", "queen", "comb", "radio", "door", "wheel"},
       {"rabbit", "tomato", "book", "shoe", "flower", "tree"},
       4,
       6},
      {{"airplane", "piano", "city", "violin", "bridge", "truck"},
       {"lion", "river", "corn", "root", "canoe", "towel", "owl"},
       5,
       6},
  };
}

namespace {

void Register() {
  RegisterCapture<DiphthongGame>("LIN_VIS_Recognize_Diphthong_Words", OneCard(kDiphthongCard, 12));
}

}  // namespace

const Activities::Registration kRegistration(Register);

}  // namespace brinko::capture
