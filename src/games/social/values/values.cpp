/*
 * Runs a sorting game in which ants carry words for good and bad values along winding trails to a
 * nest. Prepare shuffles the words, Deal draws the trails, and Ask gives the instructions before
 * it starts SpawnAnts, which sends each free ant out with a new leaf. Leaves report to
 * OnDropCorrect and OnDropWrong when pulled off or on reaching the nest, and these move moodValue
 * until it meets moodTarget and the level is won. ClearGame stops the spawner before it empties
 * the board.
 */
#include "games/social/values/values.h"

#include <algorithm>

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/praise.h"
#include "core/app_modes.h"
#include "platform/base/random.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/easing.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/tweens.h"
#include "theme/art.h"
#include "theme/place.h"
#include "theme/surfaces.h"

namespace brinko::values {
namespace {

using Game = Challenge_INTER_VIS_Values_Positive_Negative_1;

constexpr CardCode kCard{"VAPSO1"};
constexpr std::string_view kQuestion = "UNIQUE_OPTION";
constexpr std::string_view kIntro = "companion_intro_ants_community";
constexpr std::string_view kInstruction = "companion_instructions_ants";
constexpr std::string_view kWrongPick = "companion_wrong_pick_ants";
constexpr std::string_view kNestTag = "HIT";
constexpr Color kMoodEmpty = Color::Hex(0xA3A8C7);
constexpr Color kMoodFull = Color::Hex(0x12A86B);
constexpr Color kGround = Color::Hex(0xF4E3C1);
constexpr Color kTrail = Color::Hex(0xDCC08F);
/// The dots of a trail, in design units.
constexpr float kTrailDot = 5;
constexpr float kTrailStep = 11;

constexpr std::string_view kPositive[] = {
    "value_give",     "value_help",          "value_empathy",  "value_friends",  "value_effort",
    "value_will",     "value_fun",           "value_cheer_up", "value_friendly", "value_love",
    "value_mercy",    "value_compassionate", "value_educated", "value_honest",   "value_democratic",
    "value_optimism", "value_collaboration"};
constexpr std::string_view kEditionPositive[] = {"value_kind", "value_goodness", "value_patience"};
constexpr std::string_view kEditionNegative[] = {
    "value_hate",      "value_envy",        "value_selfishness", "value_destroy",
    "value_violence",  "value_opportunism", "value_annoying",    "value_dishonest",
    "value_pessimist", "value_lie",         "value_fight",       "value_mock"};
constexpr std::string_view kNegative[] = {
    "value_hate",          "value_envy",        "value_selfishness",  "value_advantage",
    "value_destroy",       "value_violence",    "value_opportunism",  "value_confrontation",
    "value_disrespectful", "value_insensitive", "value_gossip",       "value_intrigue",
    "value_annoying",      "value_dishonest",   "value_dictatorship", "value_pessimist"};

/// From a side or the bottom edge, winding up to the nest's door. The lowest point holds the ant,
/// 36 high, and its leaf above the board's bottom edge, which the level bar lies under, on a board
/// 255 high.
constexpr Vec2 kPaths[3][6] = {
    {{0.5f, 0.08f}, {0.3f, 0.14f}, {0.62f, 0.32f}, {0.34f, 0.5f}, {0.56f, 0.64f}, {0.5f, 0.78f}},
    {{-0.08f, 0.3f}, {0.2f, 0.24f}, {0.36f, 0.42f}, {0.16f, 0.56f}, {0.38f, 0.68f}, {0.5f, 0.78f}},
    {{1.08f, 0.36f}, {0.78f, 0.2f}, {0.66f, 0.44f}, {0.86f, 0.56f}, {0.64f, 0.7f}, {0.5f, 0.78f}},
};

void Add(std::vector<ValueWord>& words, std::span<const std::string_view> ids, bool positive) {
  for (std::string_view id : ids)
    words.push_back({std::string(id), positive});
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Meadow);
  Game& game = board.Add<Game>();

