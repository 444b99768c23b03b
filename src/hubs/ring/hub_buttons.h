#pragma once

#include "challenges/widgets/motion/animate_scale_up_down.h"
#include "core/records/activity_info.h"
#include "platform/physics/handlers.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"

namespace brinko {

/// The face of a button on a target: it opens its activity, or shows its scene there.
class HubButtonInfo final : public Component, public PressHandler {
 public:
  /// Its origin is the middle of the ring. The children are the face, the border, the white disc
  /// and the logo.
  static constexpr char kTemplate[] = "Prefabs/Cube In All/Hub_Button";

  /// A whole button, turned by `angle` degrees around the ring with its logo kept upright.
  static Object& AddButton(Object& parent, const ActivityInfo& activity, Color color, float angle);
  /// A single button with its hint; nothing for an activity that the product in use lacks.
  static void AddButtonChallenge(Object& parent, Vec3 position, const std::string& slug);
  static void Build(Object& root);

  ActivityInfo infoActivity;

  void OnPress() override;
};

/// Bounces, and then invites the family to get what is locked.
class HubButtonBlocked final : public Component, public PressHandler {
 public:
  Ref<AnimateScaleUpDown> animSP;

  void OnPress() override { Run(Invite()); }

 private:
  Task Invite();
};

/// Leads from a number back to the hub that showed it.
class HubButtonBack final : public Component, public PressHandler {
 public:
  static constexpr char kTemplate[] = "Prefabs/Cube In All/Hub_Button_Back";
  static void Build(Object& root);

  void OnPress() override;
};

/// A hand, lying flat, that points at a button.
Object& AddHubHint(Object& parent, Vec3 position = {0.9f, 0.15f, -2.9f});
/// A square of side 1 that lies face up, with its top towards +z.
Object& AddFlatPicture(Object& parent, std::string name, Asset<Texture> picture, Vec3 position);

}  // namespace brinko
