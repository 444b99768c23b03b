/*
 * Runs a game in which a flock flies through a sky of word clouds while a power bar follows the
 * score. BuildScene makes the birds and clouds once, hidden, and the flights reuse them. Deal must
 * come before Ask: it sets the flight's speed, view and bar, and Ask then waits for the play
 * button if it is showing, places the birds and starts SpawnFaces. Score moves the bar, and when
 * Update finds it full, EndCinematic stops the clouds, sends the birds away and wins the turn.
 */
#include "games/social/flock/flock.h"

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/praise.h"
#include "core/complexity.h"
#include "core/texts.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/hand_hint.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/surfaces.h"

namespace brinko::flock {
namespace {

using Game = Challenge_INTER_KIN_Lead_Flock_1;

constexpr std::string_view kIntro = "companion_intro_albatross";
constexpr std::string_view kInstruction = "companion_instructions_albatross";
constexpr std::string_view kWrongBird = "companion_wrong_pick_albatross";
constexpr std::string_view kCall = "seagulls-albatross-noise-sound";
constexpr std::string_view kWind = "wind-on-beach-sound-effect";
/// Where the leader's place lies, as a share of the board's height.
constexpr float kFlockLine = 0.3f;
/// Sizes in the sky's units: on the phone, seen from highest up, a bird is still about a finger
/// wide.
constexpr float kBirdSize = 4.6f;
constexpr Vec2 kCloudSize{7.6f, 5.3f};
constexpr float kWordSize = 1;

// The second string picks the face's picture: "happy" becomes "expression_happy" in Prepare.
// BuildScene makes one cloud for each row of both tables, 13 good and 11 bad.
constexpr CloudWord kGoodWords[] = {
    {"value_effort", "happy"},           {"value_fellowship", "happy_confident"},
    {"value_team", "happy_soft"},        {"value_dedication", "happy"},
    {"value_planification", "happy"},    {"value_objectives", "happy"},
    {"value_hope", "happy_soft"},        {"value_resilience", "happy_soft"},
    {"value_goals", "happy_soft"},       {"value_optimism", "happy_super"},
    {"value_commitment", "happy_super"}, {"value_confidence", "happy_soft"},
    {"value_motivation", "happy_super"}};
constexpr CloudWord kBadWords[] = {
    {"value_passive", "bored"},          {"value_pessimism", "sad_surprise"},
    {"value_irresponsible", "confused"}, {"value_aggressive", "mad"},
    {"value_procrastination", "bored"},  {"value_least_effort", "bored"},
    {"value_individualism", "bored"},    {"value_improvisation", "confused"},
    {"value_disintegrates", "sad_cry"},  {"value_isolate", "sad"},
    {"value_conflictive", "annoyed"}};
constexpr Color kGoodColors[] = {Color::Hex(0xFFF3B0), Color::Hex(0xCFF5D8), Color::Hex(0xD7ECFF)};
constexpr Color kBadColors[] = {Color::Hex(0xB9BCCB), Color::Hex(0xC9B8D9), Color::Hex(0xA9AFBF)};

// One flight for each level, with three, five and seven birds. The places form a V with the leader
// at its tip, and he must come first, because Ask gives place i to birdList[i].
const Flight kFlights[] = {
    {{{0, 0}, {-2, -2}, {2, -2}}, 5, 3, 10, 20, 10},
    {{{0, 0}, {-1.5f, -2}, {1.5f, -2}, {-3, -4}, {3, -4}}, 5, 5.5f, 14, 30, 15},
    {{{0, 0}, {-1.5f, -2}, {1.5f, -2}, {-3, -4}, {3, -4}, {-4.5f, -6}, {4.5f, -6}},
     8,
     8.5f,
     20,
     30,
     15},
};

/// A rectangle of the sky's units.
Object& SkyBox(Object& parent, std::string name, Vec2 size) {
  Object& box = parent.AddRectChild(std::move(name));
  box.Rect().SetSize(size);
  return box;
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Ocean);
  Game& game = board.Add<Game>();
  game.object->Add<Sea>().game = game;

