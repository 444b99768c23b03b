/*
 * Runs the ring-throwing game from building its scene to the closing animation, for two editions
 * that share the code and differ by a row of settings. Build makes the objects once, whether
 * reached through MakeReady or Start, and sets out the first round; Begin opens play after the
 * intro. From then on Update swings the companion and turns a press into a throw, and the towers
 * answer through AddRing, which advances phase and level and schedules the next round.
 * `gameStatus` stops the swing and the ring alike, while `canTrow` holds back new throws only, as
 * it does while towers slide in or out.
 */
#include "games/numbers/rings/rings.h"

#include <algorithm>

#include "challenges/cards/card_rows.h"
#include "challenges/framework/companion/companion_model.h"
#include "challenges/kit/banner.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/record.h"
#include "challenges/kit/session.h"
#include "challenges/kit/variants.h"
#include "content/clips.h"
#include "core/app_modes.h"
#include "core/complexity.h"
#include "games/numbers/rings/ring_pieces.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/easing.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"
#include "platform/ui/queries.h"
#include "theme/art.h"
#include "theme/palette.h"
#include "theme/view_3d.h"

namespace brinko::rings {
namespace {

using Game = Challenge_MAT_VIS_1_Rings;

constexpr std::string_view kIntro = "companion_intro_help_me_fit_rings";
constexpr std::string_view kTryAgain = "companion_try_again";
constexpr std::string_view kWasClose = "companion_oh_was_close";

// slug, towers, swing and whether it speeds up, phases (the last level's too), the last level's
// draw and limit, the workbook's three towers, congratulations (from, late), tidying, card. The bar
// has one step for each phase, so that the last phase fills it.
// clang-format off
constexpr Edition kEditions[] = {
    {"MAT_VIS_1_Rings", 10, 0.8f, true, 7, 1, 5, 9, 25, true, 51, true, true, "UAC_SRIN"},
    {"PK3_GME_RIN", 9, 0.5f, false, 9, 3, 0, 9, 10, false, 71, false, false, "UAC_PRIN"},
};
// clang-format on

// Each zone's spots, in the ground's units: the middle, then the left and the right.
constexpr std::array<std::array<Vec3, 3>, 3> kZones{{
    {{{-0.45f, 0, 3.0f}, {0, 0, 3.0f}, {0.45f, 0, 3.0f}}},
    {{{-1.2f, 0, 3.2f}, {-0.95f, 0, 3.2f}, {-0.7f, 0, 3.2f}}},
    {{{0.7f, 0, 3.2f}, {0.95f, 0, 3.2f}, {1.2f, 0, 3.2f}}},
}};
// Added to a spot, this is where a tower slides in from; subtracted, where it slides out to, so
// towers cross the view in one direction.
constexpr Vec3 kComing{4, 0, 0};
constexpr Vec3 kLookAt{0, 0.45f, 2.0f};
constexpr float kCameraPitch = 27;
constexpr float kNearestView = 5.4f;
// Half the width that the camera keeps in view where the towers stand.
constexpr float kReach = 1.55f;
constexpr float kCompanionHeight = 0.8f;
/// The lawn's colour as the light shows it.
constexpr Color kLawn = Color::Bytes(181, 241, 83);
// Not below the largest edition's 10 towers, so that each number a throw records has its card.
constexpr int kCards = 10;
constexpr std::array kRingColors{theme::kYellow, theme::kBlue,   theme::kRed,
                                 theme::kGreen,  theme::kPurple, theme::kOrange};

bool InWorkbook() {
  return AppModes::IsVKT45() || AppModes::IsVKT56() || AppModes::IsVKT45_T2() ||
         AppModes::IsBook(TQMODE::VKT56_T2);
}

void BuildScene(Scene& scene) {
  // From behind the companion, far enough back that the swing's reach fits a narrow screen.
  Camera& camera = theme::AddBackdrop(scene, theme::Backdrop::Meadow);
  camera.object->SetLocalEuler({kCameraPitch, 0, 0});
  const float halfWidth = std::tan(glm::radians(camera.fieldOfView / 2)) * camera.Aspect();
  // `halfWidth` is half the view's width at a distance of 1. At 0.25 the camera must stand 1.55 /
  // 0.25 = 6.2 away; from about 0.287 upwards the nearest view of 5.4 is enough.
  const float distance = std::max(kNearestView, kReach / halfWidth);
  camera.object->SetPosition(kLookAt - camera.object->Forward() * distance);
  Object& root = scene.AddRoot("CanvasChallenge");
  Game& game = root.Add<Game>();
  // Both slugs share this builder, so the running slug picks the edition here. It must be set
  // before Build, which reads it throughout.
  game.edition = &EditionOf(kit::BaseGame::Slug());
}

/// A card for each number that a tower can show, as "UAC_SRIN1", under the general "CAC_SRIN".
CardRows Cards(std::string_view code) {
  CardRows cards{.general = fmt::format("CAC_{}", code)};
  for (int n = 1; n <= kCards; ++n)
    cards.unique.push_back({fmt::format("UAC_{}{}", code, n)});
  return cards;
}

void Register() {
  Activities::Register({.slug = "MAT_VIS_1_Rings", .build = BuildScene, .cards = Cards("SRIN")});
  // Its slug names no intelligence.
  Activities::Register(
      {.slug = "PK3_GME_RIN", .intelligence = "MAT", .build = BuildScene, .cards = Cards("PRIN")});
}

// Being at namespace scope, this hands over Register during static initialisation, without a call
// from elsewhere in the file.
const Activities::Registration kRegistration(Register);

}  // namespace

const Edition& EditionOf(std::string_view slug) {
  return kit::VariantOf(kEditions, slug, &Edition::slug);
}

// Draws distinct list indices from `from` up to but not including `to`, then lowers them to the
// limit. Fewer come back when the range is shorter than `quantity`. Lowering can make two of them
// equal, so the caller runs KeepDistinct afterwards.
std::vector<int> GetRandomNumbers(int from, int to, int quantity, int limit) {
  std::vector<int> candidates;
  for (int n = from; n < to; ++n)
    candidates.push_back(n);
  quantity = std::min(quantity, static_cast<int>(candidates.size()));
  std::vector<int> drawn;
  int total = 0;
  for (int i = 0; i < quantity; ++i) {
    const int index = Random::Range(0, static_cast<int>(candidates.size()));
    drawn.push_back(candidates[index]);
    // Index n stands for a tower of n + 1 rings, and the limit is on rings.
    total += candidates[index] + 1;
    candidates.erase(candidates.begin() + index);
  }
  LowerUnder(drawn, total, limit);
  return drawn;
}

// Takes one off each position a round until the rings fit. Positions 8, 7 and 6 mean 24 rings;
// under a limit of 10, five rounds leave 3, 2 and 1, which is 9 rings. `positions` must not be
// empty when `total` is over the limit, as each round subtracts its size and the loop would not
// end.
void LowerUnder(std::vector<int>& positions, int total, int limit) {
  while (total > limit) {
    for (int& value : positions) {
      if (value > 0) --value;
    }
    total -= static_cast<int>(positions.size());
  }
}

// Gives a repeated position the lowest index that no entry holds, leaving its first occurrence
// alone: 0, 0, 7 becomes 0, 1, 7. Without this, one tower would be placed twice and its rings
// counted twice in the goal. When no index is free, the repeat stays.
void KeepDistinct(std::vector<int>& positions, int towers) {
  for (size_t i = 1; i < positions.size(); ++i) {
    const auto before = positions.begin() + static_cast<std::ptrdiff_t>(i);
    if (std::find(positions.begin(), before, positions[i]) == before) continue;
    for (int free = 0; free < towers; ++free) {
      if (std::ranges::find(positions, free) == positions.end()) {
        positions[i] = free;
        break;
      }
    }
  }
}

std::vector<Ref<RIN_Tower>> Game::ShownTowers() const {
  std::vector<Ref<RIN_Tower>> shown;
  for (const Ref<RIN_Tower>& tower : ringTowersList) {
    if (tower->object->IsActiveSelf()) shown.push_back(tower);
  }
  return shown;
}

// Lets the building happen ahead of Start, which then finds `built` set and only begins play.
void Game::MakeReady() {
  if (!built) Build();
}

void Game::Build() {
  built = true;
  vfs = kit::PictureLookup();
  soundsVfs = kit::SoundLookup();
  voice = object->Add<AudioSource>();
  effects = object->Add<AudioSource>();
  aEnv = voice;
  rotationSpeed = edition->rotationSpeed;
  colors.assign(kRingColors.begin(), kRingColors.end());
  complexity = Complexity::Moderate;

  if (const Asset<ObjectTemplate> ground = vfs.Require<ObjectTemplate>("prefabs/environment")) {
    Object& environment = ground->Instantiate();
    // The lawn fills most of the screen. Its flat top looks the same lit or not, and costs far less
    // to fill unlit.
    if (const Ref<Object> lawn = environment.FindDeep("lawn")) {
      const Asset<Material> flat = Material::Unlit(kLawn);
      for (const Ref<MeshRenderer>& mesh : lawn->GetAllInChildren<MeshRenderer>())
        mesh->SetMaterial(flat);
    }
  }
  Object& zones = Object::Create("Zones");
  for (size_t z = 0; z < kZones.size(); ++z) {
    Object& zone = zones.AddChild(fmt::format("Zone {}", z));
    for (size_t s = 0; s < kZones[z].size(); ++s) {
      zone.AddChild(fmt::format("Spot {}", s)).SetLocalPosition(kZones[z][s]);
    }
    ringTowerZones.push_back(zone);
  }
  Object& sparkle = Object::Create("Particle_RING");
  particleRingOk = sparkle.Add<ParticleSystem>();
  particleRingOk->playOnEnable = false;
  particleRingOk->loop = false;
  // With no steady rate, the sparkle shows just as a burst of 24, once a landing ring has moved it
  // into place and played it.
  particleRingOk->rate = 0;
  particleRingOk->burst = 24;
  particleRingOk->shape = ParticleSystem::Shape::Sphere;
  particleRingOk->speed = {0.6f, 1.4f};
  particleRingOk->lifetime = {0.4f, 0.8f};
  particleRingOk->startSize = {0.05f, 0.1f};
  particleRingOk->palette.assign(kRingColors.begin(), kRingColors.end());

  // Towers join the list in rising order, and the draws address it by index, so index 4 is meant
  // to be tower 5. Keep this order when changing the loop.
  for (int n = 1; n <= edition->towers; ++n) {
    const Asset<ObjectTemplate> model =
        vfs.Require<ObjectTemplate>(fmt::format("prefabs/towers/ring_tower_{:02}", n));
    if (!model) continue;
    Object& tower = model->Instantiate();
    tower.SetLocalScale(1.0f / 3);
    tower.SetLocalEuler({0, 180, 0});
    tower.layer = kTowerLayer;
    BoxCollider& trigger = tower.Add<BoxCollider>();
    trigger.isTrigger = true;
    RIN_Tower& piece = tower.Add<RIN_Tower>();
    piece.game = *this;
    // The sign is looked up in Wake, so this relies on Wake having run while the component was
    // being added.
    if (piece.numberTransform) {
      ParticleSystem& burst =
          piece.numberTransform->AddChild("Particle_TOWER").Add<ParticleSystem>();
      burst.object->SetLocalPosition({0, 0.3f, 0.2f});
      burst.playOnEnable = false;
      burst.loop = false;
      burst.rate = 0;
      burst.burst = 30;
      burst.shape = ParticleSystem::Shape::Sphere;
      burst.palette.assign(kRingColors.begin(), kRingColors.end());
    }
    tower.SetActive(false);
    ringTowersList.push_back(piece);
  }

  Object& container = Object::Create("companionContainer");
  container.SetLocalScale(0.3f);
  Object& companion = container.AddChild("Companion");
  BuildCompanion(companion);
  // Scales the model by its drawn height: one drawn 1.6 high gets 0.8 / 1.6 = 0.5. The floor of
  // 0.01 avoids dividing by zero for a flat model.
  if (const std::optional<Bounds> bounds = theme::DrawnBounds(companion)) {
    // The throw's heights are for a companion about a unit tall.
    companion.SetLocalScale(kCompanionHeight / std::max(bounds->Size().y, 0.01f));
  }
  companionTransform = companion;
  companionAnimator = companion.GetInChildren<Animator>();
  if (companionAnimator && edition->speedGrows) companionAnimator->SetTrigger("stance");
  if (const Asset<ObjectTemplate> arrow = vfs.Require<ObjectTemplate>("prefabs/arrow")) {
    arrowIndicator = arrow->Instantiate();
  }

  if (const Asset<ObjectTemplate> ring = vfs.Require<ObjectTemplate>("prefabs/ring_trow")) {
    Object& thrown = ring->Instantiate();
    thrown.SetLocalScale(0.25f);
    thrown.Add<SphereCollider>(0.45f);
    // Kinematic, because RIN_Ring sets the position itself in each frame of flight and forces must
    // not disturb it.
    thrown.Add<Rigidbody>().isKinematic = true;
    rinRing = thrown.Add<RIN_Ring>();
    // The game is set before Init, whose Restore asks it for the first colour; `colors` is filled
    // earlier for the same reason.
    rinRing->game = *this;
    rinRing->Init(companion);
  }
  ringFit = vfs.Require<ObjectTemplate>("prefabs/ring_fit");
  // A ring that lands on a tower is its fitted copy, and the tower's number is said: both are made
  // ready behind the loader, the copy hidden.
  if (ringFit) ringFit->Instantiate(object).SetActive(false);
  for (const Ref<RIN_Tower>& tower : ringTowersList)
    towerNumbers.push_back(Clips::GetAudioClipTeacherNumber(std::to_string(tower->towerNumber)));

  Banner().SetBannerBlueColours();
  BeginPlay(Levels{edition->phases});
  // The towers of the first round slide in from here, but play stays shut until Begin calls
  // StartGame.
  PrepareGame();
}

void Game::Start() {
  if (!built) Build();
  Run(Begin());
}

Task Game::Begin() {
  PlayIntro();
  co_await Seconds(1);
  StartGame();
}

void Game::Update() {
  if (gameStatus != GAME_STATUS::Playing) return;
  // The level adds to the pace: at a rotation speed of 0.8, level 1 gives 0.9 radians a second, a
  // full swing in about 7 seconds.
  const float swing =
      std::sin(Time::Now() * (rotationSpeed + level * 0.1f)) * static_cast<float>(maxRotation);
  companionTransform->SetLocalEuler({0, swing, 0});
  if (arrowIndicator) arrowIndicator->SetLocalEuler({0, swing, 0});
  // One ring serves for all throws, so a press counts only when it is back at rest. Presses over
  // the interface are left to the interface.
  if (!rinRing || rinRing->isFlying || !canTrow || Ui::IsPointerOverUi()) return;
  if (!Input::PointerPressed()) return;
  if (companionAnimator) companionAnimator->SetTrigger("trow");
  // The companion's model has no throw of its own: it leans into the throw and back.
  if (companionTransform->ChildCount() > 0) {
    const Ref<Object> body = companionTransform->Child(0);
    // A quick second throw could catch the body mid-lean; cancelling and standing it upright makes
    // each lean start from the same pose.
    Tween::Cancel(body);
    body->SetLocalEuler({0, 0, 0});
    Tween::RotateLocal(body, {18, 0, 0}, 0.15f).Easing(Ease::OutSine).PingPong(1);
  }
  effects->PlayOneShot(soundsVfs.Require<AudioClip>("swish_air"));
  rinRing->Trow();
}

void Game::PrepareGame() {
  ClearRings();
  PutRingTowers();
  // In the first round Begin starts play after the intro. Later rounds have no intro and start
  // here.
  if (!firstTime) StartGame();
}

void Game::StartGame() {
  gameStatus = GAME_STATUS::Playing;
}

void Game::ClearRings() {
  for (const Ref<Object>& ring : FindObjectsWithTag("Disposable"))
    ring->Destroy();
}

void Game::PutRingTowers() {
  ringGoal = 0;
  randomNumbersToBeUsed.clear();
  // Spot indices are used up across zones, so two towers never share the same place within their
  // zones. Three zones and three spots set the most towers a round can hold.
  std::vector<int> freeSpots{0, 1, 2};
  for (const Ref<RIN_Tower>& tower : ringTowersList) {
    tower->Restore();
    tower->object->SetActive(false);
  }
  std::vector<int> drawn;
  // The workbook comes before the level checks, so it has three towers at each level. Its largest
  // draw, 9, 8 and 7, makes 27 rings, within the 30.
  if (edition->workbookMode && InWorkbook()) {
    maxTowerSumTotal = 30;
    drawn = GetRandomNumbers(1, 10, 3, maxTowerSumTotal);
  } else if (level >= 3) {
    maxTowerSumTotal = edition->lastLimit;
    // The first edition draws from 5 to 8, at most 24 rings under its limit of 25, so nothing is
    // lowered. The second draws from 0 to 8 under a limit of 10 and often is.
    drawn = GetRandomNumbers(edition->lastFrom, edition->lastTo, 3, maxTowerSumTotal);
  } else if (level == 2) {
    drawn = GetRandomNumbers(0, 5, 2, maxTowerSumTotal);
  }
  KeepDistinct(drawn, static_cast<int>(ringTowersList.size()));
  // Nothing is drawn at level 1: the phase picks the tower, so phases 1 to 3 bring the first three
  // of the list, each in a random spot of the middle zone.
  if (drawn.empty()) {
    RIN_Tower& tower = *ringTowersList.at(phase - 1);
    const Ref<Object> zone = ringTowerZones[0];
    PlaceTower(tower, zone->Child(Random::Range(0, zone->ChildCount())));
    ringGoal = tower.towerNumber;
    // This is the tower's number, while the loop below stores indices. RIN_Ring::Trow tells them
    // apart by the list's size, so change all three together.
    randomNumbersToBeUsed.push_back(tower.towerNumber);
  }
  for (size_t i = 0; i < drawn.size(); ++i) {
    RIN_Tower& tower = *ringTowersList.at(drawn[i]);
    const int spot = Random::Range(0, static_cast<int>(freeSpots.size()));
    PlaceTower(tower, ringTowerZones[i]->Child(freeSpots[spot]));
    freeSpots.erase(freeSpots.begin() + spot);
    // The goal is summed from the towers placed, after any lowering and replacing, so it matches
    // what they can take.
    ringGoal += tower.towerNumber;
    randomNumbersToBeUsed.push_back(drawn[i]);
  }
  Run(AllowThrows());
}

void Game::PlaceTower(RIN_Tower& tower, Object& spot) {
  Object& object = *tower.object;
  object.SetActive(true);
  object.SetPosition(spot.Position() + kComing);
  Tween::Move(object, spot.Position(), 2).Easing(Ease::OutCirc);
}

Task Game::AllowThrows() {
  // As long as the slide in PlaceTower, so that no throw is allowed before the towers stand still.
  co_await Seconds(2);
  canTrow = true;
}

void Game::AddRing() {
  ++ringCurrent;
  bool congratulated = false;
  // The roll runs from 0 to 99, so a threshold of 51 praises 49 rings in 100, and 71 praises 29.
  if (Random::Range(0, 100) >= edition->congratulateFrom) {
    congratulated = true;
    Run(Congratulate(edition->congratulateLate ? 1.0f : 0.0f));
  }
  timesIncorrect = 0;
  if (ringCurrent < ringGoal) return;
  effects->PlayOneShot(kit::Effect("Effects/effect_happy"));
  ringCurrent = 0;
  LevelBar().IncreaseLevelBar();
  // Levels 1 and 2 have three phases each. With the last level's 1 or 3 that makes 7 or 9, the
  // edition's `phases`, which is what the level bar counts.
  const int phasesHere = level >= 3 ? edition->lastLevelPhases : 3;
  if (phase >= phasesHere) {
    phase = 1;
    // In the edition with late praise, the end of a level is praised even if the roll above
    // failed; the flag prevents a second clip for the same ring.
    if (edition->congratulateLate && !congratulated) Run(Congratulate(1));
    if (level >= 3) {
      Finish();
    } else {
      ++level;
      ResetGame();
    }
    return;
  }
  ++phase;
  ResetGame();
}

Task Game::Congratulate(float delay) {
  co_await Seconds(delay);
  voice->PlayOneShot(Congratulations::GetAudioClipRandomCongratulation());
}

void Game::ResetGame() {
  // Stopping a pending reset keeps two of them from setting out towers one after the other.
  reset.Stop();
  reset = Run(DelayedReset());
}

Task Game::DelayedReset() {
  // Throws stay shut for about 5.5 seconds: 1 before the slide, 2.5 for the slide and a pause, and
  // 2 in AllowThrows. The status is still Playing until the towers are gone, so a ring in flight
  // can land.
  canTrow = false;
  co_await Seconds(1);
  for (const Ref<RIN_Tower>& tower : ShownTowers()) {
    Tween::Move(tower->object, tower->object->Position() - kComing, 2).Easing(Ease::InCirc);
  }
  // Longer than the 2-second slide, because PutRingTowers hides the towers and would cut it short.
  co_await Seconds(2.5f);
  gameStatus = GAME_STATUS::Loading;
  firstTime = false;
  PrepareGame();
}

void Game::Finish() {
  gameStatus = GAME_STATUS::GameOver;
  canTrow = false;
  Run(Finished());
}

Task Game::Finished() {
  if (edition->tidyAtEnd) ClearRings();
  co_await Seconds(2);
  // Turns the companion round to the camera, which stands behind it. Update no longer swings it
  // once the game is over, so the turn holds.
  if (edition->tidyAtEnd) companionTransform->SetLocalEuler({0, 180, 0});
  Log(LogLevel::Info, "<challenge> - GAME COMPLETE!!");
  Controller().finishChallenge = true;
  co_await LevelCompletedAnimation({}, 1);
}

Color Game::GetColor() const {
  if (colors.size() <= 1) return colors.empty() ? kWhite : colors.front();
  return colors[Random::Range(0, static_cast<int>(colors.size()) - 1)];
}

void Game::RecordThrow(int towerNumber, bool correct) const {
  if (edition->card.empty()) return;
  // The name must match one made by Cards: "UAC_SRIN" and tower 4 give "UAC_SRIN4".
  kit::Record(RIN_Ring::TROW, correct,
              kit::CardNamed(fmt::format("{}{}", edition->card, towerNumber)));
}

void Game::PlayClingRing() {
  effects->PlayOneShot(soundsVfs.Require<AudioClip>("cling_ring"));
}

void Game::PlayIntro() {
  Banner().ShowMessageByID(kIntro, soundsVfs, true);
}

void Game::PlayOhWasClose() {
  voice->clip = soundsVfs.Require<AudioClip>(kWasClose);
  voice->Play();
}

void Game::PlayTryAgain() {
  voice->clip = soundsVfs.Require<AudioClip>(kTryAgain);
  voice->Play();
}

void Game::PlayNumberSound(int number) {
  voice->PlayOneShot(Clips::GetAudioClipTeacherNumber(std::to_string(number)));
  // Called once for each tower filled, so in the first edition the swing quickens by 0.1 a tower,
  // on top of the level's share.
  if (edition->speedGrows) rotationSpeed += 0.1f;
  for (const Ref<RIN_Tower>& tower : ringTowersList) {
    if (tower->towerNumber != number || !tower->numberTransform) continue;
    if (const Ref<Object> burst = tower->numberTransform->Find("Particle_TOWER")) {
      burst->Get<ParticleSystem>()->Play();
    }
  }
}

}  // namespace brinko::rings
