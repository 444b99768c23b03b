/*
 * Builds the field for the word "ball" and runs an endless round of balls on it. BallExperience
 * fills in a Balls, whose Start sets up walls, ground and sound and asks for the first ball.
 * NewBall places one Ball and its scenery, or, while no fitting face is seen, leaves `reset` set
 * for Update to try again. Each Ball grows, falls and casts its shadow through its parent, until a
 * swipe or its age leads to KillBall, which asks the parent for the next ball. The two classes
 * share the settings, the walls and the sounds held in Balls.
 */
#include "experiences/catalogue/balls.h"

#include "ar/brinko_data_trackable.h"
#include "content/async_experience_loader.h"
#include "content/content_lookup.h"
#include "content/sounds_handler.h"
#include "content/word_assets.h"
#include "core/app_modes.h"
#include "experiences/brinko_generation.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/time.h"

namespace brinko {
namespace {

// In the order of Balls::ballNames, since NewBall uses one index for both arrays.
constexpr std::array<const char*, 3> kFields{"balls_field_basketball", "balls_field_football",
                                             "balls_field_american"};

Ref<AsyncExperienceLoader> LoaderOf(Object& target) {
  if (Ref<AsyncExperienceLoader> loader = target.GetInParents<AsyncExperienceLoader>())
    return loader;
  return target.GetInChildren<AsyncExperienceLoader>();
}

// The three angles are drawn apart, in degrees. Besides placing a new ball, the result also serves
// Ball::Update as a source of random spin.
Quat RandomRotation() {
  return FromEuler(
      {Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f)});
}

}  // namespace

void BallExperience::Wake() {
  SetNamedWord("ball");
  tPY = 0.6f;
}

Ref<Object> BallExperience::GetCharacter(const Asset<ObjectTemplate>& /*model*/) {
  const Ref<AsyncExperienceLoader> loader = LoaderOf(*object);
  if (!loader) return {};
  const Asset<ObjectTemplate> field = loader->bank.GetAsset<ObjectTemplate>("/Objects/balls_ar");
  if (!Checked(field, "the field of the balls", Need::Required)) return {};
  Object& character = field->Instantiate();
  character.SetLocalScale(0.11f);
  character.SetLocalPosition({0, 0.086f, 0});
  // The settings below must be in place before Balls::Start, which calls NewBall straight away.
  Balls& balls = character.Add<Balls>();
  // The template's own settings: the sceneries and where a ball comes in.
  for (std::size_t k = 0; k < kFields.size(); ++k)
    balls.environments[k] = loader->bank.GetAsset<ObjectTemplate>(kFields[k]);
  // In the field's own units, which NewBall turns into world ones: at the field's scale of 0.11, a
  // height of 3 is 0.33 for its parent.
  balls.origin = {0, 3, 0};
  // The loader is tested at each call; without it the answer is null and NewBall logs the ball as
  // missing.
  balls.ballTemplate = [bank = loader](const std::string& name) {
    return bank ? bank->bank.GetAsset<ObjectTemplate>("/Objects/" + name) : nullptr;
  };
  return character;
}

Ref<Object> BallExperience::GetEnvironment(const Asset<ObjectTemplate>& /*model*/) {
  const Asset<ObjectTemplate> base = WordAssets::GetPrefab("Cube Base/brinko_cube_base");
  if (!base) return {};
  Object& environment = base->Instantiate();
  environment.SetLocalScale(1.3f);
  environment.SetLocalPosition({0, -0.6f, 0});
  return environment;
}

bool Balls::Tracked() {
  return !BrinkoDataTrackable::Instance().trackableLost;
}

void Balls::Start() {
  soundsHandler = object->Get<SoundsHandler>();
  walls = object->Find("Walls");
  shad = object->Find("Shadow");
  ground = object->Find("Ground");
  if (shad) shad->SetPosition(object->Position());
  // The walls keep a ball on the field until it is kicked; the ground is what it bounces on.
  if (walls) {
    // Touches go through them to the ball.
    walls->layer = kIgnoreRaycastLayer;
    // Each wall stands 4.6 from the middle, in the units of the field. All four boxes sit on one
    // object, so that a single SetActive raises or drops them together.
    constexpr float kHalf = 4.6f;
    for (const Vec3& side :
         {Vec3(kHalf, 0, 0), Vec3(-kHalf, 0, 0), Vec3(0, 0, kHalf), Vec3(0, 0, -kHalf)}) {
      // A side with x at 0 lies across z, so its wall runs along x: (0, 0, 4.6) gives a box of 9.2
      // by 12 by 0.4 centred at (0, 6, 4.6), standing from 0 to 12.
      const bool alongX = side.x == 0;
      walls->Add<BoxCollider>(alongX ? Vec3(2 * kHalf, 12, 0.4f) : Vec3(0.4f, 12, 2 * kHalf))
          .center = side + Vec3(0, 6, 0);
    }
  }
  if (ground) ground->layer = kIgnoreRaycastLayer;
  // The box is 1 thick with its centre 0.5 down, which puts its top face exactly at the ground's
  // own height.
  if (ground) ground->Add<BoxCollider>(Vec3(40, 1, 40)).center = {0, -0.5f, 0};
  if (sounds.empty()) {
    sounds = AddAudioSources(*object, 1);
    SetAudioMixer(*sounds.front(), "Experience", "Character");
  }
  // Outside normal mode the order stays 0, 1, 2. The shuffle comes before NewBall, which reads the
  // sequence, and is done once, so the same order then repeats and no ball follows itself.
  if (AppModes::IsNormalMode()) Random::Shuffle(sequence);
  seq = 0;
  NewBall();
}

