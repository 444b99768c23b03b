/*
 * The shared toolkit with which covers build their scenes. Models come either from the bank of the
 * AsyncExperienceLoader above the cover or from the built-in resources, and Put or PutKeepingTurn
 * then hangs them on a parent. The larger helpers join these steps and add colliders, behaviours
 * or sounds. A cover must already stand below its loader when it asks for something from the bank.
 * Loading can fail, so most helpers return an empty reference that the caller has to test.
 */
#include "covers/family/cover_scene.h"

#include "ar/content_choices.h"
#include "challenges/kit/companion_tovi.h"
#include "content/ab_manager.h"
#include "content/async_experience_loader.h"
#include "content/clips.h"
#include "content/content_lookup.h"
#include "content/sounds_handler.h"
#include "core/app_modes.h"
#include "experiences/word_behaviours.h"
#include "hubs/companions/book_character_hub.h"
#include "hubs/companions/tovi_in_cube.h"
#include "platform/physics/collider.h"

namespace brinko::cover_scene {

namespace {

constexpr char kClouds[] = "Prefabs/TQ/Elements/cover_dxq1_clouds";
constexpr char kLights[] = "Prefabs/TQ/Elements/cover_particles_lights";
// The covers' scales suit a star three times the size of the word's.
constexpr float kStarSize = 3;

void AddCompanionCapsule(Object& copy) {
  CapsuleCollider& body = copy.Add<CapsuleCollider>();
  body.center = {0, 0.9f, -0.1f};
  body.radius = 0.7f;
  body.height = 1.6f;
}

// The slug must be one of BookCharacters(), as the entry found is used directly. The reference
// points into that list.
const BookCharacter& CharacterOf(std::string_view slug) {
  return *std::ranges::find(BookCharacters(), slug, &BookCharacter::slug);
}

}  // namespace

// The group is created without a parent; the caller returns it or hangs it somewhere.
Object& Group(Vec3 position, float scale) {
  Object& group = Object::Create("Group");
  group.SetLocalPosition(position);
  group.SetLocalScale(scale);
  return group;
}

// Searches the cover's parents for the loader and makes a new copy at each call, not yet placed
// under a parent.
Ref<Object> FromBank(const Component& cover, std::string_view name, Need need) {
  const Ref<AsyncExperienceLoader> loader = cover.object->GetInParents<AsyncExperienceLoader>();
  const Asset<ObjectTemplate> found =
      loader ? loader->bank.GetAsset<ObjectTemplate>(std::string(name)) : nullptr;
  // A missing loader and a missing asset both arrive here as null, so `need` governs both alike.
  if (!Checked(found, name, need)) return {};
  return found->Instantiate();
}

Asset<Texture> BankTexture(const Component& piece, std::string_view name, Need need) {
  const Ref<AsyncExperienceLoader> loader = piece.object->GetInParents<AsyncExperienceLoader>();
  return Checked(loader ? loader->bank.GetAsset<Texture>(std::string(name)) : nullptr, name, need);
}

Asset<AudioClip> BankClip(const Component& piece, std::string_view name, Need need) {
  const Ref<AsyncExperienceLoader> loader = piece.object->GetInParents<AsyncExperienceLoader>();
  return Checked(loader ? loader->bank.GetAsset<AudioClip>(std::string(name)) : nullptr, name,
                 need);
}

Asset<Texture> CoverArt(const std::string& name) {
  // The asset of ABManager wins over a built-in picture of the same name. The result may be null.
  if (Asset<Texture> found = ABManager::Instance().GetAsset<Texture>(name)) return found;
  return LoadBuiltIn<Texture>("Images/Covers/" + name, Need::Optional);
}

Ref<Object> Builtin(std::string_view path) {
  const Asset<ObjectTemplate> found = LoadBuiltIn<ObjectTemplate>(std::string(path));
  if (!found) return {};
  return found->Instantiate();
}

// Overwrites scale, position and rotation, so nothing of the template's own placement remains.
void Put(Object& copy, Object& parent, const Place& place) {
  copy.SetParent(parent, Keep::Local);
  copy.SetLocalScale(place.scale);
  copy.SetLocalPosition(place.position);
  copy.SetLocalEuler(place.rotation);
}

// Like Put, but the copy keeps the local rotation it came with.
void PutKeepingTurn(Object& copy, Object& parent, float scale, Vec3 position) {
  copy.SetParent(parent, Keep::Local);
  copy.SetLocalScale(scale);
  copy.SetLocalPosition(position);
}

Ref<Object> PutFromBank(const Component& cover, std::string_view name, Object& parent,
                        const Place& place) {
  const Ref<Object> copy = FromBank(cover, name);
  if (copy) Put(*copy, parent, place);
  return copy;
}

// A bare name is also searched for at any depth, while a path with "/" must match as written. A
// part that is not found is passed over.
void Hide(Object& copy, std::initializer_list<std::string_view> paths) {
  for (const std::string_view path : paths) {
    Ref<Object> part = copy.Find(path);
    // Our models keep their parts a few levels down.
    if (!part && path.find('/') == std::string_view::npos) part = copy.FindDeep(path);
    if (part) part->SetActive(false);
  }
}

Ref<Object> Clouds(Object& parent, std::string_view name, float scale, Vec3 position) {
  const Ref<Object> clouds = Builtin(kClouds);
  if (!clouds) return {};
  clouds->name = std::string(name);
  Put(*clouds, parent, {scale, position, {-90, 0, -30}});
  return clouds;
}

Ref<Object> Lights(Object& parent, Vec3 position, std::optional<Vec3> rotation) {
  const Ref<Object> lights = Builtin(kLights);
  if (!lights) return {};
  // Passing the copy's own scale leaves its size unchanged under the parent; x stands for all
  // three axes.
  PutKeepingTurn(*lights, parent, lights->LocalScale().x, position);
  if (rotation) lights->SetLocalEuler(*rotation);
  return lights;
}

Companion_In_Cube& Companion(Object& parent, std::string_view name, float scale, Vec3 position,
                             Companion_In_Cube::Cover mode, std::string typeCompanion,
                             std::string_view model) {
  // The companion is created, not fetched from the bank, so this helper returns a plain reference
  // and has no empty case.
  Companion_In_Cube& companion = Companion_In_Cube::Create(std::move(typeCompanion), {}, model);
  companion.object->name = std::string(name);
  companion.showTransformation = false;
  companion.cover = mode;
  PutKeepingTurn(*companion.object, parent, scale, position);
  return companion;
}

Ref<Tovi_In_Cube> Tovi(const Component& cover, Object& parent, float scale, Vec3 position,
                       Need need) {
  const Ref<Object> copy = FromBank(cover, "/Objects/companion_tovi", need);
  if (!copy) return {};
  PutKeepingTurn(*copy, parent, scale, position);
  AddCompanionCapsule(*copy);
  Companion_Tovi::Equip(*copy);
  // Added last, when the copy already has its place, its capsule and its equipment.
  return copy->Add<Tovi_In_Cube>();
}

Ref<BookCharacterHub> BookCompanion(const Component& cover, std::string_view slug, Object& parent,
                                    float scale, Vec3 position, Vec3 rotation) {
  // The slug serves twice, as the name of the model in the bank and as the key in
  // BookCharacters(), so it has to be known to both.
  const Ref<Object> copy = FromBank(cover, fmt::format("/Objects/{}", slug));
  if (!copy) return {};
  Put(*copy, parent, {scale, position, rotation});
  // The sphere spans the height of the figure in its own units: 0.93 - 0.96 = -0.03 up to 0.93 +
  // 0.96 = 1.89.
  copy->Add<SphereCollider>(0.96f).center = {0, 0.93f, 0};
  // A shared choice, cleared before the hub component is added.
  ContentChoices::Instance().bookCharacterFromHub = false;
  return copy->Add<BookCharacterHub>(CharacterOf(slug));
}

Ref<Object> Helmet(const Component& cover, Object& companion) {
  const Ref<Object> helmet = FromBank(cover, "/Objects/spacehelmet");
  if (!helmet) return {};
  // Our companion has no body container: its helmet goes round the head itself.
  if (const Ref<Object> body = companion.Find("Companion_Container/Body_Controller/Body")) {
    Put(*helmet, *body, {1, {0, 0.812f, 0}, {6, -5.5f, -0.82f}});
  } else if (const Ref<Object> skull = companion.FindDeep("skull")) {
    Put(*helmet, *skull, {1, {0, 0, 0}, {0, 0, 0}});
  } else {
    // With neither a body nor a skull to sit on, the copy would stay in the scene without a
    // parent.
    helmet->Destroy();
    return {};
  }
  return helmet;
}

void Stars(const Component& cover, Object& parent, float scale, std::span<const Vec3> positions,
           Vec3 rotation) {
  for (const Vec3& position : positions) {
    const Ref<Object> star = FromBank(cover, "/Objects/star");
    // All positions use the same model, so if it is missing for one there is no point in trying
    // the others.
    if (!star) return;
    // A scale of 0.1 becomes 0.1 * 3 = 0.3 on the star.
    PutKeepingTurn(*star, parent, scale * kStarSize, position);
    // A zero rotation means that the star keeps its own turn.
    if (rotation != Vec3(0)) star->SetLocalEuler(rotation);
    // A cover's stars have no eyes: our star carries its whole face on its skull, a dozen small
    // meshes a few pixels across that each star would draw in every frame where it twinkles.
    if (const Ref<Object> face = star->FindDeep("skull")) face->Destroy();
    // Only a star built as the recipe expects has these to strip.
    if (!star->Find("star_container")) continue;
    for (const std::string_view path :
         {"star_container/Particles_Rainbow", "star_container/Particle_System_Star",
          "star_container/star_eyes"}) {
      if (const Ref<Object> part = star->Find(path)) part->Destroy();
    }
    // Chosen by position, not by name: the second direct child goes too, and a star with a single
    // child keeps it.
    if (star->ChildCount() > 1) star->Child(1).Destroy();
  }
}

Ref<Object> Rocket(const Component& cover, Object& parent, const Place& place) {
  const Ref<Object> rocket = PutFromBank(cover, "/Objects/rocket_jqv", parent, place);
  // Without the model there is nothing to carry the behaviour and the collider.
  if (!rocket) return {};
  WordBehaviours::AddTo("rocket_jqv", *rocket);
  rocket->Add<BoxCollider>();
  return rocket;
}

void Quillan(const Component& cover, Object& parent, Vec3 position) {
  // Outside this mode the shared choices below stay untouched as well.
  if (!AppModes::IsEnabledForMirandelMode()) return;
  // A teacher on a cover, not of the dinosaur that the child saw last.
  ContentChoices::Instance().teacherFromHub = false;
  ContentChoices::Instance().teacherFromDino = false;
  // Optional, because a cover is complete without the teacher. The two choices are already cleared
  // by then, whether or not the model is found.
  if (const Ref<Object> teacher = FromBank(cover, "/Objects/quillan_oska", Need::Optional))
    PutKeepingTurn(*teacher, parent, 0.18f, position);
}

// Replaces the sounds of the copy, creating its SoundsHandler if needed. Each name adds one entry,
// so the index of a clip is the index of its name.
void NamedClips(Object& copy, std::string_view folder, std::span<const std::string_view> names) {
  SoundsHandler& list = copy.GetOrAdd<SoundsHandler>();
  list.sounds.clear();
  for (const std::string_view name : names) {
    list.sounds.push_back(
        Clips::GetAudioClip(fmt::format("Covers/{}/{}", folder, name), ClipKind::ALL));
  }
}

// A count of 3 gives "phrase_1" to "phrase_3" at the indices 0 to 2. A count of 0 leaves the list
// empty.
void Phrases(Object& copy, std::string_view folder, int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i)
    names.push_back(fmt::format("phrase_{}", i));
  // The views point into `names`, so they are made only once it is complete: a later push_back
  // could move the strings.
  const std::vector<std::string_view> views(names.begin(), names.end());
  NamedClips(copy, folder, views);
}

}  // namespace brinko::cover_scene
