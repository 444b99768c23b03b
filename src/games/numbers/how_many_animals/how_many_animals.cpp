/*
 * Runs a game of counting: a grid of animals is dealt above number cards, and touching the card of
 * their number wins the turn. Prepare sets the level table and hands the grid its file system and
 * kind names, which Deal needs when it asks for the boxes. Ask then shows the board and unlocks
 * it, and TouchCard goes on to Right, which locks and wins, or to Wrong, which leaves the child
 * free to try again. ClearGame takes the grid away before another is dealt.
 */
#include "games/numbers/how_many_animals/how_many_animals.h"

#include <algorithm>

#include "challenges/cards/card_rows.h"
#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/turn_game.h"
#include "content/clips.h"
#include "core/app_modes.h"
#include "core/complexity.h"
#include "core/glyphs.h"
#include "core/language.h"
#include "core/palette.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/surfaces.h"

namespace brinko::how_many_animals {
namespace {

using Game = Challenge_MAT_NAT_1_Animals;

constexpr std::string_view kCardPrefix = "UAC_CECS";
constexpr std::string_view kInstruction = "companion_how_many_animals";
constexpr int kLargest = 20;
// Where the animals stand, as a share of the screen from its bottom left.
constexpr Vec2 kAnimalsAt{0.5f, 0.6f};
constexpr float kGridWidth = 2;
constexpr float kGridDistance = 1.5f;
constexpr float kNearest = 2.5f;

// Both ends are included.
struct Range {
  int first;
  int last;
};
using Ranges = std::array<Range, 4>;

constexpr Ranges kNormal{{{1, 5}, {5, 9}, {0, 9}, {0, 9}}};
constexpr Ranges kUpToFive{{{1, 5}, {1, 5}, {1, 5}, {1, 5}}};
constexpr Ranges kUpToTen{{{1, 3}, {3, 6}, {5, 10}, {1, 10}}};
constexpr Ranges kUpToTwenty{{{1, 5}, {5, 10}, {5, 15}, {10, 20}}};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Meadow);
  Game& game = board.Add<Game>();
  // The grids stand 1.5 in front of their holder and are at most about two units wide: the holder
  // goes as far behind that as lets them fit the screen's width.
  const Camera& camera = board.camera;
  const float aspect = camera.Aspect();
  // At depth d the view is 2 * d * tan(fov / 2) * aspect wide, solved here for a width of 2. A
  // field of view of 60 degrees and an aspect of 0.5 give about 3.46; a 16:9 screen would give
  // about 0.97, so kNearest holds it at 2.5.
  const float depth = std::max(
      kGridWidth / (2 * std::tan(glm::radians(camera.fieldOfView / 2)) * aspect), kNearest);
  Object& holder = Object::Create("Animals");
  // The layouts put a grid between 1.16 and 1.5 along z from its holder; taking 1.5 off brings the
  // grid back to about the depth worked out above.
  holder.SetPosition(camera.ViewportToWorld({kAnimalsAt, depth}) - Vec3(0, 0, kGridDistance));
  game.animals = holder.Add<Challenge_MAT_NAT_1_Animals_In_Matrix>();

  game.cards = board.Pills({.y = 0.24f, .h = 124}, {.cell = {54, 36}, .columns = 3, .spacing = 7},
                           {.size = 24, .radius = 12});
  game.cards->model->Add<Button>().onClick.Bind(game, &Game::TouchCard,
                                                Ref<Object>(*game.cards->model));
}

void Register() {
  // One unique card for each number from 0 to 20. Right and Wrong build the same name from prefix
  // and number, so the two must change together.
  CardRows cards{.general = "CAC_CTHM"};
  for (int n = 0; n <= kLargest; ++n)
    cards.unique.push_back({fmt::format("{}{}", kCardPrefix, n)});
  Activities::Register({.slug = "MAT_NAT_1_Animals",
                        .build = BuildScene,
                        .cards = std::move(cards),
                        .hubs = {{CatalogueList::hubsTQ, "Counting"}}});
}

const Activities::Registration kRegistration(Register);

}  // namespace

// Normal mode goes before the icon, and an icon not named here keeps the numbers up to five.
std::vector<AnimalLevel> LevelsFor(bool normalMode, std::string_view activityImage, TQMODE book) {
  const Ranges* ranges = &kUpToFive;
  if (normalMode) {
    ranges = &kNormal;
  } else if (activityImage == "ui_logo_123") {
    ranges = book == TQMODE::QFHD || book == TQMODE::YWP3 ? &kUpToFive : &kUpToTen;
  } else if (activityImage == "ui_logo_10_20") {
    ranges = &kUpToTwenty;
  }
  const int wideRows = normalMode ? 3 : 2;
  std::vector<AnimalLevel> levels;
  for (int i = 0; i < 4; ++i) {
    const Range range = (*ranges)[i];
    // The four levels show 2, 4, 9 and 9 cards in normal mode, and 2, 4, 6 and 6 otherwise.
    const int rows = i == 0 ? 1 : i == 1 ? 2 : wideRows;
    levels.push_back({range.first, range.last, rows, i < 2 ? 2 : 3});
  }
  return levels;
}

