/*
 * Plays excerpts of a clip from a round button and animates it meanwhile. A click starts two
 * separate tasks: the pulse, which also switches the rings on and off, and the sound, which fades
 * itself out. The press and release animations share the pulse's handle, so whichever starts last
 * takes over the scale. Touches are governed by `clickEnabled`, which the pulse overrides while it
 * runs.
 */
#include "games/music/theatre/audio_button.h"

#include "platform/audio/audio_clip.h"
#include "platform/base/random.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/tweens.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko {
namespace {

constexpr float kMaxScale = 1.1f;
constexpr float kMinScale = 1;
constexpr float kSwell = 0.5f;
constexpr float kSettle = 1;
constexpr float kFade = 0.3f;
constexpr int kRings = 3;

}  // namespace

void RadianceCircles::ShowCircles() {
  show = true;
  Run(ShowCirclesRoutine());
}

Task RadianceCircles::ShowCirclesRoutine() {
  // `show` is read between rounds, so after StopCircles the round under way still sends its
  // remaining rings. With three rings a round lasts 3 * 0.25 + 2 = 2.75 seconds.
  while (show) {
    for (const Ref<Image>& circle : circles) {
      Run(AnimateCircle(circle));
      co_await Seconds(timeBetweenCircles);
    }
    co_await Seconds(timeToRepeat);
  }
}

Task RadianceCircles::AnimateCircle(Ref<Image> circle) {
  RectTransform& rect = circle->object->Rect();
  const Vec2 from(0.5f);
  const Vec2 grownMin(-addPercentageValue);
  const Vec2 grownMax(1 + addPercentageValue);
  float t = 0;
  while (t < 1) {
    t = std::min(t + Time::Delta() / scaleAnimationDuration, 1.0f);
    // The anchors spread from the middle to -0.5 and 1.5, which makes the ring twice the holder's
    // size.
    rect.SetAnchors(Lerp(from, grownMin, t), Lerp(from, grownMax, t));
    rect.SetOffsets(Vec2(0), Vec2(0));
    // The colour changes in the second half alone: t = 0.75 is half way between the two colours.
    if (t > 0.5f) circle->color = Lerp(fromColor, toColor, (t - 0.5f) * 2);
    co_await NextFrame();
  }
}

void AudioButton::Initialize() {
  // The public methods may be called before Start, so they come through here too. The volume must
  // be read once, before a fade has lowered it.
  if (std::exchange(initialized, true)) return;
  if (!audioSource) audioSource = object->Add<AudioSource>();
  audioSource->playOnWake = false;
  volume = audioSource->volume;
  fading = object->GetOrAdd<CanvasGroup>();
}

void AudioButton::SetAudioButton(Asset<AudioClip> music, int duration) {
  Initialize();
  clip = std::move(music);
  sampleDuration = duration;
}

void AudioButton::ShowAudioButton() {
  Initialize();
  object->SetActive(true);
  fading->alpha = 0;
  Ui::FadeGroup(fading, 1, kFade);
}

void AudioButton::HideAudioButton() {
  Initialize();
  fading->alpha = 1;
  Ui::FadeGroup(fading, 0, kFade);
  audioSource->Stop();
  if (radianceCircles) radianceCircles->StopCircles();
}

void AudioButton::EnableClick() {
  Initialize();
  image->takesTouches = clickEnabled = true;
}

void AudioButton::DisableClick() {
  Initialize();
  image->takesTouches = clickEnabled = false;
}

void AudioButton::StartPlayingAnimation() {
  scaleAnimation.Stop();
  scaleAnimation = Run(AnimateScale());
}

Task AudioButton::AnimateScale() {
  image->takesTouches = false;
  if (radianceCircles) radianceCircles->ShowCircles();
  float left = static_cast<float>(sampleDuration);
  float target = kMaxScale;
  // The time left is checked between swells, so the pulse can run past `sampleDuration` by part of
  // one, and then takes a second more to settle.
  while (left > 0) {
    const float before = Time::Now();
    co_await ScaleTo(target, kSwell);
    target = target == kMaxScale ? kMinScale : kMaxScale;
    left -= Time::Now() - before;
  }
  co_await ScaleTo(kMinScale, kSettle);
  // DisableClick during the pulse clears `clickEnabled`, and the button then stays closed to
  // touches.
  if (clickEnabled) image->takesTouches = true;
  if (radianceCircles) radianceCircles->StopCircles();
}

Task AudioButton::ScaleTo(float scale, float seconds) {
  const float from = object->LocalScale().x;
  float t = 0;
  while (t < 1) {
    t = std::min(t + Time::Delta() / seconds, 1.0f);
    object->SetLocalScale(Vec3(Lerp(from, scale, t), Lerp(from, scale, t), 1));
    co_await NextFrame();
  }
}

void AudioButton::PlayAudioClip(bool) {
  playingAudioCrt.Stop();
  playingAudioCrt = Run(PlayAudioForSeconds());
}

Task AudioButton::PlayAudioForSeconds() {
  playingClip = true;
  audioSource->volume = volume;
  audioSource->clip = clip;
  // A clip of 30 seconds and a sample of 7 leave 23 seconds to start in, so the excerpt ends
  // within the clip. A clip no longer than the sample starts at 0.
  const float room = LengthOf(clip) - static_cast<float>(sampleDuration);
  audioSource->Play();
  audioSource->SetPosition(room > 0 ? Random::Range(0.0f, room) : 0);
  co_await Seconds(static_cast<float>(sampleDuration));
  while (audioSource->volume > 0) {
    co_await NextFrame();
    audioSource->volume -= Time::Delta() / fadeOutVolumeDuration;
  }
  playingClip = false;
}

void AudioButton::OnClick(const PointerEvent&) {
  if (playingClip || !image->takesTouches) return;
  StartPlayingAnimation();
  PlayAudioClip(true);
}

void AudioButton::OnPointerDown(const PointerEvent&) {
  if (!image->takesTouches) return;
  scaleAnimation.Stop();
  scaleAnimation = Run(ScaleTo(kMaxScale, 0.25f));
}

void AudioButton::OnPointerUp(const PointerEvent&) {
  // The pulse uses the same handle, so a release during the clip must not stop it.
  if (playingClip) return;
  scaleAnimation.Stop();
  scaleAnimation = Run(ScaleTo(kMinScale, 0.125f));
}

AudioButton& AddAudioButton(Object& parent, const theme::Place& place) {
  Object& holder = theme::AddBox(parent, "AudioButton", place);
  RadianceCircles& rings = holder.Add<RadianceCircles>();
  for (int i = 0; i < kRings; ++i) {
    Image& ring = theme::AddBorder(holder, kWhite, 999, 2.5f);
    ring.object->name = fmt::format("Ring{}", i);
    ring.takesTouches = false;
    rings.circles.push_back(ring);
  }
  Image& face = theme::AddPanel(holder, "Face", {}, {.color = theme::kBlue, .radius = 999});
  theme::AddIcon(*face.object, "speaker", {.w = -18, .h = -18});
  // The button sits on the face and not on the holder, so its pulse does not scale the rings.
  AudioButton& button = face.object->Add<AudioButton>();
  button.image = face;
  button.radianceCircles = rings;
  return button;
}

}  // namespace brinko
