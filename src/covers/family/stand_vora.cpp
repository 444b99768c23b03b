#include "covers/family/stand_vora.h"

#include "challenges/kit/game.h"
#include "challenges/kit/session.h"
#include "challenges/kit/stand_visit.h"
#include "challenges/widgets/motion/idle_motion.h"
#include "challenges/widgets/motion/rotation.h"
#include "content/sounds_handler.h"
#include "covers/family/cover_scene.h"
#include "covers/pieces/small_behaviours.h"
#include "hubs/companions/tovi_in_cube.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/model/model.h"
#include "platform/physics/collider.h"

namespace brinko {

using namespace cover_scene;

namespace {

// The stand's list: the companion's two lines, then the names of what flies out.
constexpr std::string_view kClips[] = {"companion_1", "companion_2",  "saturn",    "jupiter",
                                       "rocket",      "earth_planet", "space_ship"};
constexpr float kFloatHeight = 2;
// Our companion and Tovi stand up along their own y, where the stand's floating containers are
// turned for figures that stood along z.
constexpr Vec3 kUpright{-90, 0, 0};
// The word's flying saucer is a unit and a half wide: at the stand's own scale it was a speck, and
// at this one it is about Tovi's size. It floats further in and further back than the stand's place
// for it, where it touched a phone's edge, and so clear of Tovi, who stands in front of that place.
constexpr float kShipScale = 0.3f;
constexpr Vec3 kShipPlace{-0.5f, -0.87f, 0.3f};

void ShowGlass(Object& helmet) {
  if (const Ref<Object> glass =
          helmet.Find("companion_spacehelmet_model_v01/space_helmet_glass_frame"))
    glass->SetActive(true);
}

void OnBuilt(Object& root, const Model& model) {
  if (!model.name.ends_with("stand_mx_2024")) return;
  if (const Ref<Object> button = root.FindDeep("button")) {
    button->Add<BoxCollider>();
    button->Add<Stand_VORA_2024_Button>();
    // The challenge that it opens may not be among ours yet.
    button->SetActive(Activities::Find(Stand_VORA_2024_Button::kActivity) != nullptr);
  }
}

}  // namespace

void Stand_VORA_2024::Wake() {
  soundsHandler = object->Get<SoundsHandler>();
}

void Stand_VORA_2024_Play::SetInfo(Asset<AudioClip> clip) {
  if (object->Get<AudioSource>()) return;
  aSource = object->Add<AudioSource>();
  aSource->playOnWake = false;
  aSource->clip = std::move(clip);
  Experience::SetAudioMixer(*aSource, "Experience", "Character");
}

void Stand_VORA_2024_Play::OnPressClick() {
  if (aSource) aSource->Play();
}

void Stand_VORA_2024_Button::OnPressClick() {
  const Activity* activity = Activities::Find(kActivity);
  if (!activity) return;
  kit::fromStandVORA = true;
  // The activity's own entry, with its title, opened through its explanation.
  ActivityInfo info = activity->Info();
  info.haveTutorial = true;
  LogInfo("<challenge><hub> - OpenActivity() {}", info.slugActivity);
  ChallengeSession::OpenActivity(std::move(info), false);
}

void Stand_VORA_2024_Experience::SetP2(Object& thing, Object& group) {
  MoveAndScale& mover = thing.Add<MoveAndScale>();
  Object& point = group.AddChild("point");
  point.SetPosition(thing.Position());
  mover.Set(ap1, point);
}

void Stand_VORA_2024_Experience::SetAudioPlay(Object& thing, std::string_view clip) {
  thing.Add<Stand_VORA_2024_Play>().SetInfo(clips ? clips->GetSound(clip) : nullptr);
}

Ref<Object> Stand_VORA_2024_Experience::Container(Object& group, std::string_view name, float scale,
                                                  Vec3 position, Vec3 rotation, float speed) {
  Object& container = group.AddChild(std::string(name));
  Put(container, group, {scale, position, rotation});
  FloatingEffect& floating = container.Add<FloatingEffect>();
  floating.amplitude = kFloatHeight;
  floating.speed = speed;
  return container;
}

Ref<Object> Stand_VORA_2024_Experience::Speaker(Object& group, Object& parent,
                                                std::string_view slug, const Place& place,
                                                std::string_view clip, bool flies) {
  const Ref<Object> thing = PutFromBank(*this, fmt::format("/Objects/{}", slug), parent, place);
  if (!thing) return {};
  if (flies) SetP2(*thing, group);
  thing->Add<BoxCollider>();
  SetAudioPlay(*thing, clip);
  return thing;
}

Ref<Object> Stand_VORA_2024_Experience::GetEnvironment(const Asset<ObjectTemplate>& /*model*/) {
  Object& group = Group();
  const Ref<Object> stand =
      PutFromBank(*this, "/Objects/stand_mx_2024", group, {0.1f, {0, -1, 0}, {90, 0, 0}});
  if (!stand) return group;
  Hide(*stand, {"Plane (1)"});
  if (const Ref<Object> wall = Builtin("_new_wall_vora/new_plane")) {
    wall->SetParent(*stand, Keep::Local);
    wall->SetLocalScale({2.403f, 0.802f, 0.539f});
    wall->SetLocalPosition({-1.793f, -0.201f, 0.63f});
    wall->SetLocalEuler({90, 423.909f, 242.539f});
  }
  NamedClips(*stand, "STAND", kClips);
  clips = stand->Get<SoundsHandler>();
  stand->Add<Stand_VORA_2024>();
  ap1 = stand->FindDeep("ap1");
  if (!ap1) ap1 = stand;

  // The companion floats nearer the front than (0.6, -1.2, 0.45), where it stood before Saturn,
  // the rocket and Jupiter and hid most of Saturn; Saturn stands a little further in than x = 0.55,
  // where it reached the phone's right side, and the Earth nearer the front than
  // (-0.32, -1, -0.17), where Tovi hid half of it, and clear of the stand's counter.
  const Ref<Object> companionBox =
      Container(group, "ContainerCompanion", 0.5f, {0.57f, -1.2f, 0.05f}, {90, 0, 11}, 3);
  Companion_In_Cube& companion = Companion(*companionBox, "Companion", 0.25f, {-0.5f, -1, -0.45f},
                                           Companion_In_Cube::Cover::StandMX);
  companion.object->SetLocalEuler(kUpright);
  Hide(*companion.object, {"Companion_Shadow"});
  if (const Ref<Object> helmet = Helmet(*this, *companion.object)) ShowGlass(*helmet);
  SetP2(*companionBox, group);
  companion.PlayAudioOut(clips ? clips->GetSound("companion_1") : nullptr, 1);

  const Ref<Object> toviBox =
      Container(group, "ContainerTovi", 0.5f, {-0.45f, -1, -0.13f}, {90, 0, -12}, 2);
  if (const Ref<Tovi_In_Cube> tovi = Tovi(*this, *toviBox, 0.25f, {0, 0, 0})) {
    tovi->toviQZTMX = true;
    tovi->object->SetLocalEuler(kUpright);
    const Ref<Object> spine = tovi->object->FindDeep("jnt_spine_02");
    if (const Ref<Object> helmet = spine ? FromBank(*this, "/Objects/spacehelmet") : nullptr) {
      Put(*helmet, *spine, {1, {-1.2f, 0, 0}, {90, 0, 90}});
      ShowGlass(*helmet);
    }
    if (tovi->object->ChildCount() > 0 && tovi->object->Child(0).ChildCount() > 1)
      tovi->object->Child(0).Child(1).SetActive(false);
  }
  SetP2(*toviBox, group);

  Speaker(group, group, "saturn", {0.1f, {0.5f, -0.91f, -0.17f}, {-3.96f, -83.78f, -47.9f}},
          "saturn");
  if (const Ref<Object> jupiter = Speaker(group, group, "jupiter",
                                          {0.08f, {0.65f, -1, 0.09f}, {1, -82.7f, -88}}, "jupiter"))
    jupiter->Add<Rotator>(Vec3(0, 15, 0));
  Speaker(group, group, "rocket_jqv", {0.1f, {0.3f, -0.72f, -0.13f}, {264, 100, -230}}, "rocket");
  // Our "planet" is a ringed one: the Earth is the word's own globe.
  if (const Ref<Object> earth = Speaker(
          group, group, "earth", {0.1f, {-0.32f, -1, -0.45f}, {63, 102, 104}}, "earth_planet"))
    Hide(*earth, {"earth/earth_clouds_1", "earth/earth_clouds_2"});

  const Ref<Object> shipBox =
      Container(group, "ContainerAlienShip", 0.4f, kShipPlace, {0, 0, 0}, 3);
  if (const Ref<Object> ship = Speaker(group, *shipBox, "ship_nave",
                                       {kShipScale, {0, 0, 0}, {66, 0, 10}}, "space_ship", false))
    ship->Add<Rotator>(Vec3(0, 25, 0));
  SetP2(*shipBox, group);

  // Within a phone's width, where the outermost two were cut by its edges.
  constexpr Vec3 kStars[] = {{0.5f, -1, 0.3f},
                             {0.3f, -1, 0.26f},
                             {-0.6f, -1, 0.08f},
                             {-0.46f, -0.89f, -0.2f},
                             {-0.66f, -0.98f, -0.3f}};
  const int before = group.ChildCount();
  Stars(*this, group, 0.01f, kStars, {90, 0, 0});
  std::vector<Ref<Object>> stars;
  for (int i = before; i < group.ChildCount(); ++i)
    stars.push_back(group.Child(i));
  for (const Ref<Object>& star : stars)
    SetP2(*star, group);
  return group;
}

void RegisterStand() {
  Model::Built().Connect(OnBuilt);
}

}  // namespace brinko
