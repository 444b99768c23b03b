#include <cmath>
#include <optional>
#include <vector>

#include "games/social/flock/flock.h"
#include "platform/scene/time.h"
#include "platform/ui/queries.h"
#include "tools/drive/play/player.h"

namespace brinko::flock {
namespace {

using Game = Challenge_INTER_KIN_Lead_Flock_1;

struct Memory {
  bool holding = false;
  float pressedAt = 0;
};

/// A child lifts the finger now and then, and takes the leader again.
constexpr float kHold = 6;

/// Clouds still to come, that the flock could fly into.
std::vector<Ref<FaceCloud>> Coming(const Game& game, bool bad) {
  std::vector<Ref<FaceCloud>> coming;
  for (const Ref<FaceCloud>& cloud : game.faceList) {
    if (cloud->object->IsActive() && !cloud->hit && cloud->isBad == bad &&
        cloud->SkyPosition().y > -8) {
      coming.push_back(cloud);
    }
  }
  return coming;
}

/// How near a bad cloud comes to a column of the sky: the flock strings out along it.
float Room(const Game& game, float x, float before) {
  float room = 100;
  for (const Ref<FaceCloud>& bad : Coming(game, true)) {
    if (bad->SkyPosition().y < before) room = std::min(room, std::abs(bad->SkyPosition().x - x));
  }
  return room;
}

/// Where the flock should fly: under the next good cloud that no bad one comes before, or else
/// where the bad ones are furthest; for a mistake, into a bad one.
std::optional<float> Column(drive::Play& play, const Game& game) {
  const std::vector<Ref<FaceCloud>> bad = Coming(game, true);
  if (!bad.empty() && bad.front()->SkyPosition().y > 0 && play.WantsMistake()) {
    return bad.front()->SkyPosition().x;
  }
  Ref<FaceCloud> best;
  for (const Ref<FaceCloud>& good : Coming(game, false)) {
    if (good->SkyPosition().y < 0 ||
        Room(game, good->SkyPosition().x, good->SkyPosition().y + 4) < 6)
      continue;
    if (!best || good->SkyPosition().y < best->SkyPosition().y) best = good;
  }
  if (best) return best->SkyPosition().x;
  std::optional<float> safest;
  float room = 0;
  for (float x = -6; x <= 6; x += 2) {
    if (const float here = Room(game, x, 100); !safest || here > room) {
      safest = x;
      room = here;
    }
  }
  return safest;
}

// The leader is held and steered under the good clouds, clear of the bad ones; a mistake steers it
// once into a bad one.
const drive::Player kPlayer({"INTER_KIN_Lead_Flock_1"}, [](drive::Play& play) {
  const Game& game = play.Find<Game>();
  Memory& memory = play.Remember<Memory>();
  if (game.playButton->IsActive() && game.IsAsking()) {
    play.driver.Tap(game.playButton);
    return;
  }
  const Bird& leader = *game.birdList[0];
  if (!game.IsPlaying() || !leader.isReady) {
    if (memory.holding) play.driver.Release();
    memory.holding = false;
    return;
  }
  if (memory.holding && Time::Now() - memory.pressedAt > kHold) {
    play.driver.Release();
    memory.holding = false;
  }
  if (!memory.holding) {
    play.driver.Press(drive::Driver::PointOn(leader.object));
    memory.holding = true;
    memory.pressedAt = Time::Now();
    return;
  }
  const std::optional<float> column = Column(play, game);
  if (!column) return;
  // The leader flies a little ahead of the finger.
  const Vec3 aim = game.sky->ToWorld(Vec3(*column, -game.zAdjust + 1, 0));
  play.driver.MoveTo(Ui::WorldToScreen(*game.sky, aim), 0.2f);
});

}  // namespace
}  // namespace brinko::flock
