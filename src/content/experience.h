#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/asset.h"
#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace brinko {

class Animator;
class AudioClip;
class AudioSource;
class SoundsHandler;
class Tween;
class VFS;

/// The base of 3D objects, challenges and many screens: it plays their sounds and gives their
/// feedback. What needs no state of its own is beside it: `Clips`, `WordAssets` and `WordObjects`.
class Experience : public Component {
 public:
  // Subclasses fill those that they use.
  Ref<SoundsHandler> soundsHandler;
  /// The first is the main source, which `Play` uses.
  std::vector<Ref<AudioSource>> sounds;
  std::vector<Asset<AudioClip>> audioClips;
  Ref<Animator> anim;
  /// The looping ambient sound.
  Ref<AudioSource> aEnv;

  /// For the things that the crayons can colour.
  virtual void SetColor(Color /*color*/) {}

  /// Restart the main source, with a clip of `soundsHandler` or the one given.
  void Play(std::string_view name, float delay = 0);
  void PlayFromClip(Asset<AudioClip> clip, float delay = 0);

  /// Adds silent sources and gives all those of the object.
  static std::vector<Ref<AudioSource>> AddAudioSources(Object& target, int count);
  static void SetAudioMixer(AudioSource& source, std::string_view mixer, std::string_view group);
  static void SetAudioMixers(const std::vector<Ref<AudioSource>>& sources, std::string_view mixer,
                             std::string_view group);

  /// Loops a built-in clip under "Sounds/", or the one given. Given an object, these add a source
  /// to it and play on its first.
  void SetAudioEnvironment(Object& target, std::string_view path);
  void SetAudioEnvironmenByClip(Object& target, Asset<AudioClip> clip);
  void SetAudioEnvironmenByClip(AudioSource& source, Asset<AudioClip> clip);

  /// From 0 to `count` - 1, and never the same twice running.
  int GetRandomAnimation(int count);
  /// Flashes the object's parts for a wrong answer, and gives the seconds that takes.
  float AnimateExperienceError(Object& target, Color color = {1, 0, 0}, bool playSound = true);
  void ShakeExperience(Object& target, bool useLocalPosition = true, float magnitude = 1,
                       float seconds = 1);
  /// One pulse, with the clip that `vfs` holds under the object's name. Ignored during another.
  void PinExperience(Object& target, const VFS* vfs = nullptr);
  bool IsPinning() const;

  /// Makes every drawn part of the object tappable, for as long as this component lives.
  void AddClickListener(Object& target, const std::function<void()>& onTap);
  /// Gives the object the controller registered at that path, and an animator if it has none.
  static Animator& SetAnimator(Object& target, std::string_view controllerPath);
  /// For the object and everything active below it.
  static void SetLayer(Object& target, int layer);

 private:
  int lastNumAnimation = -1;
  /// The pulse, absent until the first. Held apart, so that a file that uses an experience need not
  /// see tweens; a copy of the experience shares it, as it would share the tween's handle.
  std::shared_ptr<const Tween> pin;
};

}  // namespace brinko
