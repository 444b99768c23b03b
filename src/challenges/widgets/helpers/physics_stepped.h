#pragma once

#include "platform/scene/object.h"

namespace brinko {

/// The base of components that act in each physics step while they are live.
class PhysicsStepped : public Component {
 public:
  void OnEnable() override { stepping = Run(KeepStepping()); }
  void OnDisable() override { stepping.Stop(); }

 protected:
  virtual void FixedUpdate() = 0;

 private:
  Task KeepStepping() {
    co_await NextFrame();
    while (true) {
      co_await PhysicsStep();
      FixedUpdate();
    }
  }

  TaskHandle stepping;
};

}  // namespace brinko
