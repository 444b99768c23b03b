/*
 * Runs a game of merging numbered cells until one shows the number asked. Once the intro is over,
 * NewOption starts NextNumber, which speaks the number, spawns its cells and opens play. Each
 * merge of two cells comes back here: IncorrectSum breaks up a sum that is too large, AmountCheck
 * adds what is missing, and OnNumberCompleted leads through EndNumber to the next number or, by
 * EndLevel, to the next level. levelId and opId pick the number, while asking and levComp tell
 * whether it is still open.
 */
#include "games/numbers/cell_sum/cell_sum.h"

#include <algorithm>

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/session.h"
#include "challenges/widgets/motion/idle_motion.h"
#include "content/clips.h"
#include "core/complexity.h"
#include "core/language.h"
#include "core/texts.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "shell/hand_hint.h"
#include "theme/art.h"
#include "theme/palette.h"
#include "theme/place.h"
#include "theme/surfaces.h"

namespace brinko::cell_sum {
namespace {

using Game = Challenge_MAT_NAT_1_Cells;
using Cells::CollisionDetector;

constexpr std::string_view kIntro = "companion_intro_help_me_add_cells_set";
constexpr std::string_view kCreate = "companion_create_the_number";
constexpr float kCellSide = 2 * Cells::kUnit;
constexpr Vec2 kTurning{-45, 45};

// The card's name ends in the number itself: 7 gives "UAC_CNPS7". Register lists the same names
// for 2 to 10, the span of the numbers in levels.
std::string CardOf(int target) {
  return fmt::format("{}{}", Game::ID_CARD, target);
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Ocean);
  Game& game = board.canvas.object->Add<Game>();
  game.canvas = board.canvas;
  Object& container = theme::AddBox(board.area, "CellsContainer", {.w = -6, .h = -6});
  game.CellsContainer = container;

  Object& cell = theme::AddBox(board.area, "Cell", {.w = kCellSide, .h = kCellSide});
  cell.Add<Image>(kClear);
  Image& body = theme::AddPanel(cell, "Body", {},
                                {.color = theme::kMint, .radius = theme::kRound, .shadow = true});
  // The cell itself takes the touch, so that a drag moves all of it.
  body.takesTouches = false;
  SquishAndRotate& wobble = body.object->Add<SquishAndRotate>();
  wobble.minSquish = Vec2(0.92f);
  theme::AddPanel(*body.object, "Shine", {.x = 0.32f, .y = 0.7f, .w = 9, .h = 6},
                  {.color = kWhite.WithAlpha(0.55f), .radius = theme::kRound, .shadow = false})
      .takesTouches = false;
  theme::AddLabel(cell, "Text", "1", {.w = -6, .h = -6},
                  {.size = 15, .color = theme::kInk, .font = Typeface::PrintBold});
  // "Body", "Text" and "Plus" are looked up by these names when a cell is spawned, numbered or
  // coloured, so a rename here must be made there too.
  theme::AddLabel(cell, "Plus", "+", {.w = 20, .h = 20},
                  {.size = 18, .color = kWhite, .font = Typeface::PrintBold});
  cell.Add<CollisionDetector>();
  cell.Add<Cells::DragObject>();
  cell.Add<Cells::Mover>();
  // The template stays inactive and lies beside CellsContainer, not in it, so LiveCells does not
  // count it and CleanCells does not destroy it. Spawn activates each copy.
  cell.SetActive(false);
  game.MetaBallPrefab = cell;
}

void Register() {
  CardRows cards{.general = "CAC_CNPS10"};
  for (int n = 2; n <= 10; ++n)
    cards.unique.push_back({CardOf(n)});
  Activities::Register({.slug = "MAT_NAT_1_Cells", .build = BuildScene, .cards = std::move(cards)});
}

const Activities::Registration kRegistration(Register);

}  // namespace

// Starts from the largest number and adds the others from the smallest up, stopping before the
// target is passed. For {1, 2, 4} and 7 it goes 4, 5, 7 and gives 0; for {3, 5} and 7, 5 + 3 is
// too much, so it gives 7 - 5 = 2. No number may exceed the target, or the result could be
// negative; AmountCheck sees to that first.
int MissingForTarget(std::vector<int> numbers, int target) {
  if (numbers.empty()) return target;
  std::ranges::sort(numbers);
  int a = numbers.back();
  numbers.pop_back();
  for (const int b : numbers) {
    if (a + b > target) break;
    if (a + b == target) return 0;
    a += b;
  }
  return a == target ? 0 : target - a;
}

