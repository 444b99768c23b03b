/*
 * Builds the firefighting scene and runs its clock from the spoken introduction to the closing
 * celebration. BuildScene() makes the camera, the display and the water, which Prepare() then
 * needs when it adds the world, the companions, the sounds and the fires. Ask() lights the first
 * fires and switches the state to playing, after which Update() feeds Tick(). As time runs down,
 * Tick() raises the phase, which brings more fires and a stronger jet, and at last calls End().
 * The fire and water pieces read the state, phase and sounds through instance.
 */
#include "games/nature/firefighters/firemans.h"

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/praise.h"
#include "challenges/widgets/cameras/sensor_cameras.h"
#include "games/nature/highlight/highlight_3d_object.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object_template.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "theme/art.h"
#include "theme/surfaces.h"

namespace brinko::NAT_VIS_Firemans_1 {
namespace {

using Game = Challenge_NAT_VIS_Firemans_1;

constexpr float kEyeHeight = 1.4f;
constexpr float kLookDown = 8;
/// The spots stand before the houses of the square, which are 45 degrees apart.
constexpr int kSpots = 8;
constexpr float kSpotDistance = 6.2f;
constexpr float kSpotHeight = 0.9f;
constexpr float kTankWidth = 90;
constexpr float kWalkersDistance = 5.5f;
// The position in this list is the index by which the pieces and Ask() pick a sound, so a new clip
// belongs at the end. kLoops runs parallel and needs an entry for each clip.
constexpr std::string_view kClips[] = {"alarms_01", "water_hose",  "water_splash_01", "fire_death",
                                       "explosion", "empty_water", "water_fill"};
constexpr bool kLoops[] = {false, true, false, false, false, false, false};

Asset<Material> Paint(Color color) {
  return Material::Unlit(color);
}

Object& AddBar(Object& parent, const std::string& name, Color color, Vec3 at, Vec3 size) {
  Object& bar = parent.AddChild(name);
  bar.SetLocalPosition(at);
  bar.SetLocalScale(size);
  bar.Add<MeshRenderer>(PrimitiveMesh(Primitive::Cube), Paint(color));
  return bar;
}

/// Flames that rise along the object's +z, with smoke above them.
Object& MakeFlames() {
  Object& flames = Object::Create("Flames");
  ParticleSystem& fire = flames.Add<ParticleSystem>();
  fire.SetMaterial(Material::Unlit(kWhite, {}, BlendMode::Fade));
  fire.rate = 24;
  fire.radius = 0.35f;
  fire.coneAngle = 12;
  fire.lifetime = {0.5f, 0.9f};
  fire.speed = {1.2f, 2.2f};
  fire.startSize = {0.5f, 0.9f};
  fire.endSize = 0.25f;
  fire.palette = {Color::Hex(0xFFD23F), Color::Hex(0xFF9838), Color::Hex(0xF2504B)};
  Object& smokeObject = flames.AddChild("Smoke");
  // SetFire() turns the flames so that their +z points up, which puts the smoke's source 1.2 above
  // their base.
  smokeObject.SetLocalPosition({0, 0, 1.2f});
  ParticleSystem& smoke = smokeObject.Add<ParticleSystem>();
  smoke.SetMaterial(Material::Unlit(Color::Hex(0x596277, 0.45f), {}, BlendMode::Fade));
  smoke.rate = 5;
  smoke.radius = 0.3f;
  smoke.lifetime = {1.5f, 2.5f};
  smoke.speed = {0.6f, 1};
  smoke.startSize = {0.6f, 0.9f};
  smoke.endSize = 2.2f;
  smoke.fadeIn = 0.2f;
  return flames;
}

/// The spots, their flames, and the big explosion.
void MakeFireStuff(Game& game) {
  FiremansFire& fire = game.object->Add<FiremansFire>();
  Object& stuff = Object::Create("FireStuff");
  Object& spawns = stuff.AddChild("FireSpawns");
  for (int k = 0; k < kSpots; ++k) {
    // The half step of 22.5 degrees leaves the first view, along +z, between two spots. Spot 1
    // stands at about x 2.37 and z 5.73, and the last one mirrors it at 337.5 degrees.
    const float angle = (22.5f + 45.0f * k) * kDegToRad;
    Object& spot = spawns.AddChild(fmt::format("FireSpot_{}", k + 1));
    spot.SetPosition(
        {kSpotDistance * std::sin(angle), kSpotHeight, kSpotDistance * std::cos(angle)});
    // WaterHitDetector skips colliders without this tag.
    spot.tag = "HIT";
    SphereCollider& collider = spot.Add<SphereCollider>(0.8f);
    collider.isTrigger = true;
    FireSpot& fireSpot = spot.Add<FireSpot>();
    Object& bar = spot.AddChild("LifeBar");
    bar.SetLocalPosition({0, 1.9f, 0});
    // Aims at the player's axis at the bar's own height, so the bar faces the centre without
    // tilting.
    bar.LookAt({0, spot.Position().y + 1.9f, 0});
    AddBar(bar, "Back", Color::Hex(0x2B2738), Vec3(0), {1.04f, 0.16f, 0.02f});
    Object& pivot = bar.AddChild("Pivot");
    // The pivot sits at one end of the bar and the fill's centre half a unit back from it, so
    // scaling the pivot shrinks the fill toward that end: at half health it spans 0 to 0.5 instead
    // of -0.5 to 0.5. The small z offset keeps it in front of the back plate.
    pivot.SetLocalPosition({0.5f, 0, 0.015f});
    fireSpot.lifeBarColorBar =
        AddBar(pivot, "Fill", kWhite, {-0.5f, 0, 0}, {1, 0.12f, 0.02f}).Get<MeshRenderer>();
    fireSpot.lifeBar = bar;
    fireSpot.lifeBarPivot = pivot;
    fireSpot.SetFire(MakeFlames());
    fire.fireSpots.emplace_back(fireSpot);
  }
  Object& boom = stuff.AddChild("BigExplosion");
  boom.SetPosition({0, 3, 9});
  ParticleSystem& burst = boom.Add<ParticleSystem>();
  burst.SetMaterial(Material::Unlit(kWhite, {}, BlendMode::Additive));
  burst.shape = ParticleSystem::Shape::Sphere;
  // With no loop and a rate of 0, a start gives one burst of 60 particles. The object stays
  // inactive until BigExplosion() switches it on.
  burst.loop = false;
  burst.rate = 0;
  burst.burst = 60;
  burst.speed = {3, 6};
  burst.startSize = {0.6f, 1.2f};
  burst.palette = {Color::Hex(0xFFD23F), Color::Hex(0xFF9838)};
  boom.SetActive(false);
  fire.bigExplosionPrefab = boom;
  game.fFire = fire;
}

/// The nozzle at the bottom right of the view, the jet through the chain's points, and the trigger
/// at the jet's end that damages what it holds.
void MakeWaterStuff(Game& game, Object& eye) {
  FiremansWater& water = game.object->Add<FiremansWater>();
  Object& spawn = eye.AddChild("WaterSpawn");
  spawn.SetLocalPosition({0.16f, -0.26f, 0.6f});
  Object& stuff = Object::Create("WaterStuff");
  LineRenderer& line = stuff.AddChild("WaterLine").Add<LineRenderer>();
  line.SetMaterial(Material::Unlit(Color::Hex(0x8FD3FF, 0.75f), {}, BlendMode::Fade));
  line.startWidth = 0.05f;
  // Init() reads this as the jet's width at phase 1, so it has to be set before then.
  line.endWidth = 0.18f;
  Object& chain = eye.AddChild("HoseChain");
  for (int i = 1; i <= 6; ++i) {
    // An i of 0 would give the nozzle's own position, so the curve continues from it. The jet
    // rises slightly, is highest at point 2 with y -0.18, and ends at point 6 with x 0, y -0.74
    // and z 7.5, in the middle of the view.
    chain.AddChild(fmt::format("Point_{}", i))
        .SetLocalPosition(
            {0.16f * (1 - i / 6.0f), -0.26f - 0.03f * i * i + 0.1f * i, 0.6f + 1.15f * i});
  }
  Object& drops = spawn.AddChild("Drops");
  ParticleSystem& spray = drops.Add<ParticleSystem>();
  spray.SetMaterial(Material::Unlit(Color::Hex(0xCFEEFF, 0.8f), {}, BlendMode::Fade));
  // FiremansWater starts the drops itself when water comes out.
  spray.playOnEnable = false;
  spray.rate = 30;
  spray.coneAngle = 8;
  spray.speed = {4, 6};
  spray.lifetime = 0.8f;
  spray.startSize = 0.06f;
  spray.gravity = {0, -4, 0};
  // Drops already in the air keep their course when the camera turns.
  spray.worldSpace = true;
  water.waterSpawn = spawn;
  water.waterLine = line;
  water.hoseChain = chain;
  water.waterDrops = spray;

  Object& detector = eye.AddChild("WaterHit");
  detector.layer = kIgnoreRaycastLayer;
  detector.SetLocalPosition({0, -0.4f, 6.5f});
  BoxCollider& box = detector.Add<BoxCollider>(Vec3(1.6f, 2.2f, 5));
  box.isTrigger = true;
  // The spots carry no body, so the detector brings one for the trigger contacts. Being kinematic,
  // it follows the camera instead of falling.
  Rigidbody& body = detector.Add<Rigidbody>();
  body.isKinematic = true;
  body.useGravity = false;
  detector.Add<WaterHitDetector>();
  game.fWater = water;
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Sky);
  Game& game = board.Add<Game>();
  Object& eye = *board.camera.object;
  eye.SetPosition({0, kEyeHeight, 0});
  eye.SetEuler({kLookDown, 0, 0});
  eye.Add<OrientationMan>();
  // WalkToCamera looks these markers up by name among the camera's children, and uses their x and
  // z but not their height.
  eye.AddChild("NEAR").SetLocalPosition({0.7f, -kEyeHeight, 2.4f});
  eye.AddChild("FAR").SetLocalPosition({-0.8f, -kEyeHeight, 3.2f});
  game.cameraEye = eye;

