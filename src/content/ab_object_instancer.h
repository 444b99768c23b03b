#pragma once

#include <string>
#include <string_view>

#include "content/experience.h"

namespace brinko {

/// Builds a word's 3D object as its child before the first frame, and drives it.
class ABObjectInstancer final : public Experience {
 public:
  std::string experienceId;
  /// Absent when the activity's bundles lack the object.
  Ref<Object> instance;

  void Start() override;

  /// Fires a trigger of the object's animator.
  void Animate(std::string_view trigger);
  void SetParamAnim(int id);
  /// Plays one of the object's clips on this object's audio source.
  void PlayAudio(int index);
};

}  // namespace brinko
