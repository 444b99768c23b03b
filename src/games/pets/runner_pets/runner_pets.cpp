/*
 * Runs a pet along a three-lane road that gets faster, with coins, power-ups and obstacles, until
 * a crash offers another run or the end. Prepare makes the pet, the prototypes and a pool of road
 * pieces once. Ask counts down and sets the status to Playing, and Update then raises the speed
 * and the distance. NewRoad moves idle pieces to the far end, where LayOut decides what they
 * carry. PlayCrashSound stops the running tasks and brings up the panel, whose buttons lead to
 * PlayAgain, which resets the run through ClearGame, or to EndGame, which wins the single level.
 */
#include "games/pets/runner_pets/runner_pets.h"

#include <algorithm>

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/session.h"
#include "challenges/kit/variants.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "games/pets/pet_cards/pet_cards.h"
#include "games/pets/runner_pets/runner_road.h"
#include "hubs/pets/pet_realistic.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/model/model.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/easing.h"
#include "platform/scene/object_template.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/hand_hint.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/surfaces.h"

namespace brinko::pets {
namespace {

using Game = Challenge_KIN_VIS_Runner_Pets_1;
using Status = Game::gamestatus;

constexpr std::string_view kDodge = "companion_control_player_dodge_obstacles";
constexpr int kRoadLayer = 8;
// Added to the speed in each second of play: a run that starts at 10 reaches 13 after 30 seconds.
constexpr float kSpeedUp = 0.1f;
constexpr float kPowerSeconds = 15;
constexpr float kNear = 12;
constexpr float kMaxPitch = 3;
constexpr int kBackdropSwing = 2;
/// The pet is drawn a little larger than its native size, so that it reads at the road's scale.
constexpr float kCatScale = 1.5f;

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Sky);
  Game& game = board.Add<Game>();
  game.cameraTransform = board.camera.object;
  board.camera.fieldOfView = 60;
  board.camera.farClip = 70;
  // The backdrop: a picture far ahead, which the camera carries and that swings slowly from side
  // to side.
  Object& backdrop = board.camera.object->AddChild("background");
  // It hangs 60 ahead of the camera, inside the far clip of 70; beyond that it would be cut away.
  backdrop.SetLocalPosition({0, 4, 60});
  backdrop.SetLocalScale({150, 64, 1});
  backdrop.Add<MeshRenderer>(
      PrimitiveMesh(Primitive::Quad),
      Material::Unlit(kWhite, theme::BackdropTexture(theme::Backdrop::Town)));
  game.background = backdrop;
  // It covers all that the camera sees beyond the road, so the camera clears to a plain colour.
  board.camera.background = {};
  board.camera.clear = CameraSettings::Clear::Color;
  // The score: metres run and coins.
  Object& score = *theme::AddPanel(board.area, "Score",
                                   {.x = 1, .y = 1, .w = 112, .h = 30, .dx = -60, .dy = -18},
                                   {.color = kWhite.WithAlpha(0.85f), .radius = theme::kRound})
                       .object;
  game.scoreContainer = score;
  theme::AddPicture(score, "DistanceIcon", theme::Picture("Images/Runner/distance"),
                    {.x = 0, .w = 18, .h = 18, .dx = 14});
  game.uiTextDistance = theme::AddLabel(score, "Distance", "0m", {.x = 0.3f, .w = 40, .h = 24},
                                        {.size = 12, .font = Typeface::PrintBold});
  theme::AddPicture(score, "CoinIcon", theme::Picture("Images/Runner/coin"),
                    {.x = 0.62f, .w = 18, .h = 18});
  game.uiTextCoins = theme::AddLabel(score, "Coins", "0", {.x = 0.85f, .w = 30, .h = 24},
                                     {.size = 12, .font = Typeface::PrintBold});
  game.uiTextCountdown =
      theme::AddLabel(board.area, "Countdown", "", {.y = 0.6f, .w = 120, .h = 90},
                      {.size = 60, .font = Typeface::PrintBold});
  // Where the hand sweeps across, over the road.
  game.uiHandA = theme::AddBox(board.area, "HandA", {.x = 0.25f, .y = 0.25f, .w = 10, .h = 10});
  game.uiHandB = theme::AddBox(board.area, "HandB", {.x = 0.75f, .y = 0.25f, .w = 10, .h = 10});
  // After a crash: run again, or finish.
  Object& panel =
      theme::AddBox(*board.canvas.object, "PlayAgainPanel", {.y = 0.6f, .w = 170, .h = 90});
  game.m_canvasGroup = panel.Add<CanvasGroup>();
  game.uiBtnPlayAgain = theme::AddIconButton(panel, "ButtonPlayAgain", "replay",
                                             {.x = 0.27f, .w = 70, .h = 70}, theme::kGreen);
  game.uiBtnFinish = theme::AddIconButton(panel, "ButtonFinish", "check",
                                          {.x = 0.73f, .w = 70, .h = 70}, theme::kBlue);
  game.uiBtnPlayAgain->onClick.Bind(game, &Game::PlayAgain);
  game.uiBtnFinish->onClick.Bind(game, &Game::EndGame);
}

}  // namespace

