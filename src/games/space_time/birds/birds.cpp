/*
 * Runs a game in which the child holds a direction button until a ring closes, and three birds
 * then fly that way. Pressing starts the FillCircle task, releasing stops it, and a full ring
 * leads to OnOptionSelect. A right choice locks the board, and the question is won only after the
 * last bird's tween has ended; a wrong one is recorded and the question stays. Deal keeps each
 * level's place in games and plays on the copy in current.
 */
#include "games/space_time/birds/birds.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "content/word_objects.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/scene/easing.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/surfaces.h"

namespace brinko::space_time {
namespace {

using Game = Challenge_MAT_KIN_Identify_Directions_Birds;
using enum DIRECTION;

constexpr CardSet kCards{
    "CAC_IDEN", {{"UAC_IDEN_AR", 2}, {"UAC_IDEN_AB", 2}, {"UAC_IDEN_IZ", 2}, {"UAC_IDEN_DE", 2}}};
constexpr std::string_view kPrefix = "mkidb";
/// The birds' world is this much smaller than the spaces that the flights are written in.
constexpr float kWorldScale = 0.6f;

const std::vector<DIRECTION> kLevels[] = {{U, D}, {L, R}, {U, D, L, R}};

std::string Id(std::string_view rest) {
  return fmt::format("{}{}", kPrefix, rest);
}

/// A direction button, its arrow turned that way.
void AddButton(Game& game, Object& group, DIRECTION direction, const theme::Place& place) {
  Button& button = theme::AddIconButton(group, NameOf(direction), "up", place, theme::kBlue);
  // The icon points up when unturned, while ArrowOf counts from the right, hence the 90 taken off:
  // up goes from 90 to 0, left from 180 to 90.
  button.object->Find("Icon")->SetLocalEuler({0, 0, ArrowOf(direction) - 90});
  DirectionButton& press = button.object->Add<DirectionButton>();
  press.direction = NameOf(direction);
  press.onPress.Bind(game, &Game::OnPressOption);
  press.onRelease.Bind(game, &Game::OnReleaseOption);
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Beach);
  Game& game = board.Add<Game>();
  // Box i belongs to currentLevel i, and its buttons must cover the directions of kLevels[i].
  for (const char* name : {"Level1", "Level2", "Level3"}) {
    game.levels3.emplace_back(theme::AddBox(board.area, name));
  }
  constexpr float kSize = 46;
  AddButton(game, *game.levels3[0], U, {.y = 0.32f, .w = kSize, .h = kSize});
  AddButton(game, *game.levels3[0], D, {.y = 0.08f, .w = kSize, .h = kSize});
  AddButton(game, *game.levels3[1], L, {.y = 0.2f, .w = kSize, .h = kSize, .dx = -40});
  AddButton(game, *game.levels3[1], R, {.y = 0.2f, .w = kSize, .h = kSize, .dx = 40});
  AddButton(game, *game.levels3[2], U, {.y = 0.36f, .w = kSize, .h = kSize});
  AddButton(game, *game.levels3[2], D, {.y = 0.07f, .w = kSize, .h = kSize});
  AddButton(game, *game.levels3[2], L, {.y = 0.215f, .w = kSize, .h = kSize, .dx = -60});
  AddButton(game, *game.levels3[2], R, {.y = 0.215f, .w = kSize, .h = kSize, .dx = 60});
  game.uiArrowIcon =
      theme::AddIcon(board.area, "up", {.y = 0.58f, .w = 56, .h = 56}, theme::kOrange).object;
  Image& circle =
      theme::AddPanel(board.area, "Circle", {.w = 62, .h = 62},
                      {.color = theme::kYellow, .radius = theme::kRound, .shadow = false});
  circle.borderWidth = theme::Units(7);
  circle.fillMethod = FillMethod::Clockwise;
  circle.fillAmount = 0;
  // The circle lies over the button being held, so it must not catch the finger's touches itself.
  circle.takesTouches = false;
  game.uiImageCircle = circle;
}

}  // namespace

// Indexed by the enum's value, like the tables below, so all of them must keep the order U, D, L,
// R.
std::string NameOf(DIRECTION direction) {
  constexpr std::string_view kNames[] = {"U", "D", "L", "R"};
  return std::string(kNames[static_cast<int>(direction)]);
}

Vec3 FlightOf(DIRECTION direction) {
  constexpr Vec3 kFlights[] = {{0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}};
  return kFlights[static_cast<int>(direction)];
}

float ArrowOf(DIRECTION direction) {
  constexpr float kArrows[] = {90, 270, 180, 0};
  return kArrows[static_cast<int>(direction)];
}

std::string CardOf(DIRECTION direction) {
  constexpr std::string_view kSuffixes[] = {"AR", "AB", "IZ", "DE"};
  return fmt::format("UAC_IDEN_{}", kSuffixes[static_cast<int>(direction)]);
}

// The index starts at -1, so the first call gives entry 0; after the last entry it wraps, two
// directions going 0, 1, 0. The list must not be empty.
DIRECTION BirdGame::GetNewDirection() {
  index = index < Count(directions) - 1 ? index + 1 : 0;
  return directions[index];
}

std::span<const std::vector<DIRECTION>> BirdLevels() {
  return kLevels;
}

