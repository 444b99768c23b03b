/*
 * Runs a two-lane music game on ten road chunks that slide towards a runner near the origin and
 * are moved to the far end once passed. SetUp builds the song, the road and the runner; Intro then
 * switches the status from waiting to playing, which lets chunks move and input count. Trigger
 * contacts lead to PlayNote, GameWin or GameOver, while a recycled chunk picks up the song's next
 * note or reports a missed last one. The shared gameStatus gates all of this, and a lost run is
 * replayed by loading the scene again.
 */
#include "games/music/runner/notes_runner.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/session.h"
#include "challenges/kit/turn_game.h"
#include "core/complexity.h"
#include "experiences/effects/particles.h"
#include "games/music/runner/run_notes.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/base/strings.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/object_template.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "shell/hand_hint.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/surfaces.h"

namespace brinko::runner {
namespace {

using Game = Challenge_MUS_VIS_1_Notes_Runner;
using enum Game::GAME_STATUS;

constexpr std::string_view kIntro = "companion_intro_play_musicals_notes";
constexpr std::string_view kAvoid = "companion_play_avoid_red_obstacle";
constexpr std::string_view kCompleted = "companion_great_completed_melody";
constexpr float kFastest = 20;
constexpr float kLaneBlend = 10;
constexpr float kBeatVolume = 0.5f;
constexpr float kWinWait = 5;
constexpr float kRunnerScale = 0.8f;
constexpr float kFarthestSeen = 110;
const Vec3 kHintFrom(1.4f, 0.6f, 3);
constexpr const char* kSongs[] = {"songs/twinkle", "songs/ode_to_joy", "songs/little_lamb",
                                  "songs/brother_john", "songs/jingle_bells"};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Sky);
  Game& game = board.canvas.object->Add<Game>();
  game.canvas = board.canvas;
  board.camera.object->SetPosition({0, 3.2f, -7});
  board.camera.object->SetLocalEuler({14, 0, 0});
  // The far chunks would be specks: the road is drawn to where a note can still be read.
  board.camera.farClip = kFarthestSeen;
  game.road = Object::Create("Road");
  game.scoreText = theme::AddPill(board.area, "Score", "0",
                                  {.x = 1, .y = 1, .w = 56, .h = 30, .dx = -36, .dy = -20},
                                  {.color = theme::kBlue, .size = 16})
                       .label;
  Button& again = theme::AddIconButton(board.area, "ButtonPlayAgain", "replay",
                                       {.y = 0.5f, .w = 70, .h = 70}, theme::kGreen);
  again.onClick.Bind(game, &Game::StartGame);
  again.object->SetActive(false);
  game.buttonPlayAgain = again.object;
  game.chunkColors = {Color::Hex(0x7F8BB8), Color::Hex(0x6E79A8)};
  game.borderColors = {Color::Hex(0xFF6B6B), Color::Hex(0xFFD166), Color::Hex(0x06D6A0),
                       Color::Hex(0x4D96FF), Color::Hex(0xB983FF)};
}

}  // namespace

void Game::MakeReady() {
  SetUp();
}

