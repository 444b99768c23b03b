/*
 * Puts a dog and a cat on one cover model and ties their sounds to their animations. Equip seats
 * each figure and adds its component, whose Start creates the audio sources. A tap only asks the
 * animator for a new animation; the sound comes from Update, which polls the animator's state,
 * looks up a source by that state's index and uses the armed flags to avoid repeating it each
 * frame.
 */
#include "covers/pieces/cover_pets.h"

#include "content/content_lookup.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/model/model.h"
#include "platform/physics/collider.h"
#include "platform/scene/object_template.h"

namespace brinko {

namespace {

// The order matters: the source tables below index into these lists. Dog state 1, for example,
// maps to source 2, the idle clip.
constexpr std::string_view kDogClips[] = {"bite_tail_pet_dog_1", "curious_pet_dog_1",
                                          "idle_pet_dog_1"};
constexpr std::string_view kCatClips[] = {"bite_tail_pet_cat_1", "run_pet_cat_1",
                                          "sniff_pet_cat_1"};
// The source that each state plays, in the order of the states; -1 barks.
constexpr int kDogSources[] = {-1, 2, -1, 0, 1, -1, -1};
// Two states share source 2, so both play the sniffing clip.
constexpr int kCatSources[] = {1, 2, 2, 0};

// The pets stand about a quarter of the page tall.
constexpr float kPetScale = 0.2f;

/// Seats the pet's figure on its place in the template.
template <class Pet>
void Equip(Object& root, std::string_view node, const std::string& figure) {
  // A missing place or figure leaves out that pet alone; the other is still equipped.
  const Ref<Object> place = root.FindDeep(node);
  const Asset<ObjectTemplate> model = LoadBuiltIn<ObjectTemplate>(figure);
  if (!place || !model) return;
  Object& pet = model->Instantiate(*place);
  pet.SetLocalScale(kPetScale);
  pet.Add<SphereCollider>(0.6f).center = {0, 0.5f, 0};
  pet.Add<Pet>();
}

void OnBuilt(Object& root, const Model& model) {
  if (!model.name.ends_with("cover_mdup1_ar")) return;
  Equip<DogCover>(root, "cover_dog", "Prefabs/Covers/cover_dog");
  Equip<CatCover>(root, "cover_cat", "Prefabs/Covers/cover_cat");
}

}  // namespace

void RegisterCoverPets() {
  Model::Built().Connect(OnBuilt);
}

void CoverPet::OnPressClick() {
  if (!anim) return;
  // The number is set before the trigger, so the transition that "go" starts already sees the new
  // choice.
  anim->SetInteger("id", GetRandomAnimation(animations));
  anim->SetTrigger("go");
}

// The extra sources come after the clips and start with no clip. The dog asks for one, at index 3,
// which Bark fills.
void CoverPet::AddSources(std::span<const std::string_view> clips, int extra) {
  anim = object->GetInChildren<Animator>();
  sounds = AddAudioSources(*object, Count(clips) + extra);
  SetAudioMixers(sounds, "Experience", "Character");
  for (int i = 0; i < Count(clips); ++i)
    sounds[i]->clip = LoadBuiltIn<AudioClip>(fmt::format("Pets/Sounds/{}", clips[i]));
}

int CoverPet::CurrentOf(std::span<const std::string_view> states) const {
  if (!anim) return -1;
  for (int i = 0; i < Count(states); ++i) {
    if (anim->IsInState(states[i])) return i;
  }
  return -1;
}

void DogCover::Start() {
  AddSources(kDogClips, 1);
}

void DogCover::Update() {
  const int state = CurrentOf(kStates);
  if (state < 0 || !armed[state]) return;
  // Disarms all the states, not just the current one, so later states return at the check above.
  armed.fill(false);
  if (kDogSources[state] < 0) return Bark();
  sounds[kDogSources[state]]->Play();
}

void DogCover::Bark() {
  AudioSource& bark = *sounds[3];
  bark.clip = LoadBuiltIn<AudioClip>(fmt::format("Pets/Sounds/dog_{}", Random::Range(1, 6)));
  bark.Play();
}

void CatCover::Start() {
  AddSources(kCatClips, 0);
}

void CatCover::Update() {
  const int state = CurrentOf(kStates);
  if (state < 0 || !armed[state]) return;
  // Rearms the other states, so a sound plays on entry and not while the state lasts. Jump, sit,
  // jump sounds three times; a return to jump through an unlisted state stays silent, as nothing
  // was rearmed.
  armed.fill(true);
  armed[state] = false;
  sounds[kCatSources[state]]->Play();
}

}  // namespace brinko
