#pragma once

#include <vector>

#include "games/social/courtesy/phrases.h"
#include "platform/base/asset.h"
#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/physics/handlers.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace brinko {
class AudioSource;
class Camera;
class Image;
class Material;
class ObjectTemplate;
class Rigidbody;
class Sprite;
}  // namespace brinko

namespace brinko::courtesy {

class Word;

/// A generated balloon's drift: a push along a diagonal that changes every 5 s and at each contact.
class BalloonMagicWords final : public Component, public CollisionHandler {
 public:
  int color_id = 0;
  int shape_id = 0;
  float force = 5;
  Vec3 vectorForce{0};
  Ref<Rigidbody> rb;

  void ChangeDirection();
  void Start() override;
  void Update() override;
  void OnCollisionEnter(const Collision&) override { ChangeDirection(); }

 private:
  Task ChangeDirectionCoroutine();
};

/// A stand of balloons cycling through colours and shapes, of which four are offered to choose a
/// colour from.
class BalloonGenerator final : public Component {
 public:
  struct ColorDef {
    Phrases word = Phrases::Red;
    Color color = kWhite;
  };
  struct BalloonDef {
    Asset<ObjectTemplate> prefab;
    Phrases shape_word = Phrases::Red;
    Asset<Sprite> shape_icon;
  };

  int rx = 4;
  int ry = 3;
  float sep = 0.4f;
  float rands = 0.1f;
  float randz = 0.1f;
  std::vector<ColorDef> colors;
  std::vector<BalloonDef> balloon_def;
  std::vector<Ref<BalloonMagicWords>> generated;
  std::vector<Ref<BalloonMagicWords>> sel;

  /// Builds the stand under its object; the scene calls it as it creates the stand.
  void Generate();
};

/// The data of one colour button.
class BalloonBubble final : public Component {
 public:
  Ref<AudioSource> audio;
  Ref<Image> icon;
  Ref<Word> word;
  int id = 0;
};

/// A balloon that the child drags at its depth on the screen.
class BalloonDrag final : public Component, public PressHandler {
 public:
  Ref<Camera> _mainCamera;
  bool isExample = false;
  bool isChosenOne = false;
  bool isTouched = false;
  Vec3 initialPosition{0};
  Event<> OnTouched;
  Event<> OnDrag;
  Event<> OnReleased;

  void OnPress() override;
  void OnPressDrag() override;
  void OnRelease() override;

 private:
  Vec3 FingerPoint() const;
  Vec3 _screenPoint{0};
  Vec3 _offset{0};
};

/// Removes the balloons that leave it.
class BalloonDestroyer final : public Component, public TriggerHandler {
 public:
  void OnTriggerExit(Collider& other) override;
};

}  // namespace brinko::courtesy

namespace brinko::courtesy {

/// An example balloon kind, other than `chosen`, of the `n` kinds of which the last is never
/// drawn: at most `draws` draws, then the first other kind in order, the last one too when it is
/// the only other. -1 when there is no other kind.
int OtherExample(int chosen, int n, int draws = 16);

/// A balloon scene's drop zone: shows an example balloon, scatters others about, and keeps only the
/// copy of the example that is dropped in it.
class ChallengeLevel1c final : public Component, public TriggerHandler {
 public:
  std::vector<Ref<BalloonDrag>> balloonExamples;
  std::vector<Ref<Object>> balloonPositions;
  std::vector<Asset<Material>> materialList;
  Ref<Object> randomArea;
  int chosenId = 0;
  int randomBalloons = 6;

  static Vec3 GetRandomPointInArea(const Bounds& b);
  void Start() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Bounds _bounds;
};

/// A zone that catches one balloon and keeps it there.
class ChallengeLevel3a final : public Component, public TriggerHandler {
 public:
  Ref<Object> snappingObject;
  bool isClose = false;

  void Check();
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace brinko::courtesy
