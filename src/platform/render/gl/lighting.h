#pragma once

#include <span>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"

namespace brinko {
class Camera;
}

namespace brinko::gl {

class Program;

/// The lights and fog of one camera's pass, as the mesh shader takes them.
class Lighting final {
 public:
  Lighting(const Camera& camera, std::span<const Light* const> lights,
           const Environment& environment);

  int SunCount() const { return Count(sunDirections); }
  int LampCount() const { return Count(lampPlaces); }
  bool HasFog() const { return environment.fog; }
  void Apply(const Program& program) const;

 private:
  const Environment& environment;
  Vec3 eye;
  Vec3 towardsEye;
  std::vector<Vec4> sunDirections;
  std::vector<Vec4> sunColors;
  std::vector<Vec4> lampPlaces;
  std::vector<Vec4> lampColors;
};

}  // namespace brinko::gl