void Game::SetUp() {
  // MakeReady and Start both come here, and whichever is first does the work; a second pass would
  // add a second road and runner.
  if (std::exchange(setUp, true)) return;
  complexity = Complexity::Moderate;
  GetSizesCanvas(*canvas->object);
  Banner().SetBannerBlueColours();
  vfs = kit::PictureLookup();
  soundsVfs = kit::SoundLookup();
  aEnv = object->Add<AudioSource>();
  aEnv->playOnWake = false;
  buttonPlayAgain->SetActive(false);
  score = 0;
  gameStatus = waiting;
  useSongSpeed = false;
  runObstacles = object->Add<RUN_Obstacles>();
  runObstacles->game = *this;
  runNotes = object->Add<RUN_Notes>();
  runNotes->game = *this;
  runNotes->colors = {Color::Hex(0xFF5D5D), Color::Hex(0xFFB830), Color::Hex(0x3DDC97),
                      Color::Hex(0x4D96FF), Color::Hex(0xC77DFF)};
  runNotes->musicPlayer = object->Add<AudioSource>();
  runNotes->musicPlayer->playOnWake = false;
  for (const char* song : kSongs)
    runNotes->playlist.emplace_back(song);
  // Init reads the player, the playlist, the colours and both lookups set above, and fills the
  // list of notes that BuildRoad then hangs on the chunks; the obstacles' component must exist by
  // then too.
  runNotes->Init();
  beatKick = soundsVfs.Require<AudioClip>("kick");
  beatClap = soundsVfs.Require<AudioClip>("clap");
  BuildRoad();
  runObstacles->HoldEveryKind(*object);
  Object& runner = vfs.Require<ObjectTemplate>("prefabs/companion_runner")->Instantiate();
  companion = runner;
  RUN_Companion& behaviour = runner.Add<RUN_Companion>();
  behaviour.mainScript = *this;
  behaviour.Init();
  // The notes that rise from the runner while a caught note sounds.
  MusicNotes::AddMusicNotes(runner, {runNotes->musicPlayer}, {0, 1, 0}, Vec3(0));
  BeginPlay(Levels({1}));
}

void Game::BuildRoad() {
  const Asset<ObjectTemplate> chunkTemplate =
      vfs.Require<ObjectTemplate>("prefabs/music_road_chunk");
  for (int i = 0; i < roadSize; ++i) {
    Object& chunk = chunkTemplate->Instantiate(road);
    chunk.name = fmt::format("Chunk{}", i);
    chunk.SetPosition({0, -0.5f, chunkSizeZ * static_cast<float>(i)});
    if (const Ref<Object> surface = chunk.Find("MusicalRoadChunk")) {
      if (const Ref<Renderer> mesh = surface->GetInChildren<Renderer>())
        mesh->GetMaterial()->color = chunkColors[i % 2];
    }
    for (const Ref<Renderer>& border : chunk.FindDeep("Borders")->GetAllInChildren<Renderer>())
      bordersMeshes.push_back(border);
    chunk.Add<RUN_Chunk>().game = *this;
    lastChunk = chunk;
    chunks.push_back(chunk);
    // The first two chunks stay bare, so the first note waits at z = 40 and the player has a
    // little under three seconds at the starting speed of 14.
    if (i >= 2) runNotes->PutANoteAndObstacle(chunk);
  }
}

void Game::Start() {
  SetUp();
  StartGame();
}

void Game::StartGame() {
  buttonPlayAgain->SetActive(false);
  Banner().HideMessageNow();
  if (gameStatus == lose) {
    // Everything is built afresh, with a song and an instrument drawn again.
    Scenes::Load(Scenes::Current());
    return;
  }
  Run(Intro());
}

Task Game::Intro() {
  co_await Seconds(0.5f);
  co_await Seconds(Banner().ShowMessageByID(kIntro, soundsVfs, true) + 1.5f);
  co_await Seconds(Banner().ShowMessageByID(kAvoid, soundsVfs, true) + 0.5f);
  gameStatus = playing;
  // A hand swipes across the road until the runner first changes lane.
  swipeHint = UIViewsController::ShowHandHint(kHintFrom, {-kHintFrom.x, kHintFrom.y, kHintFrom.z},
                                              1, 0, true, HHMode::DRAG);
}

void Game::Update() {
  // An index changes only while its colour has no weight in the blend, so the borders do not jump.
  // With five colours, 0 fades to 1, then aColor becomes 2 and 1 fades to 2, then bColor becomes
  // 3; after 4 comes 0 again.
  if (addingColor) {
    tColor += Time::Delta() * lerpSpeedColor;
    if (tColor >= 1) {
      aColor = (bColor + 1) % Count(borderColors);
      addingColor = false;
    }
  } else {
    tColor -= Time::Delta() * lerpSpeedColor;
    if (tColor <= 0) {
      bColor = (aColor + 1) % Count(borderColors);
      addingColor = true;
    }
  }
  const Color blended =
      Lerp(borderColors[aColor], borderColors[bColor], std::clamp(tColor, 0.0f, 1.0f));
  for (const Ref<Renderer>& border : bordersMeshes)
    border->GetMaterial()->color = blended;
  scoreText->text = std::to_string(score);
  // The run speeds up by 1 per second, from 14 to about 20 after six seconds; the intro and the
  // endings add nothing.
  if (IsPlaying() && speed < kFastest) speed += Time::Delta();
}