  Object& hud = theme::AddBox(board.area, "Hud");
  hud.Add<CanvasGroup>().alpha = 0;
  Image& time = theme::AddPanel(hud, "Time", {.x = 0.27f, .y = 1, .w = 74, .h = 28, .dy = -16});
  theme::AddPicture(*time.object, "TimeIcon", theme::Picture("Images/Firemans/stopwatch"),
                    {.x = 0, .w = 22, .h = 22, .dx = 15});
  game.textTimeLeft = theme::AddLabel(*time.object, "TextTimeLeft", Text("120"),
                                      {.w = -30, .dx = 12}, theme::kTitle);
  Image& score = theme::AddPanel(hud, "Score", {.x = 0.73f, .y = 1, .w = 74, .h = 28, .dy = -16});
  theme::AddPicture(*score.object, "FireIcon", theme::Picture("Images/Firemans/fire"),
                    {.x = 0, .w = 22, .h = 22, .dx = 15});
  game.textScore =
      theme::AddLabel(*score.object, "TextScore", Text("0"), {.w = -30, .dx = 12}, theme::kTitle);
  Image& tank = theme::AddPanel(hud, "Tank", {.x = 0.42f, .y = 0, .w = 110, .h = 24, .dy = 14});
  Image& drop =
      theme::AddPicture(*tank.object, "WaterIcon", theme::Picture("Images/Firemans/drop_1"),
                        {.x = 0, .w = 20, .h = 20, .dx = 12});
  Image& level =
      theme::AddPanel(*tank.object, "WaterAmount", {.x = 0, .w = kTankWidth, .h = 10, .dx = 26},
                      {.color = Color::Hex(0x3E8EF0), .radius = 5, .shadow = false});
  // With the pivot on the left edge, a change of width moves just the right end.
  level.object->Rect().SetPivot({0, 0.5f});
  game.hud = hud;
  game.sounds.clear();
  MakeWaterStuff(game, eye);
  game.fWater->waterIcon = drop;
  game.fWater->barWaterAmount = level.object;
}

}  // namespace

