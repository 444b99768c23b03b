#pragma once

#include <string>

#include "platform/physics/handlers.h"
#include "platform/scene/object.h"

namespace brinko {

/// A component that hears of taps on word objects.
class ExperienceTouchHandler {
 public:
  virtual void OnTouchExperience(const std::string& wordId) = 0;

 protected:
  ~ExperienceTouchHandler() = default;
};

/// Makes a word object tappable: it pulses, and tells its receiver. Taps are off at first.
class ExperienceRaycaster final : public Component, public PressHandler {
 public:
  std::string expId;

  void Set(std::string id, Ref<Object> tapReceiver);
  void EnableInteraction() { interactive = true; }
  void DisableInteraction() { interactive = false; }

  void OnPress() override;

 private:
  Ref<Object> receiver;
  Vec3 restingScale{1};
  bool interactive = false;
};

}  // namespace brinko
