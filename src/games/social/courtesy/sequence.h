#pragma once

#include <functional>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/object.h"

namespace brinko {
class Camera;
class Canvas;
}  // namespace brinko

namespace brinko::courtesy {

/// A timed list of steps. Steps run in the order they were added, each once the time since `Play`
/// has reached its own; a step listed after a later one waits for it. A step at 0 runs on the first
/// update after `Play`.
class ESequence final {
 public:
  using Callback = std::function<void()>;
  struct Step {
    Step(float T, Callback c) : t(T), cb(std::move(c)) {}
    float t;
    Callback cb;
  };

  std::vector<Step> steps;
  float t = 0;
  int i = 0;

  /// Never sorted.
  ESequence& On(float time, Callback cb) {
    steps.emplace_back(time, std::move(cb));
    return *this;
  }
  void Play() {
    t = 0;
    i = 0;
  }
  /// Keeps `t` and `i`.
  void Clear() { steps.clear(); }
  void Update(float dt);
};

/// What every scripted scene of the courtesy phrases derives from: it advances the sequence that
/// it plays, and places screen markers over the world.
class CLevel : public Component {
 public:
  /// Empty until the level plays one. Only the one played last advances.
  ESequence* seq = nullptr;
  Ref<Canvas> canvas;
  Ref<Camera> cam;

  void PlaySequence(ESequence& se);
  static std::vector<Vec3> toV3(const std::vector<Ref<Object>>& p);
  /// The anchored position on `canvas`, from its centre, of a world point.
  Vec2 w2canvas(Vec3 p) const;
  /// Places a marker of `canvas`, anchored at its centre, over a world point, moved in as far as
  /// it takes for the whole of it to stay on the canvas: a bubble over a figure near a side.
  void PlaceOver(Object& marker, Vec3 p) const;
  /// The same, at an anchored position on `canvas`.
  void PlaceAt(Object& marker, Vec2 at) const;
  virtual float OnWin() { return 2; }

  void Update() override;
};

}  // namespace brinko::courtesy
