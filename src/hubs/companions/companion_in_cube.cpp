/*
 * Runs a companion in the scene: its costume, where it looks, what it says and how it answers
 * taps. A pose is asked for through the parameter "id"; for the hello and the transformation, two
 * flags then tell `Update` to wait until the animator gets there and put "id" back to rest.
 * `tapClip` carries the last hub phrase or greeting over to the next tap. `Wake` must come before
 * the rest, as it finds the animator and the voice.
 */
#include "hubs/companions/companion_in_cube.h"

#include "ar/brinko_data_trackable.h"
#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/companion/companion_accesories_switcher.h"
#include "challenges/framework/companion/companion_eyes.h"
#include "challenges/framework/companion/companion_model.h"
#include "challenges/kit/words/character_look.h"
#include "content/clips.h"
#include "content/content_lookup.h"
#include "content/sounds_handler.h"
#include "core/app_modes.h"
#include "core/brinko_info.h"
#include "core/language.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/physics/collider.h"
#include "platform/scene/find.h"
#include "shell/speak.h"

namespace brinko {
namespace {

using Cover = Companion_In_Cube::Cover;

constexpr char kIdle[] = "Companion In Cube State.companion_idle";
constexpr char kHi[] = "Companion In Cube State.companion_hello";
constexpr char kTransformation[] = "Companion In Cube State.companion_transformation";

/// The values of the parameter "id".
enum Pose { Rest, Transform, Hello, CongratsStuck, Congrats };

struct PhraseCycle {
  Cover cover;
  std::string_view owner;
  /// 0 for the whole list.
  int length = 0;
  // The index in the cycle at which the companion also does its hello: for 1, the second sound.
  int helloAt = 0;
  /// Any, when empty.
  std::vector<TQMODE> books;
};

// The first entry that fits both cover and book wins. `Cover::Wyj` has an entry for each pair of
// books and gives null in another mode, as does a cover with no entry.
const PhraseCycle* CycleOf(Cover cover) {
  using enum TQMODE;
  static const PhraseCycle cycles[] = {
      {Cover::Mdup1, "cover_mdup1_ar(Clone)"},
      {Cover::Wyj, "rainbow_cover_wyj(Clone)", 0, 0, {WYJ11, WYJ11S}},
      {Cover::Wyj, "forest_cover_wyj12(Clone)", 0, 0, {WYJ12, WYJ12S}},
      {Cover::Wyj, "sports_cover_wyj20(Clone)", 0, 0, {WYJ20, WYJ20S}},
      {Cover::JQV, "cover_jqv(Clone)", 3, 1},
      {Cover::VKT45T1, "cover_vkt45_t1(Clone)", 2, 1},
      {Cover::VKT56T1, "cover_vkt56_t1(Clone)", 2, 1},
      {Cover::StandMX, "stand_mx_2024(Clone)", 2, 1}};
  for (const PhraseCycle& cycle : cycles) {
    if (cycle.cover != cover) continue;
    if (cycle.books.empty() || std::ranges::count(cycle.books, AppModes::Instance().tqMode) > 0)
      return &cycle;
  }
  return nullptr;
}

Asset<AudioClip> Greeting() {
  return Clips::GetAudioClip("Companion/companion_hello", ClipKind::ALL);
}

}  // namespace

Companion_In_Cube& Companion_In_Cube::Create(std::string typeCompanion, Ref<Object> parent,
                                             std::string_view model) {
  const BuildScope scope;
  Object& root = Object::Create("Companion", parent);
  // Comes before the component below, whose `Wake` takes the animator and the voice from this
  // object.
  BuildCompanion(root, model);
  CapsuleCollider& body = root.Add<CapsuleCollider>();
  body.center = {0, 0.9f, -0.1f};
  body.radius = 0.7f;
  body.height = 1.6f;
  Companion_In_Cube& companion = root.Add<Companion_In_Cube>();
  companion.typeCompanion = std::move(typeCompanion);
  return companion;
}

void Companion_In_Cube::Wake() {
  anim = object->Get<Animator>();
  speakCompanion = object->Get<Speak>();
  SetAudioMixer(*speakCompanion->audioToSpeak, "Experience", "Character");
}

void Companion_In_Cube::Start() {
  if (mirror) {
    MoveCompanionViewToMirror(*mirror);
  } else if (const Ref<Object> camera = FindObject("ARCamera"); camera && turnsToCamera) {
    AddCompanionLook(camera);
  }
  // The two companions of the interpersonal hub both write here; with one shared name it does not
  // matter which starts last.
  ChallengeController::Instance().companionIntelligence =
      intelligenceInCube == INTELLIGENCE::INTER ? "Interpersonal" : typeCompanion;

  if (showTransformation && BrinkoDataTrackable::Instance().trackableFound != "cube_07_companion") {
    After(1.5f, [this] {
      // The costume waits: `Update` puts it on when the transformation state is reached.
      companionInHi = companionInTrans = true;
      anim->SetInteger("id", Transform);
    });
  } else {
    Dress(typeCompanion);
  }
  PlayHubPhrase();
}

void Companion_In_Cube::PlayHubPhrase() {
  BrinkoDataTrackable& data = BrinkoDataTrackable::Instance();
  std::string path;
  // Reading the flag clears it, so the phrase plays once: of two companions, the first to start
  // takes it. An empty slug uses up the request too, without trying the other phrase.
  if (std::exchange(data.tqPlayAudioHub, false)) {
    if (data.tqSlugAudioHub.empty()) return;
    path = fmt::format("Sounds/TQ/Hubs Companion/{}/hub_tq_{}", Language::Code(),
                       AsciiLower(data.tqSlugAudioHub));
  } else if (std::exchange(data.morviHubNeedAudio, false)) {
    path = fmt::format("Sounds/Morvi/Phrases Hubs/{}/morvi_companion_hub_{}", Language::Code(),
                       Random::Range(1, 6));
  } else {
    return;
  }
  // Kept so that a tap can say the phrase again instead of the greeting.
  tapClip = LoadBuiltIn<AudioClip>(path);
  PlayAudioOut(tapClip, 1);
}

void Companion_In_Cube::Update() {
  // Each state, once reached, hands the wait over to the other, so a hello can be followed by a
  // transformation and the reverse.
  if (companionInHi && anim->IsInState(kHi)) {
    companionInHi = false;
    companionInTrans = true;
    anim->SetInteger("id", Rest);
  } else if (companionInTrans && anim->IsInState(kTransformation)) {
    companionInHi = true;
    companionInTrans = false;
    anim->SetInteger("id", Rest);
    Dress(specialCompanion.empty() ? typeCompanion : specialCompanion);
  }
}

void Companion_In_Cube::OnPress() {
  // Ahead of the idle check, so a cover's sounds can be stepped through in the middle of a pose.
  if (cover != Cover::None) return TouchPlayCover();
  if (!anim->IsInState(kIdle)) return;
  RunHello();
  if (!tapClip || BrinkoInfo::Instance().langChanged) {
    if (mirror) {
      MoveCompanionViewToCamera(FindObject("ARCamera"));
      time = 1;
      After(3.5f, [this] { MoveCompanionViewToMirror(*mirror); });
    }
    tapClip = Greeting();
  }
  PlayAudioOut(tapClip, time);
}

void Companion_In_Cube::TouchPlayCover() {
  const PhraseCycle* cycle = CycleOf(cover);
  if (!cycle) return;
  if (!coverSounds) {
    // When the object or its sounds are missing the tap does nothing, and the next one looks
    // again.
    const Ref<Object> owner = FindObject(cycle->owner);
    if (!owner || !(coverSounds = owner->Get<SoundsHandler>())) return;
  }
  // Checked before use, since the index is left one past the sound just played: with a length of
  // 3, 3 becomes 0.
  if (coverIndex >= (cycle->length > 0 ? cycle->length : Count(coverSounds->sounds)))
    coverIndex = 0;
  if (coverIndex == cycle->helloAt) RunHello();
  PlayAudioByClip(coverSounds->GetSound(coverIndex++));
}

void Companion_In_Cube::Dress(const std::string& costume) {
  object->Get<CompanionAccesoriesSwitcher>()->SetCompanionType(costume);
}

void Companion_In_Cube::SetOnlyEyes(Ref<Object> target) {
  object->Get<CompanionEyes>()->SetEyesTarget(target);
}

void Companion_In_Cube::AddCompanionLook(Ref<Object> camera) {
  if (!look) look = CharacterLook::AddTo(*object);
  // Null clears this target but leaves the eyes where they were aimed.
  look->target = camera;
  if (camera) SetOnlyEyes(camera);
}

void Companion_In_Cube::MoveCompanionViewToMirror(Object& glass) {
  AddCompanionLook(glass);
  // Has to follow the call above, which aims the eyes at the whole mirror and would undo this.
  SetOnlyEyes(glass.Child(0));
}

void Companion_In_Cube::PlayAudioByClip(Asset<AudioClip> clip) {
  if (clip) speakCompanion->PlayVoiceSeq(std::move(clip));
}

void Companion_In_Cube::PlayAudioOut(Asset<AudioClip> clip, float delay) {
  After(delay, [this, clip] { PlayAudioByClip(clip); });
}

void Companion_In_Cube::StopAudio() {
  speakCompanion->StopVoiceSeq();
}

void Companion_In_Cube::PlayGreat() {
  PlayAudioByClip(Clips::GetAudioClipCongratulations("companion_you_did"));
}

void Companion_In_Cube::PlayHello() {
  RunHello();
  tapClip = Greeting();
  PlayAudioOut(tapClip, 1);
}

void Companion_In_Cube::SetCongratsStuck() {
  // No flag is set, so `Update` does not wait for this pose and "id" stays until something else
  // changes it.
  anim->SetInteger("id", CongratsStuck);
}

void Companion_In_Cube::RunCongrats() {
  anim->SetInteger("id", Congrats);
}

void Companion_In_Cube::RunHello() {
  companionInHi = true;
  anim->SetInteger("id", Hello);
}

}  // namespace brinko
