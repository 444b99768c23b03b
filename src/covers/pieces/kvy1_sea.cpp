#include "covers/pieces/kvy1_sea.h"

#include <algorithm>
#include <cmath>

#include "content/clips.h"
#include "content/content_lookup.h"
#include "covers/pieces/small_behaviours.h"
#include "experiences/effects/particles.h"
#include "experiences/effects/water_cube.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/model/model.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/scene/find.h"
#include "platform/scene/time.h"

namespace brinko {

namespace {

constexpr char kStatus[] = "status";
constexpr int kOpen = 1;
constexpr int kClose = 2;
constexpr char kHandsUp[] = "hands_up";
constexpr float kPush = 3;

Ray PointerRay() {
  const Ref<Camera> camera = Camera::Main();
  return camera ? camera->ScreenRay(Input::PointerPosition()) : Ray{};
}

bool Has(const Object& hit, std::string_view word) {
  return hit.name.find(word) != std::string::npos;
}

Vec3 ClosestPoint(const Bounds& bounds, Vec3 point) {
  return glm::clamp(point, bounds.min, bounds.max);
}

}  // namespace

// ---- The burst objects.

void Cover_KVY1_Chest_Object::Wake() {
  limit = Random::Range(2.5f, 4.0f);
}

void Cover_KVY1_Chest_Object::Start() {
  rotationSmoothing = 0.85f + 0.5f * Random::Range(-0.11f, 0.11f);
  collider = object->Get<Collider>();
  if (collider) collider->SetEnabled(false);
  cone_dir = Normalized(cone_dir);
  rb = object->Add<Rigidbody>();
  time = 0;
  start_scale = object->LocalScale();
  Vec3 a = glm::cross(cone_dir, kUp);
  if (glm::length(a) < 1e-8f) a = kRight;
  a = Normalized(a);
  const Vec3 b = Normalized(glm::cross(a, cone_dir));
  const float theta = Random::Range(0.0f, 2 * glm::pi<float>());
  const float rho = Random::Range(0.0f, 1.0f);
  const Vec3 direction = cone_dir + a * std::cos(theta) * rho * cone_aperture +
                         b * std::sin(theta) * rho * cone_aperture;
  // Speeds and gravity are in the units that the chest gives, so that the burst stays in its
  // region whatever the scene's size.
  const float scale = unit;
  rb->velocity = direction * force * scale;
  rb->constantForce = -Physics::Gravity() * (1 - scale) * rb->mass;
  object->SetLocalScale(Vec3(0));
  object->SetRotation(LookRotation(Normalized(Random::InsideUnitSphere() + Vec3(1e-3f))));
  Run(Float());
}

void Cover_KVY1_Chest_Object::Update() {
  timerLife += Time::Delta();
  seconds = static_cast<int>(std::fmod(timerLife, 60.0f));
  const float s = object->LocalScale().x;
  if (runEliminate) {
    if (s >= 0) {
      time -= Time::Delta() / lifetime;
      object->SetLocalScale(start_scale * time);
    }
    if (object->LocalScale().x < 0) object->Destroy();
    return;
  }
  if (s <= scaleTarget) {
    time += Time::Delta() / lifetime;
    object->SetLocalScale(start_scale * time);
  }
  if (!limitReached && limit < static_cast<float>(seconds)) {
    limitReached = true;
    if (collider) {
      collider->SetEnabled(true);
      collider->isTrigger = true;
    }
    if (rb) {
      rb->velocity = Vec3(0);
      rb->drag = 0.5f;
      rb->useGravity = false;
      rb->constantForce = Vec3(0);
    }
  }
}

Task Cover_KVY1_Chest_Object::Float() {
  while (true) {
    co_await brinko::PhysicsStep();
    if (limitReached && rb) PhysicsStep();
  }
}

void Cover_KVY1_Chest_Object::PhysicsStep() {
  // What its sensor touches pushes it away, by as far as they overlap.
  if (const Ref<Collider> own = sensor ? sensor->object->Get<Collider>() : Ref<Collider>()) {
    for (const Ref<Collider>& other : sensor->objects) {
      // One that has gone, or is switched off, leaves without saying so.
      if (!other || !other->IsLive()) continue;
      if (const std::optional<Physics::Penetration> apart = Physics::ComputePenetration(
              *own, own->object->Position(), own->object->Rotation(), *other,
              other->object->Position(), other->object->Rotation()))
        rb->AddForce(apart->direction * apart->distance * kPush);
    }
  }
  if (limiter) {
    const Bounds bounds = limiter->WorldBounds();
    if (!bounds.Contains(object->Position()))
      rb->AddForce((ClosestPoint(bounds, object->Position()) - object->Position()) * kPush);
  }
  if (const Ref<Camera> camera = Camera::Main()) {
    const Quat q0 = object->Rotation();
    object->LookAt(camera->object->Position(), camera->object->Up());
    const Quat q1 = object->Rotation();
    object->SetRotation(
        glm::normalize(glm::lerp(q0, glm::dot(q0, q1) < 0 ? -q1 : q1, 1 - rotationSmoothing)));
  }
}

// ---- The chest.

void Cover_KVY1_Chest::TouchChest() {
  if (!canTouch) return;
  // Only a touch that is taken starts the objects again from the first: one that comes while
  // the chest is busy leaves a running burst as it is.
  numObj = 0;
  canTouch = false;
  if (open) {
    open = false;
    if (anim) anim->SetInteger(kStatus, kClose);
    Run(CloseChest());
  } else {
    DestroyOldObjects();
    ActiveColliderChest(false);
    open = true;
    if (anim) anim->SetInteger(kStatus, kOpen);
    Run(DoneCreation());
  }
  PlayBubbles();
  if (audioOpenChest) audioOpenChest->Play();
}

Task Cover_KVY1_Chest::CloseChest() {
  co_await Seconds(1.5f);
  canTouch = true;
}

Task Cover_KVY1_Chest::DoneCreation() {
  co_await Seconds(2);
  if (open) {
    if (expl) expl->Play();
    to_emit = emission_count;
  }
  co_await Seconds(4);
  ActiveColliderChest(true);
  canTouch = true;
}

void Cover_KVY1_Chest::DestroyOldObjects() {
  LogInfo("<experience> - DestroyOldObjects() {}", objectsCreated.size());
  for (const Ref<Object>& old : objectsCreated) {
    if (!old) continue;
    LogInfo("<experience> - DESTROY {}", old->name);
    if (const Ref<Cover_KVY1_Chest_Object> part = old->Get<Cover_KVY1_Chest_Object>())
      part->runEliminate = true;
  }
  objectsCreated.clear();
}

void Cover_KVY1_Chest::ActiveColliderChest(bool on) {
  if (topCollider) topCollider->SetEnabled(on);
  if (bottomCollider) bottomCollider->SetEnabled(on);
}

void Cover_KVY1_Chest::PlayBubbles() {
  for (const Ref<ParticleSystem>& system : bubbles) {
    if (system) system->Play();
  }
}

float Cover_KVY1_Chest::ComputeObjectRadius(Object& target) {
  float radius = 0;
  for (const Ref<Renderer>& renderer : target.GetAllInChildren<Renderer>()) {
    const Bounds bounds = renderer->WorldBounds();
    const Vec3 size = bounds.Size();
    radius = std::max(radius, glm::length(bounds.Center() - target.Position()) +
                                  std::max({size.x, size.y, size.z}));
  }
  return radius;
}

void Cover_KVY1_Chest::Update() {
  if (objects.empty()) return;
  next_emit += Time::Delta() * emission_rate;
  const int allowed = static_cast<int>(next_emit);
  next_emit -= static_cast<float>(allowed);
  for (int i = 0; i < allowed && to_emit > 0; ++i)
    Emit();
}

void Cover_KVY1_Chest::Emit() {
  const Asset<ObjectTemplate>& source = objects[numObj % objects.size()];
  ++numObj;
  --to_emit;
  if (!source) return;
  Object& copy = source->Instantiate();
  objectsCreated.push_back(copy);
  copy.SetParent(object, Keep::World);
  Cover_KVY1_Chest_Object& part = copy.Add<Cover_KVY1_Chest_Object>();
  part.cone_dir = Normalized(Vec3(object->WorldMatrix() * Vec4(kUp, 0)));
  part.cone_aperture = cone_aperture;
  part.force = force * Random::Range(1.0f, 1.3f);
  part.lifetime = lifetime;
  // Made where the copy still stands, at the world's origin, so that it follows the copy's middle.
  if (sensorTemplate) {
    Object& sensor = sensorTemplate->Instantiate(copy);
    sensor.SetPosition(Vec3(0));
    sensor.SetRotation(kNoRotation);
    part.sensor = sensor.Get<PhysicsSensor>();
  }
  // The chest's own units are those of its scene, whatever the marker's scale above it: the
  // launch, the size and the region are all measured in them.
  const float units = std::max(object->WorldScale().x, 1e-6f);
  // Speeds and gravity in small shares of them: the numbers are seen to fly out of the open chest
  // and land about it, from where their region draws them in.
  part.unit = 0.012f * units;
  copy.SetPosition(object->Position());
  part.limiter = objectLimiter;
  const float r = ComputeObjectRadius(copy) / units;
  if (r > 0) copy.SetLocalScale(objects_size / r);
}

void Cover_KVY1_Chest_Part::OnPressClick() {
  if (chest) chest->TouchChest();
}

// ---- The crab.

void Cover_KVY1_Crab::Update() {
  if (!anim) return;
  stateInfo = anim->CurrentState(0).FullName();
  if (stateInfo == kHandUp && InIdle) {
    anim->SetBool(kHandsUp, false);
    InIdle = false;
    if (audio) audio->Play();
  }
}

void Cover_KVY1_Crab::Touch() {
  if (stateInfo != kIdle || !anim) return;
  InIdle = true;
  anim->SetBool(kHandsUp, true);
}

// ---- The water.

void Cover_KVY1_Water::Start() {
  surface = object->Get<WaterCube>();
  if (surface) surface->splashOnPress = false;
  Run(Listen());
}

void Cover_KVY1_Water::OnPress() {
  touching = true;
  pressed = true;
}

Task Cover_KVY1_Water::Listen() {
  while (true) {
    co_await brinko::PhysicsStep();
    // A press is answered once, in the physics step after it, however short it was.
    if (!pressed) continue;
    pressed = false;
    ProcessTouch(Physics::RaycastAll(PointerRay()));
  }
}

void Cover_KVY1_Water::ProcessTouch(std::vector<RayHit> found) {
  // Nearest first: what the child sees in front decides, whatever order the hits come in.
  std::ranges::sort(found, {}, &RayHit::distance);
  hits = std::move(found);
  runningSplash = runningChest = runningTurtle = runningCoral = false;
  for (const RayHit& hit : hits) {
    if (!hit.object) continue;
    const Object& met = *hit.object;
    if (Has(met, "water")) {
      runningSplash = true;
      continue;
    }
    if (Has(met, "chest")) {
      runningChest = true;
    } else if (Has(met, "coral")) {
      spongeAlone = met.Get<SpongeAlone>();
      runningCoral = true;
    } else if (Has(met, "COG")) {
      turtle = hit.object;
      runningTurtle = true;
    } else if (Has(met, "crab")) {
      LaunchCrab();
    } else if (Has(met, "number") || Has(met, "shape") || Has(met, "symbol")) {
      if (const Ref<AudioSource> voice = met.Get<AudioSource>()) voice->Play();
    } else if (Has(met, "fishes")) {
      LauchFishes(*hit.object);
    } else {
      continue;
    }
    break;
  }
  if (runningSplash) LaunchSplash();
  if (runningChest) LaunchChest();
  if (runningCoral) LaunchCoral();
  if (runningTurtle) LaunchTurtle();
}

void Cover_KVY1_Water::LaunchSplash() {
  runningSplash = false;
  const Ref<BoxCollider> box = object->Get<BoxCollider>();
  if (!surface || !box) return;
  // The water has no sounds of its own: it splashes with those of the cover's ground it lies in,
  // whose first is the sea's loop.
  if (surface->sounds.empty() && object->Parent())
    surface->sounds = object->Parent()->GetAll<AudioSource>();
  // Only where the touch meets the water itself: another object called water makes no ripples.
  if (const auto hit = box->Raycast(PointerRay(), 100000)) surface->TapAt(hit->point, hit->normal);
}

void Cover_KVY1_Water::LaunchChest() {
  if (chest) chest->TouchChest();
}

void Cover_KVY1_Water::LaunchTurtle() {
  // The turtle's behaviour answers a touch as a press of its own.
  if (!turtle) return;
  for (const Ref<Component>& each : turtle->GetAll<Component>()) {
    if (auto* press = dynamic_cast<PressHandler*>(each.Get())) press->OnPress();
  }
}

void Cover_KVY1_Water::LaunchCrab() {
  if (!crab) return;
  crab->Touch();
  if (const Ref<PlaySoundInObject> sound = crab->object->Get<PlaySoundInObject>())
    sound->PlaySound();
}

void Cover_KVY1_Water::LaunchCoral() {
  if (spongeAlone) spongeAlone->Touch();
}

void Cover_KVY1_Water::LauchFishes(Object& fishes) {
  if (const Ref<PlaySoundInObject> sound = fishes.Get<PlaySoundInObject>()) sound->PlaySound();
}

// ---- The cover's template.

namespace {

constexpr char kWater[] = "Prefabs/Elements/water_cube";
constexpr char kCrab[] = "Prefabs/Covers/kvy1_crab";
constexpr char kChestSound[] = "Sounds/Covers/KVY1/chest_open";
constexpr char kCrabSound[] = "Sounds/Covers/KVY1/crab_claws";
constexpr char kBurstNumber[] = "Prefabs/Covers/KVY1/number_{}";
constexpr char kSensor[] = "Prefabs/Covers/KVY1/number_sensor";
/// The numbers and the chest, which the numbers' sensors feel.
constexpr int kFloatingLayer = 11;
/// The sensors feel what is on it too: one another, and the water's surface, which taps pass
/// through. Not the water, which holds them, nor their region.
constexpr uint32_t kFelt = 1u << kFloatingLayer | 1u << kIgnoreRaycastLayer;
/// Of a number's sensor, in the number's own units. A number is at most 0.88 tall, so two whose
/// sensors just touch stand 1.2 apart, with a gap between them on the screen however they turn to
/// the camera.
constexpr float kSensorRadius = 0.6f;

/// A number that the chest bursts out, with a ball round it for its sensor to feel, and its name
/// in the child's language, which a tap that meets it first plays.
void BuildBurstNumber(Object& root, int n) {
  if (const Asset<ObjectTemplate> number =
          LoadBuiltIn<ObjectTemplate>(fmt::format("Prefabs/Letters Numbers/number_{}", n)))
    number->BuildInto(root);
  root.layer = kFloatingLayer;
  root.Add<SphereCollider>();
  if (root.Get<AudioSource>()) return;
  AudioSource& voice = root.Add<AudioSource>();
  voice.playOnWake = false;
  voice.clip = Clips::GetAudioClipTeacherNumber(std::to_string(n), Need::Optional);
  Experience::SetAudioMixer(voice, "Experience", "Character");
}

void BuildSensor(Object& root) {
  root.layer = kIgnoreRaycastLayer;
  SphereCollider& ball = root.Add<SphereCollider>(kSensorRadius);
  ball.isTrigger = true;
  root.Add<PhysicsSensor>().mask = kFelt;
}

Ref<Object> Put(const char* path, Object& parent, std::string name, Vec3 at, Vec3 scale) {
  const Asset<ObjectTemplate> found = LoadBuiltIn<ObjectTemplate>(path);
  if (!found) return {};
  Object& copy = found->Instantiate(parent);
  copy.name = std::move(name);
  copy.SetLocalPosition(at);
  copy.SetLocalScale(scale);
  return copy;
}

Ref<AudioSource> Sound(Object& target, const char* path) {
  AudioSource& source = target.Add<AudioSource>();
  source.playOnWake = false;
  source.clip = LoadBuiltIn<AudioClip>(path);
  Experience::SetAudioMixer(source, "Experience", "Character");
  return source;
}

Ref<Cover_KVY1_Chest> AssembleChest(Object& cover, Object& chestObject) {
  Cover_KVY1_Chest& chest = chestObject.Add<Cover_KVY1_Chest>();
  chest.anim = cover.GetInChildren<Animator>();
  for (int n = 1; n <= chest.emission_count; ++n) {
    chest.objects.push_back(LoadBuiltIn<ObjectTemplate>(fmt::format(kBurstNumber, n)));
  }
  chest.sensorTemplate = LoadBuiltIn<ObjectTemplate>(kSensor);
  const auto part = [&](const char* name, Vec3 size, Vec3 center) -> Ref<Collider> {
    const Ref<Object> found = chestObject.FindDeep(name);
    if (!found) return {};
    BoxCollider& box = found->Add<BoxCollider>(size);
    box.center = center;
    found->layer = kFloatingLayer;
    found->Add<Cover_KVY1_Chest_Part>().chest = chest;
    return box;
  };
  chest.bottomCollider = part("chest_bottom", {2.4f, 1.2f, 1.5f}, {0, 0.6f, 0});
  chest.topCollider = part("chest_top", {2.4f, 0.8f, 1.5f}, {0, 0.3f, 0.75f});
  Object& mouth = chestObject.AddChild("chest_bubbles");
  mouth.SetLocalPosition({0, 0.1f, 0});
  ParticleSystem& bubbles = AddBubbles(mouth);
  bubbles.loop = false;
  bubbles.burst = 16;
  bubbles.Stop();
  chest.bubbles.push_back(bubbles);
  chest.audioOpenChest = Sound(chestObject, kChestSound);
  // Where the numbers float: in the water above the turtle, right of the open lid, so that the
  // child sees them clear of the chest. The box stands square to the child, who looks at the
  // page from in front and above, and is thin that way, so that the numbers spread across the
  // screen rather than one behind another. It reaches across most of the tank towards its far
  // side: nine numbers in two rows, each clear of the others on the phone as on the tablet.
  Object& region = (chestObject.Parent() ? *chestObject.Parent() : cover).AddChild("drift_area");
  region.SetLocalPosition({-2.5f, 2, -2.87f});
  region.SetLocalEuler({-55, 0, 0});
  BoxCollider& limiter = region.Add<BoxCollider>(Vec3(7, 1.6f, 0.45f));
  limiter.isTrigger = true;
  chest.objectLimiter = limiter;
  return chest;
}

}  // namespace

void AssembleKvy1Sea(Object& cover) {
  for (const char* name : {"coral", "coral_2"}) {
    const Ref<Object> coral = cover.FindDeep(name);
    if (!coral) continue;
    CapsuleCollider& stem = coral->Add<CapsuleCollider>();
    stem.center = {0, 1.2f, 0};
    stem.radius = 0.8f;
    stem.height = 2.6f;
    Object& puff = coral->AddChild("coral_bubbles");
    puff.SetLocalPosition({0, 2, 0});
    ParticleSystem& bubbles = AddBubbles(puff);
    bubbles.loop = false;
    bubbles.burst = 10;
    bubbles.Stop();
    coral->Add<SpongeAlone>();
  }
  if (const Ref<Object> fishes = cover.FindDeep("fishes")) {
    fishes->Add<BoxCollider>(Vec3(3, 1.5f, 1.2f)).center = {-0.9f, 0.2f, 0.3f};
    PlaySoundInObject& sound = fishes->Add<PlaySoundInObject>();
    sound.audioObject = Sound(*fishes, "Sounds/Covers/KVY1/fishes");
  }
  const Ref<Object> water = Put(kWater, cover, "water", {0, 1.9f, 0}, {7, 1.6f, 5.2f});
  if (!water) return;
  // Clearer than the sea of a word: the chest, the crab and the sand lie under it.
  if (const Ref<MeshRenderer> surface = water->Get<MeshRenderer>())
    surface->GetMaterial()->color = Color::Hex(0x4FB6F0, 0.35f);
  // The glass: the numbers that the region draws in from the chest, and that swing past it, feel
  // the water's surface, its back and its front and turn back, rather than leave the tank.
  for (const Vec3& side : {kUp, kForward, -kForward}) {
    Object& glass = water->AddChild("water_glass");
    glass.layer = kIgnoreRaycastLayer;
    BoxCollider& wall = glass.Add<BoxCollider>(Vec3(2.4f) - glm::abs(side) * 1.4f);
    wall.center = side * 1.68f;
    wall.isTrigger = true;
  }
  Cover_KVY1_Water& sea = water->Add<Cover_KVY1_Water>();
  if (const Ref<Object> chest = cover.FindDeep("chest")) sea.chest = AssembleChest(cover, *chest);
  if (const Ref<Object> crab = Put(kCrab, cover, "crab", {-3.4f, 0.4f, 1.6f}, Vec3(1.6f))) {
    crab->SetLocalEuler({0, 160, 0});
    crab->Add<SphereCollider>(0.5f).center = {0, 0.35f, 0};
    Cover_KVY1_Crab& behaviour = crab->Add<Cover_KVY1_Crab>();
    behaviour.anim = crab->GetInChildren<Animator>();
    behaviour.audio = Sound(*crab, kCrabSound);
    sea.crab = behaviour;
  }
}

void RegisterKvy1Sea() {
  for (int n = 1; n <= 9; ++n)
    Templates::Register(fmt::format(kBurstNumber, n),
                        [n](Object& root) { BuildBurstNumber(root, n); });
  Templates::Register(kSensor, BuildSensor);
  Model::Built().Connect([](Object& root, const Model& model) {
    if (model.name.ends_with("cover_kvy1_ar")) AssembleKvy1Sea(root);
  });
}

}  // namespace brinko
