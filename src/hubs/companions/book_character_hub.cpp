/*
 * Plays a character's gestures and lets the animation decide when it talks. `Go` hands the
 * animator a pose, and `Update` later sees which state was really entered and says a line of that
 * state's category. `spent` joins the two: it holds the states that have had their turn, and
 * `Show` takes one out so that its gesture can speak again. `Start` has to run first, as it finds
 * the animator and makes the voice.
 */
#include "hubs/companions/book_character_hub.h"

#include <algorithm>

#include "ar/brinko_data_trackable.h"
#include "ar/content_choices.h"
#include "challenges/kit/words/character_look.h"
#include "content/clips.h"
#include "hubs/ring/hub_generation.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "shell/speak.h"

namespace brinko {
namespace {

constexpr int kTapAnimations = 3;
constexpr int kPronounsPose = 6;

}  // namespace

void BookCharacterHub::Start() {
  anim = object->Child(0).Get<Animator>();
  if (addLook) CharacterLook::AddTo(*object);
  sounds = AddAudioSources(*object, 1);
  SetAudioMixer(*sounds.front(), "Experience", "Character");
  speak = object->Add<Speak>();
  speak->audioToSpeak = sounds.front();
  // A quiet one leaves its mouth to the voice of the scene that talks for it.
  if (!onlyAnim) speak->rendererCompanion = object->FindDeep("mouth")->Get<MeshRenderer>();

  if (ContentChoices::Instance().bookCharacterFromHub) {
    ShowHello();
    const BrinkoDataTrackable& data = BrinkoDataTrackable::Instance();
    HubGeneration::AddTo(*object, data.hubIntelligence, data.hubType);
  }
  if (modeWYJ20Pronouns) {
    Go(kPronounsPose);
    if (character->opensPronouns) PlayCategory(character->pronounsCategory);
  }
}

void BookCharacterHub::Update() {
  for (const BookCharacter::State& state : character->states) {
    // A state lasts many frames; without `spent` its line would start again on each of them.
    if (!IsIn(state.name) || std::ranges::count(spent, state.name) > 0) continue;
    // Replacing the list frees the state before this one, even when the new state has no category.
    // Quelu's "hand_waving" leaves {"hand_waving", "help_up"}, so a "help_up" right after it stays
    // silent and changes nothing.
    spent = {state.name, state.silences};
    if (!state.category.empty()) PlayCategory(state.category, state.clips);
  }
}

void BookCharacterHub::OnPress() {
  if (IsIn("idle")) Go(GetRandomAnimation(kTapAnimations));
  if (modeWYJ20Pronouns) PlayCategory(character->pronounsCategory);
}

void BookCharacterHub::Show(BookCharacter::Gesture gesture, float delay) {
  After(delay, [this, gesture] {
    // Erased when the delay ends, not at the call; otherwise an "intro" still playing would speak
    // again before the new pose is asked for.
    std::erase(spent, gesture.arms);
    Go(gesture.id);
  });
}

void BookCharacterHub::Go(int id) {
  if (!anim) return;
  anim->SetInteger("id", id);
  anim->SetTrigger("go");
}

bool BookCharacterHub::IsIn(std::string_view state) const {
  // Gives a name such as "Grum State.grum_idle"; without an animator no state matches.
  return anim && anim->IsInState(fmt::format("{}.{}_{}", character->layer, character->name, state));
}

void BookCharacterHub::PlayCategory(std::string_view category, int clips) {
  if (onlyAnim) return;
  // The upper bound is left out of the draw, so 3 clips give "_1" to "_3".
  const std::string name =
      fmt::format("Characters/{}_{}_{}", character->name, category, Random::Range(1, clips + 1));
  speak->PlayVoiceSeq(Clips::GetAudioClip(name, ClipKind::ALL));
}

Ref<Object> BookCharacterExperience::GetCharacter(const Asset<ObjectTemplate>& model) {
  Object& root = model->Instantiate();
  root.SetLocalPosition({0, -1, 0});
  root.SetLocalEuler({0, 180, 0});
  root.SetLocalScale(kHubSceneScale);
  root.Add<SphereCollider>(0.96f).center = {0, 0.93f, 0};
  root.Add<BookCharacterHub>(*character);
  return root;
}

}  // namespace brinko
