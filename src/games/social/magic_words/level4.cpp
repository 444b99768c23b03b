#include "games/social/magic_words/level4.h"

#include "challenges/kit/scene_chain.h"
#include "games/social/courtesy/bedroom.h"
#include "games/social/courtesy/characters.h"
#include "games/social/courtesy/scene_audio.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/scene/object_template.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"

namespace brinko::INTER_LIN_1_Magic_Words {
namespace {

void SetAllActive(const std::vector<Ref<Object>>& objects, bool active) {
  for (const Ref<Object>& o : objects)
    if (o) o->SetActive(active);
}

}  // namespace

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
    _image->color = kept.WithAlpha(remaining / vanishTime);
    remaining -= Time::Delta();
    co_await NextFrame();
  }
  _image->color = kept;
  _image->SetEnabled(false);
}

void Level4d::MakeRoom(const VFS& vfs) {
  const Asset<ObjectTemplate> made =
      vfs.Require<ObjectTemplate>(night ? "CompanionRoom/challenge_interpersonal_room_night"
                                        : "CompanionRoom/challenge_interpersonal_room_day");
  if (!made) return;
  room = made->Instantiate(roomParent ? roomParent : Ref<Object>(object));
  if (const Ref<Object> day = room->FindDeep("BG_Day")) day->SetActive(!skyNight);
  if (const Ref<Object> dark = room->FindDeep("BG_Night")) dark->SetActive(skyNight);
  objects_day = {room->FindDeep("bed_mattress_cover_normal"), companionNormal};
  objects_night = {room->FindDeep("bed_mattress_cover_sleeping"), companionSleep};
  if (!obtName.empty()) {
    if (const Ref<Object> prop = room->FindDeep(obtName)) obt = prop->Get<courtesy::Turnoffable>();
  }
  init();
}

void Level4d::Start() {
  kit::DisplayBarInStart(3);
  init();
  SetAllActive(answers, false);
  opening.On(3, [this] { companionVoices->PlayAudio(4); });
  PlaySequence(opening);
}

void Level4d::ShowQuestion() {
  SetAllActive(answers, true);
}

void Level4d::init() {
  SetAllActive(objects_day, false);
  SetAllActive(objects_night, true);
}

void Level4d::change() {
  SetAllActive(objects_day, !night);
  SetAllActive(objects_night, night);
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
  kit::LoadNextScene();
}

void Level4d::flashIn(std::function<void()> cb) {
  Run(Flash(std::move(cb), 0, 1));
}

void Level4d::flashOut(std::function<void()> cb) {
  Run(Flash(std::move(cb), 1, 0));
}

Task Level4d::Flash(std::function<void()> c, float aa, float ba) {
  float elapsed = 0;
  while (elapsed < flash_time) {
    const float share = elapsed / flash_time;
    flash_img->color = Color{1, 1, 1, aa * (1 - share) + ba * share};
    co_await NextFrame();
    elapsed += Time::Delta();
  }
  if (c) c();
}

}  // namespace brinko::INTER_LIN_1_Magic_Words
