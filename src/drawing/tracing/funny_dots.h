#pragma once

#include <vector>

#include "drawing/tracing/dynamic_free_tracing.h"

namespace brinko {

/// Jitters its object about the place it was put, closing in on a new spot now and then.
class FunnyDot final : public Component {
 public:
  Vec3 rpos{0};
  float shakeA = 1;
  float movt = 0;
  Vec3 movd{0};
  void Update() override;
};

/// Funny dots that fly in from off the tracing area to follow the finger, with a squeak, and fly
/// off again when the trace goes wrong. A tracing game feeds it the judge's traced points.
class FunnyDots final : public Component {
 public:
  /// Where the dots live, the dot to copy, and the judge that places them.
  Ref<Object> dotsContainer;
  Asset<ObjectTemplate> funnyDotPrefab;
  Ref<DynamicFreeTracing> dynamic;
  /// The least distance between two dots, in canvas units.
  float minDotDistance = 0.05f;
  Asset<AudioClip> dotScreamClip;
  /// How far off the dots come from and go to, in the world.
  float cradius = 600;

  /// Adds a dot at p when it lies far enough from the last one.
  void OnTracePoint(Vec2 p);
  /// The stroke was right: its dots stay where they are.
  void Keep() { addedDots.clear(); }
  /// The trace went wrong: the dots of this stroke fly off and go.
  void Scatter();
  /// Every dot goes at once, for a new letter.
  void Clear();
  /// From the start of the judge's next stroke.
  void Restart() { lastDotPoint = Vec2(-10); }

  std::vector<Ref<Object>> addedDots;
  Vec2 lastDotPoint{-10};

 private:
  /// Moves a dot there in 0.4 s, and then lets it go if asked.
  Task Fly(Ref<Object> dot, Vec3 to, bool thenGo);
};

/// A small round dot with eyes, the default of `FunnyDots::funnyDotPrefab`.
Asset<ObjectTemplate> FunnyDotTemplate();

}  // namespace brinko