void Game::DestroyChunk(Object& chunk) {
  // Placing it from the last chunk, not at a fixed z, keeps the spacing at 20: when this one has
  // reached -40 the last is at 140, so it goes to 160. lastChunk must move on to it before the
  // next chunk is recycled.
  chunk.SetPosition(lastChunk->Position() + Vec3(0, 0, chunkSizeZ));
  lastChunk = chunk;
  aEnv->PlayOneShot(beatCounter % 2 == 1 ? beatClap : beatKick, kBeatVolume);
  ++beatCounter;
  bool passedLast = false;
  for (Object* child : chunk.Children()) {
    if (child->name == "MusicalRoadChunk" || child->name == "Borders") continue;
    // A last note still active was not touched, since catching one turns it off; the test has to
    // come before the line that hides the child.
    if (child->tag == "LastNote" && child->IsActiveSelf()) passedLast = true;
    child->SetActive(false);
  }
  if (passedLast) GameWin();
  runNotes->PutANoteAndObstacle(chunk);
}

void Game::GameWin() {
  // The last note can be reported by touch or by its chunk going by; the status check lets the win
  // count once.
  if (!IsPlaying()) return;
  gameStatus = win;
  Banner().ShowMessageByID(kCompleted, soundsVfs, false);
  Run(Win());
}

Task Game::Win() {
  LevelBar().IncreaseLevelBar();
  Controller().finishChallenge = true;
  co_await Seconds(kWinWait);
  co_await LevelCompletedAnimation(canvas, 1);
}

void Game::GameOver() {
  if (!IsPlaying()) return;
  // The miss is booked on the last note caught, not on the obstacle: after a G the card is
  // UAC_ODXQG, and before any catch it is the one for C.
  const std::string question = AsciiUpper(lastNote);
  kit::Record(question, false, kit::CardNamed(ID_CARD + question));
  gameStatus = lose;
  aEnv->PlayOneShot(kit::Effect("Touch/card_wrong"));
  buttonPlayAgain->SetActive(true);
}

void RUN_Chunk::Start() {
  Run(Step());
}

void RUN_Chunk::Update() {
  if (!game->IsPlaying()) return;
  object->SetPosition(object->Position() + game->moveVector * game->speed * Time::Delta());
}

Task RUN_Chunk::Step() {
  while (true) {
    co_await PhysicsStep();
    FixedUpdate();
  }
}

void RUN_Chunk::FixedUpdate() {
  // At -40 the chunk is well behind the camera, which stands at z = -7, so the move to the far end
  // starts out of sight.
  if (object->Position().z >= -2 * game->chunkSizeZ) return;
  if (destroy) {
    object->Destroy();
  } else {
    game->DestroyChunk(*object);
  }
}

void RUN_Companion::Init() {
  object->SetPosition(Vec3(0));
  object->SetLocalRotation(Quat(1, 0, 0, 0));
  object->SetLocalScale(kRunnerScale);
  // It meets the notes and the obstacles through a trigger that moves with it.
  BoxCollider& body = object->Add<BoxCollider>(Vec3(0.7f, 1.2f, 0.7f));
  body.center = {0, 0.6f, 0};
  body.isTrigger = true;
  Rigidbody& rigidbody = object->Add<Rigidbody>();
  // Kinematic and without gravity, the body goes just where Update puts it, and the trigger
  // reports contacts without pushing.
  rigidbody.isKinematic = true;
  rigidbody.useGravity = false;
}

void RUN_Companion::MoveTo(SIDE to) {
  if (side == to) return;
  side = to;
  newPos = {to == SIDE::Right ? mainScript->sideStepSize : -mainScript->sideStepSize, 0, 0};
  if (mainScript->swipeHint) UIViewsController::HideHandHint(mainScript->swipeHint);
}

