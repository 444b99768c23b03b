/*
 * Turns rubbing into a growing picture fill. A press opens the touch, and while it lasts, frames
 * in which the finger has moved add to the fill and keep the pencil noise going. Lifting the
 * finger decides the outcome: the completed flag either locks the picture and emits OnComplete, or
 * the progress is thrown away.
 */
#include "games/syllable_building/touch_image_fill.h"

#include "content/clips.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"

namespace brinko::syllable_building {

void TouchImageFill::Start() {
  m_image->fillAmount = 0;
  // A speed of 0.5 becomes 1, so the slowest picture fills in about one second of movement.
  fillSpeed = std::max(fillSpeed, 1.0f);
  if (!m_audioSource) m_audioSource = object->Add<AudioSource>();
  m_audioSource->clip = Clips::GetAudioClip("Effects/Pencil_Noise", ClipKind::EN);
  m_audioSource->volume = 0.1f;
}

void TouchImageFill::OnPointerDown(const PointerEvent&) {
  if (locked) return;
  pressed = true;
  lastPosition = Input::PointerPosition();
  OnTouch.Emit(*this);
}

void TouchImageFill::OnPointerUp(const PointerEvent&) {
  if (m_audioSource->IsPlaying()) m_audioSource->Stop();
  if (locked) return;
  pressed = false;
  if (!completed) return ResetState();
  locked = true;
  OnComplete.Emit(*this);
}

void TouchImageFill::Update() {
  if (locked || !pressed) return;
  // A finger held still fills nothing.
  const Vec2 at = Input::PointerPosition();
  if (at == lastPosition) return;
  lastPosition = at;
  // Once full, further movement just silences the noise and sets the flag that OnPointerUp reads.
  if (m_image->fillAmount >= 1) return Complete();
  m_image->fillAmount = std::min(m_image->fillAmount + Time::Delta() * fillSpeed, 1.0f);
  if (!mute && !m_audioSource->IsPlaying()) m_audioSource->Play();
}

void TouchImageFill::ResetState() {
  locked = pressed = completed = false;
  m_image->fillAmount = 0;
}

void TouchImageFill::Complete() {
  m_audioSource->Stop();
  completed = true;
  m_image->fillAmount = 1;
}

}  // namespace brinko::syllable_building