std::span<const Game::Variant> Game::Variants() {
  // The speed at which a run starts also sets which obstacles can come. At 10 most of them wait
  // for the run to speed up, while at 15 each threshold set in Prepare, 13 at the highest, is
  // already passed.
  static const Variant variants[] = {
      {"KIN_VIS_Runner_Pets_1", "UAC_RUNP", "dog_labrador", "dogController", "prefabs/Powerup_dog",
       10, "Background_Game_Cartoon", false},
      {"KIN_VIS_Runner_Pets_2", "UAC_RUNG", "cat_tabby_orange", "catController",
       "prefabs/Powerup_cat", 15, "Background_Crickets", true},
  };
  return variants;
}

// Seconds since the scene was loaded. A new run doesn't set it back, so the timers are stored as
// moments on this clock and set anew in ClearGame.
float Game::Clock() {
  return Time::SinceSceneLoad();
}

// The name must be one that Prepare has put into prototypeOf, as the lookup is not checked. The
// prototypes sit under an inactive parent, and the copy is switched on under its new one.
Object& Game::Make(std::string_view name, Object& parent) const {
  Object& made = prototypeOf.find(name)->second->Copy(parent);
  made.SetActive(true);
  return made;
}

void Game::Wake() {
  instance = this;
}

void Game::Prepare() {
  variant = &kit::VariantOf(Variants(), Slug(), &Variant::slug);
  levels = {1};
  coinSource = sounds[0];
  effectSource = sounds[1];
  musicSource = object->Add<AudioSource>();
  musicSource->playOnWake = false;
  aEnv = object->Add<AudioSource>();
  aEnv->playOnWake = false;
  ApplyVariant();
  SpawnPlayer();
  // The number is the speed a run must exceed before the obstacle may appear. The two entries at 0
  // keep PickObstacle's choice from being empty at any speed above 0.
  obstacles = {{"prefabs/obstacles/rock_1", 0}, {"prefabs/obstacles/bike", 13},
               {"prefabs/obstacles/bin", 10},   {"prefabs/obstacles/fence", 0},
               {"prefabs/obstacles/logs", 11},  {"prefabs/obstacles/fence-broken", 12}};
  // One of each thing that the road may carry later is made behind the loader, unseen, so that
  // none is made for the first time as the pet runs.
  // The road's things are copies of these.
  prototypes = Object::Create("prototypes");
  std::vector<std::string> made{std::string(variant->powerUp)};
  for (const ObstacleRunner& obstacle : obstacles)
    made.push_back(obstacle.go);
  for (const std::string& name : made)
    prototypeOf[name] = vfs.Require<ObjectTemplate>(name)->Instantiate(prototypes);
  prototypes->SetActive(false);
  Vec3 at = background->LocalPosition();
  // Starts at one end of the swing, so that the tween goes from -2 to 2 in ten seconds and then
  // back, without a jump.
  background->SetLocalPosition({-kBackdropSwing, at.y, at.z});
  Tween::MoveLocal(background, {kBackdropSwing, at.y, at.z}, 10).PingPong();
  BuildRoad();
  PlayBGM();
  // Comes last, because it clears the road pieces that BuildRoad has put into the pool and sets
  // the starting speed from the variant.
  ClearGame();
}