void RUN_Companion::Update() {
  using enum Challenge_MUS_VIS_1_Notes_Runner::GAME_STATUS;
  const Ref<Animator> animator = object->GetInChildren<Animator>();
  const auto trigger = [&](const std::string& name) {
    // lastTrigger makes an animation start once per change of state and not on every frame.
    if (animator && lastTrigger != name) animator->SetTrigger(name);
    lastTrigger = name;
  };
  switch (mainScript->gameStatus) {
    case lose:
      return trigger("sad");
    case win:
      return trigger("celebration");
    case waiting:
      return;
    case playing:
      break;
  }
  trigger("idle");
  // On the first playing frame the runner leaves the middle for the first note's lane by itself.
  // side is set along with newPos because it starts as Left, and MoveTo would otherwise ignore a
  // move to the left while the runner stands in the middle.
  if (std::exchange(autoMoveFirstTime, false)) {
    side = mainScript->firstNoteAtPosition < 0 ? SIDE::Left : SIDE::Right;
    newPos = {
        mainScript->firstNoteAtPosition < 0 ? -mainScript->sideStepSize : mainScript->sideStepSize,
        0, 0};
  }
  ReadSwipes();
  ReadKeys();
  // Each frame covers a share of the distance left, about a sixth at 60 frames per second; the cap
  // stops a frame longer than 0.1 s from overshooting the lane.
  const float blend = std::min(kLaneBlend * Time::Delta(), 1.0f);
  object->SetPosition(Lerp(object->Position(), newPos, blend));
}

void RUN_Companion::ReadSwipes() {
  if (Input::PointerPressed()) {
    isSwipe = true;
    fingerStartTime = Time::Now();
    fingerStartPos = Input::PointerPosition();
    return;
  }
  // A release counts only after a press seen here; a finger put down during the intro and lifted
  // later is ignored.
  if (!Input::PointerReleased() || !std::exchange(isSwipe, false)) return;
  const Vec2 moved = Input::PointerPosition() - fingerStartPos;
  const float lasted = Time::Now() - fingerStartTime;
  // A swipe must be quick, long enough and more sideways than upright: (40, 10) within 0.2 s moves
  // right, (30, -35) is dropped.
  if (lasted >= maxSwipeTime || glm::length(moved) <= minSwipeDist) return;
  if (std::abs(moved.x) <= std::abs(moved.y)) return;
  MoveTo(moved.x > 0 ? SIDE::Right : SIDE::Left);
}

void RUN_Companion::ReadKeys() {
  // The letters come as typed text.
  const auto typed = [](std::string_view letter) {
    return std::ranges::any_of(Input::Keystrokes(), [letter](const Keystroke& stroke) {
      return AsciiLower(stroke.text) == letter;
    });
  };
  if (Input::WasPressed(Key::Left) || typed("a")) {
    MoveTo(SIDE::Left);
  } else if (Input::WasPressed(Key::Right) || typed("d")) {
    MoveTo(SIDE::Right);
  }
}

void RUN_Companion::OnTriggerEnter(Collider& other) {
  // Nothing counts once the run is over.
  if (!mainScript->IsPlaying()) return;
  Object& touched = *other.object;
  if (touched.tag == "Note" || touched.tag == "LastNote") {
    // Hiding the note also marks it as caught, so DestroyChunk will not take it for missed.
    touched.SetActive(false);
    mainScript->runNotes->PlayNote(touched.name);
    if (touched.tag == "LastNote") mainScript->GameWin();
  } else if (touched.tag == "OBSTACLE") {
    mainScript->GameOver();
  }
}

void Register() {
  CardRows rows{.general = "CAC_ODXQ"};
  // One card per note; the names must match ID_CARD plus the note, which is how PlayNote and
  // GameOver look them up.
  for (const char* note : {"C", "D", "E", "F", "G", "A", "B"})
    rows.unique.push_back({std::string("UAC_ODXQ") + note, 1});
  Activities::Register({.slug = "MUS_VIS_1_Notes_Runner",
                        .build = BuildScene,
                        .cards = std::move(rows),
                        .hubs = {{CatalogueList::hubsTQ, "MusicalNotes"}}});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::runner