void Game::Prepare() {
  // The pieces find the game through this, so it is set before any of them is made here.
  instance = *this;
  levels = {1};
  Object& world = vfs.Require<ObjectTemplate>("prefabs/WORLD")->Instantiate();
  world.name = "WORLD";
  if (const Ref<Object> truck = world.FindDeep("truck_glow")) {
    Highlight3DObject& glow = truck->Add<Highlight3DObject>();
    glow.color = Color::Hex(0xFFD23F);
    glow.speed = 0.8f;
  }
  // Two companions dressed as firefighters, in front of the first view, who come over at the end.
  Object& companions = Object::Create("Companions");
  for (const float x : {0.9f, -0.9f}) {
    Object& figure = vfs.Require<ObjectTemplate>("prefabs/fireman")->Instantiate(companions);
    figure.name = fmt::format("Walker_{}", Count(companionsWalkers) + 1);
    figure.SetPosition({x, 0, kWalkersDistance});
    figure.LookAt({0, 0, 0});
    WalkToCamera& walker = figure.Add<WalkToCamera>();
    // The first companion, on the right, takes the near marker, which also lies to the right, and
    // the second takes the far one on the left. Seen from the first view, their paths do not
    // cross.
    walker.near = companionsWalkers.empty();
    companionsWalkers.emplace_back(walker);
  }
  Object& glow = Object::Create("LightsFire");
  glow.SetPosition({0, 2, 0});
  Light& light = glow.Add<Light>();
  light.kind = Light::Kind::Point;
  light.color = Color::Hex(0xFF9838);
  light.range = 12;
  light.intensity = 0.6f;
  lightsFire = glow;

  Object& speakers = Object::Create("Sounds");
  for (size_t k = 0; k < std::size(kClips); ++k) {
    AudioSource& source = speakers.Add<AudioSource>();
    source.clip = Sound(kClips[k]);
    source.loop = kLoops[k];
    sounds.emplace_back(source);
  }
  // Kept out of sounds so that it does not shift the indexes there. Ask() starts it and End()
  // stops it.
  fireAmbience = speakers.Add<AudioSource>();
  fireAmbience->clip = Sound("fire");
  fireAmbience->loop = true;

  MakeFireStuff(*this);
  Object& nozzle = vfs.Require<ObjectTemplate>("prefabs/hose")->Instantiate(fWater->waterSpawn);
  nozzle.SetLocalPosition({0, 0, -0.1f});
  nozzle.SetLocalScale(0.6f);
  fWater->hoseAnimator = nozzle.GetInChildren<Animator>(Search::All);
  // Comes after the animator is set, because Init() shuts the hose and passes that on to the
  // animator.
  fWater->Init(kTankWidth);
}

