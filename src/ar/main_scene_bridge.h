#pragma once

#include "platform/scene/component.h"

namespace brinko {

/// On the main scene's camera: carries out what that scene's buttons ask of the targets.
class MainSceneBridge final : public Component {
 public:
  void Wake() override;
  void Update() override;
};

}  // namespace brinko
