/*
 * Plays an experience's sounds and gives its feedback: error flashes, shakes, pulses and taps.
 * Named sounds come from `soundsHandler` and go through `PlayFromClip` to the first of `sounds`,
 * so subclasses must fill both before calling `Play`. The ambient sound runs on a source of its
 * own, kept in `aEnv`, which the error sound borrows. Shakes run on as tasks and the pulse as a
 * tween after the call that began them returns, and `pin` keeps a second pulse from starting
 * during the first.
 */
#include "content/experience.h"

#include "behaviours/action_on_mouse_events_3d.h"
#include "behaviours/scene_utils.h"
#include "content/clips.h"
#include "content/color_flash.h"
#include "content/content_lookup.h"
#include "content/sounds_handler.h"
#include "content/vfs.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/easing.h"
#include "platform/scene/tween.h"

namespace brinko {
namespace {

// Each step offsets the target from `start`, not from where the last step left it, so the shake
// cannot drift. Once `share` reaches 1 the offset loop is skipped and the target is put back
// exactly at `start`.
Task Shake(Ref<Object> target, bool local, float magnitude, float seconds) {
  const Vec3 start = local ? target->LocalPosition() : target->Position();
  co_await SceneUtils::OverTime(seconds, [&](float share) {
    // The target can be destroyed while the shake is still running.
    if (!target) return;
    Vec3 position = start;
    for (int axis = 0; axis < 3 && share < 1; ++axis)
      position[axis] += Random::Range(-magnitude, magnitude);
    if (local) {
      target->SetLocalPosition(position);
    } else {
      target->SetPosition(position);
    }
  });
}

}  // namespace

void Experience::Play(std::string_view name, float delay) {
  const Asset<AudioClip> clip = soundsHandler->GetSound(name);
  // An absent clip is logged but still passed on, so the main source stops its earlier sound in
  // either case.
  if (!clip) LogMissing(fmt::format("the sound {} of {}", name, object->name));
  PlayFromClip(clip, delay);
}

void Experience::PlayFromClip(Asset<AudioClip> clip, float delay) {
  AudioSource& source = *At(sounds, 0);
  source.Stop();
  source.clip = std::move(clip);
  source.PlayDelayed(delay);
}

std::vector<Ref<AudioSource>> Experience::AddAudioSources(Object& target, int count) {
  for (int added = 0; added < count; ++added)
    target.Add<AudioSource>().playOnWake = false;
  // The list also holds the sources that the object had before, so it can be longer than `count`.
  return target.GetAll<AudioSource>();
}

void Experience::SetAudioMixer(AudioSource& source, std::string_view mixer,
                               std::string_view group) {
  source.group = fmt::format("{}/{}", mixer, group);
}

void Experience::SetAudioMixers(const std::vector<Ref<AudioSource>>& sources,
                                std::string_view mixer, std::string_view group) {
  for (const Ref<AudioSource>& source : sources)
    SetAudioMixer(*source, mixer, group);
}

void Experience::SetAudioEnvironment(Object& target, std::string_view path) {
  SetAudioEnvironmenByClip(target, Clips::GetAudioClip(path, ClipKind::EN));
}

void Experience::SetAudioEnvironmenByClip(Object& target, Asset<AudioClip> clip) {
  target.Add<AudioSource>();
  SetAudioEnvironmenByClip(*target.Get<AudioSource>(), std::move(clip));
}

void Experience::SetAudioEnvironmenByClip(AudioSource& source, Asset<AudioClip> clip) {
  // Remembered so that `AnimateExperienceError` can play its sound on the same source.
  aEnv = source;
  source.clip = std::move(clip);
  source.loop = true;
  SetAudioMixer(source, "Experience", "Environment");
  source.Play();
}

int Experience::GetRandomAnimation(int count) {
  int drawn = Random::Range(0, count);
  // Draws again until the number differs from the last one: with a count of 3 after a 2, another 2
  // is thrown back and 0 or 1 is kept. A count of 1 skips the loop, which could otherwise never
  // end, and so repeats 0.
  while (count > 1 && drawn == lastNumAnimation)
    drawn = Random::Range(0, count);
  return lastNumAnimation = drawn;
}

float Experience::AnimateExperienceError(Object& target, Color color, bool playSound) {
  constexpr float kSeconds = 1;
  // The sound needs an ambient source that is silent at the moment; the flash below comes
  // regardless.
  if (playSound && aEnv && !aEnv->IsPlaying())
    aEnv->PlayOneShot(Clips::GetAudioClip("Touch/card_wrong", ClipKind::EN));
  // One `ColorFlash` is reused for each object, so that a second error meets the flash in progress
  // and can take over from it.
  target.GetOrAdd<ColorFlash>().Flash(color, kSeconds);
  return kSeconds;
}

void Experience::ShakeExperience(Object& target, bool useLocalPosition, float magnitude,
                                 float seconds) {
  // Negative seconds stand for a short shake of 0.1 seconds.
  Run(Shake(target, useLocalPosition, magnitude, seconds < 0 ? 0.1f : seconds));
}

bool Experience::IsPinning() const {
  return pin && pin->IsRunning();
}

void Experience::PinExperience(Object& target, const VFS* vfs) {
  // A pulse begun during another would take the enlarged scale as its resting size: from 1, the
  // object could settle at 1.15 and swell to about 1.32.
  if (IsPinning()) return;
  if (vfs) {
    AudioSource& source = target.GetOrAdd<AudioSource>();
    const Asset<AudioClip> clip = vfs->Get<AudioClip>(target.name);
    // A source that is already playing keeps its clip, and the object pulses without the new
    // sound.
    if (clip && !source.IsPlaying()) {
      source.clip = clip;
      source.Play();
    }
  }
  pin = std::make_shared<const Tween>(
      Tween::Scale(target, target.LocalScale() * 1.15f, 0.4f).Easing(Ease::InOutSine).PingPong(1));
}

void Experience::AddClickListener(Object& target, const std::function<void()>& onTap) {
  for (Object* part : target.Subtree()) {
    // Parts that draw nothing are passed over, and so are those with a mesh collider. There is no
    // check for an earlier listener, so a second call on the same object connects a second one.
    if (part->Get<MeshCollider>() || !part->Get<MeshRenderer>()) continue;
    part->Add<BoxCollider>();
    part->Add<ActionOnMouseEvents3D>().actionOnMouseDown.Connect(*this, onTap);
  }
}

Animator& Experience::SetAnimator(Object& target, std::string_view controllerPath) {
  Animator& animator = target.GetOrAdd<Animator>();
  animator.SetController(
      Checked(AnimatorControllers::Find(controllerPath), controllerPath, Need::Required));
  return animator;
}

void Experience::SetLayer(Object& target, int layer) {
  // Set outside the loop, so the object gets the layer even when the search for active parts does
  // not reach it.
  target.layer = layer;
  for (Object* part : target.Subtree(Search::Active))
    part->layer = layer;
}

}  // namespace brinko
