#pragma once

#include <string>

#include "behaviours/bencher.h"
#include "platform/scene/scenes.h"

namespace brinko {

/// For a button that loads a scene directly, without the loader.
class BtnChangeScene final : public Component {
 public:
  explicit BtnChangeScene(std::string nextScene) : nextScene(std::move(nextScene)) {}

  std::string nextScene;

  void ChangeScene() {
    Bencher::Instance().StartStopwatch();
    Scenes::Load(nextScene);
  }
};

}  // namespace brinko