  theme::AddPanel(board.area, "Ground", {.y = 0.39f, .w = -6, .spanY = 0.8f},
                  {.color = kGround, .radius = 24, .shadow = false});
  // Narrow enough that a face pulsing at twice its size stays on the phone's screen.
  Object& bar = theme::AddBox(board.area, "Mood", {.y = 0.95f, .w = 148, .h = 28});
  bar.Add<CanvasGroup>();
  game.mood = theme::AddProgressBar(bar, "Bar", {.w = 88, .h = 12}, kMoodEmpty);
  game.sadFace = theme::AddPicture(bar, "Sad", {}, {.x = 0, .w = 26, .h = 26, .dx = 13}).object;
  game.happyFace =
      theme::AddPicture(bar, "Happy", {}, {.x = 1, .w = 26, .h = 26, .dx = -13}).object;

  Image& nest = theme::AddPicture(board.area, "Nest", {}, {.y = 0.81f, .w = 76, .h = 76});
  game.nest = nest.object;
  Object& door = theme::AddBox(*nest.object, "Door", {.y = 0.45f, .w = 40, .h = 26});
  // Leaf::OnTriggerEnter2D ignores colliders without this tag, so it must stay equal to the tag in
  // leaf.cpp.
  door.tag = kNestTag;
  door.Add<BoxCollider2D>();

  game.trails = theme::AddBox(board.area, "Trails");
  Object& field = theme::AddBox(board.area, "Field");
  game.field = field;
  Object& model = theme::AddBox(field, "Ant", {.w = 36, .h = 36});
  theme::AddPicture(model, "Body");
  model.Add<Ant>();
  // Switched off before it is copied, since SpawnAnts takes an inactive ant as free to send.
  model.SetActive(false);
  for (int i = 0; i < Game::kAnts; ++i) {
    Object& ant = model.Copy(field);
    ant.name = fmt::format("Ant{}", i);
    game.ants.push_back(*ant.Get<Ant>());
  }
  model.Destroy();

  // Leaves sit in a box of their own, not under their ants: Leaf::UpdatePosition makes them
  // follow, and a drag can part them.
  Object& leaves = theme::AddBox(board.area, "Leaves");
  const theme::Pill leaf = theme::AddPill(leaves, "Leaf", {}, {.w = 76, .h = 24}, {.size = 10});
  leaf.label.object->Rect().SetOffsets(Vec2(theme::Units(16), 0), Vec2(-theme::Units(4), 0));
  for (const char* kind : {"Good", "Bad"})
    theme::AddPicture(leaf.object, kind, {}, {.x = 0, .w = 26, .h = 26, .dx = 4});
  leaf.object.Add<BoxCollider2D>();
  leaf.object.Add<Body2D>();
  leaf.object.Add<Leaf>();
  leaf.object.SetActive(false);
  game.leafModel = leaf.object;
}

}  // namespace

std::vector<ValueWord> WordList(bool edition) {
  std::vector<ValueWord> words;
  Add(words, kPositive, true);
  // The edition adds three good words to the shared seventeen but replaces the whole bad list,
  // giving 20 and 12 against the usual 17 and 16.
  if (edition) {
    Add(words, kEditionPositive, true);
    Add(words, kEditionNegative, false);
  } else {
    Add(words, kNegative, false);
  }
  return words;
}

std::string VoiceOf(const ValueWord& word) {
  // "value_help" gives "help". The prefix is cut by length without a check, so each id in the
  // lists must begin with it.
  return word.id.substr(std::string_view("value_").size());
}

std::span<const Vec2> PathOf(int index) {
  // The index is not checked: it must be 0, 1 or 2.
  return kPaths[index];
}

void Game::Prepare() {
  levels = {1, 1, 1};
  words = WordList(AppModes::IsVKT());
  Random::Shuffle(words);
  // The mood bar stays invisible until Ask has set its value and fades it in.
  mood->object->Parent()->Get<CanvasGroup>()->alpha = 0;
  sadFace->Get<Image>()->sprite = Picture("emotion_sad");
  happyFace->Get<Image>()->sprite = Picture("emotion_happy");
  nest->Get<Image>()->sprite = Picture("ant_nest");
  leafModel->Find("Good")->Get<Image>()->sprite = Picture("value_leaf_green");
  leafModel->Find("Bad")->Get<Image>()->sprite = Picture("value_leaf_purple");
  const Asset<Sprite> body = Picture("ant_walker");
  for (const Ref<Ant>& ant : ants)
    ant->object->Child(0).Get<Image>()->sprite = body;
  PlayMusic("POL-chubby-cat-short");
}

