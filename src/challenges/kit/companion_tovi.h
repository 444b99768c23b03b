#pragma once

#include <string_view>

#include "platform/base/asset.h"
#include "theme/place.h"

namespace brinko {
class Animator;
class AudioClip;
class AudioSource;
class Model;
class ObjectTemplate;

/// The mascot Tovi: it talks, reacts to answers and shows things in its hand. A variant of -1 asks
/// for any.
class Companion_Tovi final : public Component {
 public:
  /// The model "companion_tovi" as a child of a 3D object: 2.5 tall, on the origin, facing -z.
  static Companion_Tovi& AddTo(Object& parent);
  /// The same from another model of it with the same nodes, such as one with fewer facets for a
  /// figure that is small on the screen.
  static Companion_Tovi& AddTo(Object& parent, const Model& model);
  /// Brings a copy of that model, made elsewhere, to life: its voice, its lips and its gestures.
  static Companion_Tovi& Equip(Object& root);
  /// The same, filling a box of the interface that is about three wide to four high.
  static Companion_Tovi& AddView(Object& parent, const theme::Place& place);

  Ref<Animator> m_animator;
  Ref<Object> toviHand;
  /// Inactive at first.
  Ref<Object> shadow;
  Ref<AudioSource> audioTovi;
  /// It is doing something other than idling.
  bool animating = false;

  void Animate(std::string_view trigger, int id);
  /// Also puts away what it is showing.
  void AnimateIdle(int animationId = -1);
  void AnimateCongrats() { Animate("congrats", 0); }
  void AnimateCongratsRandom();
  void AnimateCorrectOption() { Animate("right_answer", 0); }
  void AnimateIncorrectOption() { Animate("wrong_answer", 0); }

  /// Only the gestures.
  void AnimateTalk(float talkingTime, int animationId = -1);
  /// Says the clip on `audioTovi`, with its lips. Without a clip it gestures for a second.
  void AnimateTalk(const Asset<AudioClip>& audioTalk, int animationId = -1);

  /// With `adjustToAnimation` the thing comes and goes in step with the gesture; otherwise it is
  /// there at once, and stays until `AnimateIdle`. Without a thing there is only the gesture.
  void AnimateShowObject(Asset<ObjectTemplate> thing, bool adjustToAnimation);
  void AdjustShowObjectRotation(Vec3 adjust) { objectToShowRotation = adjust; }
  /// Keeps a copy of a thing that it may show in a later round, hidden, while it lasts: made as the
  /// first board is dealt, it is decoded and sent to the GPU with that board, so that the round
  /// that shows it pays for neither.
  void HoldReady(const Asset<ObjectTemplate>& thing);

  void Start() override;
  void Update() override;

 private:
  Task ShowObject(Asset<ObjectTemplate> thing);

  Ref<Object> objectToShow;
  /// Inactive, under its object.
  Ref<Object> heldReady;
  Vec3 objectToShowRotation{0};
};

}  // namespace brinko
