/*
 * Runs the fires, the hose, the jet's hit test and the walking companions of a firefighting scene,
 * which reach shared state through Game::instance. While the game is playing, a touch opens the
 * hose, the detector passes contacts to FireSpot::Fight(), and a spot whose health is used up adds
 * to the score and goes out. The game's phase scales both the damage and the width of the jet.
 * Lighting and fighting rely on Burns(), which reads the active flags of the flames and the life
 * bar.
 */
#include "games/nature/firefighters/fire_pieces.h"

#include "challenges/widgets/helpers/math_utils.h"
#include "games/nature/firefighters/firemans.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"

namespace brinko::NAT_VIS_Firemans_1 {
namespace {

using Game = Challenge_NAT_VIS_Firemans_1;

// Gives null when there is no game or the list is too short, which the helpers below accept.
// Indexes follow the order in which the game fills its sounds.
AudioSource* Sound(int index) {
  const Ref<Game>& game = Game::instance;
  return game && index < Count(game->sounds) ? game->sounds[index].Get() : nullptr;
}

void PlayUnlessPlaying(AudioSource* source) {
  if (source && !source->IsPlaying()) source->Play();
}

void StopIfPlaying(AudioSource* source) {
  if (source && source->IsPlaying()) source->Stop();
}

bool Playing() {
  return Game::instance && Game::instance->gameState == Game::STATES::playing;
}

}  // namespace

void FireSpot::SetFire(Object& flames) {
  firePrefab = flames;
  flames.SetParent(object, Keep::Local);
  flames.SetLocalPosition(Vec3(0));
  flames.SetLocalEuler({-90, 0, 0});
  flames.SetActive(false);
}

void FireSpot::Start() {
  health = Random::Range(100, 300);
  currentHealth = health;
  if (lifeBarColorBar) lifeBarColorBar->GetMaterial()->color = colorNormal;
  if (lifeBar) {
    initialLifebarScale = lifeBar->LocalScale();
    lifeBar->SetActive(false);
  }
}

void FireSpot::Update() {
  const float a = currentHealth * 100.0f / health / 100.0f;
  if (lifeBarPivot) lifeBarPivot->SetLocalScale({a, 1, 1});
  if (lifeBarColorBar)
    lifeBarColorBar->GetMaterial()->color = colorDanger + (colorNormal - colorDanger) * a;
  if (firePrefab) firePrefab->SetLocalEuler({-90 - (90 - 90 * a), 0, 0});
  // recoveryDelay is a point in time, not a length. The division is one of integers: health 200
  // regains 6 points a second, and the last gain may pass health slightly.
  if (currentHealth < health && Time::Now() > recoveryDelay) {
    currentHealth += health / 30;
    recoveryDelay = Time::Now() + 1;
  }
  // Hides a full bar by its scale, since Burns() reads the active flag and would take an inactive
  // bar for a fire that is out.
  if (lifeBar) lifeBar->SetLocalScale(currentHealth >= health ? Vec3(0) : initialLifebarScale);
}

void FireSpot::StartFire() {
  if (Burns()) return;
  firePrefab->SetActive(true);
  if (const Ref<ParticleSystem> flames = firePrefab->Get<ParticleSystem>()) flames->Play();
  lifeBar->SetActive(true);
}

// Tests the health before taking any, so the fire goes out on the call after the one that uses it
// up: leaving recovery aside, 200 points at phase 4 take 50 hits of 4 and one more call. Restart()
// then makes Burns() false, so one lighting scores once.
void FireSpot::Fight() {
  if (!Burns()) return;
  if (currentHealth < 1) {
    Game::instance->AddScore();
    StopIfPlaying(Sound(2));
    PlayUnlessPlaying(Sound(3));
    Restart(false);
    return;
  }
  PlayUnlessPlaying(Sound(2));
  currentHealth -= damageToFire * Game::instance->phase;
}

void FireSpot::Restart(bool softRestart) {
  if (softRestart) {
    // The flames stay, and what they gave off fades away.
    if (firePrefab) {
      for (const Ref<ParticleSystem>& particles : firePrefab->GetAllInChildren<ParticleSystem>())
        particles->Stop();
    }
  } else if (firePrefab) {
    firePrefab->SetActive(false);
  }
  if (lifeBarColorBar) lifeBarColorBar->GetMaterial()->color = colorNormal;
  currentHealth = health;
  // Makes Burns() false even when a soft restart leaves the flames' object active, so the spot can
  // be lit again.
  if (lifeBar) lifeBar->SetActive(false);
  if (firePrefab) firePrefab->SetLocalEuler({-90, 0, 0});
}

void FiremansFire::SpawnSome() {
  for (const Ref<FireSpot>& spot : fireSpots) {
    if (!spot->Burns() && Random::Range(0, 100) > 50) spot->StartFire();
  }
}

void FiremansFire::SpawnAll() {
  for (const Ref<FireSpot>& spot : fireSpots) {
    if (!spot->Burns()) spot->StartFire();
  }
}

void FiremansFire::DestroyAll() {
  for (const Ref<FireSpot>& spot : fireSpots)
    spot->Restart(true);
}

void FiremansFire::BigExplosion() {
  AudioSource* boom = Sound(4);
  if (!boom || boom->IsPlaying()) return;
  boom->Play();
  if (bigExplosionPrefab) {
    // Off and on again starts the effect anew, even if the object is still active from an earlier
    // explosion.
    bigExplosionPrefab->SetActive(false);
    bigExplosionPrefab->SetActive(true);
  }
}

void FiremansFire::Update() {
  // No new fire starts here in the last 6 seconds. fireSpawnDelay is the time of the next one and
  // begins at 0, so the first need not wait.
  if (!spawn || !Playing() || Game::instance->timeLeft < 6 || Time::Now() <= fireSpawnDelay) return;
  MathUtils::Shuffle(fireSpots);
  const auto idle =
      std::ranges::find_if(fireSpots, [](const auto& spot) { return !spot->Burns(); });
  if (idle != fireSpots.end()) (*idle)->StartFire();
  fireSpawnDelay = Time::Now() + static_cast<float>(Random::Range(5, 15));
}

// One unit of water is one unit of bar width. The line's own end width becomes the base that
// FixedUpdate() multiplies.
void FiremansWater::Init(float tankWidth) {
  Open(false);
  totalWaterAmount = currentWaterAmount = tankWidth;
  if (waterLine) waterWidth = waterLine->endWidth;
}

void FiremansWater::Open(bool open) {
  spraying = open;
  if (hoseAnimator) hoseAnimator->SetBool("opened", open);
  if (waterLine) waterLine->object->SetActive(open);
  if (hoseChain) hoseChain->SetActive(open);
}

void FiremansWater::FixedUpdate() {
  AudioSource* water = Sound(1);
  AudioSource* empty = Sound(5);
  AudioSource* fill = Sound(6);
  if (waterLine && hoseChain) {
    waterLine->points.resize(hoseChain->ChildCount() + 1);
    waterLine->points[0] = waterSpawn->Position();
    for (int i = 0; i < hoseChain->ChildCount(); ++i)
      waterLine->points[i + 1] = hoseChain->Child(i).Position();
    const int phase = Game::instance ? Game::instance->phase : 1;
    // Starts from the stored width so that the factor does not build up step after step: 0.18
    // becomes 0.54 at phase 3.
    waterLine->endWidth = waterWidth * static_cast<float>(phase);
  }
  const auto quiet = [&] {
    StopIfPlaying(water);
    if (waterSteam) waterSteam->Stop();
    if (waterDrops) waterDrops->Stop();
  };
  if (!Playing()) {
    Open(false);
    quiet();
    return;
  }
  const int touches = std::max(Input::TouchCount(), Input::PointerHeld() ? 1 : 0);
  // After the tank has run dry, hasted keeps the hose shut under a held finger until no touch is
  // left.
  if (!hasted) Open(touches > 0);
  if (touches == 0) {
    hasted = false;
    if (waterIcon) waterIcon->color = kWhite;
    if (currentWaterAmount < totalWaterAmount) {
      PlayUnlessPlaying(fill);
      // Refilling adds 2 a step and spraying takes 0.1 by default, so 90 units return in 45 steps
      // but last about 900.
      currentWaterAmount += 2;
    } else {
      StopIfPlaying(fill);
    }
    quiet();
  } else if (hasted) {
    if (waterIcon) {
      const float blend = std::abs(std::fmod(Time::Now(), 2.0f) - 1);
      waterIcon->color = kWhite + (Color::Hex(0xF2504B) - kWhite) * blend;
    }
  } else {
    StopIfPlaying(fill);
    PlayUnlessPlaying(water);
    if (waterSteam && !waterSteam->IsEmitting()) waterSteam->Play();
    if (waterDrops && !waterDrops->IsEmitting()) waterDrops->Play();
    if (currentWaterAmount > 0) {
      currentWaterAmount -= hasteStaminaDiscounter;
    } else {
      hasted = true;
      Open(false);
      quiet();
      PlayUnlessPlaying(empty);
    }
  }
  if (barWaterAmount) {
    RectTransform& bar = barWaterAmount->Rect();
    // The last step of spraying can take the amount just below zero, which must not reach the
    // width.
    bar.SetSizeDelta({std::max(currentWaterAmount, 0.0f), bar.SizeDelta().y});
  }
}

// Damage adds up for as long as the jet is held on a fire. The trigger stays in place while the
// hose is shut, hence the test of Spraying().
void WaterHitDetector::OnTriggerStay(Collider& other) {
  if (other.object->tag != "HIT") return;
  const Ref<FireSpot> spot = other.object->GetInParents<FireSpot>();
  if (!spot || !Game::instance || !Game::instance->fWater || !Game::instance->fWater->Spraying())
    return;
  hittingFire = true;
  spot->Fight();
  if (waterHitParticle && !waterHitParticle->IsEmitting()) waterHitParticle->Play();
}

void WaterHitDetector::OnTriggerExit(Collider&) {
  hittingFire = false;
}

void WaterHitDetector::Update() {
  if (waterHitParticle && waterHitParticle->IsEmitting() && !hittingFire) waterHitParticle->Stop();
}

void WalkToCamera::Start() {
  animator = object->GetInChildren<Animator>(Search::All);
}

void WalkToCamera::FixedUpdate() {
  const Ref<Camera> eye = Camera::Main();
  if (!target) {
    if (!eye) return;
    for (const Object* child : eye->object->Children()) {
      if (child->name == (near ? "NEAR" : "FAR")) target = Ref<Object>(const_cast<Object*>(child));
    }
    return;
  }
  if (!Game::instance) return;
  // celebrating keeps a companion that has arrived from setting out again while the game stays in
  // its end state.
  if (Game::instance->gameState == Game::STATES::end && !walk) {
    if (celebrating) return;
    walk = true;
  }
  if (!walk) return;
  const Vec3 goal{target->Position().x, object->Position().y, target->Position().z};
  if (glm::distance(goal, object->Position()) > 1e-3f) object->LookAt(goal);
  // Covers a share of the remaining distance, 1.2 percent for a step of 0.02 seconds at speed 0.6.
  // The walker slows as it nears the goal, so arrival is judged by a threshold.
  object->SetPosition(glm::mix(object->Position(), goal, Time::Delta() * speed));
  const float distance = glm::distance(goal, object->Position());
  if (!celebrateOnReachTarget) {
    if (animator) animator->SetBool("walk", distance >= 0.1f);
    return;
  }
  if (distance >= 0.3f) {
    if (animator) animator->SetBool("walk", true);
    return;
  }
  if (animator) {
    animator->SetBool("walk", false);
    animator->SetTrigger("celebration");
  }
  celebrating = true;
  walk = false;
}

}  // namespace brinko::NAT_VIS_Firemans_1