void Game::Prepare() {
  levels = {2, 2, 3};
  for (int level = 0; level < 3; ++level) {
    BirdGame game{level + 1, kLevels[level]};
    Random::Shuffle(game.directions);
    games.push_back(game);
  }
  Object& world = Object::Create("Birds");
  const Vec3 starts[] = {
      {0, 0, 0},
      {Random::Range(2.0f, 3.0f), Random::Range(-1.0f, 1.0f), Random::Range(-2.5f, -2.0f)},
      {Random::Range(-3.0f, -2.0f), Random::Range(-1.0f, 1.0f), Random::Range(-2.5f, -2.0f)}};
  for (const Vec3& start : starts) {
    Object& holder = world.AddChild("Bird");
    Object& bird = WordObjects::CreateExperience(
        "bird", {.vfs = &vfs, .container = holder, .fitSphereRadio = 0.55f});
    // Facing the camera.
    bird.SetLocalEuler({0, 180, 0});
    // A start of {2.5, 1, -2} ends up at {1.5, 1.8, -1.2}. The holder is what flies later; the
    // half turn stays on the bird inside it.
    holder.SetPosition(kWorldScale * start + Vec3(0, 1.2f, 0));
    birdsInGame.emplace_back(holder);
  }
  PlayMusic("Insert-Quarter");
  AudioSource& sea = *sounds.at(1);
  sea.clip = Sound("sea");
  sea.loop = true;
  sea.volume = 0.4f;
  sea.Play();
}

void Game::Deal() {
  for (int i = 0; i < Count(levels3); ++i)
    levels3[i]->SetActive(i == currentLevel);
  current = games.at(currentLevel);
  const DIRECTION direction = games[currentLevel].GetNewDirection();
  // Copied after the step, which is made in games so that it lasts. A copy from before the first
  // step would hold index -1, and GetCurrentDirection would throw.
  current = games[currentLevel];
  uiArrowIcon->SetLocalEuler({0, 0, ArrowOf(direction) - 90});
  uiArrowIcon->SetActive(currentLevel < 2);
  uiImageCircle->fillAmount = 0;
}

Task Game::Ask() {
  co_await Seconds(0.1f);
  if (std::exchange(firstTimeOfLevel, false)) {
    const float said = Instruct(Id("_instructions"));
    co_await Seconds(said > 0 ? said : 1);
  }
  // The buttons take touches from the first question on.
  ShowBoard();
  Unlock();
  // Not awaited, and the board is already unlocked, so a button can be held while this is being
  // said.
  Instruct(Id("_" + NameOf(current.GetCurrentDirection())));
}

Task Game::OnLevelWon() {
  firstTimeOfLevel = true;
  if (currentLevel < levels.Count()) co_return;
  const float said = Instruct(Id("_very_good"));
  co_await Seconds(said > 0 ? said : 1);
  Banner().HideMessageNow();
}

void Game::OnPressOption(const std::string& DIR) {
  if (!IsAsking()) return;
  fill = Run(FillCircle(DIR));
}

void Game::OnReleaseOption() {
  // Only the filling stops: the turns and the birds' flight go on.
  fill.Stop();
  uiImageCircle->fillAmount = 0;
}

// Takes its text by value: the task runs on after OnPressOption has returned, when a reference
// might no longer hold.
Task Game::FillCircle(std::string DIR) {
  const Ref<Object> button = levels3[currentLevel]->Find(DIR);
  uiImageCircle->object->SetPosition(button->Position());
  // A hundredth a frame takes about 100 frames, or 1.7 seconds at 60 frames a second; a lower rate
  // makes the hold longer.
  for (float f = 0; f < 1; f += 0.01f) {
    uiImageCircle->fillAmount = f;
    co_await NextFrame();
  }
  uiImageCircle->fillAmount = 0;
  OnOptionSelect(DIR);
}

void Game::OnOptionSelect(const std::string& DIR) {
  if (DIR == NameOf(current.GetCurrentDirection())) {
    MoveBirds();
  } else {
    OnDropWrong(DIR);
  }
}

void Game::MoveBirds() {
  Lock();
  board->alpha = 0;
  const std::string name = NameOf(current.GetCurrentDirection());
  PlayRight({Sound(Id("_D" + name))});
  sounds.at(1)->PlayOneShot(Sound("bird_squeak"));
  // 0.6 times 3 gives 1.8 units, so up is {0, 1.8, 0}. The tween also comes back, so the birds end
  // where they began and flights do not add up.
  const Vec3 flight = kWorldScale * 3.0f * FlightOf(current.GetCurrentDirection());
  for (const Ref<Object>& bird : birdsInGame) {
    Tween::Move(bird, bird->Position() + flight, 2)
        .Easing(Ease::InOutSine)
        .PingPong(1)
        .Then(*this, [this] { MovedBirds(); });
  }
}

// Called once for each bird, and only the third call goes on. Without the reset, the next round
// would be won by its first bird.
void Game::MovedBirds() {
  if (++birdCount < Count(birdsInGame)) return;
  birdCount = 0;
  OnDropCorrect(NameOf(current.GetCurrentDirection()));
}

void Game::OnDropCorrect(const std::string& id) {
  RegisterAC(id, true);
  Win(3);
}

// The clip is that of the direction held, not of the one asked. No lock is set here, and current
// keeps its direction.
void Game::OnDropWrong(const std::string& id) {
  RegisterAC(id, false);
  PlayWrong({Sound(Id("_D" + id))});
}

void Game::RegisterAC(const std::string& id, bool correct) {
  // On the card of the direction asked, whatever was chosen.
  Record(id, correct, kit::CardNamed(CardOf(current.GetCurrentDirection())));
}

namespace {

void Register() {
  Activities::Register(
      {.slug = "MAT_KIN_Identify_Directions_Birds", .build = BuildScene, .cards = kCards});
}

// Set up while the program starts, so nothing has to call Register by name.
const Activities::Registration kRegistration(Register);

}  // namespace

}  // namespace brinko::space_time