  Object& sky =
      theme::AddBox(board.area, "Sky", {.y = kFlockLine, .w = 0, .h = 0, .spanX = 0, .spanY = 0});
  // The sky has no size of its own, so places in it are measured from a single point on the flock
  // line, where the leader's {0, 0} lies.
  sky.Rect().SetSize(Vec2(0));
  game.sky = sky;
  Sea& sea = *game.object->Get<Sea>();
  // Later children are drawn over earlier ones, so the order made here is the layering: islands,
  // clouds, word clouds, birds.
  sea.containerIslands = sky.AddRectChild("Islands");
  sea.containerClouds = sky.AddRectChild("Clouds");

  Object& clouds = sky.AddRectChild("Faces");
  // Prepare dresses the clouds by index, so there must be at least as many as there are words in
  // both tables.
  for (size_t i = 0; i < std::size(kGoodWords) + std::size(kBadWords); ++i) {
    Object& cloud = SkyBox(clouds, "face", kCloudSize);
    cloud.Add<Image>().preserveAspect = true;
    Object& face = SkyBox(cloud, "Face", Vec2(2.2f));
    face.Add<Image>().preserveAspect = true;
    face.SetLocalPosition(Vec3(0, 0.85f, 0));
    // The cloud's picture, 6 wide and 4 high within its box, rounds off below: the word keeps
    // within its body, clear of the edge, and a long one is made smaller.
    Object& words = SkyBox(cloud, "Words", Vec2(4.8f, 1.3f));
    words.SetLocalPosition(Vec3(0, -0.8f, 0));
    // The label's size is in design units, and the sky scales what it holds.
    Label& word = theme::AddLabel(
        words, "Text", {}, {}, {.size = kWordSize / theme::Units(1), .font = Typeface::PrintBold});
    // On one line, as small as the box needs: the best fit's least size is in canvas units.
    word.wrap = false;
    word.minSize = word.fontSize / 2;
    cloud.Add<BoxCollider2D>();
    FaceCloud& faceCloud = cloud.Add<FaceCloud>();
    faceCloud.game = game;
    game.faceList.push_back(faceCloud);
    cloud.SetActive(false);
  }

  Object& birds = sky.AddRectChild("Birds");
  for (int i = Game::kBirds - 1; i >= 0; --i) {
    Object& bird = SkyBox(birds, i == 0 ? "bird_leader" : "bird", Vec2(kBirdSize));
    // The bird's own image stays clear; its picture goes on the "Body" child, which Prepare finds
    // by that name.
    bird.Add<Image>(kClear);
    // Only the leader has a halo, which is why Prepare tests for it. Added before the body, it
    // lies behind it.
    if (i == 0) SkyBox(bird, "Halo", Vec2(kBirdSize * 1.25f)).Add<Image>().preserveAspect = true;
    SkyBox(bird, "Body", Vec2(kBirdSize)).Add<Image>().preserveAspect = true;
    bird.Add<BoxCollider2D>();
    bird.Add<Body2D>();
    Bird& component = bird.Add<Bird>();
    component.game = game;
    component.isLeader = i == 0;
    bird.SetActive(false);
  }
  // The leader is drawn over the others, and comes first in the list.
  for (int i = Game::kBirds - 1; i >= 0; --i)
    game.birdList.push_back(*birds.Child(i).Get<Bird>());

  Object& power = theme::AddBox(board.area, "Power", {.y = 0.96f, .w = 150, .h = 26});
  theme::AddIcon(power, "heart", {.x = 0, .w = 22, .h = 22, .dx = 11}, theme::kRed);
  game.powerBar = theme::AddProgressBar(power, "Bar", {.w = 100, .h = 12}, theme::kGreen);
  game.scoreText =
      theme::AddLabel(power, "Score", {}, {.x = 1, .w = 30, .h = 22, .dx = -15}, theme::kTitle);
  // Deal and Ask switch this box as the bar's parent, so the bar has to stay its direct child.
  power.SetActive(false);

  theme::TextButton play =
      theme::AddButton(board.area, "ButtonPlay", {}, {.y = 0.55f, .w = 110, .h = 44});
  play.button.onClick.Bind(game, &Game::OnClickPlayButton);
  game.playButton = play.object;
  game.playText = play.label;
}

}  // namespace

std::span<const CloudWord> GoodWords() {
  return kGoodWords;
}

std::span<const CloudWord> BadWords() {
  return kBadWords;
}

// The level is not checked and must be 0, 1 or 2.
const Flight& FlightOf(int level) {
  return kFlights[level];
}

Vec2 Game::SkyPoint(Vec2 pixel) const {
  return Vec2(sky->ToLocal(Vec3(pixel, 0)));
}