void Game::ApplyVariant() {
  if (!variant->night) return;
  // The night's own picture, tinted blue.
  const Asset<Material> night = background->Get<MeshRenderer>()->GetMaterial();
  night->texture = theme::BackdropTexture(theme::Backdrop::Night);
  night->color = Color(0, 0, 1, 1);
  Environment& environment = Environment::Current();
  environment.ambientAbove = nightShade;
  environment.ambientBelow = nightShade;
  environment.fogColor = nightSky;
  environment.sky.reset();
  cameraTransform->Get<Camera>()->backgroundColor = nightSky;
}

void Game::SpawnPlayer() {
  Object& pet = vfs.Require<ObjectTemplate>(variant->pet)->Instantiate();
  // Scaled before the bounds are measured below, so that the collision box fits the pet as it is
  // drawn.
  if (variant->night) pet.SetLocalScale(kCatScale);
  // It runs on moves of its own.
  if (const Ref<Animator> animator = pet.GetInChildren<Animator>()) {
    animator->SetController(vfs.Require<Model>(variant->controller)->Controller());
  }
  if (const Ref<PetRealistic> realistic = pet.Get<PetRealistic>()) realistic->canTouch = false;
  // What it runs into, it meets through its box, a trigger about its body, a little narrower
  // than its ears and paws so that a near miss in the next lane stays a miss.
  const Bounds bounds = MathUtils::ComputeBounds(pet);
  BoxCollider& body = pet.GetOrAdd<BoxCollider>();
  body.isTrigger = true;
  // The bounds are in world units and the box is in the pet's own, hence the division by its
  // scale. A pet 0.3 wide at scale 1.5 gets a box 0.3 * 0.7 / 1.5 = 0.14 wide, which is 0.21 in
  // the world.
  body.size = bounds.Size() * Vec3(0.7f, 0.9f, 0.9f) / pet.WorldScale();
  body.center = (bounds.Center() - pet.Position()) / pet.WorldScale();
  Rigidbody& rigidbody = pet.Add<Rigidbody>();
  // Code moves the pet, not forces or gravity; the body is there so that its trigger box reports
  // what it meets.
  rigidbody.isKinematic = true;
  rigidbody.useGravity = false;
  pet.Add<KIN_VIS_Runner_Player>();
  pet.SetPosition({0, 0.1f, 3});
  pet.name = "player";
  player = pet;
  // Added after the box has been measured, or the sphere would count as part of the pet's body.
  Object& sphere = vfs.Require<ObjectTemplate>("prefabs/PowerUpSphere")->Instantiate(pet);
  sphere.SetLocalPosition({0, 0.45f, -0.5f});
  sphere.SetLocalScale(1);
  Tween::RotateLocal(sphere, {180, 180, 180}, 1).Loop();
  powerUpSphere = sphere;
  sphere.SetActive(false);
}

