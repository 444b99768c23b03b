#pragma once

#include <vector>

#include "challenges/kit/syllables/syl_word.h"
#include "platform/base/color.h"
#include "platform/physics/handlers.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"
#include "platform/scene/tween.h"

namespace brinko {
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
}  // namespace brinko

namespace brinko::kites {

/// A kite with a word's picture on its face, on a string from the mascot's hand. It wanders about
/// its place in the sky, its tail trailing after it, and tells the game when it is touched.
class LIN_VIS_Kite final : public Component, public PressHandler {
 public:
  Ref<Object> kite;
  Ref<MeshRenderer> mrbody;
  Ref<SpriteRenderer> kiteImage;
  /// Its children are the tail's bows, each with the ribbon to the one before.
  Ref<Object> tail;
  Ref<LineRenderer> string;
  Ref<ParticleSystem> sparkle;
  Asset<Sprite> checkmarkTexture;

  /// Where its string starts; absent once it is put away.
  Ref<Object> companionHand;
  /// The place it wanders about, in its parent's space.
  Vec3 kiteInitialPosition{0};
  float heightRandom = 0;
  SylWord word;
  bool isCorrect = false;
  bool interactable = false;
  Color initialColor = kWhite;
  /// Flashes that run from 0 to 1; at 1 there is none.
  float touchedWrong = 1;
  float touchedCorrect = 1;

  /// `height` says how high above the others it wanders.
  void Set(const SylWord& sw, Vec3 position, Ref<Object> hand, Asset<Sprite> picture, bool correct,
           int height);
  void Show();
  /// Up, or down for a negative factor, by that many units, and then on wandering.
  void Fly(float height, float seconds);
  void FlyAway();
  /// Takes it and its tail away for good.
  void DestroyKite();

  void OnPress() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void MoveRandom();
  void FollowTail();

  Tween moving;
};

/// A kite of a random colour, with a tail of bows and ribbons beside it under `parent`.
LIN_VIS_Kite& MakeKite(Object& parent);

}  // namespace brinko::kites
