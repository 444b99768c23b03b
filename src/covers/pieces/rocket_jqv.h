#pragma once

#include "content/experience.h"
#include "platform/physics/handlers.h"

namespace brinko {

/// The values book's rocket on the covers: every tap blasts it off, and it roars as it goes.
class Rocket_Jqv final : public Experience, public PressHandler {
 public:
  static constexpr char kLaunch[] = "Rocket Jqv State.rocket_launch";
  static constexpr char kIdle[] = "Rocket Jqv State.rocket_idle";

  void Start() override;
  void Update() override;
  void OnPressClick() override;

 private:
  bool launchArmed = true;
  bool idleArmed = true;
};

}  // namespace brinko
