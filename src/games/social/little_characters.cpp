/*
 * Moves small things by the frame: a coroutine makes an object hop, and a per-frame update flies
 * out a burst of stars. A hop is worked out from the position and scale that Start recorded, and
 * each change of mode stops the running coroutine and puts those back first, so that hops never
 * add up. A burst is built whole by Emit, and Update then drives its stars from one shared speed
 * curve and one shared fade. Stars out of sight are only hidden, and the next Emit destroys them.
 */
#include "games/social/little_characters.h"

#include <cmath>

#include "platform/base/random.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "theme/surfaces.h"

namespace brinko::social {
namespace {

constexpr float kPi = 3.14159265f;
// Quick at first and slow at the end: 0.5 gives about 0.71. The clamp lets a caller's last step
// run past 1 and still land exactly on the target.
float EaseOut(float t) {
  return std::sin(std::clamp(t, 0.0f, 1.0f) * kPi / 2);
}
// The mirror of EaseOut, slow at first: 0.5 gives about 0.29.
float EaseIn(float t) {
  return 1 - std::cos(std::clamp(t, 0.0f, 1.0f) * kPi / 2);
}

/// A trail's length behind its star, in design units, how long it fades, and how strong it is.
constexpr float kTrailFix = 10;
constexpr float kTrailDuration = 2;
constexpr float kTrailMaxAlpha = 0.5f;
constexpr float kStarSize = 9;

}  // namespace

void UILittleCharacterAnimations::Start() {
  basePosition = object->LocalPosition();
  baseScale = object->LocalScale();
  started = true;
  AnimateSporadicJump();
}

void UILittleCharacterAnimations::AnimateMove() {
  // Without a recorded base, the lines below would put the object at the origin with a scale of 1.
  if (!started) Start();
  jumpAnimation.Stop();
  object->SetLocalPosition(basePosition);
  object->SetLocalScale(baseScale);
  jumpAnimation = Run(Jump(0.25f, 0.25f, false));
}

void UILittleCharacterAnimations::AnimateSporadicJump() {
  jumpAnimation.Stop();
  object->SetLocalPosition(basePosition);
  object->SetLocalScale(baseScale);
  jumpAnimation = Run(Jump(0.25f, 0.5f, true));
}

// Runs until its handle is stopped. The top is worked out once, so a new jumpingDistance or
// scaleMultiplier counts from the next start only. Each frame writes the local position, so
// whatever walks the character about has to move a parent of this object.
Task UILittleCharacterAnimations::Jump(float rise, float fall, bool rests) {
  const Vec3 top = basePosition + Vec3(0, theme::Units(jumpingDistance), 0);
  const Vec3 topScale = baseScale * Vec3(scaleMultiplier, scaleMultiplier, 1);
  for (;;) {
    for (float t = 0; t < 1;) {
      co_await NextFrame();
      t += Time::Delta() / rise;
      object->SetLocalPosition(basePosition + (top - basePosition) * EaseOut(t));
      object->SetLocalScale(baseScale + (topScale - baseScale) * EaseOut(t));
    }
    for (float t = 0; t < 1;) {
      co_await NextFrame();
      t += Time::Delta() / fall;
      object->SetLocalPosition(top + (basePosition - top) * EaseIn(t));
      object->SetLocalScale(topScale + (baseScale - topScale) * EaseIn(t));
    }
    if (rests) co_await Seconds(Random::Range(minDelayToJump, maxDelayToJump));
  }
}

void UIStarParticlesGenerator::SetStar(Asset<Sprite> picture) {
  star = std::move(picture);
  Image& kept = theme::AddPicture(*object, "Kept", star);
  kept.object->SetActive(false);
}

void UIStarParticlesGenerator::Emit() {
  for (const Ref<Object>& particle : particles) {
    if (particle) particle->Destroy();
  }
  particles.clear();
  for (int i = 0; i < emission; ++i) {
    Object& particle = theme::AddBox(*object, "Particle", {.w = 0, .h = 0});
    particle.Rect().SetSize(Vec2(0));
    // The turn is on the particle and not on the star: Update moves the star down the particle's
    // own y axis, so this angle is the direction of flight.
    particle.SetLocalEuler(Vec3(0, 0, static_cast<float>(Random::Range(0, 360))));
    Object& container =
        theme::AddBox(particle, "Image Container", {.w = kStarSize, .h = kStarSize});
    Image& trail = theme::AddPanel(
        particle, "Trail", {.w = 3, .h = 0},
        {.color = Color(1, 1, 1, kTrailMaxAlpha), .radius = theme::kRound, .shadow = false});
    // With its pivot at the bottom, the trail grows from the star back towards the emitter as its
    // height is set.
    trail.object->Rect().SetAnchors(Vec2(0.5f, 0), Vec2(0.5f, 0)).SetPivot(Vec2(0.5f, 0));
    trail.object->SetSiblingIndex(0);
    Image& image = theme::AddPicture(container, "Image", star);
    if (!colors.empty()) image.color = colors[Random::Range(0, static_cast<int>(colors.size()))];
    particles.push_back(particle);
  }
  // Both start from the same value, so a second burst speeds up afresh.
  interpolator = curve = startingInterpolation;
  trailRemaining = kTrailDuration;
}

void UIStarParticlesGenerator::Update() {
  if (particles.empty()) return;
  // At 60 frames a second the first frame takes the interpolator from 0.2 to about 0.208, and the
  // curve from 0.2 to about 0.37. The interpolator reaches 1 after 1.6 seconds.
  if (interpolator < 1) {
    interpolator += Time::Delta() * 0.5f;
    curve += (1 - curve) * interpolator;
  } else {
    curve = 1;
  }
  trailRemaining -= Time::Delta();
  // From 0.5 at the burst to 0.25 after one second and 0 after two.
  const float alpha = kTrailMaxAlpha * std::max(0.0f, trailRemaining) / kTrailDuration;
  for (const Ref<Object>& particle : particles) {
    if (!particle) continue;
    Object& container = *particle->Find("Image Container");
    // Along its own downward axis, which the particle's turn points anywhere.
    container.SetLocalPosition(container.LocalPosition() - Vec3(0, theme::Units(speed) * curve, 0));
    Object& trail = *particle->Find("Trail");
    // A star 50 units out has a trail of 40, which ends 10 units from the emitter; nearer than 10
    // units the length is held at 0.
    trail.Rect().SetSize(Vec2(
        theme::Units(3), std::max(0.0f, -container.LocalPosition().y - theme::Units(kTrailFix))));
    trail.SetLocalPosition(Vec3(0, container.LocalPosition().y, 0));
    trail.Get<Image>()->color = Color(1, 1, 1, alpha);
    Object& image = *container.Find("Image");
    image.SetLocalEuler(image.LocalEuler() + Vec3(0, 0, startingRotationSpeed * Time::Delta()));
    // Out of sight, a star lies still.
    if (-container.LocalPosition().y > theme::Units(400)) particle->SetActive(false);
  }
}

}  // namespace brinko::social
