#include "hubs/companions/pronouns_scene.h"

#include "ar/content_choices.h"
#include "content/async_experience_loader.h"
#include "content/content_lookup.h"
#include "content/sounds_handler.h"
#include "experiences/effects/particles.h"
#include "hubs/companions/book_character_hub.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"

namespace brinko {
namespace {

struct Seat {
  const char* slug;
  float x;
  float z;
};

// Round the base, in the order in which they take their poses.
constexpr Seat kSeats[] = {{"tq_wyj11_dobo", 0.6f, 0.4f},
                           {"tq_wyj12_lirra", -0.67f, 0.33f},
                           {"tq_wyj20_grum", -0.01f, -0.62f}};
constexpr float kScale = 0.45f;
constexpr Vec3 kNotes[] = {{0.671f, -0.7f, -0.42f}, {0.64f, -0.91f, 0}, {-0.52f, -0.7f, -0.7f}};

}  // namespace

void PronounsBase::Start() {
  soundsHandler = object->Get<SoundsHandler>();
  sounds = AddAudioSources(*object, 1);
  SetAudioMixers(sounds, "Experience", "Character");
  AudioSource& music = *sounds.front();
  music.clip = soundsHandler ? soundsHandler->GetSound("fitness_tile_music") : nullptr;
  music.loop = true;
  music.volume = 0.15f;
  music.Play();
  for (const Vec3& at : kNotes)
    MusicNotes::AddMusicNotes(*object, sounds, at, Vec3(0));
}

Ref<Object> PronounsSceneExperience::GetCharacter(const Asset<ObjectTemplate>& model) {
  const Ref<AsyncExperienceLoader> loader = object->GetInParents<AsyncExperienceLoader>();
  if (!Checked(model, "the pronouns base", Need::Required) || !loader) return {};
  Object& group = model->Instantiate();
  group.name = "Group";
  // Our companions come in their own sizes: this fits the three of them on the page, with the
  // base still a unit below the middle.
  group.SetLocalScale(kScale);
  group.SetLocalPosition({0, kScale - 1, 0});
  group.Add<PronounsBase>();

  std::vector<Ref<BookCharacterHub>> hubs;
  for (const Seat& seat : kSeats) {
    const std::string path = fmt::format("/Objects/{}", seat.slug);
    const Asset<ObjectTemplate> asset = loader->bank.GetAsset<ObjectTemplate>(path);
    if (!Checked(asset, path, Need::Required)) continue;
    Object& companion = asset->Instantiate(group);
    companion.SetLocalScale(0.55f);
    companion.SetLocalPosition({seat.x, -0.97f, seat.z});
    companion.SetLocalEuler({0, 191, 0});
    companion.Add<SphereCollider>(0.96f).center = {0, 0.93f, 0};
    // No ring of activities round any of them.
    ContentChoices::Instance().bookCharacterFromHub = false;
    hubs.push_back(companion.Add<BookCharacterHub>(BookCharacterOf(seat.slug)));
  }
  for (const Ref<BookCharacterHub>& hub : hubs)
    hub->SetModeWYJ20Pronouns();
  return group;
}

}  // namespace brinko
