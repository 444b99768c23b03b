/*
 * Drags phrase bubbles and judges where they are dropped. A press selects a bubble, drag events
 * move it, and the release hands it to the challenge's CheckAnswer, which either fixes it on the
 * target through placed or calls Reset to send it gliding back. The base judge compares answers,
 * while ChallengeInterLin1 compares times of day, so its Start has to give the scene and the
 * target the same drawn time before a drop is judged.
 */
#include "games/social/courtesy/answer_bubbles.h"

#include "challenges/framework/companion/companion_accesories_switcher.h"
#include "core/language.h"
#include "games/social/courtesy/actions.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/render/renderer.h"
#include "platform/scene/time.h"

namespace brinko::courtesy {

void ActivityAnswerBubble::Start() {
  if (!audioSource) audioSource = object->Get<AudioSource>();
}

void ActivityAnswerBubble::CheckAnswer(BtnDragable& caller) {
  const float d = glm::distance(caller.object->Position(), answerBubble->object->Position());
  // A drop at exactly maxDistance already counts as a miss. A miss is neither recorded nor given
  // the wrong sound: the bubble just goes home.
  if (d >= maxDistance) {
    caller.Reset();
    return;
  }
  // A drop on the target is an answer, which the bubble's option records: as the judge finds it,
  // for the shuffle of the scene's bubbles moves their answers and leaves their options.
  if (const Ref<OptionInfo> option = caller.object->Get<OptionInfo>()) {
    option->optionCorrect = caller.answer == answerBubble->answer;
    option->ProcessOption();
  }
  if (caller.answer != answerBubble->answer) {
    if (audioSource) audioSource->PlayOneShot(answerBubble->sfxWrong);
    caller.Reset();
    return;
  }
  caller.object->SetPosition(answerBubble->object->Position());
  if (audioSource) audioSource->PlayOneShot(answerBubble->sfxRight);
  // A bubble that is taken stays: it counts once, and the child cannot take it off again.
  caller.placed = true;
  sel = caller;
  caller.PlayWord();
  if (audioSource2) {
    audioSource2->clip = caller.sfxWord;
    audioSource2->PlayDelayed(0.2f);
  }
  // The callback is emptied before it runs, so a later right drop finds nothing to call, and a
  // callback that installs a new one does not have it wiped.
  if (callback) std::exchange(callback, nullptr)();
}

void ChallengeInterLin1::Start() {
  constexpr TimeOfDay kDraws[] = {TimeOfDay::Day,   TimeOfDay::Night, TimeOfDay::Day,
                                  TimeOfDay::Night, TimeOfDay::Day,   TimeOfDay::Night,
                                  TimeOfDay::Day,   TimeOfDay::Night};
  // The index runs from 0 to 7, and four of the eight entries are Day and four Night, which makes
  // the two equally likely.
  initialTimeOfDay = kDraws[Random::Range(0, 8)];
  if (!audioSource) audioSource = object->Get<AudioSource>();
  setTimeOfDay(initialTimeOfDay);
  if (answerBubble) answerBubble->timeOfDay = initialTimeOfDay;
  if (initialTimeOfDay == TimeOfDay::Night && companion) companion->SetCompanionType("Sleepy");
}

void ChallengeInterLin1::setTimeOfDay(TimeOfDay value) {
  // The stored time begins as Day, so drawing Day changes nothing here: the scene has to be laid
  // out for day beforehand.
  if (value != _timeOfDay) ChangeTime(_timeOfDay, value);
  _timeOfDay = value;
}

void ChallengeInterLin1::ChangeTime(TimeOfDay from, TimeOfDay to) {
  const auto listOf = [this](TimeOfDay time) -> const std::vector<Ref<Object>>& {
    return time == TimeOfDay::Day ? listObjectsDay : listOjbectsNight;
  };
  // Hiding comes before showing, so an object that is in both lists ends up visible.
  for (const Ref<Object>& o : listOf(from))
    if (o) o->SetActive(false);
  for (const Ref<Object>& o : listOf(to))
    if (o) o->SetActive(true);
  if (lamp) {
    if (const Ref<Renderer> renderer = lamp->Get<Renderer>()) {
      renderer->SetMaterial(to == TimeOfDay::Night ? lampMaterialNight : lampMaterialDay);
    }
  }
}

void ChallengeInterLin1::CheckAnswer(BtnDragable& caller) {
  const float d = glm::distance(caller.object->Position(), answerBubble->object->Position());
  if (d >= maxDistance) {
    caller.Reset();
    return;
  }
  // Only the time of day decides here; the bubble's answer text is not looked at, no option is
  // recorded and the callback is not run.
  if (caller.timeOfDay != answerBubble->timeOfDay) {
    if (audioSource) audioSource->PlayOneShot(answerBubble->sfxWrong);
    caller.Reset();
    return;
  }
  caller.object->SetPosition(answerBubble->object->Position());
  caller.placed = true;
  if (audioSource) {
    audioSource->clip = answerBubble->sfxRight;
    audioSource->PlayDelayed(0.5f);
  }
}

void BtnDragable::Start() {
  audioSource = object->Get<AudioSource>();
  if (!word_audio.empty() && !sfxWord) {
    sfxWord = Resources::Load<AudioClip>("Sounds/" + Language::Code() + "/" + word_audio);
  }
}

void BtnDragable::PlayWord() {
  if (!audioSource) return;
  audioSource->clip = sfxWord;
  audioSource->PlayDelayed(0.5f);
}

void BtnDragable::Reset() {
  // An earlier glide or a pending drag sound must end first, or two glides could set the position
  // in turn.
  StopAllTasks();
  crtGoBack = Run(GoBack());
}

void BtnDragable::OnPointerDown(const PointerEvent&) {
  if (placed) return;
  // Home is noted at the first press only. A bubble caught again in the middle of its glide would
  // otherwise take that halfway point as its resting place.
  if (!floating) {
    iniPosition = object->Position();
    floating = true;
  }
  // A glide still under way would pull the bubble away from the finger.
  crtGoBack.Stop();
  isSelected = true;
  object->SetLocalScale({sizeSelected, sizeSelected, 1});
  object->SetAsLastSibling();
  if (audioSource && sfxTouch) {
    audioSource->PlayOneShot(sfxTouch);
    dragSound = Run(DragSound());
  }
}

void BtnDragable::OnDrag(const PointerEvent& event) {
  if (!isSelected) return;
  object->SetPosition(object->Position() + Vec3(event.delta, 0));
}

void BtnDragable::OnPointerUp(const PointerEvent&) {
  if (!isSelected) return;
  isSelected = false;
  // Stopping the task before its half second is over keeps a short tap from starting the drag loop
  // after the release.
  dragSound.Stop();
  object->SetLocalScale(1);
  if (challenge) challenge->CheckAnswer(*this);
  // The drag loop ends here; a taken bubble's word is said by its target's second source.
  if (audioSource) {
    audioSource->Stop();
    audioSource->loop = false;
    if (sfxDrop) audioSource->PlayOneShot(sfxDrop);
  }
}

Task BtnDragable::DragSound() {
  co_await Seconds(0.5f);
  if (audioSource && sfxDrag) {
    audioSource->clip = sfxDrag;
    audioSource->loop = true;
    audioSource->Play();
  }
}

Task BtnDragable::GoBack() {
  const Vec3 origin = object->Position();
  float elapsed = 0;
  // With goBackTime at 0.5, the bubble is a quarter of the way home after 0.125 s. The loop ends
  // before the fraction reaches 1, so the line after it sets the exact place; a time of zero skips
  // the loop and its division.
  while (elapsed < goBackTime) {
    object->SetPosition(glm::mix(origin, iniPosition, elapsed / goBackTime));
    co_await NextFrame();
    elapsed += Time::Delta();
  }
  object->SetPosition(iniPosition);
}

}  // namespace brinko::courtesy
