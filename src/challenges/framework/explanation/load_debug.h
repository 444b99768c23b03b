#pragma once

#include <string>

#include "platform/scene/component.h"

namespace brinko {

/// For a developer's scene: starts a challenge directly, by the usual road.
class LoadDebug final : public Component {
 public:
  /// The slug; a scene's "Challenge_" before it is dropped.
  std::string challengePlayed;
  /// Without `loadTutorial`, this scene is loaded in place of the activity's own.
  std::string sceneToLoad;
  /// As "CL" and "ES". They are stored as the app's own; empty changes nothing.
  std::string countryOverride;
  std::string langOverride;
  bool loadTutorial = false;
  float timeScale = 1;

  void Start() override;
};

}  // namespace brinko