// Draws until there are enough cards. With more than one card the range must hold a number besides
// the target, or the loop would not end.
std::vector<int> CardNumbers(int target, int first, int last, int cards) {
  std::vector<int> added{target};
  const auto has = [&](int n) { return std::ranges::find(added, n) != added.end(); };
  while (static_cast<int>(added.size()) < cards) {
    const int r = Random::Range(first, last + 1);
    bool allUsed = true;
    for (int n = first; n <= last; ++n)
      allUsed = allUsed && has(n);
    // Six cards from 1 to 5 first take all five numbers, then repeat one that is not the target,
    // so there is a single right card.
    if (r != target && (!has(r) || allUsed)) added.push_back(r);
  }
  Random::Shuffle(added);
  return added;
}

void Game::Prepare() {
  complexity = Complexity::Low;
  Banner().SetCompanionBanner();
  const bool normal = AppModes::IsNormalMode();
  table = LevelsFor(normal, ImageChallenge(), AppModes::Instance().tqMode);
  // Right answers needed to pass each level.
  const int wins = normal ? 4 : 2;
  levels = {wins, wins, wins, wins};
  animals->vfs = vfs;
  animals->nameObjects = KindNames(AppModes::IsCubeMode(), Language::Current());
  // The mark of a right card, held hidden so that it goes with the board.
  theme::AddIcon(*board->object, "check", {.w = 26, .h = 26}).object->SetActive(false);
}

void Game::Deal() {
  const AnimalLevel& level = table[currentLevel];
  // numbersLevel starts at -1, so the first deal also fills the list. Within a level the shuffled
  // list is walked in order, which keeps a number from coming back at once.
  if (numbersLevel != currentLevel) {
    numbersLevel = currentLevel;
    newLevel = true;
    numbers.clear();
    for (int n = level.first; n <= level.last; ++n)
      numbers.push_back(n);
    Random::Shuffle(numbers);
    nextNumber = 0;
  }
  // The index is held inside the list even if nextNumber has run past its end.
  numberCorrect = numbers[std::min(nextNumber, static_cast<int>(numbers.size()) - 1)];
  nextNumber =
      kit::BaseGame::CheckStatusOptionsUsed(static_cast<int>(numbers.size()), nextNumber + 1);
  timesIncorrect = 0;

  cards->object->Get<GridLayout>()->constraintCount = level.columns;
  // Must be set before GetBoxes, which reads it to decide how many kinds to mix.
  animals->levelIndex = currentLevel;
  animals->GetBoxes(numberCorrect);
  for (const int n :
       CardNumbers(numberCorrect, level.first, level.last, level.rows * level.columns)) {
    // The card's name keeps the plain digits, whatever glyphs are shown on it: TouchCard compares
    // names, not texts.
    Object& card = cards->Deal(std::to_string(n));
    const Text shown = AppModes::IsNormalMode() ? Text(std::to_string(n))
                                                : Glyphs::GetStringNumber(Text(std::to_string(n)));
    kit::SetText(card, shown);
    kit::SetColor(card, Palette::cubeColors[Palette::GetColorNumber(n)]);
  }
}

Task Game::Ask() {
  co_await Seconds(0.1f);
  cards->Freeze();
  ShowBoard();
  // Spoken on the first turn of a level; the flag is cleared in the same step. Touches count only
  // after the speech, at Unlock.
  if (std::exchange(newLevel, false)) co_await Seconds(Instruct(kInstruction, true));
  Unlock();
}

void Game::ClearGame() {
  TurnGame::ClearGame();
  // Placements still waiting then find their boxes gone and stop.
  if (animals->matrix) animals->matrix->Destroy();
}

void Game::TouchCard(Ref<Object> card) {
  if (!IsAsking()) return;
  // Cards are drawn in the order touched, the last on top.
  card->SetAsLastSibling();
  Run(card->name == std::to_string(numberCorrect) ? Right(card) : Wrong(card));
}

Task Game::Right(Ref<Object> card) {
  // Locked before any wait, so a second touch cannot win the same turn twice.
  Lock();
  const std::string number = card->name;
  Image& mark = theme::AddIcon(*card, "check", {.w = 26, .h = 26, .dx = 16, .dy = 12});
  mark.color = kWhite;
  Tween::Scale(card, Vec3(1.15f), 0.2f).PingPong(1);
  const float seconds =
      Say({kit::Effect("Touch/card_success"), Clips::GetAudioClipTeacherNumber(number),
           Congratulations::GetAudioClipRandomCongratulation()});
  Record(number, true, kit::CardNamed(fmt::format("{}{}", kCardPrefix, numberCorrect)));
  co_await Seconds(0);
  // The turn ends 0.3 seconds after the effect, the number and the praise have been heard.
  Win(seconds + 0.3f);
}

Task Game::Wrong(Ref<Object> card) {
  // Recorded under the number that was asked, not the one touched.
  Record(std::to_string(numberCorrect), false,
         kit::CardNamed(fmt::format("{}{}", kCardPrefix, numberCorrect)));
  // The wins of a level must come in a row.
  LevelBar().ResetLevelBar();
  // Stops a shake still running from an earlier touch, so that two do not move the card at once.
  Tween::Cancel(card);
  Tween::MoveLocalAxis(card, 0, card->LocalPosition().x + 4, 0.06f).PingPong(2);
  const float seconds =
      Say({kit::Effect("Touch/card_wrong"), Clips::GetAudioClipTeacherNumber(card->name)});
  co_await Seconds(seconds);
  // Counted once the clip has ended. The second mistake repeats the instruction and starts the
  // count again from 0.
  if (++timesIncorrect >= 2) {
    timesIncorrect = 0;
    co_await Seconds(Instruct(kInstruction, true));
  }
}

}  // namespace brinko::how_many_animals