void Balls::Update() {
  if (reset && Tracked()) {
    // Cleared before the call, because NewBall sets it again when the face that is seen is not one
    // of the ball's.
    reset = false;
    NewBall();
  }
}

void Balls::NewBall() {
  const std::string& found = BrinkoDataTrackable::Instance().trackableFound;
  if (!Tracked() || (found.find("letter_b") == std::string::npos &&
                     found.find("marker_ball") == std::string::npos)) {
    reset = true;
    return;
  }
  // The kick of the previous ball has switched them off.
  if (walls) walls->SetActive(true);
  const int k = sequence[seq];
  const Asset<ObjectTemplate> model = ballTemplate ? ballTemplate(ballNames[k]) : nullptr;
  if (model) {
    Object& ball = model->Instantiate();
    LogInfo("<experience> NewBall() {}", ball.name);
    // SetParent leaves the ball at scale 0, so it is not seen at full size before its own Update
    // grows it.
    ball.Add<Ball>().SetParent(*this);
    ball.SetPosition(object->ToWorld(origin));
    ball.SetRotation(RandomRotation());
  } else {
    LogMissing("the ball " + ballNames[k]);
  }

  const Ref<Object> holder = object->Parent() ? object->Parent()->Parent() : nullptr;
  if (holder && environments[k]) {
    if (const Ref<Object> old = holder->Find("Environment")) old->Destroy();
    Object& scenery = environments[k]->Instantiate();
    scenery.SetLocalScale(0.23f);
    scenery.SetLocalPosition({0, -0.55f, 0});
    scenery.SetLocalEuler({0, 180, 0});
    // It stands where the scene's own nodes stand, at their share of the screen.
    Object& node = holder->AddChild("Environment");
    const float fit = BrinkoGeneration::Fit();
    node.SetLocalPosition(AppModes::InStandardARMode() ? Vec3(0) : Vec3(0, fit, 0));
    node.SetLocalScale(fit);
    // Keeping the local values lets the scenery's scale and place, set above, count within the
    // fitted node.
    scenery.SetParent(node, Keep::Local);
  }
  seq = (seq + 1) % static_cast<int>(ballNames.size());
}

// Called on the first swipe of a ball. The walls drop before the test for a source, so the ball
// can leave the field even in silence.
void Balls::PlayHitSound() {
  if (walls) walls->SetActive(false);
  if (sounds.empty()) return;
  AudioSource& kick = *sounds.front();
  kick.clip = soundsHandler ? soundsHandler->GetSound("ball_kick") : nullptr;
  kick.Stop();
  kick.Play();
}

// Rises evenly from 0 at minImpactSound to 1 at maxImpactSound and stays there: with 1 and 4, a
// speed of 2.5 gives 0.5. Slower impacts would give a negative volume, so the caller drops them
// first.
float Balls::ImpactVolume(float speed) const {
  return std::min((speed - minImpactSound) / (maxImpactSound - minImpactSound), 1.0f);
}

void Balls::SetShadow(Vec3 pos, float size) {
  if (!shad || !ground) return;
  const Vec3 n = glm::normalize(ground->Up());
  // The signed height of the ball over the ground, measured along the ground's normal, so it holds
  // however the face is tilted.
  const float h = glm::dot(n, pos) - glm::dot(n, ground->Position());
  // Whatever the ball's height, this comes out 2 above the ground's plane, in line with the ball.
  shad->SetPosition(pos + n * (2 - h));
  // 1 while the ball rests on the ground, and more as it rises. For a size of 1 at height 1.5, s
  // is 2: the shadow's scale is 2 * 1 * 1.2 = 2.4 and its alpha 0.5 / 2 = 0.25. Only the scale is
  // capped; the alpha goes on fading.
  const float s = 1 + std::max(0.0f, std::abs(h) - size * 0.5f);
  shad->SetLocalScale(std::min(s, maxShadowSize) * size * shadowSizeMul);
  const Vec3 local = ground->ToLocal(shad->Position());
  const bool outside =
      std::abs(local.x) > shadowLimits || std::abs(local.z) > shadowLimits || local.y < 0;
  for (const Ref<Renderer>& renderer : shad->GetAllInChildren<Renderer>()) {
    const Asset<Material> material = renderer->GetMaterial();
    material->color.a = outside ? 0 : shadowIntensity / s;
  }
}

