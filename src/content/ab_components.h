#pragma once

#include <string>

#include "platform/scene/component.h"

// Components that take one asset from the activity's bundles before their first frame.
namespace brinko {

/// Gives the object's audio source its clip, without playing it.
class ABAudio final : public Component {
 public:
  std::string path;
  void Start() override;
};

/// Gives the object's image its sprite.
class ABSprite final : public Component {
 public:
  std::string path;
  void Start() override;
};

/// Builds a template at the top of the scene.
class ABInstancer final : public Component {
 public:
  std::string path;
  void Start() override;
};

}  // namespace brinko
