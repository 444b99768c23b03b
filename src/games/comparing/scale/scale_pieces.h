#pragma once

#include <string>

#include "games/comparing/scale/scale_objects.h"
#include "platform/scene/object.h"
#include "platform/scene/tween.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko {
class Image;
class Label;
class UIParticleSystemFX;
}  // namespace brinko

namespace brinko::scale {

/// The weight game that the pieces serve.
class WeightHost {
 public:
  /// The robot is moving.
  bool scaling = false;
  /// A bubble may be dragged.
  bool enableInteraction = false;
  /// A tapped card is being judged.
  bool isCheckingCard = false;

  /// A bubble has landed on the robot with its thing.
  virtual void PlacedOnScale(const ScaleObject& object) = 0;
  /// The robot has finished weighing.
  virtual void WeightCompleted() = 0;
  /// Plays a clip of the game on the scale's own source, unless that is still playing.
  virtual void PlaySoundScale(const std::string& clip) = 0;
  virtual void StopAllSounds() = 0;
  /// Whether a tapped card is the right one.
  virtual bool CheckCard(const ScaleObject& object) = 0;

 protected:
  ~WeightHost() = default;
};

/// What a bubble's holder is scaled by: the share of the greatest weight, times the thing's size
/// factor.
float HolderScale(const ScaleObject& thing);
/// What a thing's model is scaled by, in its holder and in the result picture.
float ModelScale(const ScaleObject& thing);
/// How much of the plate's view a thing takes up, across or up: the heavier the thing, the larger
/// it shows, from a fifth of the view for the lightest to nine tenths for the heaviest, so that an
/// ant stands small where a house stood.
float SizeShare(const ScaleObject& thing);

/// The robot scale. Its tube, with the plate on top, sinks as far as the weight, from `positionMin`
/// for nothing to `positionMax` for 12; its dial turns a whole turn for 12.
class WeightRobot final : public Component {
 public:
  WeightHost* host = nullptr;
  Ref<Object> tube;
  Ref<Object> dial;
  Ref<Object> eyeRelaxed;
  Ref<Object> eyeWeight;
  Ref<UIParticleSystemFX> bubbleExplosion;
  /// Where a thing's holder stands on the plate: the stage of the plate's view.
  Ref<Object> plate;

  /// The tube's local height for no weight and for the greatest, in design units; from its first
  /// frame on, counted from where the tube stands then.
  float positionMin = 0;
  float positionMax = -34;
  static constexpr int kMaxValue = 12;
  static constexpr float kScaleSpeed = 0.2f;

  int value = 0;
  float lastRotationValue = 0;
  float t = 1;
  float yPos = 0;
  float yStartPos = 0;
  float startDelay = 0;
  bool isReset = false;

  void SetWeightTo(int weight);
  void Reset();
  void SetEyeRelaxed();
  void SetEyeWeight();
  /// Where the tube comes to rest for a weight.
  float TubeHeightFor(int weight) const;

  void Start() override;
  void Update() override;
};

/// A bubble that floats beside the robot with one thing in it; dragged onto the robot, it bursts
/// and leaves the thing there.
class WeightBubble final : public Component,
                           public PointerDownHandler,
                           public PointerUpHandler,
                           public DragHandler {
 public:
  WeightHost* host = nullptr;
  Ref<WeightRobot> robot;
  /// The other bubble, which sends this one home when they touch.
  Ref<WeightBubble> other;
  /// What carries the thing's model, on the stage of the bubble's view.
  Ref<Object> transformParent;
  ScaleObject scaleObject;

  Vec3 initialPosition{0};
  Vec3 startPosition{0};
  Vec3 randomPos{0};
  bool canDrag = true;
  bool dragging = false;
  bool placedOnScale = false;
  float t = 0;

  /// Loads it with a thing.
  void Set(const ScaleObject& thing);
  void ReturnToOrigin(bool elastic);

  void Update() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  bool MayDrag() const;
  bool Overlaps(const Object& target) const;
  void LandOnRobot();
  Vec3 DriftOffset() const;

  Vec3 grip{0};
  Tween homing;
};

/// The answer card of a thing: its picture, a question mark that gives way to a meter, and a
/// button.
class WeightCard final : public Component {
 public:
  WeightHost* host = nullptr;
  Ref<Image> expImage;
  Ref<Image> scaleMeterImageFill;
  Ref<Object> scaleMeterDial;
  Ref<Image> cardBackground;
  Ref<Object> question;
  Ref<Object> checkMark;
  Ref<UIParticleSystemFX> fxParticleUI;
  ScaleObject obj;

  int value = 0;
  float dt = 0;
  float lastFillAmount = 0;
  float lastRotationValue = 0;

  void Set(const ScaleObject& thing);
  /// Fills the meter to the weight, over two seconds.
  void SetValue(int weight);
  void EnableButton();
  void OnClickButton();

  void Update() override;

 private:
  Task SetColor(bool good);
};

}  // namespace brinko::scale
