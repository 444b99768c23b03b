/*
 * Fades a tick out after showing it, and runs the bedroom scene where the child's answer switches
 * off a prop. QuestionAnswered builds a timed sequence by the time of day: at night the companion
 * falls asleep, otherwise the room changes behind a flash. It then asks for the next scene.
 */
#include "games/social/magic_words/level4.h"

#include "challenges/kit/scene_chain.h"
#include "games/social/courtesy/bedroom.h"
#include "games/social/courtesy/characters.h"
#include "games/social/courtesy/scene_audio.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"

namespace brinko::INTER_LIN_1_Magic_Words {
void AppearVanish2D::Start() {
  _image = object->Get<Image>();
  if (!_image) {
    LogError("No Image component in object");
    return;
  }
  if (hideOnStart) _image->SetEnabled(false);
}

void AppearVanish2D::Activate() {
  if (!_image) _image = object->Get<Image>();
  _image->SetEnabled(true);
  fading.Stop();
  fading = Run(Vanish());
}

Task AppearVanish2D::Vanish() {
  float remaining = vanishTime;
  const Color kept = _image->color;
  while (remaining > 0) {
    // With a vanishTime of 2, half a second in leaves 1.5, an alpha of 0.75.
    _image->color = kept.WithAlpha(remaining / vanishTime);
    remaining -= Time::Delta();
    co_await NextFrame();
  }
  // The full colour comes back before the image is hidden, so the next Activate starts from it.
  _image->color = kept;
  _image->SetEnabled(false);
}

void Level4d::FindProp() {
  if (obtName.empty() || !room) return;
  if (const Ref<Object> prop = room->FindDeep(obtName)) obt = prop->Get<courtesy::Turnoffable>();
}

void Level4d::Start() {
  kit::DisplayBarInStart(3);
  init();
  SetAllActive(answers, false);
  opening.On(3, [this] { companionVoices->PlayAudio(4); });
  PlaySequence(opening);
}

void Level4d::init() {
  SetAllActive(objects_day, false);
  SetAllActive(objects_night, true);
}

void Level4d::QuestionAnswered() {
  // A clock that has already stopped has removed itself, and counts as absent.
  if (obt) {
    obt->TurnOff();
    if (clockSwitch) clockSwitch->Play();
    LogInfo("turned off");
  }
  answered.Clear();
  if (night) {
    answered.On(1.4f, [this] {
      companionVoices->PlayAudio(1);
      cha->Slept();
    });
  } else {
    answered.On(wait_time, [this] {
      flashIn([this] {
        change();
        flashOut([this] { companionVoices->PlayAudio(0); });
      });
    });
  }
  PlaySequence(answered);
  kit::AddTaskCompleted();
  // Asked for while the sequence still plays; LinkOf's delay of 8 for this group leaves it time.
  kit::LoadNextScene();
}

}  // namespace brinko::INTER_LIN_1_Magic_Words