void Game::BuildRoad() {
  Object& world = Object::Create("world");
  const Asset<ObjectTemplate> road = vfs.Require<ObjectTemplate>("prefabs/Road");
  const Asset<ObjectTemplate> coin = vfs.Require<ObjectTemplate>("prefabs/Coin");
  for (int i = 0; i < kRoads; ++i) {
    Object& piece = road->Instantiate(world);
    piece.SetPosition({0, 0, static_cast<float>(i) * roadSize});
    if (const Ref<Object> ground = piece.Find("ground")) {
      ground->layer = kRoadLayer;
      BoxCollider& surface = ground->Add<BoxCollider>(Vec3(2.6f, 0.1f, roadSize));
      // A slab 0.1 thick centred at 0.05 has its top at 0.1, the height at which SpawnPlayer
      // stands the pet.
      surface.center = {0, 0.05f, 0};
    }
    KIN_VIS_Runner_Road& pieceRoad = piece.GetOrAdd<KIN_VIS_Runner_Road>();
    pieceRoad.CreateRoad();
    pieceRoad.CreateCoins(*coin);
    // The first 21 pieces, 0 to 20, get neither coins nor obstacles here, which leaves a clear
    // stretch at the start. Power-ups come only from LayOut.
    if (i > 20) {
      if (ShouldSpawnCoins()) pieceRoad.ShowCoins(xPosCoin);
      if (ShouldSpawnObstacles()) pieceRoad.AddObstacles(GetEmptySpace(xPosCoin));
    }
    roadsPool.push_back(pieceRoad);
  }
  // The place where the next piece goes, just past the last one; NewRoad moves it on by one piece
  // each time.
  zLastRoadPos = kRoads * roadSize;
}

void Game::ClearGame() {
  TurnGame::ClearGame();
  gameStatus = Status::Init;
  gameSpeed = variant->startSpeed;
  uiTextCountdown->text = "";
  m_canvasGroup->interactable = m_canvasGroup->blocksTouches = false;
  m_canvasGroup->alpha = 0;
  for (const Ref<KIN_VIS_Runner_Road>& road : roadsPool)
    road->Clear();
  totalDistance = distanceTimer = totalCoins = 0;
  // The first power-up can come about 30 seconds from here: cleared at 12.4, the timer stands at
  // 42.
  powerUpTimer = static_cast<int>(std::nearbyint(Clock() + 30));
}

// The start of a run: a success is recorded unless the challenge is already finished, then the
// instruction and a count of three seconds. Controls are unlocked before the count, but the status
// becomes Playing only after it, so speed and distance stand still until then. A crash during the
// closing hint stops this task, and PlayCrashSound takes the hand away in its place.
Task Game::Ask() {
  LevelBar().HideLevelBar();
  co_await Seconds(0.5f);
  if (!Controller().finishChallenge) {
    Record(AsciiLower(FINISH_OPTION), true, kit::CardNamed(std::string(variant->card)));
    ChallengeSession::ShowUICanvas();
  }
  ShowBoard();
  Unlock();
  co_await Seconds(Instruct(kDodge, true));
  constexpr std::pair<std::string_view, Color> kCount[] = {
      {"3", Color(1, 0, 0, 1)}, {"2", Color(1, 0.922f, 0.016f, 1)}, {"1", Color(0, 1, 0, 1)}};
  for (const auto& [number, color] : kCount) {
    aEnv->PlayOneShot(Sound(number));
    uiTextCountdown->color = color;
    uiTextCountdown->text = std::string(number);
    uiTextCountdown->object->SetLocalScale(0);
    Tween::Scale(uiTextCountdown->object, Vec3(1), 0.5f).Easing(Ease::OutBounce);
    co_await Seconds(1);
  }
  uiTextCountdown->text = "";
  gameStatus = Status::Playing;
  Hint(uiHandA, uiHandB, HHMode::DRAG, 2);
  co_await Seconds(4);
  EndHint();
}

void Game::Update() {
  // Null until Prepare has chosen the variant.
  if (!variant) return;
  if (IsPlaying()) {
    gameSpeed += Time::Delta() * kSpeedUp;
    if (Clock() > static_cast<float>(distanceTimer)) {
      ++totalDistance;
      // Rounds to the next whole second, so about one metre is counted per second, whatever the
      // speed. At 10.02 the sum 10.52 gives 11, and the next metre comes once the clock has passed
      // 11.
      distanceTimer = static_cast<int>(std::nearbyint(Clock() + 0.5f));
    }
  }
  uiTextDistance->text = fmt::format("{}m", totalDistance);
  uiTextCoins->text = std::to_string(totalCoins);
  if (powerUpSphere) powerUpSphere->SetActive(powerUpActive);
}