void Game::Deal() {
  trails->DestroyChildren();
  // Levels 0, 1 and 2 show one, two and three trails, and later ones would stay at three. SendAnt
  // picks its path by the same sum, so an ant walks only where a trail is drawn.
  DrawTrails(std::min(currentLevel, 2) + 1);
}

void Game::DrawTrails(int paths) {
  for (int path = 0; path < paths; ++path) {
    const std::vector<Vec3> points = Waypoints(path);
    for (size_t i = 1; i < points.size(); ++i) {
      const Vec3 way = points[i] - points[i - 1];
      // A stretch of 50 units gives 4 dots, at 0, 1/4, 1/2 and 3/4 of the way. Its end is left to
      // the next stretch, which starts there, so corners are not dotted twice. A stretch shorter
      // than the step still gets one.
      const int dots = std::max(1, static_cast<int>(glm::length(way) / theme::Units(kTrailStep)));
      for (int dot = 0; dot < dots; ++dot) {
        Image& mark = theme::AddPanel(*trails, "Dot", {.w = kTrailDot, .h = kTrailDot},
                                      {.color = kTrail, .radius = theme::kRound, .shadow = false});
        mark.object->SetLocalPosition(points[i - 1] + way * (static_cast<float>(dot) / dots));
      }
    }
  }
}

std::vector<Vec3> Game::Waypoints(int path) const {
  const Vec2 size = field->Rect().Size();
  std::vector<Vec3> waypoints;
  // Shares run from 0 to 1 across the field, while positions count from its centre: on a field 255
  // high, 0.78 becomes 0.28 * 255, about 71 above the middle. A share below 0 or above 1 starts
  // the ant outside the field.
  for (const Vec2& share : PathOf(path))
    waypoints.push_back(Vec3((share - Vec2(0.5f)) * size, 0));
  return waypoints;
}

Task Game::Ask() {
  ShowBoard();
  // The introduction is told on the first level only. The time that Instruct returns is waited
  // out, so no ant sets off while the companion is talking.
  if (currentLevel == 0) {
    co_await Seconds(Instruct(kIntro));
  } else {
    co_await Seconds(0.1f);
  }
  co_await Seconds(Instruct(kInstruction, true));
  // Both values must be set before SpawnAnts runs, as its loop ends once moodValue reaches
  // moodTarget. The mood starts half full, rounded down: a target of 5 starts at 2.
  moodTarget = kTargets[currentLevel];
  moodValue = moodTarget / 2;
  mood->SetShare(static_cast<float>(moodValue) / moodTarget);
  UpdateSliderColor();
  Ui::FadeGroup(mood->object->Parent()->Get<CanvasGroup>(), 1, 1);
  Unlock();
  spawner = Run(SpawnAnts());
}

void Game::ClearGame() {
  // One spawner sends the ants of a level: the last level's goes with its board.
  spawner.Stop();
  TurnGame::ClearGame();
  mood->object->Parent()->Get<CanvasGroup>()->alpha = 0;
  UpdateSliderColor();
  levelCompleted = false;
  for (const Ref<Ant>& ant : ants) {
    // Ant::Update does nothing while the path is empty, and SendAnt fills it again through Set.
    ant->path.clear();
    ant->leaf = {};
    ant->object->SetActive(false);
  }
  for (const Ref<Object>& leaf : leafs) {
    // An ant that ends its walk destroys its own leaf, so an entry here may already be empty.
    if (leaf) leaf->Destroy();
  }
  leafs.clear();
}