Vec3 Game::FreePlace(Vec2 room) const {
  // A few tries at a place clear of the other cells, so that none starts under another.
  Vec3 place{0};
  for (int attempt = 0; attempt < 20; ++attempt) {
    place = Vec3((Vec2(Random::Value(), Random::Value()) - 0.5f) * room, 0);
    // Two cells of equal radius touch at 2 radii, so 2.4 leaves a gap: 43.2 for a radius of 18. If
    // all 20 tries fail, the last place is used, crowded or not.
    const bool clear = std::ranges::none_of(LiveCells(), [&](const Ref<CollisionDetector>& cell) {
      return glm::distance(cell->object->LocalPosition(), place) < 2.4f * cell->Radius();
    });
    if (clear) break;
  }
  return place;
}

std::vector<Ref<CollisionDetector>> Game::LiveCells() const {
  std::vector<Ref<CollisionDetector>> cells;
  for (int i = 0; i < CellsContainer->ChildCount(); ++i) {
    // The plus signs are children of the container too; they have no CollisionDetector and drop
    // out here.
    const Ref<CollisionDetector> cell = CellsContainer->Child(i).Get<CollisionDetector>();
    if (cell && !cell->removed && !cell->object->IsDoomed()) cells.push_back(cell);
  }
  return cells;
}

void Game::MakeReady() {
  complexity = Complexity::Moderate;
  vfs = kit::PictureLookup();
  vfs.AddLocation(fmt::format("/{}/Sounds/", Language::Code()));
  vfs.AddLocation(fmt::format("/{}/Sounds/Instructions/", Language::Code()));
  vfs.AddLocation("/Sounds/");
  audioSource = object->Add<AudioSource>();
  effects = object->Add<AudioSource>();
  AudioSource& stream = object->Add<AudioSource>();
  stream.clip = vfs.Require<AudioClip>("background_underground_stream_looping");
  stream.loop = true;
  stream.volume = 0.25f;
  stream.Play();
  // The watcher and its source sit on the container itself, so they outlive CleanCells, which
  // destroys just the children.
  Cells::CellsWatcher& watcher = CellsContainer->Add<Cells::CellsWatcher>();
  watcher.source = CellsContainer->Add<AudioSource>();
  watcher.soundClip = vfs.Require<AudioClip>("positive_01");
  // Each number asked is said: their lines are made behind the loader, and held.
  for (const std::vector<int>& numbers : levels) {
    for (const int n : numbers)
      numberLines.push_back(Clips::GetAudioClipTeacherNumber(std::to_string(n)));
  }
  Banner().SetBannerBlueColours();
  // One entry for each level, each of optionsPerLevel: {2, 2, 2, 2}. OnNumberCompleted raises the
  // level bar once for each number made.
  std::vector<int> wins(levels.size(), optionsPerLevel);
  BeginPlay(Levels(wins));
}

void Game::Start() {
  Run(PlayIntro());
}

void Game::Update() {
  // Stays true from the first drag on: it ends the hand hint and keeps it from being shown again.
  if (dragging) dragged = true;
}

Task Game::PlayIntro() {
  co_await Seconds(Banner().ShowMessageByID(kIntro, vfs, true) + 0.3f);
  for (std::vector<int>& numbers : levels)
    Random::Shuffle(numbers);
  // The 2 is brought to the front because the hint belongs to it: {3, 2} becomes {2, 3}. The first
  // level must therefore contain a 2, or find would give the end iterator and the swap would be
  // undefined.
  std::iter_swap(levels[0].begin(), std::ranges::find(levels[0], 2));
  NewOption();
}

void Game::NewOption() {
  levComp = false;
  // After the last level nothing is started, which is how the round of tasks ends.
  if (levelId < static_cast<int>(levels.size())) Run(NextNumber());
}

void Game::CleanCells() {
  CellsContainer->DestroyChildren();
}

Task Game::NextNumber() {
  CleanCells();
  const int n = levels[levelId][opId];
  ChallengeSession::ShowUICanvas();
  const Asset<AudioClip> create = vfs.Require<AudioClip>(kCreate);
  Banner().SetOneLine(Texts::GetTextActivities(kCreate) + " " + std::to_string(n));
  Banner().ShowMessageWithAudio(Texts::GetTextActivities(kCreate) + " " + std::to_string(n),
                                {create, Clips::GetAudioClipTeacherNumber(std::to_string(n))},
                                false);
  co_await Seconds(LengthOf(create) + 0.1f);
  co_await Seconds(LengthOf(Clips::GetAudioClipTeacherNumber(std::to_string(n))));
  // Must be set before Spawn: numbering a cell compares it with targetValue and reports the number
  // as completed when they match.
  targetValue = n;
  // No single cell can be the answer, as levelId + 1 is below every number of its level. For 9 on
  // the last level, cells of 1 to 4 add up to 9; the next call then adds spare cells worth 3.
  Spawn(n, levelId + 1, nullptr);
  Spawn(levelId, std::min(n - 1, levelId + 1), nullptr);
  asking = true;
  if (n == 2 && !dragged) {
    const std::vector<Ref<CollisionDetector>> cells = LiveCells();
    if (cells.size() >= 2) Run(ShowHint(cells[0]->object, cells[1]->object));
  }
}

