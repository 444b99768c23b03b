/*
 * Makes the 3D worlds in which the quiz asks its questions and carries the camera from one to the
 * next. SetFirstEcosystem builds the rig, floor, sounds and bubbles once and places the first
 * world without a journey. TravelToNextEcosystem then slides the old world out and the new one in,
 * and needs currentOption to be the new animal already and previousOption the one before. Sky,
 * floor, template and sea effects are all chosen from currentOption's ecosystem. Fog and sky live
 * in the shared Environment, so what one world sets stays until another call changes it.
 */
#include "challenges/kit/held_ready.h"
#include "content/word_objects.h"
#include "games/nature/ecosystem/ecosystem.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/scene/easing.h"
#include "platform/scene/object_template.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"

namespace brinko::NAT_VIS_1_Ecosystem {
namespace {

using Game = Challenge_NAT_VIS_1_Ecosystem;

// The look of one place. The name is both the template's file name under "enviroments/" and the
// name of the object made from it.
struct World {
  std::string_view name;
  // The y of the shared floor plane while this world is shown; a journey glides the plane from the
  // old height to this one.
  float floorHeight;
  SkyGradient sky;
  std::string_view floorMaterial;
};

// By ecosystem.
const World kWorlds[] = {
    {"SAVANNA",
     -0.01f,
     {Color::Hex(0x6FB8F0), Color::Hex(0xFFE2A8), Color::Hex(0xE8C987)},
     "enviroments/Savanna/Materials/naturalist_savanna_floor2"},
    {"TUNDRA",
     -0.42f,
     {Color::Hex(0x8FB9E8), Color::Hex(0xEAF6FF), Color::Hex(0xD5E9F5)},
     "enviroments/Tundra/Materials/naturalist_ice"},
    {"JUNGLE",
     0.13f,
     {Color::Hex(0x58B0C9), Color::Hex(0xC9F0C0), Color::Hex(0x8FC98A)},
     "enviroments/Jungle/Materials/naturalist_jungle_floor"},
    {"UNDERWATER",
     -2.37f,
     {Color::Hex(0x4FA8F0), Color::Hex(0xDDF3FF), Color::Hex(0x7CC8EC)},
     "enviroments/Underwater/Model/context_beach_water"},
    {"DESERT",
     0,
     {Color::Hex(0x7EC0F2), Color::Hex(0xFFE9C2), Color::Hex(0xF2D29A)},
     "enviroments/Desert/Materials/naturalist_desert_sand_2"},
};

// The rig's resting place and the top of its arc during a journey; they differ in height alone.
constexpr Vec3 CAMERA_POS_1{0, 0.6599998f, 5.476575f};
constexpr Vec3 CAMERA_POS_2{0, 7, 5.476575f};
constexpr float travelDuration = 4;
// A new world enters at z -200 and stops at 0 while the old one goes on from 0 to 200, so both
// move the same way at the same speed.
constexpr Vec3 nextEcosystemInitPosition{0, 0, -200};
constexpr Vec3 nextEcosystemTravelPosition{0, 0, 0};
constexpr Vec3 kExit{0, 0, 200};
constexpr float kLookDown = 6;
/// Under the sea, seen from the rig: down among the corals, before the turtle and the dolphin.
constexpr Vec3 kUnderwater{0, -22, 1.5f};
constexpr float kUnderwaterLookDown = 12;
constexpr Color kSeaFog = Color::Hex(0x2F8FC4);
constexpr float kFloorSize = 400;

// Indexes by the enum's value, so the rows of kWorlds must keep the order of Ecosystem: POLAR is 1
// and gives the "TUNDRA" row. A new ecosystem needs its row at the same place.
const World& WorldOf(const EcosystemAnimal& animal) {
  return kWorlds[static_cast<int>(animal.ecosystem)];
}

}  // namespace

// Needs optionsToPlay to be filled, since its first animal decides the world.
void Game::SetFirstEcosystem() {
  Object& rig = Object::Create("CameraRig");
  rig.SetPosition(CAMERA_POS_1);
  rig.SetEuler({0, 180, 0});
  // The eye hangs under the rig so that two movements can run at once: journeys move the rig,
  // while dives and tilts animate the eye's local position and angle.
  cameraEye->SetParent(rig, Keep::Local);
  cameraEye->SetLocalPosition(Vec3(0));
  cameraEye->SetLocalEuler({kLookDown, 0, 0});
  cameraEye->Get<Camera>()->background = {};
  cameraTransform = rig;
  Object& floor = Object::Create("Plane");
  floor.SetLocalScale({kFloorSize, 0.001f, kFloorSize});
  floor.Add<MeshRenderer>(PrimitiveMesh(Primitive::Cylinder));
  plane = floor;
  world = Object::Create("World").Add<AudioSource>();
  world->loop = true;
  fx = world->object->Add<AudioSource>();
  // A child of the eye, so the bubbles stay in front of the camera during a dive. They wait for
  // Play, which is called on going into the sea and on coming out.
  Object& bubbles = cameraEye->AddChild("Bubbles");
  bubbles.SetLocalPosition({0, -1.2f, 2.5f});
  bubbles.SetLocalEuler({-90, 0, 0});
  ParticleSystem& rising = bubbles.Add<ParticleSystem>();
  rising.SetMaterial(Material::Unlit(Color::Hex(0xDFF4FF, 0.7f), {}, BlendMode::Fade));
  rising.playOnEnable = false;
  rising.loop = false;
  rising.duration = 1.5f;
  rising.rate = 40;
  rising.radius = 1.2f;
  rising.speed = {1.5f, 3};
  rising.lifetime = {1, 1.6f};
  rising.startSize = {0.04f, 0.12f};
  bubblesInOut = rising;

  // Set before the calls below, which all read currentOption.
  currentOption = optionsToPlay[0];
  currentEcosystem = InstantiateNextEcosystem();
  SetPlaneMaterial();
  plane->SetPosition({0, WorldOf(*currentOption).floorHeight, 0});
  // InstantiateNextEcosystem leaves a world at its far starting point; with no journey to bring it
  // in, it is moved to the centre at once.
  currentEcosystem->SetPosition(nextEcosystemTravelPosition);
  indexOpt = 1;
  SetSkyGradient();
  PlayEcosystemSound();
  SetEcosystemPostEffects();
}

void Game::HoldWhatTheRoundsShow() {
  // The game's nine animals are drawn before its first board: what their rounds show, the buttons'
  // pictures, the animals, the worlds they live in and the birds over the sea, is held hidden and
  // sent behind the loader, so that no round pays for it as it shows.
  const Random::Kept chance;
  Object& held = kit::HeldReady(*object);
  // The first question's world counts as present from the start, so no copy of it is held.
  std::vector<std::string_view> worlds{WorldOf(*optionsToPlay.front()).name};
  // The pictures are held first, so that the workers decode them while the models are made.
  std::vector<Asset<Sprite>> pictures;
  for (const EcosystemAnimal* option : optionsToPlay)
    pictures.push_back(Picture(option->iconId + "_1"));
  kit::HoldPictures(*object, pictures);
  for (const EcosystemAnimal* option : optionsToPlay) {
    WordObjects::CreateExperience(option->modelId, {.vfs = &vfs, .container = held});
    const World& world = WorldOf(*option);
    // Nine animals share five places, so names repeat; each further world is held once, four at
    // most.
    if (std::ranges::count(worlds, world.name) > 0) continue;
    worlds.push_back(world.name);
    if (const auto found = vfs.Require<ObjectTemplate>(fmt::format("enviroments/{}", world.name)))
      found->Instantiate(held);
    Object& floor = held.AddChild("Plane");
    floor.Add<MeshRenderer>(PrimitiveMesh(Primitive::Cylinder))
        .SetMaterial(vfs.Require<Material>(world.floorMaterial));
  }
  // The dove is made on a journey to the sea, so without a marine animal neither it nor the fog
  // has to be made ready.
  const bool sea = std::ranges::any_of(optionsToPlay, [](const EcosystemAnimal* option) {
    return option->ecosystem == Ecosystem::MARINE;
  });
  if (!sea) return;
  WordObjects::CreateExperience("dove", {.vfs = &vfs, .container = held});
  // Under the sea the fog is on, and other programs draw: in the sea that comes later, or in the
  // worlds that come after the first.
  Environment::Current().fogChangesLater = true;
}

// Also stores the new floor height in nextEcoYPos, even when the template is not found and the
// result is empty.
Ref<Object> Game::InstantiateNextEcosystem() {
  const World& next = WorldOf(*currentOption);
  nextEcoYPos = next.floorHeight;
  const Asset<ObjectTemplate> found =
      vfs.Require<ObjectTemplate>(fmt::format("enviroments/{}", next.name));
  if (!found) return {};
  Object& created = found->Instantiate();
  created.name = std::string(next.name);
  created.SetPosition(nextEcosystemInitPosition);
  return created;
}

void Game::SetPlaneMaterial() {
  plane->Get<MeshRenderer>()->SetMaterial(
      vfs.Require<Material>(WorldOf(*currentOption).floorMaterial));
}

void Game::SetSkyGradient() {
  Environment::Current().sky = WorldOf(*currentOption).sky;
}

// The clip is looked up by NameOf, such as "polar", and not by the world's name "TUNDRA". Its
// folder is spelled "enviroment", while the templates' folder is "enviroments".
void Game::PlayEcosystemSound() {
  world->clip = Sound(fmt::format("enviroment/{}", NameOf(currentOption->ecosystem)));
  world->Play();
}

// In the sea both Underwater and Preview turn the eye, and both aim at 12 degrees, so they agree
// on where it ends.
void Game::SetEcosystemPostEffects() {
  if (currentOption->ecosystem == Ecosystem::MARINE) {
    Underwater(true);
    fx->PlayOneShot(Sound("enviroment/water_in"));
    bubblesInOut->Play();
  }
  Preview(true);
}

// The dive takes two seconds and the rise one, the same second that TravelToNextEcosystem waits
// before it goes on. The fog switches at once, at the start of the movement.
void Game::Underwater(bool in) {
  Tween::MoveLocal(cameraEye, in ? kUnderwater : Vec3(0), in ? 2.0f : 1.0f).Easing(Ease::InOutSine);
  Tween::RotateLocal(cameraEye, {in ? kUnderwaterLookDown : kLookDown, 0, 0}, in ? 2.0f : 1.0f);
  Environment& environment = Environment::Current();
  environment.fog = in;
  environment.fogColor = kSeaFog;
  environment.fogStart = 2;
  environment.fogEnd = 14;
}

// The tilt is added to the place's own angle: 6 degrees becomes 10 on land, and 12 becomes 16
// under the sea.
void Game::Preview(bool on) {
  // Looking over the world while asking, and down at the animal once it is found.
  const float tilt = on ? 0 : 4;
  const bool under = currentOption->ecosystem == Ecosystem::MARINE;
  Tween::RotateLocal(cameraEye, {(under ? kUnderwaterLookDown : kLookDown) + tilt, 0, 0}, 1);
}

// Clearing the list drops the references without destroying the objects; KillBirds is what removes
// the birds when the sea is left.
void Game::CreateBirds() {
  birds.clear();
  Object& bird = WordObjects::CreateExperience("dove", {.vfs = &vfs});
  bird.SetPosition({0, 3, 0});
  bird.SetEuler({0, 180, 0});
  bird.SetLocalScale(bird.LocalScale() * 3.0f);
  birds.emplace_back(bird);
}

void Game::KillBirds() {
  // The list is emptied before the loop, so a second call finds nothing to destroy.
  for (const Ref<Object>& bird : std::exchange(birds, {})) {
    if (bird) bird->Destroy();
  }
}

Task Game::TravelToNextEcosystem() {
  // The floor takes its new material at once, while its height changes gradually during the
  // journey.
  SetPlaneMaterial();
  // Leaving the sea comes first: the eye must be back up before the rig starts its arc, so the
  // journey waits for the rise to end.
  if (previousOption && previousOption->ecosystem == Ecosystem::MARINE) {
    if (currentEcosystem) {
      if (const Ref<Object> beach = currentEcosystem->FindDeep("context_beach")) beach->Destroy();
    }
    KillBirds();
    Underwater(false);
    fx->PlayOneShot(Sound("enviroment/water_out"));
    bubblesInOut->Play();
    co_await Seconds(1);
  }
  // Must come before floorTarget is computed, because this call sets nextEcoYPos.
  const Ref<Object> next = InstantiateNextEcosystem();
  const Vec3 currentStart = currentEcosystem ? currentEcosystem->Position() : Vec3(0);
  const Vec3 floorStart = plane->Position();
  const Vec3 floorTarget{0, nextEcoYPos, floorStart.z};
  SetSkyGradient();
  fx->PlayOneShot(Sound("travel"));
  if (currentOption->ecosystem == Ecosystem::MARINE) CreateBirds();

  bool asked = false;
  for (float t = 0; t < 1;) {
    // The clamp makes the last step land on exactly 1, so worlds, floor and camera reach their end
    // positions whatever the frame times were.
    t = std::min(t + Time::Delta() / travelDuration, 1.0f);
    if (currentEcosystem) currentEcosystem->SetPosition(glm::mix(currentStart, kExit, t));
    if (next)
      next->SetPosition(glm::mix(nextEcosystemInitPosition, nextEcosystemTravelPosition, t));
    plane->SetPosition(glm::mix(floorStart, floorTarget, t));
    // Starts the new question's sound once, about 3.2 seconds into the 4. Since t ends at 1, it
    // starts even if a long frame jumps over 0.8.
    if (t > 0.8f && !std::exchange(asked, true)) Run(PlayNewOptionSound());
    // Rises during the first fifth, 0.8 seconds, and sinks for the rest. At t 0.6 the rig is
    // halfway down, at a height of about 3.83.
    cameraTransform->SetPosition(
        t < 0.2f ? glm::mix(CAMERA_POS_1, CAMERA_POS_2, glm::clamp(t / 0.2f, 0.0f, 1.0f))
                 : glm::mix(CAMERA_POS_2, CAMERA_POS_1, glm::clamp((t - 0.2f) / 0.8f, 0.0f, 1.0f)));
    co_await NextFrame();
  }
  PlayEcosystemSound();
  SetEcosystemPostEffects();
  if (next) next->SetPosition(nextEcosystemTravelPosition);
  co_await Seconds(1);
  // The old world is kept until it has moved away and a further second has passed; then the new
  // one takes its place as the start of the next journey.
  if (currentEcosystem) currentEcosystem->Destroy();
  currentEcosystem = next;
}

}  // namespace brinko::NAT_VIS_1_Ecosystem
