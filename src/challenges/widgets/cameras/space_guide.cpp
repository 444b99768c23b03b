/*
 * Points the player to things in space, with a flat arrow on the screen and a solid one in the
 * world. `SpaceGuide` only sets the animator's `show` flag and turns its pivot, while the clips
 * scale the arrow in and out. `SpaceArrow` is laid out afresh from its two end points at each
 * call.
 */
#include "challenges/widgets/cameras/space_guide.h"

#include "theme/theme.h"

namespace brinko {
namespace {

/// From the middle: inside the capture games' sight, which is 134 across, so that the arrow stays
/// clear of the sign above the sight and of the gun below it.
constexpr float kArrowReach = 40;

Asset<AnimatorController> GuideAnimations() {
  const auto hidden = MakeAsset<AnimationClip>("hidden", true);
  // The clips find the picture by its name, so it must match the one that `AddSpaceGuide` gives.
  hidden->Scale("Arrow", {{0, Vec3(0)}, {1, Vec3(0)}});
  const auto shown = MakeAsset<AnimationClip>("shown", true);
  shown->Scale("Arrow", {{0, Vec3(1)}, {0.4f, Vec3(1.15f)}, {0.8f, Vec3(1)}});

  const auto controller = MakeAsset<AnimatorController>();
  controller->AddLayer()
      .State("hidden", hidden)
      .State("shown", shown)
      .When("show == true", "hidden", "shown", 0.2f)
      .When("show == false", "shown", "hidden", 0.2f);
  return controller;
}

}  // namespace

void SpaceGuide::PointAt(const Camera& camera, std::optional<Vec3> target) {
  if (!target) return Hide();
  const Vec3 seen = camera.WorldToViewport(*target);
  // The depth counts too: a point behind the camera can also fall between 0 and 1.
  if (seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1 && seen.z > 0) return Hide();
  Aim(camera, *target);
}

void SpaceGuide::Aim(const Camera& camera, Vec3 target) {
  Show();
  const Vec3 local = glm::inverse(camera.object->Rotation()) * (target - camera.object->Position());
  // Depth is left out: a target to the right gives 0 degrees and one above gives 90. One straight
  // ahead or behind gives 0 as well.
  object->SetLocalEuler({0, 0, std::atan2(local.y, local.x) * kRadToDeg});
}

SpaceGuide& AddSpaceGuide(Object& parent) {
  Object& pivot = theme::AddBox(parent, "SpaceGuide", {.w = 1, .h = 1});
  // Set off from the pivot, the arrow travels round a circle when the pivot turns.
  theme::AddPicture(pivot, "Arrow", theme::Picture("Widgets/guide_arrow"),
                    {.w = 36, .h = 36, .dx = kArrowReach});
  SpaceGuide& guide = pivot.Add<SpaceGuide>();
  guide.anim = pivot.Add<Animator>(GuideAnimations());
  return guide;
}

void SpaceArrow::SetPoints(Vec3 from, Vec3 to, float share) {
  const Vec3 span = (to - from) * std::min(share, 1.0f);
  const float length = glm::length(span);
  // Half of what the share cuts off goes at each end. From 0 to 10 with a share of 0.5, the arrow
  // starts at 2.5 and its head sits at 7.5.
  object->SetPosition((from + to - span) / 2.0f);
  object->SetRotation(LookRotation(span));
  object->SetLocalScale(1);
  tail->SetLocalScale({rad, length * lmul, rad});
  head->SetLocalPosition({0, 0, length});
  head->SetLocalScale(4 * rad);
}

}  // namespace brinko
