/*
 * Builds the gun from simple solids and moves it. FixedUpdate treats the barrel's tip as a point
 * in the world on a spring, and LateUpdate turns the head to look at that point, so the simulated
 * tip steers the head. Shot and StopShot switch the ray, while the caller sets target to bend the
 * tip and stretch the ray towards a bubble.
 */
#include "challenges/templates/capture/gun.h"

#include "challenges/templates/parts/solid.h"
#include "challenges/widgets/helpers/lerp_utils.h"
#include "challenges/widgets/sound/sound_effects.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/time.h"
#include "theme/palette.h"

namespace brinko::capture {
namespace {

constexpr float kDamping = 0.01f;
constexpr float kStiffness = 0.8f;
constexpr float kTargetStiffness = 0.2f;
constexpr float kMaxDeflection = 0.2f;
constexpr float kStabilization = 0.1f;
constexpr float kKick = 0.3f;
constexpr int kRelaxations = 4;
constexpr float kRecoilSeconds = 0.35f;
constexpr float kButtonTravel = 0.03f;
constexpr Vec3 kGunPlace{0, -0.54f, 1};

void Play(Object& object, std::string_view sound) {
  PlayOn(SourceOf(object), BuiltInClip(fmt::format("Sounds/Capture/{}", sound)));
}

}  // namespace

void GunButton::OnPress() {
  onClick.Emit();
  Play(*object, "click");
}

void GunButton::FixedUpdate() {
  // Each physics step covers a fifth of the way left, so a button eases down: the first step of
  // the 0.03 travel is 0.006. HoldButtons sets pressed, so both buttons sink together.
  object->SetLocalPosition(
      Lerp(object->LocalPosition(), initPos - kUp * (pressed ? kButtonTravel : 0), 0.2f));
}

void Gun::Start() {
  tip = tipTransform->Position();
  rest = object->ToLocal(tip);
}

void Gun::FixedUpdate() {
  const Vec3 home = object->ToWorld(rest);
  Vec3 next = tip + velocity * (1 - kDamping) * Time::kPhysicsStep;
  // Without a target, four passes leave 0.2^4, or 0.0016, of the distance from home. A target 6
  // units away would pull the tip 1.2 in one pass, so the limit comes last and holds it within 0.2
  // of home.
  for (int pass = 0; pass < kRelaxations; ++pass) {
    next = Lerp(next, home, kStiffness);
    if (target) next = Lerp(next, target->Position(), kTargetStiffness);
    next = MoveTowards(home, next, kMaxDeflection);
  }
  // Taken from the distance really covered, after the spring and the limit, so it has to be worked
  // out before tip is overwritten.
  velocity = (next - tip) / Time::kPhysicsStep;
  tip = next;
}

void Gun::LateUpdate() {
  const Quat before = headTransform->Rotation();
  headTransform->LookAt(tip, object->Up());
  headTransform->SetRotation(Slerp(headTransform->Rotation(), before, kStabilization));
  if (!target) return;
  ray->LookAt(target->Position());
  // The beam starts at the ray's origin and is 2 long at scale 1, so a target 6 units away needs a
  // scale of 3.
  ray->SetLocalScale({1, 1, glm::distance(ray->Position(), target->Position()) / 2});
}

Task Gun::Shot(bool valid) {
  Play(*object, "shot");
  co_await OverTime(kRecoilSeconds, [this](float t) {
    headTransform->SetLocalScale({1, 1, 1 - 0.3f * std::sin(t * kPi)});
  });
  ray->SetActive(valid);
  Play(*object, valid ? "laser" : "break");
  if (!valid) tip += Random::InsideUnitSphere() * kKick;
}

void Gun::StopShot() {
  ray->SetActive(false);
  SourceOf(*object).Stop();
}

void Gun::HoldButtons(bool held) {
  for (const Ref<GunButton>& button : buttons)
    button->pressed = held;
}

void FitGun(Gun& gun, float fieldOfView) {
  // Sizes on the screen go with the tangent of half the angle. At 90 degrees the factor is 1 /
  // 0.70, about 1.43, which moves the gun from -0.54 to about -0.77.
  const float grow = std::tan(fieldOfView / 2 * kDegToRad) / std::tan(kFieldOfView / 2 * kDegToRad);
  gun.object->SetLocalPosition({0, kGunPlace.y * grow, kGunPlace.z});
  gun.object->SetLocalScale(grow);
}

Gun& AddGun(Object& camera) {
  using enum Primitive;
  const BuildScope scope;
  Object& root = camera.AddChild("GunContainer");
  root.SetLocalPosition(kGunPlace);
  Gun& gun = root.Add<Gun>();
  AddSolid(root, "Body", Capsule, theme::kPurple, {0, -0.04f, 0.06f}, {0.2f, 0.31f, 0.16f})
      .SetLocalEuler({0, 0, 90});

  Object& head = root.AddChild("Head");
  head.SetLocalEuler({-25, 0, 0});
  gun.headTransform = head;
  AddSolid(head, "Dome", Sphere, theme::kSky, Vec3(0), Vec3(0.2f));
  AddSolid(head, "Barrel", Cylinder, theme::kMist, {0, 0, 0.18f}, {0.09f, 0.16f, 0.09f})
      .SetLocalEuler({90, 0, 0});
  AddSolid(head, "Muzzle", Sphere, theme::kYellow, {0, 0, 0.34f}, {0.15f, 0.15f, 0.08f});
  gun.tipTransform = head.AddChild("Tip");
  gun.tipTransform->SetLocalPosition({0, 0, 0.38f});
  gun.ray = gun.tipTransform->AddChild("Ray");
  AddSolid(*gun.ray, "Beam", Cylinder, theme::kMint, {0, 0, 1}, {0.05f, 1, 0.05f})
      .SetLocalEuler({90, 0, 0});
  gun.ray->SetActive(false);

  for (const int side : {0, 1}) {
    Object& button = AddSolid(root, side == 0 ? "ButtonLeft" : "ButtonRight", Sphere, theme::kRed,
                              {side == 0 ? -0.2f : 0.2f, 0.03f, -0.02f}, {0.16f, 0.14f, 0.1f});
    button.Add<SphereCollider>();
    gun.buttons[side] = button.Add<GunButton>();
  }
  return gun;
}

}  // namespace brinko::capture