// Must run before the first Update, which does nothing without a parent and uses the body set
// here. A body, collider or audio source that the template brings is kept.
void Ball::SetParent(Balls& balls) {
  parent = balls;
  object->SetParent(balls.object, Keep::World);
  lifetime = balls.lifetime;
  rb = object->Get<Rigidbody>();
  if (!rb) rb = object->Add<Rigidbody>();
  if (!object->Get<Collider>()) object->Add<SphereCollider>(0.5f);
  ren = object->GetInChildren<Renderer>();
  if (object->GetAll<AudioSource>().empty()) {
    AudioSource& bounce = *Experience::AddAudioSources(*object, 1).front();
    Experience::SetAudioMixer(bounce, "Experience", "Character");
    bounce.clip = balls.soundsHandler ? balls.soundsHandler->GetSound("ball_bounce") : nullptr;
  }
  // The engine's gravity would ignore the tilt of the face; SetGravity pulls along the ground's
  // normal instead.
  rb->useGravity = false;
  object->SetLocalScale(0);
}

void Ball::SetGravity(bool on) {
  if (!rb || !parent || !parent->ground) return;
  // Multiplied by the mass, so that balls of different mass fall with the same acceleration.
  rb->constantForce =
      on ? -glm::normalize(parent->ground->Up()) * Balls::kGravity * rb->mass : Vec3(0);
}

void Ball::Update() {
  if (!parent) return;
  const float dt = Time::Delta();
  const float aniTime = parent->ani_time;
  if (atime < aniTime) {
    atime += dt;
    // Reached once, as atime then stays at aniTime: the spin is given when the ball is fully
    // grown.
    if (atime >= aniTime) {
      atime = aniTime;
      rb->angularVelocity = ToEuler(RandomRotation()) * parent->initial_rot;
    }
  }
  // Halfway through the growth this is 2.3 * 0.5 = 1.15. ani_time must stay above zero, as it
  // divides here and below.
  float grown = scale * atime / aniTime;
  lifetime -= dt;
  if (lifetime < 0) {
    // Seconds past the end of its life, over which it shrinks: at 0.25 with an ani_time of 1, the
    // scale is 2.3 * 0.75 = 1.725.
    float t = -lifetime;
    if (t >= aniTime) {
      // Far from zero again, so that this branch is not entered on the next frame and KillBall is
      // scheduled from here once.
      lifetime = 1'000'000;
      After(1, [this] { KillBall(); });
      t = aniTime;
    }
    grown = scale * (1 - t / aniTime);
  }
  object->SetLocalScale(grown);
  // Seen, the face pulls the ball down; lost, the ball hangs where it is.
  SetGravity(Balls::Tracked());
  if (!Balls::Tracked()) rb->velocity = Vec3(0);
  if (ren) parent->SetShadow(object->Position(), ren->WorldBounds().Size().x);
}

void Ball::OnPress() {
  lp = Input::PointerPosition();
}

void Ball::OnPressDrag() {
  const Vec2 now = Input::PointerPosition();
  const Vec2 delta = now - lp;
  // Leaving `lp` as it is lets small moves add up until together they pass the threshold.
  if (glm::length(delta) <= parent->minMagnitude) return;
  lp = now;
  const Ref<Camera> camera = Camera::Main();
  if (!camera || !rb) return;
  const Object& eye = *camera->object;
  // Mostly away from the viewer, turned by the swipe: a delta of (10, 20) gives forward + 1 right
  // + 2 up, times forceToLaunch. Later moves of the same drag push again; only the timer and the
  // sound below are held to the first.
  rb->AddForce((eye.Forward() + eye.Right() * delta.x * 0.1f + eye.Up() * delta.y * 0.1f) *
               parent->forceToLaunch);
  if (kicked) return;
  kicked = true;
  After(parent->deathDuration, [this] { KillBall(); });
  parent->PlayHitSound();
}

void Ball::OnCollisionEnter(const Collision& collision) {
  if (!parent) return;
  const float speed = collision.ImpactSpeed();
  if (speed <= parent->minImpactSound) return;
  const std::vector<Ref<AudioSource>> sources = object->GetAll<AudioSource>();
  if (sources.empty()) return;
  sources.front()->volume = parent->ImpactVolume(speed);
  sources.front()->Stop();
  sources.front()->Play();
}

void Ball::KillBall() {
  // Both the kick and the end of life schedule this; without the flag a ball kicked late would
  // bring two new ones.
  if (invoked) return;
  invoked = true;
  if (parent) parent->NewBall();
  object->Destroy();
}

}  // namespace brinko