void Game::Prepare() {
  complexity = Complexity::High;
  levels = {1, 1, 1};
  firstDelay = 0.5f;
  playText->text = Texts::GetTextUI("ui_play");
  for (const Ref<Bird>& bird : birdList) {
    bird->object->Find("Body")->Get<Image>()->sprite = Picture("flock_albatross");
    if (const Ref<Object> halo = bird->object->Find("Halo")) {
      halo->Get<Image>()->sprite = Picture("flock_halo");
    }
    // The birds wait below the view. If viewSize is 10 and the height sets the scale, the board
    // shows 20 units, 6 of them under the flock line, so y = -20 is well out of sight.
    bird->object->SetLocalPosition(
        Vec3(static_cast<float>(Random::Range(-10, 10)), -2 * viewSize, 0));
  }
  // Dresses one group of clouds, starting at index first in faceList.
  const auto dress = [&](std::span<const CloudWord> words, std::span<const Color> colors, bool bad,
                         size_t first) {
    for (size_t i = 0; i < words.size(); ++i) {
      FaceCloud& cloud = *faceList[first + i];
      cloud.object->Get<Image>()->sprite = Picture("flock_cloud");
      cloud.Init(words[i], Picture(fmt::format("expression_{}", words[i].expression)),
                 Random::Pick(colors), bad);
    }
  };
  // Good words take clouds 0 to 12 and bad ones 13 to 23. Deal shuffles the list later, but each
  // cloud keeps its word, so only the order of appearance changes.
  dress(kGoodWords, kGoodColors, false, 0);
  dress(kBadWords, kBadColors, true, std::size(kGoodWords));
  object->Get<Sea>()->CreateWorld(Picture("flock_island"), Picture("flock_cloud"));
  PlayMusic("POL-magical-sun-short");
  effects = object->Add<AudioSource>();
  effects->clip = Sound(kWind);
  effects->loop = true;
  effects->volume = 0.3f;
  effects->Play();
  // Keeps the random bird call far off until Ask resets the time to 0.
  randomSoundAlbatrossTime = Time::Now() + 1000;
}

void Game::SetSkyScale() {
  // As much of the sky as the flight sees, and no less than its clouds' widest row.
  const Vec2 area = board->object->Rect().Size();
  const float reach = static_cast<float>(currentLevel + 4) + kCloudSize.x / 2;
  // The smaller scale satisfies both limits. On an area of 360 by 640 at level 0, with a viewSize
  // of 10, the height allows 640 / 20 = 32 and the width 360 / 15.6, about 23.1, so the width
  // decides.
  const float scale = std::min(area.y / (2 * viewSize), area.x / (2 * reach));
  sky->SetLocalScale(Vec3(scale, scale, 1));
}

void Game::Deal() {
  // Birds and clouds of the flight before may still be showing.
  DisablePooling();
  Random::Shuffle(faceList);
  const Flight& flight = FlightOf(currentLevel);
  globalSpeed = flight.speed;
  zAdjust = flight.zAdjust;
  // SetSkyScale reads viewSize, so it has to be set first.
  viewSize = flight.viewSize;
  SetSkyScale();
  barMaximum = flight.barMaximum;
  // The start must lie below the maximum, or Update would end the flight as soon as it began.
  barValue = flight.barStart;
  powerBar->SetShare(static_cast<float>(barValue) / barMaximum);
  // The button shows on the first flight until it has been pressed; the power bar takes its place
  // whenever it is hidden.
  playButton->SetActive(currentLevel == 0 && !playPressed);
  powerBar->object->Parent()->SetActive(!playButton->IsActive());
}

Task Game::Ask() {
  ShowBoard();
  Unlock();
  if (playButton->IsActive()) {
    co_await Until([this] { return playPressed; });
    playButton->SetActive(false);
    powerBar->object->Parent()->SetActive(true);
  }
  // Any time is later than 0, so the birds call on the first Update of play.
  randomSoundAlbatrossTime = 0;
  co_await Seconds(Instruct(kIntro) + 0.1f);
  const Flight& flight = FlightOf(currentLevel);
  // Birds beyond the flight's places stay hidden, as Deal left them.
  for (size_t i = 0; i < flight.places.size(); ++i)
    birdList[i]->Init(flight.places[i], static_cast<int>(i));
  // An earlier loop left running would bring out clouds alongside the new one.
  spawner.Stop();
  spawner = Run(SpawnFaces());
  // Update does nothing until this is set, so it comes after the birds are placed and the clouds
  // started.
  gameStatus = GameStatus::PLAYING;
  Instruct(kInstruction, true);
  Hint(birdList[0]->object, birdList[0]->object, HHMode::CLICK);
}

