#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/base/color.h"
#include "platform/physics/handlers.h"
#include "platform/scene/object.h"

namespace brinko {

class AnimateScaleUpDown;
class Animator;
class AudioSource;
class Renderer;
class Rigidbody;

/// What the floating balloons of the covers share: a sideways drift, a pop and the balloon's voice
/// a second after a touch, and a stronger push away. A balloon answers as soon as a finger is down
/// on it, since it may have drifted from under the finger by the time it lifts.
class CoverBalloon : public Component, public PressHandler {
 public:
  /// A letter, or on the ZUQ3 cover a syllable.
  std::string letter;
  /// Either may be absent.
  Ref<AudioSource> audioBalloon;
  Ref<AudioSource> audioEffect;
  /// Its constant force, in world axes.
  Ref<Rigidbody> force;

  /// A sign of -1 or +1.
  static float Sign();
  /// The push of the covers' numbers, in widths of the target a second squared.
  void Push(Vec3 push);

 protected:
  /// The voice of a single letter: a consonant's sound, or the letter's name.
  Asset<AudioClip> LetterVoice() const;
  /// Logs when there is none.
  void LoadPop(bool logMissing);
  void PopAndSay();
};

/// A balloon of the DXQ2 cover, with a cursive lower-case letter.
class Cover_DXQ2_Balloon final : public CoverBalloon {
 public:
  Ref<Renderer> letterFront;
  Ref<Animator> anim;

  void Start() override;
  void OnPress() override;
};

/// A balloon of the ZUQ3 cover, with a letter or a syllable, a colour and a rope of its own.
class Cover_ZUQ3_Balloon final : public CoverBalloon {
 public:
  Ref<Renderer> letterQuad;
  Ref<Renderer> balloon;
  Ref<AnimateScaleUpDown> anim;
  std::vector<Ref<Object>> ropes;
  std::vector<Color> colors;

  void Start() override;
  void OnPress() override;
};

/// Gives the balloons of the covers' templates their behaviours and bodies.
void RegisterBalloons();

}  // namespace brinko
