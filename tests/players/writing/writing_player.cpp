#include "challenges/framework/activities.h"
#include "games/writing/challenge_c2.h"
#include "games/writing/levels.h"
#include "platform/scene/find.h"
#include "tools/drive/play/player.h"

namespace brinko {
namespace {

/// Canvas units between the points that the finger reaches in successive frames.
constexpr float kStep = 0.02f;

/// Along the stroke's straight pieces, a step at a time.
std::vector<Vec2> Along(const Stroke& stroke) {
  std::vector<Vec2> points{stroke.front()};
  for (size_t i = 1; i < stroke.size(); ++i) {
    const Vec2 from = stroke[i - 1];
    const Vec2 to = stroke[i];
    const int steps = std::max(1, static_cast<int>(glm::distance(from, to) / kStep));
    for (int k = 1; k <= steps; ++k)
      points.push_back(glm::mix(from, to, float(k) / float(steps)));
  }
  return points;
}

/// From the stroke's start, straight away from its path until far outside it.
std::vector<Vec2> Astray(const Stroke& stroke) {
  const Vec2 start = stroke.front();
  const Vec2 away = start.x > 0.5f ? Vec2(-1, 0) : Vec2(1, 0);
  std::vector<Vec2> points;
  for (int k = 0; k <= 20; ++k)
    points.push_back(start + away * (0.025f * float(k)));
  return points;
}

void Write(drive::Play& play, const Challenge_C2_Draw& surface) {
  // A picture of a letter half written, now and then.
  int& halfWritten = play.Remember<int>();
  if (surface.s_i > 0 && halfWritten++ % 8 == 0) play.driver.Moment("writing");
  const Stroke& stroke = surface.points.at(static_cast<size_t>(surface.s_i));
  std::vector<Vec2> pixels;
  for (const Vec2& point : play.WantsMistake() ? Astray(stroke) : Along(stroke)) {
    pixels.push_back(surface.ScreenPoint(point));
  }
  play.driver.Trace(pixels);
}

const drive::Player kPlayer(
    [](const std::string& slug) {
      const Activity* activity = Activities::Find(slug);
      return activity && activity->scene == "Challenge_C2";
    },
    [](drive::Play& play) {
      const auto& game = play.Find<Challenge_C2>();
      if (!game.IsPlaying() && game.gridGeneric && game.gridGeneric->object->IsActive()) {
        if (game.IsPicking()) return;
        const auto& cards = game.gridGeneric->templates;
        if (cards.empty()) return;
        play.driver.Moment("grid");
        play.driver.Tap(cards.front()->object);
        return;
      }
      const Ref<Challenge_C2_Level> level = FindComponent<Challenge_C2_Level>();
      if (!level) return;
      for (const Ref<Challenge_C2_Draw>& surface : level->Surfaces()) {
        if (surface->IsWaitingForStroke()) {
          Write(play, *surface);
          return;
        }
      }
    });

}  // namespace
}  // namespace brinko