void Game::Spawn(int n, int rmax, const CollisionDetector* source) {
  const Vec2 room = CellsContainer->Rect().Size() * 0.8f;
  while (n > 0) {
    Object& cell = MetaBallPrefab->Copy(CellsContainer);
    cell.name = "Cell";
    cell.SetLocalPosition(FreePlace(room));
    cell.SetActive(true);
    CollisionDetector& detector = *cell.Get<CollisionDetector>();
    detector.parent = *this;
    cell.Get<Cells::DragObject>()->parent = *this;
    // Capped by what is left, so the cells add up to exactly n: with n = 5 and rmax = 3, a draw of
    // 3 leaves 2, and a second 3 is cut to 2. The inner max keeps the range valid for an rmax of
    // 0.
    const int number = std::min(n, Random::Range(1, std::max(rmax, 1) + 1));
    detector.SetNumber(number);
    cell.Get<Cells::Mover>()->movementSpeed = Random::Range(0.1f, 0.5f);
    if (source) cell.SetLocalPosition(source->object->LocalPosition());
    cell.Find("Body")->Get<SquishAndRotate>()->rotationSpeedAngle =
        Random::Range(kTurning.x, kTurning.y);
    n -= number;
  }
}

void Game::AmountCheck() {
  Log(LogLevel::Info, "<challenge> - AmountCheck()");
  std::vector<int> numbers;
  for (const Ref<CollisionDetector>& cell : LiveCells()) {
    if (cell->Number() > targetValue) {
      Log(LogLevel::Error, "<challenge> - This shouldn't happen");
      return;
    }
    numbers.push_back(cell->Number());
  }
  const int missing = MissingForTarget(numbers, targetValue);
  if (missing > 0) Spawn(missing, std::min(targetValue - 1, levelId + 1), nullptr);
}

void Game::IncorrectSum(CollisionDetector& cell) {
  kit::Record(std::to_string(targetValue), false, kit::CardNamed(CardOf(targetValue)));
  Log(LogLevel::Info, "<challenge><ac> - IncorrectSum()");
  effects->PlayOneShot(kit::Effect("Touch/card_wrong"));
  // The pieces add up to the number of the cell that breaks and start at its place, so they are
  // spawned before it is killed. AmountCheck comes last, when the dead cell no longer counts.
  Spawn(cell.Number(), levelId + 1, &cell);
  cell.Kill();
  AmountCheck();
}

void Game::OnNumberCompleted() {
  // The first call wins; a later one for the same number changes nothing until NewOption clears
  // levComp.
  if (std::exchange(levComp, true)) return;
  asking = false;
  for (int i = 0; i < CellsContainer->ChildCount(); ++i) {
    Object& child = CellsContainer->Child(i);
    const Ref<CollisionDetector> cell = child.Get<CollisionDetector>();
    // The cell that shows the answer stays in view during the praise. The rest go, plus signs
    // included, and are marked removed so that no pending merge takes them as a partner.
    if (cell && cell->Number() == targetValue && !cell->removed) continue;
    if (cell) cell->removed = true;
    child.Destroy();
  }
  UIViewsController::HideHandHint();
  Log(LogLevel::Info, "<challenge><ac> - OnNumberCompleted()");
  LevelBar().IncreaseLevelBar();
  kit::Record(std::to_string(targetValue), true, kit::CardNamed(CardOf(targetValue)));
  kit::RecordSuccess(std::to_string(targetValue), kit::CardNamed(CardOf(targetValue)));
  effects->PlayOneShot(kit::Effect("Touch/card_success"));
  Run(EndNumber());
}

Task Game::EndNumber() {
  ++opId;
  const Asset<AudioClip> congratulation = Congratulations::GetAudioClipRandomCongratulation();
  audioSource->PlayOneShot(congratulation);
  co_await Seconds(LengthOf(congratulation) + 1.7f);
  // With two numbers a level, opId goes 0, 1 and then back to 0 as levelId rises.
  if (opId < optionsPerLevel) {
    NewOption();
    co_return;
  }
  opId = 0;
  ++levelId;
  Run(EndLevel());
}

Task Game::EndLevel() {
  // levelId has already been raised, so it equals the number of levels, 4, once the last one is
  // done. It is set before the animation is awaited.
  Controller().finishChallenge = levelId == static_cast<int>(levels.size());
  Banner().HideMessageNow();
  CleanCells();
  co_await LevelCompletedAnimation(canvas, levelId);
  NewOption();
}

Task Game::ShowHint(Ref<Object> a, Ref<Object> b) {
  const Ref<Object> hand = UIViewsController::ShowHandHint(a, b, 0.7f, 25, true, HHMode::DRAG);
  // Also ends when either cell is destroyed, since the hint runs across frames in which cells can
  // merge.
  while (!dragged && !levComp && a && b)
    co_await NextFrame();
  UIViewsController::HideHandHint(hand);
}

}  // namespace brinko::cell_sum