void Game::ClearGame() {
  // Stopped first, so that an ending still under way cannot act on a game that is being cleared.
  ending.Stop();
  TurnGame::ClearGame();
}

Task Game::CelebrateLevel(bool last) {
  // The flights follow one another; only the last ends in the overlay.
  if (last) co_await TurnGame::CelebrateLevel(last);
}

void Game::OnClickPlayButton() {
  // Ask waits for this flag, and Deal reads it to keep the button from coming back.
  playPressed = true;
}

void Game::Update() {
  if (!IsPlaying()) return;
  // Score may take the total below zero; it is raised to 0 here before it is shown.
  score = std::max(score, 0);
  scoreText->text = Text(fmt::format("{}", score));
  if (Time::Now() > randomSoundAlbatrossTime) {
    // Range leaves out its upper bound, so the next call comes 10 to 19 seconds later.
    randomSoundAlbatrossTime = Time::Now() + 10 + static_cast<float>(Random::Range(0, 10));
    PlayOnce(kCall);
  }
  // Score clamps the bar, so a full one equals the maximum exactly. The status changes before the
  // ending runs, so that later frames do not start it again.
  if (barValue == barMaximum) {
    gameStatus = GameStatus::END;
    ending = Run(EndCinematic());
  }
}

// Runs until spawner is stopped. A cloud comes every 3 to 5 seconds after the first wait, and the
// index wraps from 23 to 0. Index and delay are members, so the next flight carries on from where
// this one stopped.
Task Game::SpawnFaces() {
  while (true) {
    co_await Seconds(randSec);
    faceList[currentFaceIndex]->Show();
    randSec = static_cast<float>(Random::Range(3, 6));
    currentFaceIndex = (currentFaceIndex + 1) % static_cast<int>(faceList.size());
  }
}

Task Game::EndCinematic() {
  // Stopped before the clouds are hidden, or another could appear during the ending.
  spawner.Stop();
  for (size_t i = 0; i < birdList.size(); ++i) {
    if (birdList[i]->object->IsActive()) {
      // A new place far above makes the birds leave. With a viewSize of 10 it is y = 30, while a
      // view of 20 units ends 14 above the flock line.
      birdList[i]->Init(Vec2(0, 3 * viewSize), static_cast<int>(i));
    }
  }
  for (const Ref<FaceCloud>& cloud : faceList)
    cloud->object->SetActive(false);
  Say({Congratulations::GetAudioClipRandomCongratulation()});
  Win(3);
  // Nothing is awaited here; this statement is what makes the function a coroutine, as its Task
  // result requires.
  co_return;
}

void Game::DisablePooling() {
  for (const Ref<Bird>& bird : birdList)
    bird->object->SetActive(false);
  for (const Ref<FaceCloud>& cloud : faceList)
    cloud->object->SetActive(false);
}

void Game::Score(int change) {
  score += change;
  // The bar stays between empty and full: with a maximum of 20, a change of 2 at 19 gives 20. The
  // score itself is not limited here.
  barValue = std::clamp(barValue + change, 0, barMaximum);
  powerBar->SetShare(static_cast<float>(barValue) / barMaximum);
  Say({kit::Effect(change > 0 ? "Touch/card_success" : "Touch/card_wrong")});
}

void Game::PlayWrongBirdTouch() {
  Say({kit::Effect("Touch/card_wrong")});
  // Each touch makes the sound, but the spoken line does not start again until its own length has
  // passed.
  if (Time::Now() < speakingUntil) return;
  speakingUntil = Time::Now() + Instruct(kWrongBird);
}

void Game::PlayOnce(std::string_view clip) {
  if (clip == kCall) {
    // Played as a one-shot, the call sounds over the wind that loops on the same source instead of
    // replacing it.
    effects->PlayOneShot(Sound(clip));
    return;
  }
  PlaySound(std::string(clip));
}

void Register() {
  Activities::Register(
      {.slug = "INTER_KIN_Lead_Flock_1", .build = BuildScene, .recordsNoAnswers = true});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::flock
