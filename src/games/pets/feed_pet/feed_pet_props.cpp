/*
 * Implements what the child touches: the food options, then the ball, the bag and the scale. A
 * thrown ball makes the pet follow it, and the bag can be lifted and poured only while the pet
 * follows something. The bag's Update fills the scale, judges the portion and reports it to the
 * game. MakeFeedPetWorld wires these parts together, and Feed_Pet_World keeps the three props
 * hidden until the food stages are over. The ball and the bag ignore the finger while the game is
 * absent or blocks interaction.
 */
#include "games/pets/feed_pet/feed_pet_props.h"

#include "challenges/kit/held_ready.h"
#include "games/pets/feed_pet/feed_pet.h"
#include "hubs/pets/pet_realistic.h"
#include "platform/animation/animator.h"
#include "platform/assets/resources.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/scene/easing.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"

namespace brinko::pets {
namespace {

using Game = Challenge_VIS_NAT_Feed_Pet_1;
using Effect = PetRealistic::PetEffect;

/// Where the bag pours: over the plate, above it.
constexpr float kPourFromX = 0;
constexpr float kPourToX = 0.15f;
constexpr float kPourAboveY = 0.1f;
// How long a right portion must stand before it counts, so that passing through the band is not
// enough at once.
constexpr float kHoldSeconds = 2;

// Null while no game is set, so callers test the result unless Blocked has already done so.
Game* TheGame() {
  return Game::instance ? Game::instance.Get() : nullptr;
}

bool PetFollows() {
  const Game* game = TheGame();
  return game && game->obj3dPet && game->obj3dPet->followObject;
}

// A missing game counts as blocked. That is why the press handlers may use TheGame() without a
// test once this has returned false.
bool Blocked() {
  const Game* game = TheGame();
  return !game || game->blockInteraction;
}

/// Bits of kibble, or sparkles: pictures of the pet's own effects, which it sends ahead.
ParticleSystem& AddKibble(Object& parent, std::string name, std::string_view picture) {
  Object& holder = parent.AddChild(std::move(name));
  ParticleSystem& particles = holder.Add<ParticleSystem>();
  const Asset<Texture> texture = Resources::Load<Texture>(fmt::format("Images/Pets/{}", picture));
  particles.SetMaterial(Material::Unlit(kWhite, texture, BlendMode::Fade));
  // The props wait unseen behind the loader: what they pour is made ready with them.
  kit::HoldPictures(holder, std::vector{texture});
  // The holder becomes active together with its prop, which must not set off the particles; Update
  // and Fill start them.
  particles.playOnEnable = false;
  // Bits already poured keep falling on their own path when the bag moves or tilts.
  particles.worldSpace = true;
  particles.radius = 0.006f;
  particles.coneAngle = 10;
  particles.rate = 40;
  particles.lifetime = ParticleSystem::Range(0.35f, 0.5f);
  particles.speed = ParticleSystem::Range(0.05f, 0.1f);
  particles.startSize = ParticleSystem::Range(0.008f, 0.014f);
  particles.gravity = {0, -0.8f, 0};
  particles.palette = {Color::Hex(0x8F5A36), Color::Hex(0xD39D63), Color::Hex(0x57362A)};
  return particles;
}

}  // namespace

// Keeps the prop's depth and its distance from the finger. If the finger lands 0.02 to the right
// of the prop's centre, offset.x is -0.02, and Target adds it back, so the prop does not jump.
void HeldProp::Take(const Object& prop) {
  const Ref<Camera> camera = Camera::Main();
  screenPoint = camera->WorldToScreen(prop.Position());
  offset = prop.Position() - camera->ScreenToWorld(Vec3(Input::PointerPosition(), screenPoint.z));
}

// Valid only after Take. The depth stays that of the pick-up, so the prop slides in a plane facing
// the camera.
Vec3 HeldProp::Target() const {
  return Camera::Main()->ScreenToWorld(Vec3(Input::PointerPosition(), screenPoint.z)) + offset;
}

// To be called once for each option, as every call adds a collider. The scale is kept as the base
// of the pulse in OnPressClick.
void Feed_Pet_Food_Option::Set(bool isGood) {
  good = isGood;
  object->Add<BoxCollider>(Vec3(0.14f));
  initial = object->LocalScale();
}

void Feed_Pet_Food_Option::OnPressClick() {
  Game* game = TheGame();
  if (!game) return;
  // The first tap only names the food and pulses it; answers start with the second. exchange
  // returns the old value, so this branch is taken once.
  if (!std::exchange(touched, true)) {
    Tween::Scale(object, initial * 1.5f, 0.5f).Easing(Ease::InOutSine).PingPong(1);
    game->PlayFoodName(object->name);
    return;
  }
  if (good) {
    game->OnTouchCorrectFood(*object);
  } else {
    game->OnTouchIncorrectFood();
  }
}

void Feed_Pet_Ball::Wake() {
  m_rigidbody = object->Get<Rigidbody>();
  initialPosition = object->Position();
}

void Feed_Pet_Ball::OnPress() {
  if (Blocked()) return;
  dragging = true;
  // Physics must not pull at the ball while the finger moves it.
  m_rigidbody->isKinematic = true;
  held.Take(*object);
}

void Feed_Pet_Ball::OnPressDrag() {
  if (Blocked() || !dragging) return;
  const Vec3 target = held.Target();
  // A target at or below height 0 is ignored, and the ball waits at its last place.
  if (target.y > 0) object->SetPosition(target);
}

void Feed_Pet_Ball::OnRelease() {
  if (Blocked() || !dragging) return;
  Game& game = *TheGame();
  game.OnTouchCorrect(0);
  delayAfterCheckDistance = Time::Now() + 1;
  game.FollowBall(object);
  // Has to come before the impulses, because a kinematic body does not respond to forces. With a
  // mass of 4 they add 3 / 4 = 0.75 to the forward speed and 1 / 4 = 0.25 to the upward one.
  m_rigidbody->isKinematic = false;
  m_rigidbody->AddForce(object->Forward() * 3.0f, ForceMode::Impulse);
  m_rigidbody->AddForce(object->Up() * 1.0f, ForceMode::Impulse);
  dragging = false;
}

// Brings the ball home by itself: each frame covers 0.15 times the frame's seconds of the distance
// left, about 14% in a second. A ball that falls below -1 is put back above the rug first.
void Feed_Pet_Ball::Update() {
  if (object->Position().y < -1) object->SetPosition({0, 0.5f, 0});
  if (dragging) return;
  object->SetPosition(Lerp(object->Position(), initialPosition, Time::Delta() * 0.15f));
  const Game* game = TheGame();
  if (!game || !game->obj3dPet) return;
  const Ref<Object> followed = game->obj3dPet->followObject;
  // The pet is freed when the ball is within 0.2 of its place, but not in the first second, when a
  // ball just let go may still be that near. The name test keeps this from cancelling a walk to
  // the scale or the bag, and the zero marks that the throw has been dealt with.
  if (followed && followed->name == "Ball" &&
      glm::distance(object->Position(), initialPosition) < 0.2f && delayAfterCheckDistance != 0 &&
      delayAfterCheckDistance < Time::Now()) {
    TheGame()->FollowBall({});
    delayAfterCheckDistance = 0;
  }
}

void Feed_Pet_Food::Wake() {
  initialPosition = object->Position();
}

void Feed_Pet_Food::OnPress() {
  if (Blocked()) return;
  if (!PetFollows()) {
    TheGame()->OnTouchIncorrect(0);
    return;
  }
  // Touching the bag again restarts the count of the hold.
  counterBeforeComplete = 0;
  held.Take(*object);
}

void Feed_Pet_Food::OnPressDrag() {
  // Tested on every move, because the ball may come home and free the pet in the middle of a drag.
  if (Blocked() || !PetFollows()) return;
  const Vec3 target = held.Target();
  dragging = target.y > 0;
  if (dragging) object->SetPosition({target.x, target.y, 0});
}

void Feed_Pet_Food::OnRelease() {
  if (Blocked() || !PetFollows() || !dragging) return;
  object->SetPosition(initialPosition);
  dragging = false;
}

// Runs every frame in which the bag is not over the plate, so it must be harmless to repeat.
// Clearing t makes the next tilt start upright.
void Feed_Pet_Food::StopPouring() {
  t = 0;
  object->SetLocalEuler(Vec3(0));
  particlesFood->Stop();
  TheGame()->StopPourFood();
}

// Counts the hold first, then pours if the bag is over the plate, and last sends the bag home if
// the pet no longer follows anything.
void Feed_Pet_Food::Update() {
  Game* game = TheGame();
  if (!game || !scale) return;
  if (foodCompleted) {
    game->StopPourFood();
    counterBeforeComplete += Time::Delta();
    if (counterBeforeComplete > kHoldSeconds) {
      if (scale->IsInCorrectFill()) game->OnTouchCorrect(1);
      // Leaving here keeps the bag from pouring once the hold is over, so the portion can no
      // longer change.
      return;
    }
  }
  const Vec3 at = object->Position();
  if (at.x > kPourFromX && at.x < kPourToX && at.y > kPourAboveY) {
    // t grows by 2 a second, so the full tilt of 45 degrees takes half a second.
    t += 2 * Time::Delta();
    object->SetLocalEuler({0, 0, 45 * std::min(t, 1.0f)});
    if (!particlesFood->IsEmitting()) particlesFood->Play();
    game->PlayPourFood();
    scale->Fill();
    if (scale->IsInCorrectFill() && !foodCompleted) {
      foodCompleted = true;
      game->obj3dPet->PlayEffect(Effect::Happy);
    }
    // Tested after Fill, so the frame that passes the limit is caught. The hold is dropped and the
    // plate emptied, and a bag still over the plate pours again from zero on the next frame.
    if (scale->filledAmount > scale->maxFillValue) {
      foodCompleted = false;
      counterBeforeComplete = 0;
      game->OnTouchIncorrect(1);
      scale->ResetFill();
      game->obj3dPet->PlayEffect(Effect::Sad);
      return;
    }
  } else {
    StopPouring();
  }
  if (!PetFollows()) {
    object->SetPosition(initialPosition);
    object->SetLocalEuler(Vec3(0));
  }
}

// The empty positions must be read before the first Fill, since ShowHeap and ResetFill start from
// them.
void Feed_Pet_Scale::Start() {
  foodInPlateInitialPosition = foodInPlate->LocalPosition();
  scaleArmInitialPosition = tempArmPos = scaleArm->LocalPosition();
  ShowHeap();
}

void Feed_Pet_Scale::ShowHeap() {
  const float share = std::clamp(filledAmount, 0.0f, 1.0f);
  // Half a plate, with a share of 0.5, puts the heap midway between its two positions, 0.65 wide
  // and 0.5 high.
  foodInPlate->SetLocalPosition(Lerp(foodInPlateInitialPosition, foodInPlateFilled, share));
  // An empty plate shows no kibble, and the heap grows with what is poured.
  foodInPlate->SetLocalScale({0.3f + 0.7f * share, std::max(share, 0.001f), 0.3f + 0.7f * share});
}

// The lower bound is excluded and the upper included. With a maximum of 0.4 the fill must be above
// 0.2 and at most 0.4.
bool Feed_Pet_Scale::IsInCorrectFill() const {
  return filledAmount > maxFillValue - 0.2f && filledAmount <= maxFillValue;
}

void Feed_Pet_Scale::Fill() {
  filledAmount += Time::Delta() * 0.1f;
  ShowHeap();
  const bool right = IsInCorrectFill();
  if (m_anim) m_anim->SetBool("active", !right);
  if (right) {
    if (!foodParticleHint->IsEmitting()) foodParticleHint->Play();
  } else {
    foodParticleHint->Stop();
  }
  tempArmPos.y -= Time::Delta() * 0.05f;
  scaleArm->SetLocalPosition(tempArmPos);
  scaleNeedleRotation += Time::Delta() * 10;
  scaleNeedle->SetLocalEuler({0, 0, scaleNeedleRotation});
}

// Resets the amount, the arm and the needle together, because each keeps its own running value and
// would otherwise disagree with the empty plate.
void Feed_Pet_Scale::ResetFill() {
  if (m_anim) m_anim->SetBool("active", false);
  filledAmount = scaleNeedleRotation = 0;
  ShowHeap();
  scaleArm->SetLocalPosition(scaleArmInitialPosition);
  tempArmPos = scaleArmInitialPosition;
  scaleNeedle->SetLocalRotation(kNoRotation);
  foodParticleHint->Stop();
}

void Feed_Pet_World::Start() {
  for (const Ref<Object>& element : phaseTwoElements)
    element->SetActive(false);
}

void Feed_Pet_World::EnableElements() {
  for (const Ref<Object>& element : phaseTwoElements)
    element->SetActive(true);
}

// The named children must exist in the model, as several are dereferenced without a test. The
// animator may be absent, which Fill and ResetFill allow for.
Feed_Pet_World& MakeFeedPetWorld(Object& model) {
  Feed_Pet_World& world = model.Add<Feed_Pet_World>();
  // A floor far wider than the rug, so that a thrown ball rolls and comes back.
  Object& floor = *model.FindDeep("Floor");
  floor.Add<BoxCollider>(Vec3(8, 0.1f, 8)).center = {0, -0.1f, 0};
  Object& ball = *model.FindDeep("Ball");
  ball.Add<SphereCollider>(0.035f);
  Rigidbody& body = ball.Add<Rigidbody>();
  // Heavy enough that the throw carries it across the rug and not out of the kitchen.
  body.mass = 4;
  body.drag = 0.6f;
  // Holds the ball still until the first throw; OnRelease then hands it to physics until it is
  // picked up again.
  body.isKinematic = true;
  // Added after the Rigidbody, which its Wake looks up.
  world.ball = ball.Add<Feed_Pet_Ball>();
  Object& bag = *model.FindDeep("Food");
  bag.Add<BoxCollider>(Vec3(0.12f, 0.16f, 0.08f));
  bag.Add<Rigidbody>().isKinematic = true;
  Feed_Pet_Food& food = bag.Add<Feed_Pet_Food>();
  food.particlesFood = AddKibble(*bag.Find("spout"), "particlesFood", "kibble");
  food.petDestination = bag.Find("petDestination");
  world.food = food;
  Object& scaleObject = *model.FindDeep("Scale");
  Feed_Pet_Scale& scale = scaleObject.Add<Feed_Pet_Scale>();
  scale.foodInPlate = scaleObject.FindDeep("foodInPlate");
  scale.scaleArm = scaleObject.FindDeep("scaleArm");
  scale.scaleNeedle = scaleObject.FindDeep("scaleNeedle");
  scale.petDestination = scaleObject.Find("petDestination");
  scale.m_anim = model.GetInChildren<Animator>(Search::All);
  ParticleSystem& hint = AddKibble(*scale.scaleArm, "foodParticleHint", "effect_happy");
  hint.object->SetLocalPosition({0, 0.4f, 0});
  hint.palette = {Color::Hex(0xFFD23F), Color::Hex(0xFFFDF8)};
  // Points upward, so the sparkles rise where the kibble falls.
  hint.gravity = {0, 0.1f, 0};
  hint.radius = 0.05f;
  hint.coneAngle = 60;
  hint.rate = 12;
  scale.foodParticleHint = hint;
  // Feed_Pet_Food::Update does nothing until this is set.
  food.scale = scale;
  world.scale = scale;
  world.phaseTwoElements = {ball, bag, scaleObject};
  return world;
}

}  // namespace brinko::pets