Task Game::Ask() {
  ShowBoard();
  fireAmbience->Play();
  sounds[0]->Play();
  co_await Seconds(0.5f);
  // Some fires already burn during the introduction, but the water stays shut until the state is
  // playing.
  if (gameState == STATES::intro) {
    fFire->SpawnSome();
    co_await Seconds(Instruct("companion_firemans_01", true) + 1);
  }
  fFire->Spawn();
  gameState = STATES::playing;
  hud->Get<CanvasGroup>()->alpha = 1;
  const float second = Instruct("companion_firemans_02", true);
  // The clock already runs while this instruction is spoken, so its length is added: 4 seconds of
  // speech give 4 more seconds, and the child loses none.
  timeLeft += second;
  co_await Seconds(second);
  Unlock();
}

void Game::Update() {
  if (gameState != STATES::playing) return;
  Tick(Time::Delta());
}

// Shows the time before this step is taken off, and not less than 0. Each phase asks for the one
// before it, so its events happen once and in order. The tests are not exclusive: a long step from
// 101 to 70 seconds passes through phase 2 and reaches phase 3 in the same call.
void Game::Tick(float seconds) {
  textTimeLeft->text = Text(std::to_string(static_cast<int>(std::round(std::max(timeLeft, 0.0f)))));
  textScore->text = Text(std::to_string(score));
  timeLeft -= seconds;
  if (timeLeft < 100 && phase == 1) {
    fFire->SpawnSome();
    phase = 2;
  }
  if (timeLeft < 80 && phase == 2) {
    Instruct("companion_firemans_03", true);
    phase = 3;
    fFire->SpawnAll();
    fFire->BigExplosion();
  }
  if (timeLeft < 40 && phase == 3) {
    phase = 4;
    fFire->SpawnSome();
    fFire->BigExplosion();
  }
  if (timeLeft < 0 && phase == 4) End();
}

// The end state stops the clock, the water and new fires, since they all test for playing. Phase 5
// matches none of the tests in Tick(). DestroyAll() lets the flames fade without adding to the
// score.
void Game::End() {
  gameState = STATES::end;
  phase = 5;
  fFire->DestroyAll();
  fireAmbience->Stop();
  hud->Get<CanvasGroup>()->alpha = 0;
  for (const Ref<WalkToCamera>& walker : companionsWalkers)
    walker->walk = true;
  // Leaves 3 seconds after the closing words before EndGame() turns off the fire's light and
  // reports the win.
  Run(EndGame(Instruct("companion_firemans_04", true) + 3));
}

Task Game::EndGame(float t) {
  co_await Seconds(t);
  lightsFire->SetActive(false);
  Win(0);
}

void Game::AddScore() {
  ++score;
  std::vector<kit::Clip> clips{kit::Effect("Touch/card_success")};
  // The success sound is played for every fire put out, and spoken praise follows it a little
  // under half the time.
  if (Random::Range(0, 100) >= 51)
    clips.push_back(Congratulations::GetAudioClipRandomCongratulation());
  Say(clips);
}

void Register() {
  Activities::Register(
      {.slug = "NAT_VIS_Firemans_1", .build = BuildScene, .recordsNoAnswers = true});
}

// Constructing this constant hands over Register during static initialization, so nothing here
// calls it directly.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::NAT_VIS_Firemans_1