// Must be called once for each piece laid, as every call moves the pattern on: a gap, a run of
// coins, then one empty piece on which the next gap and lane are drawn. With minGapRoads at 4 the
// calls give four times false, three times true, and false on the eighth. The lane is fixed for
// the whole gap and run, so obstacles laid in the gap already keep out of the coming coins' lane.
bool Game::ShouldSpawnCoins() {
  if (currentGap < minGapRoads) {
    coinsPerSegment = minGapRoads <= 4 ? 3 : Random::Range(3, minGapRoads - 1);
    ++currentGap;
    return false;
  }
  if (coinCount < coinsPerSegment) {
    ++coinCount;
    return true;
  }
  minGapRoads = Random::Range(3, 10);
  xPosCoin = Random::Pick(xPositions);
  coinCount = currentGap = 0;
  return false;
}

// A true answer also puts the next power-up about a minute off, so ask only when one can be placed
// at once.
bool Game::ShouldSpawnPowerUp() {
  if (Clock() <= static_cast<float>(powerUpTimer)) return false;
  powerUpTimer = static_cast<int>(std::nearbyint(Clock() + 60));
  return true;
}

bool Game::ShouldSpawnObstacles() {
  // Holds for about one piece in ten.
  return Random::Range(0, 100) > 90;
}

float Game::GetEmptySpace(float notIn) {
  std::array<float, 3> lanes = xPositions;
  Random::Shuffle(lanes);
  // Exact comparison works here because ShouldSpawnCoins copies its lane from the same array. With
  // three different lanes one is always free, and the 0 below is only a fallback.
  const auto free = std::ranges::find_if(lanes, [notIn](float x) { return x != notIn; });
  return free == lanes.end() ? 0 : *free;
}

const ObstacleRunner& Game::PickObstacle() {
  std::vector<const ObstacleRunner*> allowed;
  for (const ObstacleRunner& obstacle : obstacles) {
    // In a run that starts at 10, the logs join after about 10 seconds, the broken fence after 20
    // and the bike after 30. The pointers lead into obstacles, which must not change while they
    // are used.
    if (obstacle.minSpeedToSpawn < gameSpeed) allowed.push_back(&obstacle);
  }
  return *Random::Pick(allowed);
}

void Game::LayOut(KIN_VIS_Runner_Road& road, bool powerUps) {
  road.CreateRoad();
  if (ShouldSpawnCoins()) {
    road.ShowCoins(xPosCoin);
  } else if (powerUps && ShouldSpawnPowerUp()) {
    road.ShowPowerUp(variant->powerUp);
  }
  if (ShouldSpawnObstacles()) road.AddObstacles(GetEmptySpace(xPosCoin));
}

void Game::NewRoad(KIN_VIS_Runner_Road& oldRoad) {
  oldRoad.HideRoad();
  for (const Ref<KIN_VIS_Runner_Road>& road : roadsPool) {
    if (road->object->IsActiveSelf()) continue;
    road->object->SetPosition({0, 0, zLastRoadPos});
    zLastRoadPos += roadSize;
    LayOut(*road, true);
    // Shown only once it stands in its new place with its new load, so that nothing is seen to
    // change on it.
    road->object->SetActive(true);
  }
}

void Game::AddCoin() {
  kit::RecordSuccess(AsciiLower(FINISH_OPTION), kit::CardNamed(std::string(variant->card)));
  if (Random::Range(0, 100) > 90) PetVoice();
  ++totalCoins;
  // Each coin in a row sounds a little higher: from 1, some 200 coins reach the limit of 3.
  // RestoreCoinCombo starts the climb again.
  sfxCoinPitch = std::min(sfxCoinPitch + 0.01f, kMaxPitch);
  coinSource->pitch = sfxCoinPitch;
  coinSource->PlayOneShot(Sound("coin_pickup_sound"));
}

void Game::PetVoice() {
  if (const Ref<PetRealistic> pet = player->Get<PetRealistic>()) pet->PlayVoice(1, true);
}

