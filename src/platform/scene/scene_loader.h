#pragma once

#include <memory>
#include <string>

#include "platform/scene/scenes.h"
#include "platform/scene/world.h"

namespace brinko {

/// The state behind `Scenes`. For platform/scene's own use.
class SceneLoader final : public Service {
 public:
  std::string current;
  std::string requested;
  std::shared_ptr<SceneLoad> load;

  /// The last step of a frame.
  void ChangeSceneIfDue();
};

}  // namespace brinko