Task Game::SpawnAnts() {
  // Drawn once for the whole run, so the ants of a level come at an even pace.
  spawnInterval = Random::Range(5, 10);
  while (moodValue < moodTarget) {
    for (const Ref<Ant>& ant : ants) {
      if (!ant->object->IsActive()) SendAnt(*ant);
      // The wait follows whether or not an ant was sent: one still walking uses up its turn.
      co_await Seconds(static_cast<float>(spawnInterval));
    }
  }
}

void Game::SendAnt(Ant& ant) {
  lastPath = currentLevel == 0 ? 0 : Random::Range(0, std::min(currentLevel, 2) + 1);
  // A copy, not a reference: the shuffle below reorders the list, and a reference would then name
  // another word. Each word is used once before the list is shuffled and begun again.
  const ValueWord word = words[indexWord];
  if (++indexWord == static_cast<int>(words.size())) {
    indexWord = 0;
    Random::Shuffle(words);
  }
  Object& leaf = leafModel->Copy(leafModel->Parent());
  leaf.name = word.id;
  Leaf& carried = *leaf.Get<Leaf>();
  carried.game = *this;
  carried.SetData(word);
  leafs.push_back(leaf);
  // Set puts the ant at the start of its path before it is shown, so it does not appear where its
  // last walk ended.
  ant.Set(Waypoints(lastPath), carried, Sound("ant_move"), Sound("ant_stand"));
  ant.object->SetActive(true);
  leaf.SetActive(true);
  // The first call also tells the leaf which ant carries it; until then it ignores touches and the
  // nest.
  carried.UpdatePosition(ant);
  ++antsSent;
}

void Game::UpdateSliderColor() {
  // The colour is measured against 10, not against moodTarget as the bar's length is: a moodValue
  // of 4 is four tenths of the way to full green.
  const float share = std::clamp(static_cast<float>(moodValue) / 10, 0.0f, 1.0f);
  mood->fill->color = kMoodEmpty + (kMoodFull - kMoodEmpty) * share;
}

void Game::Pulse(const Ref<Object>& face) {
  // A face still pulsing is left alone, so quick drops do not stack one scaling on another.
  if (Tween::IsTweening(face)) return;
  Tween::Scale(face, Vec3(2, 2, 1), 0.5f).Easing(Ease::InOutSine).PingPong(1);
}

void Game::PlayValueName(const ValueWord& word) {
  PlaySound(VoiceOf(word));
}

void Game::OnDropCorrect(const std::string&, bool noVoice) {
  // Ants may still be walking after the win, and what their leaves report must not count or win
  // again.
  if (levelCompleted) return;
  UpdateSliderColor();
  Pulse(happyFace);
  Record(kQuestion, true, kCard.Unique());
  std::vector<kit::Clip> clips = {kit::Effect("Touch/card_success")};
  // noVoice is true when a leaf reached the nest by itself; praise is spoken only when the child
  // pulled a bad word off.
  if (!noVoice) clips.push_back(Congratulations::GetAudioClipRandomCongratulation());
  Say(clips);
  // The last step wins instead of just adding: with a target of 5 and a start of 2, two right
  // drops lead to 4 and the third wins.
  if (moodValue != moodTarget - 1) {
    ++moodValue;
  } else {
    moodValue = moodTarget;
    levelCompleted = true;
    Lock();
    Win(3);
  }
  mood->SetShare(static_cast<float>(moodValue) / moodTarget);
}

void Game::OnDropWrong(const std::string&, bool noVoice) {
  if (levelCompleted) return;
  UpdateSliderColor();
  Pulse(sadFace);
  Record(kQuestion, false, kCard.Unique());
  Say({kit::Effect("Touch/card_wrong")});
  // Spoken only when the child pulls off a good word, not when a bad one gets into the nest.
  if (!noVoice) Instruct(kWrongPick, true);
  // The mood stops at zero, so mistakes cost progress but do not end the level.
  if (moodValue > 0) --moodValue;
  mood->SetShare(static_cast<float>(moodValue) / moodTarget);
}

void Register() {
  Activities::Register({.slug = "INTER_VIS_Values_Positive_Negative_1",
                        .build = BuildScene,
                        .cards = OneCard(kCard, 1)});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::values