void Game::RestoreCoinCombo() {
  sfxCoinPitch = 1;
}

bool Game::IsNearPlayer(const Object& target) const {
  return glm::distance(player->Position(), target.Position()) < kNear;
}

void Game::ActivatePower() {
  PetVoice();
  PlayBGMPowerUp();
  powerUpActive = true;
  powerUp = Run(DeactivatePower());
}

// Ends the power after 15 seconds; Update then hides the sphere, which follows powerUpActive.
Task Game::DeactivatePower() {
  co_await Seconds(kPowerSeconds);
  PlayBGM();
  powerUpActive = false;
}

void Game::PlayBGM() {
  SetAudioEnvironmenByClip(*musicSource, kit::Effect(fmt::format("Background/{}", variant->music)));
  musicSource->volume = 0.2f;
}

void Game::PlayBGMPowerUp() {
  SetAudioEnvironmenByClip(*musicSource, kit::Effect("Background/POL-magical-sun-short"));
  musicSource->volume = 0.2f;
}

void Game::PlayRunningSound() {
  const Asset<AudioClip> running = Sound("running");
  // Lets the call be repeated while the pet runs without starting the loop from its beginning each
  // time.
  if (effectSource->IsPlaying() && effectSource->clip == running) return;
  effectSource->clip = running;
  effectSource->loop = true;
  effectSource->Play();
}

void Game::PlayJumpSound() {
  effectSource->Stop();
  effectSource->PlayOneShot(Sound("jumping"));
}

void Game::PlayMoveSound() {
  // Played over the running loop, which goes on, whereas a jump stops it first.
  effectSource->PlayOneShot(Sound("moving"));
}

void Game::PlayCrashSound() {
  // The start sequence too: a crash in it leaves its hand to the next run.
  StopAllTasks();
  HideHint();
  effectSource->Stop();
  effectSource->PlayOneShot(Sound("impact"));
  // Has to start after StopAllTasks, which would otherwise end the shake as well, and with it the
  // panel's appearance.
  shake = Run(ShakeCamera());
}

Task Game::ShakeCamera() {
  const Vec3 from = cameraTransform->Position();
  constexpr float kAmount = 0.1f;
  for (int i = 0; i < 20; ++i) {
    cameraTransform->SetPosition(
        from + Vec3(Random::Range(-kAmount, kAmount), Random::Range(-kAmount, kAmount), 0));
    co_await Seconds(0.01f);
  }
  Tween::Value(m_canvasGroup->object, m_canvasGroup->alpha, 1.0f, 1,
               [group = m_canvasGroup](float alpha) { group->alpha = alpha; });
  co_await Seconds(0.5f);
  // The buttons answer only half a second into the fade, so a tap still meant for steering doesn't
  // choose for the child.
  m_canvasGroup->interactable = m_canvasGroup->blocksTouches = true;
}

void Game::PlayAgain() {
  // An invisible panel keeps its buttons, so the handlers check this flag themselves. ClearGame
  // lowers it again, and a second tap does nothing.
  if (!m_canvasGroup->interactable) return;
  Record(AsciiLower(FINISH_OPTION), false, kit::CardNamed(std::string(variant->card)));
  ClearGame();
  StartGame(0.5f);
}

void Game::EndGame() {
  if (!m_canvasGroup->interactable) return;
  // Lowered before the fade begins, so that a double tap can't win twice.
  m_canvasGroup->interactable = m_canvasGroup->blocksTouches = false;
  Tween::Value(m_canvasGroup->object, m_canvasGroup->alpha, 0.0f, 0.3f,
               [group = m_canvasGroup](float alpha) { group->alpha = alpha; });
  // The run ends the one level: the overlay, and then the results.
  Win(0);
}

namespace {

void Register() {
  RegisterWithOneCard<Game>(BuildScene);
}

const Activities::Registration kRegistration(Register);

}  // namespace

}  // namespace brinko::pets
