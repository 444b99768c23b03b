#include "experiences/catalogue/balloons.h"

#include "content/sounds_handler.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object_template.h"

namespace brinko {
namespace {

constexpr float kBalloonScale = 0.1f;
/// Gathers the six about the page, where the camera that shows the page sees them all.
constexpr float kContainerScale = 0.75f;
/// The town is the plane's, a model made for the plane's own placement; at this scale it covers
/// the middle of the page, and the balloons fly over and about it.
constexpr float kTownScale = 0.18f;
/// Each balloon's own colour, the first's that of its model.
constexpr Color kColours[] = {Color::Hex(0xE8413C), Color::Hex(0x2F80ED), Color::Hex(0xF2C94C),
                              Color::Hex(0x27AE60), Color::Hex(0x9B51E0), Color::Hex(0xF2994A)};
constexpr Vec3 kPlaces[] = {{-0.77f, 0.78f, 0.23f}, {-0.5f, 0.7f, -0.69f}, {0.84f, 0.78f, 0.2f},
                            {0.38f, 0.89f, 0.38f},  {0, 0.78f, -1.18f},    {-0.037f, 0.78f, 0}};

}  // namespace

void BalloonExperience::Wake() {
  SetNamedWord("balloon");
  tPY = 0.4f;
}

Ref<Object> BalloonExperience::GetCharacter(const Asset<ObjectTemplate>& model) {
  if (!model) return {};
  Object& container = Object::Create("Container");
  container.SetLocalScale(kContainerScale);
  Object& first = model->Instantiate(container);
  first.SetLocalScale(kBalloonScale);
  first.SetLocalPosition(kPlaces[0]);
  first.Add<SphereCollider>(1.0f);
  first.Add<BalloonAR>();
  for (size_t index = 1; index < std::size(kPlaces); ++index) {
    Object& copy = first.Copy(container);
    copy.SetLocalScale(kBalloonScale);
    copy.SetLocalPosition(kPlaces[index]);
    if (const Ref<MeshRenderer> body = copy.GetInChildren<MeshRenderer>())
      body->GetMaterial()->color = kColours[index];
  }
  return container;
}

Ref<Object> BalloonExperience::GetEnvironment(const Asset<ObjectTemplate>& model) {
  Object& city = Object::Create("EnvironmentCity");
  if (!model) return city;
  Object& town = model->Instantiate(city);
  town.SetLocalScale(kTownScale);
  town.SetLocalPosition({0, -0.61f, 0});
  town.SetLocalEuler({0, 90, 0});
  return city;
}

Task BalloonAR::Begin() {
  soundsHandler = object->GetInChildren<SoundsHandler>();
  sounds = AddAudioSources(*object, 1);
  SetAudioMixer(*sounds.front(), "Experience", "Character");
  rigidbody = object->Add<Rigidbody>();
  co_await Seconds(1);
  if (!rigidbody) co_return;
  rigidbody->useGravity = false;
  rigidbody->freezePosition.y = true;
  forceOn = true;
  AddInitialForce();
}

void BalloonAR::AddInitialForce() {
  rigidbody->constantForce = {0.2f * GetRandomSignal(), 0, 0};
}

void BalloonAR::AddTouchForce() {
  if (!forceOn || !rigidbody) return;
  rigidbody->constantForce = {0.5f * GetRandomSignal(), 0, -0.5f};
}

void BalloonAR::OnPress() {
  if (!forceOn) return;
  AddTouchForce();
  if (soundsHandler) Play(fmt::format("balloon_touch_{}", Random::Range(1, 4)));
}

float BalloonAR::GetRandomSignal() {
  return Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
}

}  // namespace brinko
