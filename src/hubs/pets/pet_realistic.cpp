/*
 * Animates a pet that idles, walks, performs actions, answers touches and shows particle effects.
 * Walk loops once per physics step, moves the pet by joystick or towards followObject, and reports
 * to SetWalking, which updates the animator and turns the random idles off and on. Touches and
 * actions both lead to PlayEffect, which remembers the last effect and drops a new one while that
 * is still playing. Effects are child objects, built on first need and found again by name.
 */
#include "hubs/pets/pet_realistic.h"

#include "challenges/widgets/touch/joystick.h"
#include "content/sounds_handler.h"
#include "platform/animation/animator.h"
#include "platform/assets/resources.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/render/ahead.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/scene/time.h"

namespace brinko {
namespace {

// PetEffect and PetAnimations values index these two lists, so their order must follow the enums.
// The names also form child names, animator triggers and the paths of pictures and sounds, so
// renaming one means renaming those too.
constexpr std::array kEffectNames{"none", "happy", "love", "sad",
                                  "dirt", "tick",  "food", "bubbles"};
constexpr std::array kActionNames{"none", "sit", "sleep", "eat", "jump", "fear", "lick"};
constexpr float kJoystickSpeed = 25.5f;
constexpr float kIdlePeriod = 2;
constexpr int kTouchesForJoy = 4;

}  // namespace

void PetRealistic::Wake() {
  animator = object->GetInChildren<Animator>();
  mud = object->FindDeep("mud");
  // Voice and effects have a source each, so the random pitch given to a voice does not alter the
  // sound of an effect.
  voice = object->Add<AudioSource>();
  effects = object->Add<AudioSource>();
}

void PetRealistic::Start() {
  // So that the pets of one scene do not move in step.
  animator->speed = 1 + Random::Range(0.0f, 0.5f);
  Run(Walk());
}

void PetRealistic::Update() {
  if (!randomize || walking || Time::Now() < nextIdleAt) return;
  nextIdleAt = Time::Now() + kIdlePeriod;
  animator->SetInteger("rnd", Random::Range(0, maxRnd));
}

void PetRealistic::SetRandomAnimationsStatus(bool status) {
  randomize = status;
  animator->SetBool("randomize", status);
}

Task PetRealistic::Walk() {
  while (true) {
    co_await PhysicsStep();
    // The joystick wins when a target is set as well.
    if (joystick) {
      WalkByJoystick();
    } else if (followObject) {
      WalkToTarget();
    } else {
      SetWalking(false);
    }
  }
}

void PetRealistic::WalkByJoystick() {
  const Vec3 push(joystick->X(), 0, joystick->Y());
  SetWalking(push != Vec3(0));
  // The legs keep pace with the push: 1 along one axis gives speed 1, and 0.5 on both axes gives 1
  // too. At rest the speed goes back to 1, so idles do not freeze at 0.
  animator->speed = walking ? std::abs(push.x) + std::abs(push.z) : 1;
  if (!walking) return;
  // On the surface that it stands on, however that lies in the world.
  const Quat ground = object->Parent() ? object->Parent()->Rotation() : kNoRotation;
  // The rotation is local and so already carries the parent's tilt; the move is made in world
  // space, where `ground` has to be applied to the push.
  object->SetLocalRotation(LookRotation(push));
  object->Translate(ground * push * Time::kPhysicsStep * kJoystickSpeed, Space::World);
}

void PetRealistic::WalkToTarget() {
  const Vec3 from = object->Position();
  const Vec3 to(followObject->Position().x, from.y, followObject->Position().z);
  object->LookAt(to);
  // Each step covers a fixed share of the distance left, so the pet slows as it comes near: a step
  // of 0.02 seconds would cover 1 percent. The target takes the pet's own height, which keeps it
  // from tilting or climbing.
  object->SetPosition(Lerp(from, to, Time::kPhysicsStep * 0.5f));
  SetWalking(true);
}

void PetRealistic::SetWalking(bool now) {
  // Counts unbroken walking time, and one still step resets it, so is_walking lags behind `walk`
  // and ignores brief moves. This must stay above the early return below, or the time would not
  // grow while the pet keeps walking.
  isWalkingDelay = now ? isWalkingDelay + Time::kPhysicsStep : 0;
  animator->SetBool("is_walking", isWalkingDelay > (joystick ? 0.1f : 0.3f));
  if (std::exchange(walking, now) == now) return;
  // A pet that walks off has stopped eating: the bites that rose from its mouth go with its meal.
  if (now && lastEffect &&
      lastEffect->object->name == kEffectNames[static_cast<size_t>(PetEffect::Food)]) {
    lastEffect->Stop();
    lastEffect->Clear();
  }
  animator->SetBool("walk", now);
  if (now) animator->SetTrigger("walk_begins");
  SetRandomAnimationsStatus(!now);
}

// An action asked for twice in a row runs once. The random idles then stay off until the pet has
// walked and stopped, or SetRandomAnimationsStatus turns them on.
void PetRealistic::Animate(PetAnimations action, bool playVoice) {
  if (std::exchange(lastAnimation, action) == action) return;
  SetRandomAnimationsStatus(false);
  if (playVoice) PlayVoice(1, true);
  animator->SetTrigger(fmt::format("action_{}", kActionNames[static_cast<size_t>(action)]));
  if (action == PetAnimations::Eat) PlayEffect(PetEffect::Food);
}

void PetRealistic::OnPress() {
  // touchDelay is a moment, not a length: one second after the last answered touch. A direct call
  // to Touch does not wait for it.
  if (Time::Now() > touchDelay) Touch();
}

void PetRealistic::Touch() {
  if (!canTouch) return;
  // The dirt check comes first, so touches on a dirty pet are not counted. The fourth counted
  // touch starts again from 0 and plays Happy for a draw of 0 to 50, Love for a higher one.
  if (!IsDirty() && ++touchCount == kTouchesForJoy) {
    touchCount = 0;
    PlayEffect(Random::Range(0, 100) < 51 ? PetEffect::Happy : PetEffect::Love);
  }
  touchDelay = Time::Now() + 1;
  PlayVoice(1);
}

void PetRealistic::PlayEffect(PetEffect effect, bool cleanMaterial, bool playSfx) {
  if (effect == PetEffect::None) return;
  // Done before the check below, so the mud goes even when the effect itself is dropped.
  if (cleanMaterial) mud->SetActive(false);
  if (lastEffect && lastEffect->IsPlaying()) return;
  // Dirt has no particles of its own: it shows the mud and goes on as Tick, with that effect's
  // picture and sound.
  if (effect == PetEffect::Dirt) {
    mud->SetActive(true);
    effect = PetEffect::Tick;
  }
  const std::string name = kEffectNames[static_cast<size_t>(effect)];
  lastEffect = EffectNamed(name);
  Vec3 position(0);
  if (effect == PetEffect::Food) position = {0, 0.05f, petType == PetType::dog ? 0.4f : 0.2f};
  if (effect == PetEffect::Tick) position.y = -0.05f;
  lastEffect->object->SetLocalPosition(position);
  lastEffect->Play();
  if (playSfx)
    effects->PlayOneShot(Resources::Load<AudioClip>("Sounds/Effects/effect_" + name), 0.4f);
}

std::string PetRealistic::EffectPicture(std::string_view name) const {
  // What a cat eats is fish; a dog's food is the bone.
  if (name == "food" && petType == PetType::cat) return "Images/Pets/effect_food_cat";
  return fmt::format("Images/Pets/effect_{}", name);
}

void PetRealistic::PrepareEffects() {
  for (const char* name : kEffectNames) {
    // PlayEffect does not ask for particles under these two names: None returns early and Dirt
    // becomes Tick.
    if (std::string_view(name) == "none" || std::string_view(name) == "dirt") continue;
    EffectNamed(name);
    Ahead::Send(Resources::Load<Texture>(EffectPicture(name)));
  }
}

ParticleSystem& PetRealistic::EffectNamed(const std::string& name) {
  // The child's name is the key of this cache, and SetWalking also tells the food effect by it, so
  // it must not be changed later.
  if (const Ref<Object> known = object->Find(name)) return *known->Get<ParticleSystem>();
  const BuildScope scope;
  Object& holder = object->AddChild(name);
  holder.SetLocalEuler({-90, 0, 0});
  ParticleSystem& particles = holder.Add<ParticleSystem>();
  particles.SetMaterial(
      Material::Unlit(kWhite, Resources::Load<Texture>(EffectPicture(name)), BlendMode::Fade));
  particles.playOnEnable = particles.loop = false;
  particles.startSize = {0.1f, 0.16f};
  particles.rate = 12;
  if (name == "food") {
    // A few bites that rise from the mouth one after another, each far enough from the last to
    // read as what it is: packed close, a dozen fish read as one blue lump.
    particles.radius = 0.03f;
    particles.coneAngle = 20;
    particles.speed = {0.32f, 0.34f};
    particles.startSize = {0.11f, 0.13f};
    particles.rate = 2.5f;
    // At 2.5 bites a second, each living 1.2 seconds, about three are in the air at a time.
    particles.lifetime = 1.2f;
    particles.spin = {-25, 25};
    particles.fadeIn = 0.15f;
  } else {
    particles.radius = 0.3f;
    particles.speed = {0.4f, 0.8f};
  }
  return particles;
}

void PetRealistic::PlayVoice(float volume, bool onlySound) {
  std::vector<Asset<AudioClip>> clips = object->Get<SoundsHandler>()->sounds;
  // `clips` is a copy, so the handler keeps its full list. The spoken facts are taken out here so
  // that none is picked as the pet's voice.
  std::erase_if(clips,
                [](const Asset<AudioClip>& clip) { return clip->Name().starts_with("pet_info"); });
  if (clips.empty()) return;
  // Animate asks for the sound alone, because it fires the trigger of its own action.
  if (!onlySound) animator->SetTrigger("action_bark");
  voice->pitch = Random::Range(0.9f, 1.1f);
  voice->volume = volume;
  voice->PlayOneShot(Random::Pick(clips));
}

void PetRealistic::PlayVoiceRandomTime(float volume) {
  After(Random::Range(0, 4), [this, volume] { PlayVoice(volume); });
}

Asset<AudioClip> PetRealistic::GetSound(std::string_view name) const {
  return object->Get<SoundsHandler>()->GetSound(name);
}

void PetRealistic::SetColliderEnabled(bool enabled) {
  object->Get<BoxCollider>()->SetEnabled(enabled);
}

}  // namespace brinko
