#include "games/music/runner/notes_runner.h"
#include "platform/input/input.h"
#include "platform/scene/screen.h"
#include "tools/drive/play/player.h"

namespace brinko::runner {
namespace {

/// The runner changes lane by swipes and by the arrow keys in turn, so that a run uses both.
struct Steering {
  int changes = 0;
  /// Running into the next obstacle, for the mistake of the level.
  bool crashing = false;
};

bool IsNote(const Object& child) {
  return child.IsActiveSelf() && (child.tag == "Note" || child.tag == "LastNote");
}

/// The lane that the next note asks for: its own, unless a box stands in it.
std::optional<int> WantedLane(const Challenge_MUS_VIS_1_Notes_Runner& game, bool crashing) {
  const Object* next = nullptr;
  constexpr float kPassing = 2.5f;
  for (const Ref<Object>& chunk : game.chunks) {
    const float z = chunk->Position().z;
    // No lane change while a chunk, and the post that may stand in its middle, goes by.
    if (std::abs(z) < kPassing) return std::nullopt;
    if (z < -1.5f || (next && z >= next->Position().z)) continue;
    if (std::ranges::any_of(chunk->Children(), [](const Object* child) { return IsNote(*child); }))
      next = chunk.Get();
  }
  if (!next) return std::nullopt;
  int lane = 0;
  int obstacleLane = 0;
  for (const Object* child : next->Children()) {
    if (IsNote(*child)) lane = child->LocalPosition().x < 0 ? -1 : 1;
    if (child->IsActiveSelf() && child->tag == "OBSTACLE" && child->LocalPosition().x != 0)
      obstacleLane = child->LocalPosition().x < 0 ? -1 : 1;
  }
  if (crashing && obstacleLane != 0) return obstacleLane;
  return obstacleLane == lane ? -lane : lane;
}

const drive::Player kPlayer({"MUS_VIS_1_Notes_Runner"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_MUS_VIS_1_Notes_Runner>();
  auto& steering = play.Remember<Steering>();
  if (game.buttonPlayAgain->IsActive()) {
    steering.crashing = false;
    return play.driver.Tap(game.buttonPlayAgain);
  }
  if (!game.IsPlaying() || !game.companion) return;
  const Ref<RUN_Companion> runner = game.companion->Get<RUN_Companion>();
  if (!steering.crashing && play.WantsMistake()) steering.crashing = true;
  const std::optional<int> lane = WantedLane(game, steering.crashing);
  const int current = runner->side == RUN_Companion::SIDE::Left ? -1 : 1;
  if (!lane || *lane == current) return;
  if (steering.changes++ % 2 == 0) return play.driver.PressKey(*lane < 0 ? Key::Left : Key::Right);
  // A swipe across the lower middle of the screen.
  const Vec2 from =
      Vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())) *
      Vec2(0.5f, 0.75f);
  play.driver.DragAt(from, from + Vec2(*lane < 0 ? -160 : 160, 0), 0.15f);
});

}  // namespace
}  // namespace brinko::runner
