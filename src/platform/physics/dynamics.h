#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/base/math.h"

namespace brinko {

class Collider;
class Rigidbody;
class Solid;

struct Touch3D {
  Vec3 point{0};
  /// From the second solid towards the first.
  Vec3 normal{0};
  float depth = 0;
};

/// Bullet's exact tests and its solver. It keeps nothing from one step to the next, so scripts may
/// move, scale, reparent and destroy anything between steps.
class Dynamics final {
 public:
  Dynamics();
  ~Dynamics();

  /// The deepest point at which two solids overlap. With `resting`, the hair's breadth that the
  /// solver leaves between them counts too.
  std::optional<Touch3D> Test(Solid& a, Solid& b, bool resting);

  /// Moves the simulated bodies on by one physics step among the solid colliders.
  void Step(std::span<Rigidbody* const> bodies, std::span<Collider* const> solids, Vec3 gravity);

 private:
  struct Engine;
  class Mover;

  std::unique_ptr<Engine> engine;
};

}  // namespace brinko
