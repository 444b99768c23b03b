#include "games/pets/runner_pets/runner_pets.h"
#include "games/pets/runner_pets/runner_road.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/scene/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "tools/drive/play/player.h"

namespace brinko::pets {
namespace {

using Game = Challenge_KIN_VIS_Runner_Pets_1;

/// Ahead of the pet, within this many units, an obstacle is dodged.
constexpr float kLookAhead = 9;
/// A clean run ends on purpose once it has gone this far: only a crash brings the panel that
/// finishes.
constexpr int kRunMetres = 30;
/// From the finger coming down to its lifting, in a swipe.
constexpr float kSwipeSeconds = 0.17f;

struct Steering {
  int moves = 0;
  bool playedAgain = false;
  /// Running into the next obstacle, to end the run.
  bool crashing = false;
};

struct Ahead {
  float distance;
  float x;
  bool fence;
};

/// The obstacles ahead of the pet, the nearest first.
std::vector<Ahead> ObstaclesAhead(const Game& game) {
  const Vec3 pet = game.player->Position();
  std::vector<Ahead> ahead;
  for (const Ref<KIN_VIS_Runner_Road>& road : game.roadsPool) {
    if (!road->object->IsActive()) continue;
    for (const Object* obstacle : road->obstacles->Children()) {
      const float distance = obstacle->Position().z - pet.z;
      if (distance < -0.6f || distance > kLookAhead) continue;
      ahead.push_back(
          {distance, obstacle->Position().x, obstacle->name.find("fence") != std::string::npos});
    }
  }
  std::ranges::sort(ahead, {}, &Ahead::distance);
  return ahead;
}

/// The lane of the nearest coin ahead.
std::optional<float> CoinAhead(const Game& game) {
  const float pet = game.player->Position().z;
  std::optional<float> lane;
  float nearest = kLookAhead;
  for (const Ref<KIN_VIS_Runner_Road>& road : game.roadsPool) {
    if (!road->CoinShown() || !road->object->IsActive()) continue;
    const float distance = road->currentCoin->Position().z - pet;
    if (distance < 1 || distance > nearest) continue;
    nearest = distance;
    lane = road->currentCoin->Position().x;
  }
  return lane;
}

bool Blocked(const std::vector<Ahead>& ahead, float x) {
  return std::ranges::any_of(ahead, [x](const Ahead& obstacle) {
    return !obstacle.fence && obstacle.distance > -0.6f && std::abs(obstacle.x - x) < 0.4f;
  });
}

/// By a key or a swipe over the lower middle of the screen, in turn (screen pixels from the bottom
/// left).
void Steer(drive::Play& play, Steering& steering, Key key) {
  if (steering.moves++ % 2 == 0) return play.driver.PressKey(key);
  const Vec2 from = Vec2(Screen::Width(), Screen::Height()) * Vec2(0.5f, 0.3f);
  const Vec2 to = from + (key == Key::Left    ? Vec2(-140, 0)
                          : key == Key::Right ? Vec2(140, 0)
                                              : Vec2(0, 140));
  play.driver.DragAt(from, to, 0.1f);
}

const drive::Player kPlayer(
    {"KIN_VIS_Runner_Pets_1", "KIN_VIS_Runner_Pets_2"}, [](drive::Play& play) {
      const Game& game = play.Find<Game>();
      Steering& steering = play.Remember<Steering>();
      if (game.m_canvasGroup->interactable) {
        steering.crashing = false;
        if (play.Mistaken() && !steering.playedAgain) {
          steering.playedAgain = true;
          return play.driver.Tap(game.uiBtnPlayAgain->object);
        }
        return play.driver.Tap(game.uiBtnFinish->object);
      }
      if (!game.IsPlaying()) return;
      if (play.WantsMistake() || game.totalDistance >= kRunMetres) steering.crashing = true;
      const KIN_VIS_Runner_Player& runner = *game.player->Get<KIN_VIS_Runner_Player>();
      const std::vector<Ahead> ahead = ObstaclesAhead(game);
      const float lane = game.xPositions[runner.xPositionIndex];
      if (steering.crashing) {
        // Into the nearest obstacle in a lane: a fence is met by not jumping.
        for (const Ahead& obstacle : ahead) {
          if (obstacle.fence || obstacle.distance < 0) continue;
          if (obstacle.x < lane - 0.4f) return Steer(play, steering, Key::Left);
          if (obstacle.x > lane + 0.4f) return Steer(play, steering, Key::Right);
          return;
        }
        return;
      }
      for (const Ahead& obstacle : ahead) {
        if (!obstacle.fence || obstacle.distance < 0) continue;
        // Jumped when the top of the jump meets it.
        // A swipe jumps only as the finger lifts, some frames after it began.
        const float lifts = steering.moves % 2 == 0 ? 0 : kSwipeSeconds;
        const float seconds = obstacle.distance / game.gameSpeed - lifts;
        if (runner.grounded && seconds > 0.28f && seconds < 0.45f) {
          return Steer(play, steering, Key::Up);
        }
        break;
      }
      if (!runner.grounded) return;
      if (!Blocked(ahead, lane)) {
        // Towards the coins, where nothing stands in the way.
        const std::optional<float> coin = CoinAhead(game);
        if (!coin || std::abs(*coin - lane) < 0.4f) return;
        const int side = runner.xPositionIndex + (*coin < lane ? -1 : 1);
        if (Blocked(ahead, game.xPositions[side])) return;
        return Steer(play, steering, *coin < lane ? Key::Left : Key::Right);
      }
      for (int side : {runner.xPositionIndex - 1, runner.xPositionIndex + 1}) {
        if (side < 0 || side > 2 || Blocked(ahead, game.xPositions[side])) continue;
        return Steer(play, steering, side < runner.xPositionIndex ? Key::Left : Key::Right);
      }
    });

}  // namespace
}  // namespace brinko::pets
