#pragma once

#include <string>

#include "content/experience.h"
#include "experiences/catalogue/behaviour_rules.h"
#include "experiences/letter.h"
#include "platform/physics/handlers.h"
#include "platform/scene/task.h"

namespace brinko {

/// Blows a puff of cloud at each tap, from a copy of a template that the scene or the object holds.
/// A puff lives a few seconds, so quick taps overlap them.
class Puffs final : public Experience, public PressHandler {
 public:
  static constexpr float kPuffSeconds = 4;

  /// The name of the template, looked for in the scene and then below this object.
  std::string templateName;
  /// The puff comes out of this object's origin, not where the template stands.
  bool fromOrigin = false;
  /// Sounds with each puff; empty for none.
  std::string poof;
  std::optional<Draw> poofs;
  Ref<Object> cloud;

  void CreateCloud();
  void Start() override;
  void OnPress() override;

 private:
  Task DestroyCloud(Ref<Object> puff);
};

/// A cloud whose puffs come from its middle, with a sound.
Object& AddCloudPuffs(Object& cloud);
/// A chimney whose puffs rise from its top.
Object& AddChimney(Object& character, const BehaviourRules& rules);

/// The cloud is the whole scene: it floats over the cube as its environment, and answers taps.
class CloudExperience final : public Letter {
 public:
  void Wake() override;
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
};

}  // namespace brinko
