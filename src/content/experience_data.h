#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace brinko {

/// How a game shows a word's 3D object.
struct ExperienceDataObj {
  Vec3 position{0};
  Vec3 scale{0.15f};
  /// Euler angles.
  Vec3 rotation{0};
  /// The name of the object's own sound.
  std::string audio;
  std::vector<int> animationId{0};
};

namespace ExperienceData {

/// A word without a row of its own stands centred, turned nearly to the camera.
ExperienceDataObj GetData(std::string_view wordId);

}  // namespace ExperienceData
}  // namespace brinko
