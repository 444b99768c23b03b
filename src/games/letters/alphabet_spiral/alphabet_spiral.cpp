/*
 * Runs a ride down a spiral road on which the rider jumps and gathers the letters of the alphabet.
 * MakeReady builds the pools of chunks and letters and lays the first road through NewGame;
 * StartGame speaks the instructions and only then sets Playing. From there Move turns the rider
 * round the axis, and its trigger events drive the rest: entering a chunk lays another, a letter
 * adds to the score, and a hole ends the ride. Chunks and rider reach the shared state through
 * Game::instance, which must be set before they are initialised.
 */
#include "games/letters/alphabet_spiral/alphabet_spiral.h"

#include <algorithm>

#include "challenges/kit/banner.h"
#include "challenges/kit/companion_tovi.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/record.h"
#include "challenges/kit/session.h"
#include "content/clips.h"
#include "core/complexity.h"
#include "core/language.h"
#include "core/texts.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/model/model.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/object_template.h"
#include "platform/scene/time.h"
#include "platform/ui/label.h"
#include "platform/ui/queries.h"
#include "theme/palette.h"

namespace brinko::alphabet_spiral {
namespace {

using Game = Challenge_LIN_VIS_1_Alphabet_Spiral;

// The ground ray sees only the first layer and the look-ahead ray only the second, so an obstacle
// never counts as floor.
constexpr int kGroundLayer = 8;
constexpr int kObstacleLayer = 9;
constexpr Vec3 kSegmentSize{1.3f, 0.2f, 1.37f};
constexpr float kLetterScale = 0.55f;
/// The logic rate, to which every movement step is pinned.
constexpr float kStepsPerSecond = 60;

/// The board rocks from side to side under the rider, then rests.
Asset<AnimatorController> BoardAnimations() {
  const auto shake = MakeAsset<AnimationClip>("Shake");
  shake
      ->Rotation("", {{0, Vec3(0)},
                      {0.07f, {0, 0, 7}},
                      {0.16f, {0, 0, -6}},
                      {0.25f, {0, 0, 3}},
                      {0.32f, Vec3(0)}})
      .Relative();
  // A "Shake" trigger leaves Idle for one 0.32 second run of the clip, after which the layer falls
  // back to Idle by itself.
  const auto controller = MakeAsset<AnimatorController>();
  controller->AddLayer()
      .State("Idle")
      .State("Shake", shake)
      .When("Shake", "Idle", "Shake")
      .After("Shake", "Idle");
  return controller;
}

// Null until MakeReady has set the instance, which is why the chunk and rider methods check it
// before doing anything.
Game* TheGame() {
  return Game::instance.Get();
}

/// Hides or shows a thing that is not there in a hidden state: a hidden obstacle touches nothing.
void Show(Object& object, bool shown) {
  object.SetActive(shown);
}

}  // namespace

std::string SpiralCard(const std::string& entry) {
  return std::string(Game::ID_CARD) + Text(entry).ToUpper().Utf8();
}

// The chunk.

void SPI_Chunk::PrepareObstacles() {
  // Has to run once, before the first Initialize: the saved position is the middle of the road, to
  // which each reuse returns before shifting the obstacle again. Without it the shifts would add
  // up.
  obstacleInitialPosition = obstacle->LocalPosition();
  Show(*obstacle, false);
}

void SPI_Chunk::PrepareTunnels() {
  for (Object* tunnel : tunnels->ChildSpan())
    Show(*tunnel, false);
}

// Index i stands for the same segment in both lists, and Initialize and CreateHole rely on that.
// At least one segment is needed, since the first mesh supplies the base material.
void SPI_Chunk::PrepareSegments() {
  meshes.clear();
  colliders.clear();
  for (Object* segment : segments->ChildSpan()) {
    meshes.push_back(segment->GetInChildren<MeshRenderer>());
    colliders.push_back(segment->Get<BoxCollider>());
  }
}

// Makes a pooled chunk ready for use again, with a new colour, tunnel and obstacle, and leaves it
// active. Callers that only want it reset must hide it afterwards.
void SPI_Chunk::Initialize() {
  Game* game = TheGame();
  if (!game) return;
  // NewGame lays its road while the status is Loading, so no obstacle is rolled for those chunks.
  if (game->gameStatus == GAME_STATUS::Playing && !isGoal) {
    obstacle->SetLocalPosition(obstacleInitialPosition);
    // The upper bound is exclusive, so 51 to 99 show the obstacle: 49 chances in 100.
    const bool shown = Random::Range(0, 100) > 50;
    Show(*obstacle, shown);
    if (shown) {
      const float shift = Random::Range(0, 100) > 50 ? 0.7f : -0.7f;
      // In 66 of 100 cases the obstacle moves 0.7 * 0.4 = 0.28 to one side; otherwise it stays in
      // the middle.
      if (Random::Range(0, 100) >= 34) {
        // Across the road, which is the obstacle's own x.
        obstacle->SetLocalPosition(obstacleInitialPosition +
                                   obstacle->LocalRotation() * Vec3(shift * 0.4f, 0, 0));
      }
    }
  }
  PrepareTunnels();
  if (!isGoal && Random::Range(0, 100) >= 30 && tunnels->ChildCount() > 0)
    Show(tunnels->Child(Random::Range(0, tunnels->ChildCount())), true);
  const Asset<Material> paint = game->Paint(game->GetColor(), meshes.front()->SharedMaterial());
  // Closes a hole left from the chunk's last use by making every segment visible and solid again.
  for (size_t i = 0; i < meshes.size(); ++i) {
    meshes[i]->SetEnabled(true);
    meshes[i]->SetMaterial(paint);
    colliders[i]->isTrigger = false;
  }
  object->SetActive(true);
}

// Must follow Initialize, which would close the hole again. The segment keeps its collider as a
// trigger, so the rider drops into it and the "HIT" tag then ends the game.
void SPI_Chunk::CreateHole() {
  const int at = Random::Range(0, static_cast<int>(meshes.size()));
  meshes[at]->SetEnabled(false);
  colliders[at]->isTrigger = true;
  Show(*obstacle, false);
  PrepareTunnels();
}

bool SPI_Chunk::HasHole() const {
  return std::ranges::any_of(colliders, [](const Ref<BoxCollider>& c) { return c->isTrigger; });
}

// Turns the chunk into the goal, despite the name's look of a question. The flag also keeps later
// calls of Initialize from bringing back an obstacle or a tunnel.
void SPI_Chunk::IsGoal() {
  isGoal = true;
  Show(*goal, true);
  Show(*obstacle, false);
  Show(*tunnels, false);
}

// The camera.

void SPI_Camera::Initialize(Object& target, Vec3 offPos, Vec3 offRot) {
  // The offsets are local to the rider, so the parent must be set first; from then on the camera
  // follows without further code.
  object->SetParent(target, Keep::Local);
  object->SetLocalScale(1);
  object->SetLocalPosition(offPos);
  object->SetLocalEuler(offRot);
}

void SPI_Camera::Release() {
  // Keeping the world position leaves the camera where it is while the rider drops away from it.
  object->SetParent({}, Keep::World);
}

// The rider.

void SPI_Companion::Initialize() {
  Game* game = TheGame();
  if (!game) return;
  object->SetLocalPosition(game->startPosition);
  object->SetLocalRotation(kNoRotation);
  // The parent is the rail, which slides sideways, while the rider itself only rises and falls on
  // it. Both need resetting.
  object->Parent()->SetLocalPosition(Vec3(0));
  railPosition = Vec3(0);
  controlPosition = 0;
  jump = 0;
  // Makes Move call Fall as well until the rider first touches the road.
  firstFall = true;
  isJumping = false;
  isGrounded = false;
  if (particleFriction) particleFriction->Stop();
}

float SPI_Companion::StepSeconds() {
  const Game* game = TheGame();
  return game && game->useFixedUpdate ? Time::kPhysicsStep : Time::Delta();
}

// Speeds are given per sixtieth of a second. A frame of 1/30 second counts as 2 steps, so the ride
// is equally fast at any frame rate.
float SPI_Companion::Steps() {
  return StepSeconds() * kStepsPerSecond;
}

// The ray starts 0.05 above the rider's feet, so that a surface level with them is still hit, and
// is longer by the same amount. All hits are walked because a trigger may lie in front of solid
// ground.
std::optional<RayHit> SPI_Companion::Ground() const {
  // A hole is a trigger: the rider falls through it.
  for (const RayHit& hit :
       Physics::RaycastAll({object->Position() + object->Up() * 0.05f, -object->Up()},
                           distanceToGround + 0.05f, layermask)) {
    if (hit.collider && !hit.collider->isTrigger) return hit;
  }
  return std::nullopt;
}

void SPI_Companion::Move() {
  Game* game = TheGame();
  if (!game) return;
  if (game->gameStatus == GAME_STATUS::GameOver) {
    // Only the first step after the end finds a parent to release; later ones pass over this.
    if (SPI_Camera::instance && SPI_Camera::instance->object->Parent())
      SPI_Camera::instance->Release();
    // A hit sets dieTime 0.3 seconds ahead, which limits how long the rider goes on falling.
    if (Time::Now() < dieTime) Fall();
    return;
  }
  if (game->gameStatus != GAME_STATUS::Playing) return;
  const float steps = Steps();
  if (firstFall) Fall();
  Object& root = *object->Parent()->Parent();
  // Turning the root carries the rider along the road; nothing here lowers it with the spiral, so
  // it comes down by losing the ground and falling to the next chunk. At a rotateSpeed of 5 this
  // is 300 degrees a second.
  root.SetLocalEuler(root.LocalEuler() + Vec3(0, game->rotateSpeed * steps, 0));
  Object& rail = *object->Parent();
  const Vec3 towards = railPosition - rail.LocalPosition();
  const float reach = 5 * StepSeconds();
  // Within reach the rail lands exactly on its target. That avoids overshooting and normalising a
  // zero vector, and lets the later test for x == 0 recognise the middle lane. At 60 steps a
  // second, 0.3 takes four steps.
  rail.SetLocalPosition(glm::length(towards) <= reach
                            ? railPosition
                            : rail.LocalPosition() + glm::normalize(towards) * reach);
  if (isJumping) {
    if (particleFriction) particleFriction->Stop();
    jump += StepSeconds() * jumpGravity * game->gravityMultiplier;
  } else if (particleFriction && !particleFriction->IsPlaying()) {
    if (animatorBoard) animatorBoard->SetTrigger("Shake");
    particleFriction->Play();
  }
  // A jump lifts the rider from the ground it stands on, and the ground ends it only once the
  // rider comes down again.
  if (!isGrounded || (isJumping && jump < 0)) {
    object->SetPosition(object->Position() -
                        kUp * (gravityTime * game->rotateSpeed * jump * steps));
  }
  if (isJumping && jump < 0) {
    isGrounded = false;
  } else if (Ground()) {
    isJumping = false;
    firstFall = false;
    isGrounded = true;
    // Standing still keeps a downward value ready, so stepping over a hole or a drop starts the
    // fall at once.
    jump = 1;
  } else {
    isGrounded = false;
  }
  // Looks ahead, to the left and slightly down, at most 2 units far, for an obstacle to dodge.
  const Vec3 look = object->Forward() - 0.5f * object->Right() - 0.2f * object->Up();
  const bool seen =
      Physics::Raycast({object->Position(), glm::normalize(look)}, 2, layermaskObstacles)
          .has_value();
  if (!seen) {
    // The flag stays set while the obstacle is in view, so one obstacle causes one change of lane
    // and not one per step.
    isAutoMoving = false;
  } else if (!isAutoMoving) {
    // From the middle either side will do; from a side lane the rider returns to the middle, as x
    // 0.3 calls Move(1), which takes 0.3 away.
    if (railPosition.x == 0) {
      Move(Random::Range(0, 100) <= 50 ? -1 : 1);
    } else {
      Move(railPosition.x > 0 ? 1 : -1);
    }
    isAutoMoving = true;
  }
}

// Shifts by one of three lanes, with controlPosition kept within -1 to 1. Its sign is opposite to
// the rail's x: Move(-1) from the middle gives controlPosition -1 and x 0.3. A move beyond the
// outer lane is dropped.
void SPI_Companion::Move(int dir) {
  railPosition = object->Parent()->LocalPosition();
  if (dir == -1) {
    if (controlPosition < 0) return;
    railPosition.x += 0.3f;
    --controlPosition;
  } else {
    if (controlPosition > 0) return;
    railPosition.x -= 0.3f;
    ++controlPosition;
  }
  if (animatorBoard) animatorBoard->SetTrigger("Shake");
  if (SPI_Camera::instance) {
    Object& camera = *SPI_Camera::instance->object;
    const Vec3 at = camera.LocalPosition();
    camera.SetLocalPosition({static_cast<float>(controlPosition) * 0.2f, at.y, at.z});
  }
}

void SPI_Companion::Jump() {
  Game* game = TheGame();
  if (!game || isJumping) return;
  isJumping = true;
  // The start value must be negative for the rider to rise, so jumpForce has to exceed
  // rotateSpeed: 2 and 5, say, give -3. Gravity in Move then brings it up through zero, where the
  // descent begins.
  jump = game->rotateSpeed - game->jumpForce;
  if (m_companion_In_Canvas) m_companion_In_Canvas->SetCelebration();
}

// Falls harder than the descent of a jump: the speed of the ride adds to gravity and each step
// counts double. It shares jump with Move, so the speed gained carries over.
void SPI_Companion::Fall() {
  Game* game = TheGame();
  if (!game) return;
  const float steps = Steps();
  jump += StepSeconds() * (jumpGravity + game->rotateSpeed);
  object->SetPosition(object->Position() -
                      kUp * (2 * gravityTime * game->rotateSpeed * jump * steps));
}

void SPI_Companion::Start() {
  Run(PhysicsSteps());
}

Task SPI_Companion::PhysicsSteps() {
  // Loops for the rider's whole life and tests the setting at every step. Update tests the
  // opposite, so a single one of the two drives Move.
  while (true) {
    co_await PhysicsStep();
    const Game* game = TheGame();
    if (game && game->useFixedUpdate) Move();
  }
}

void SPI_Companion::Update() {
  Game* game = TheGame();
  if (!game) return;
  if (!game->useFixedUpdate) Move();
  // A press on a button or other control is not taken as a jump.
  if (game->gameStatus == GAME_STATUS::Playing && Input::PointerPressed() && !Ui::IsPointerOverUi())
    Jump();
}

void SPI_Companion::OnTriggerEnter(Collider& other) {
  Game* game = TheGame();
  if (!game) return;
  Object& thing = *other.object;
  // Segments all carry this tag, but only one that has become a hole is a trigger, so solid road
  // does not end up here. dieTime is set first because the fall after GameOver depends on it.
  if (thing.tag == "HIT") {
    dieTime = Time::Now() + 0.3f;
    game->GameOver();
    return;
  }
  if (thing.tag == "OBSTACLE") {
    thing.SetActive(false);
    return;
  }
  // Each chunk's volume is crossed at its beginning, so every chunk entered lays one more at the
  // far end.
  if (thing.name == "spiral_segment") {
    game->MakeRoad(false);
    return;
  }
  if (thing.name == "goal" || game->gameStatus != GAME_STATUS::Playing) return;
  thing.SetActive(false);
  // Sets the letter that AddLetter and SetAudioLetter read, so it has to come before both.
  game->SetLetter(thing.name);
  game->AddLetter();
  const std::string question = Text(thing.name).ToUpper().Utf8();
  kit::Record(question, true, kit::CardNamed(SpiralCard(thing.name)));
  game->SetAudioLetter();
  game->AddScore();
}

// The game.

int Game::LettersToCollect() const {
  // The list of entries has 27, of which "nn" is used only in Spanish.
  return Language::Is(LANGUAGE::ES) ? 27 : 26;
}

void Game::MakeReady() {
  instance = *this;
  // Update raises rotateSpeed during play; NewGame needs the starting value to put it back.
  initialSpeed = rotateSpeed;
  // MakeRoad retires chunks only once more than maxChunksInGame are laid, so a smaller pool would
  // run dry before the first came back.
  if (poolAmount < maxChunksInGame) poolAmount = maxChunksInGame * 2;
  lettersToBeUsed = {"a",  "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n",
                     "nn", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
  const std::string lang = Language::Code();
  vfs = VFS::InBundles({"/" + lang + "/", "/"});
  soundsVfs =
      VFS::InBundles({"/" + lang + "/Sounds/", "/" + lang + "/", "/" + lang + "/Sounds/Letters/"});
  if (scoreText) scoreText->object->SetActive(false);
  if (buttonPlay) buttonPlay->object->SetActive(false);
  CreatePooling();
  Object& rider = vfs.Require<ObjectTemplate>("prefabs/companion_in_board")->Instantiate();
  rider.SetPosition(Vec3(0));
  rig = rider;
  // Three levels are needed: the root turns, its child slides between lanes and this grandchild
  // moves up and down.
  Object& riding = rider.Child(0).Child(0);
  companionObject = riding.Add<SPI_Companion>();
  companionObject->layermask = 1u << kGroundLayer;
  companionObject->layermaskObstacles = 1u << kObstacleLayer;
  // Move sets the position itself, so physics must not push the body.
  riding.Add<Rigidbody>().isKinematic = true;
  riding.Add<SphereCollider>(0.15f).center = {0, 0.25f, 0};
  Companion_Tovi& tovi = Companion_Tovi::AddTo(riding, *vfs.Require<Model>("prefabs/rider_tovi"));
  tovi.object->SetLocalScale(0.24f);
  tovi.object->SetLocalPosition({0, 0.07f, 0});
  tovi.object->SetLocalEuler({0, 180, 0});
  Object& sparks = riding.AddChild("Friction");
  sparks.SetLocalPosition({0, 0.02f, -0.4f});
  ParticleSystem& friction = sparks.Add<ParticleSystem>();
  friction.playOnEnable = false;
  friction.rate = 14;
  friction.speed = {0.3f, 0.7f};
  friction.lifetime = {0.2f, 0.4f};
  friction.startSize = {0.03f, 0.06f};
  friction.palette = {theme::kYellow, kWhite};
  companionObject->particleFriction = friction;
  if (Ref<Object> boards = companionObject->object->Find("boards")) {
    // boardType counts from 1: a value of 2 shows child 1 and hides the others.
    for (int i = 0; i < boards->ChildCount(); ++i)
      boards->Child(i).SetActive(i == boardType - 1);
    companionObject->animatorBoard = boards->Add<Animator>(BoardAnimations());
  }
  companionObject->m_companion_In_Canvas = companionInCanvas;
  challengeLevels = Levels{LettersToCollect()};
  NewGame();
}

void Game::Start() {
  complexity = Complexity::Moderate;
  GetSizesCanvas(*object);
  sounds[0]->clip = Clips::GetAudioClip("Background/background_music_game_bits_1", ClipKind::EN);
  sounds[0]->loop = true;
  sounds[0]->volume = 0.3f;
  sounds[0]->Play();
  ChallengeSession::PlayTimer();
  ChallengeSession::ShowUICanvas();
  Banner().SetBannerWhiteColours();
  LevelBar().SetLevelInfo(challengeLevels, 0, false);
  Run(StartGame());
}

void Game::CreatePooling() {
  Object& roads = Object::Create("_roads");
  const Asset<ObjectTemplate> chunk = vfs.Require<ObjectTemplate>("prefabs/spiral_segment");
  for (int i = 0; i < poolAmount; ++i) {
    Object& made = chunk->Instantiate(roads);
    made.name = "spiral_segment";
    SPI_Chunk& piece = made.Add<SPI_Chunk>();
    piece.segments = made.FindDeep("segments");
    piece.tunnels = made.FindDeep("tunnels");
    piece.obstacle = made.FindDeep("obstacle");
    piece.letterSpawn = made.FindDeep("letterSpawn");
    piece.goal = made.FindDeep("goal");
    // The chunk's own volume stands across the road where it begins.
    BoxCollider& volume = made.Add<BoxCollider>(Vec3(1.6f, 1.6f, 0.3f));
    volume.center = {-3, 0.3f, 0.2f};
    volume.isTrigger = true;
    for (Object* segment : piece.segments->ChildSpan()) {
      segment->tag = "HIT";
      segment->layer = kGroundLayer;
      segment->Add<BoxCollider>(kSegmentSize);
    }
    piece.obstacle->tag = "OBSTACLE";
    piece.obstacle->layer = kObstacleLayer;
    piece.obstacle->Add<BoxCollider>(Vec3(0.34f)).center = {0, 0.17f, 0};
    piece.obstacle->Get<BoxCollider>()->isTrigger = true;
    piece.PrepareObstacles();
    piece.PrepareTunnels();
    piece.PrepareSegments();
    piece.goal->SetActive(false);
    made.SetActive(false);
    listOfChunksPooled.push_back(piece);
  }
  Object& letters = Object::Create("_letters");
  for (const std::string& entry : lettersToBeUsed) {
    Object& letter = vfs.Require<ObjectTemplate>("Yellow3D/letter_" + entry)->Instantiate(letters);
    letter.name = entry;
    letter.SetLocalScale(kLetterScale);
    // The collider scales with the letter, so dividing by the scale gives it 5 by 3 units in the
    // world, wide enough to span the lanes. The height is then set unscaled: 1.2 * 0.55 = 0.66.
    BoxCollider& box = letter.Add<BoxCollider>(Vec3(5, 1, 3) / kLetterScale);
    box.size->y = 1.2f;
    box.center = {0, 0.5f, 0};
    box.isTrigger = true;
    letter.SetActive(false);
    listOfChars.push_back(letter);
  }
}

void Game::NewGame() {
  LogInfo("<challenge> - NewGame()");
  completedAlphabet = false;
  completed = false;
  score = 0;
  lettersObtained.clear();
  // Set before the road is cleared and laid, because a chunk's Initialize reads it to decide about
  // obstacles.
  gameStatus = GAME_STATUS::Loading;
  ClearRoads();
  ClearLetters();
  randomLetters = false;
  roadIndex = 0;
  ingameIndex = 0;
  letterIndex = 0;
  rotateSpeed = initialSpeed;
  holeIndex = Random::Range(createHoleMinRoads, createHoleMinRoads * 2);
  // The first 7 chunks carry neither hole nor letter, which gives the rider a clear start; the
  // other 8 may have them.
  for (int i = 0; i < 15; ++i)
    MakeRoad(i < 7);
  companionObject->Initialize();
  rig->SetLocalRotation(kNoRotation);
  spiCamera->Initialize(*companionObject->object, offsetPosition, offsetRotation);
}

void Game::BeginGame() {
  if (scoreText) scoreText->text = "";
  if (buttonPlay) buttonPlay->object->SetActive(false);
  Run(StartGame());
}

Task Game::StartGame() {
  sounds[0]->pitch = 1;
  LevelBar().ResetLevelBarAll();
  LevelBar().ResetLevelBar();
  // The first game was already laid by MakeReady, so only a lost one needs building again.
  if (lostBefore) NewGame();
  co_await Seconds(0.5f);
  // Returns the clip's length so that the caller can wait for the voice to end before the next
  // line begins.
  const auto say = [this](std::string_view id) {
    const Asset<AudioClip> clip = soundsVfs.Require<AudioClip>(fmt::format("instructions/{}", id));
    aEnv->clip = clip;
    aEnv->Play();
    Banner().SetLinesByLeght(Texts::GetTextActivities(id));
    Banner().ShowMessage(LengthOf(clip));
    return LengthOf(clip);
  };
  co_await Seconds(say("companion_intro_play_alphabet") + 1.5f);
  constexpr std::string_view kInstructions[] = {"companion_get_all_letters",
                                                "companion_jump_to_get_letters", "companion_jump"};
  co_await Seconds(say(kInstructions[Random::Range(0, 3)]) + 1.5f);
  for (int number = 3; number >= 1; --number) {
    aEnv->PlayOneShot(soundsVfs.Require<AudioClip>(std::to_string(number)));
    Banner().SetOneLine(std::to_string(number));
    Banner().ShowMessage();
    co_await Seconds(1);
  }
  Banner().HideMessageNow();
  co_await Seconds(0.5f);
  // Until this point the rider stands still and presses do nothing, as Move and Update both wait
  // for Playing.
  gameStatus = GAME_STATUS::Playing;
  if (scoreText) scoreText->object->SetActive(true);
}

void Game::Update() {
  if (gameStatus != GAME_STATUS::Playing) return;
  if (completedAlphabet) {
    gameStatus = GAME_STATUS::GameOver;
    Run(ShowCogratsViewCR());
    return;
  }
  if (sounds[0]->pitch < 2) sounds[0]->pitch += 0.003f * Time::Delta();
  if (scoreText) scoreText->text = std::to_string(score);
  // An increase may pass 5, and the next frame brings it back. Returning here also ends all
  // further increases.
  if (rotateSpeed >= 5) {
    rotateSpeed = 5;
    return;
  }
  // The remainder rounds to zero for about half a second at a time, so addSpeed lets only the
  // first such frame count. With an interval of 10, 20.3 adds speed and 20.7 clears the flag for
  // the next round.
  if (std::nearbyint(std::fmod(Time::Now(), everyThisSeconds)) == 0) {
    if (!addSpeed) {
      rotateSpeed += addThisSpeed;
      addSpeed = true;
    }
  } else {
    addSpeed = false;
  }
}

// Lays the next chunk at the low end of the road, perhaps with a hole or a letter, and retires the
// oldest when the road is long enough. If the pool has nothing free, it changes nothing but the
// hole's place.
void Game::MakeRoad(bool intialRun) {
  bool withHole = false;
  if (roadIndex > holeIndex && !intialRun) {
    SetRandomHoleSeed();
    withHole = true;
  }
  const Ref<SPI_Chunk> chunk = GetChunk(withHole);
  if (!chunk) return;
  // Each chunk lies spiralHeight lower and spiralAngle further round than the one before, so its
  // place follows from roadIndex alone.
  chunk->object->SetPosition(-kUp * (static_cast<float>(roadIndex) * spiralHeight));
  chunk->object->SetLocalEuler({0, spiralAngle * static_cast<float>(roadIndex), 0});
  ++roadIndex;
  if (!intialRun) {
    bool place = true;
    if (firstTimeSpawn) {
      // Both ends count, so a percentage of 60 accepts 0 to 60, or 61 draws in 100.
      place = Random::Range(0, 100) <= letterSpawnPercent;
    } else {
      firstTimeSpawn = true;
    }
    if (place) {
      if (const Ref<Object> letter = GetChar()) {
        const Vec3 at = chunk->letterSpawn->Position();
        letter->SetPosition(at);
        // The point on the spiral's axis at the letter's own height, so the letter turns towards
        // the middle without tilting.
        const Vec3 axis(0, at.y, 0);
        letter->SetRotation(LookRotation(axis - at, kUp) * FromEuler({0, 90, 0}));
        if (letter->name == "z" && !goalReached) {
          chunk->IsGoal();
          goalReached = true;
        }
      }
    }
  }
  if (roadIndex > maxChunksInGame) {
    const Ref<SPI_Chunk> oldest = listOfChunksIngame.at(ingameIndex);
    // Initialize switches the chunk on, so hiding it must come second. The list is never shortened
    // during a ride, and ingameIndex walks along it: with a limit of 20, laying the 21st chunk
    // retires entry 0.
    oldest->Initialize();
    oldest->object->SetActive(false);
    ++ingameIndex;
  }
}

// Being inactive is what marks a chunk as free, and Initialize makes it active, so it cannot be
// handed out twice.
Ref<SPI_Chunk> Game::GetChunk(bool withHole) {
  for (const Ref<SPI_Chunk>& chunk : listOfChunksPooled) {
    if (chunk->object->IsActiveSelf()) continue;
    chunk->Initialize();
    if (withHole && !noHoles) chunk->CreateHole();
    listOfChunksIngame.push_back(chunk);
    return chunk;
  }
  return {};
}

// Gives the letters in alphabetical order once, so that each can be met, and draws at random
// afterwards. There is one object per letter: a drawn one still on the road is passed over, and
// the ordered search below takes its place.
Ref<Object> Game::GetChar() {
  if (randomLetters) {
    std::string drawn = Random::Pick(lettersToBeUsed);
    if (drawn == "nn" && Language::Is(LANGUAGE::EN)) drawn = "n";
    for (const Ref<Object>& letter : listOfChars) {
      if (letter->name == drawn && !letter->IsActiveSelf()) {
        letter->SetActive(true);
        return letter;
      }
    }
  }
  const bool withoutEnye = !Language::Is(LANGUAGE::ES);
  for (const Ref<Object>& letter : listOfChars) {
    // After "n" at index 13 the index would stand on "nn" at 14; outside Spanish it moves on to
    // "o" at 15. "nn" is not the last entry, so this stays in range.
    if (withoutEnye && lettersToBeUsed[letterIndex] == "nn") ++letterIndex;
    if (letter->name != lettersToBeUsed[letterIndex]) continue;
    letter->SetActive(true);
    if (letterIndex == static_cast<int>(lettersToBeUsed.size()) - 1) {
      letterIndex = 0;
      randomLetters = true;
    } else {
      ++letterIndex;
    }
    return letter;
  }
  return {};
}

void Game::ClearRoads() {
  for (const Ref<SPI_Chunk>& chunk : listOfChunksPooled) {
    chunk->Initialize();
    chunk->object->SetActive(false);
  }
  listOfChunksIngame.clear();
}

void Game::ClearLetters() {
  for (const Ref<Object>& letter : listOfChars)
    letter->SetActive(false);
}

void Game::SetRandomHoleSeed() {
  // With a minimum of 10 and roadIndex at 21, holeIndex becomes 31 to 40, and the next hole falls
  // on the chunk after it.
  holeIndex = roadIndex + Random::Range(createHoleMinRoads, createHoleMinRoads * 2);
}

Color Game::GetColor() const {
  return colors.empty() ? kWhite : Random::Pick(colors);
}

// Keeps one material per colour, so chunks of the same colour share it and reuse creates no new
// ones. The base is copied, never recoloured.
Asset<Material> Game::Paint(Color color, const Asset<Material>& base) {
  for (const auto& [painted, material] : paints) {
    if (painted == color) return material;
  }
  Asset<Material> material = MakeAsset<Material>(*base);
  material->color = color;
  paints.emplace_back(color, material);
  return material;
}

void Game::SetLetter(const std::string& n) {
  LogInfo("<challenge> - SetLetter() {}", n);
  lastLetterObtained = n;
}

void Game::AddLetter() {
  // Letters come round again after "z", so repeats are left out; HaveAllAlphabet compares the
  // list's size with the size of the alphabet.
  if (std::ranges::find(lettersObtained, lastLetterObtained) == lettersObtained.end())
    lettersObtained.push_back(lastLetterObtained);
  HaveAllAlphabet();
}

void Game::HaveAllAlphabet() {
  if (static_cast<int>(lettersObtained.size()) == LettersToCollect()) {
    completedAlphabet = true;
    completed = true;
  }
}

void Game::SetAudioLetter() {
  aEnv->PlayOneShot(soundsVfs.Require<AudioClip>(lastLetterObtained));
  if (particleEffectLetter) {
    particleEffectLetter->object->SetPosition(companionObject->object->Position() + kUp * 0.4f);
    particleEffectLetter->Play();
  }
}

void Game::AddScore() {
  // Counts repeats too, unlike lettersObtained. Either this total or the full set can start the
  // ending, and finishing lets it run once.
  ++score;
  if (score % 3 == 0) aEnv->PlayOneShot(Congratulations::GetAudioClipRandomCongratulation(true));
  aEnv->PlayOneShot(kit::Effect("Touch/card_success"));
  if (score < LettersToCollect()) {
    LevelBar().IncreaseLevelBar();
  } else if (!finishing) {
    Run(ShowCogratsViewCR());
  }
}

void Game::GameOver() {
  lostBefore = true;
  // Touching another hole during the fall must not play the sound again, and after a win the play
  // button stays hidden.
  if (gameStatus == GAME_STATUS::GameOver) return;
  gameStatus = GAME_STATUS::GameOver;
  aEnv->PlayOneShot(kit::Effect("Touch/card_wrong"));
  // A fall is no answer: nothing is recorded for it.
  if (buttonPlay) buttonPlay->object->SetActive(true);
}

Task Game::ShowCogratsViewCR() {
  // Both Update and AddScore can start this, so the second call leaves at once.
  if (std::exchange(finishing, true)) co_return;
  gameStatus = GAME_STATUS::GameOver;
  co_await Seconds(1);
  Banner().HideMessageNow();
  Controller().finishChallenge = true;
  ChallengeSession::HideUICanvas();
  SetCameraElements3DInLevelCompleted(1, canvas);
  co_await Seconds(timeShowLevelCompleted);
  FinishLevelCompleted(canvas, 1);
}

}  // namespace brinko::alphabet_spiral
