#include "games/numbers/sets_hub/sets_hub.h"
#include "tools/drive/play/player.h"

namespace brinko::sets {
namespace {

/// The hub only leads to the games; it is left by its exit button.
void Hub(drive::Play& play) {
  play.Find<sets_hub::Challenge_MAT_VIS_Sets_Hub>();
  play.driver.Wait(2);
  play.Leave();
}

const drive::Player kHub(drive::RowsOf(sets_hub::Operations, &sets_hub::Operation::slug), Hub);

}  // namespace
}  // namespace brinko::sets
