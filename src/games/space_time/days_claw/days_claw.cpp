#include "games/space_time/days_claw/days_claw.h"

#include "challenges/kit/board.h"
#include "challenges/kit/claw_machine/claw_machine.h"
#include "challenges/kit/claw_machine/claw_prize.h"
#include "challenges/kit/game.h"
#include "challenges/widgets/touch/canvas_joystick.h"
#include "core/texts.h"
#include "platform/base/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object_template.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/palette.h"

namespace brinko::space_time {
namespace {

using Game = Challenge_MAT_VIS_Orientation_Before_After_2;
using enum DayCode;

constexpr CardSet kCards{"CAC_OTNS",
                         {{"UAC_OTNS_IDS", 7}, {"UAC_OTNS_ANT", 6}, {"UAC_OTNS_DES", 6}}};
constexpr std::string_view kPrefix = "mvoba2";
constexpr DayCode kBalls[] = {LU, MA, MI, JU, VI, SA, DO};
/// Each day's ball has a colour of its own, from Monday to Sunday.
constexpr Color kBallColors[] = {theme::kYellow, theme::kOrange,  theme::kMint, theme::kLilac,
                                 theme::kRose,   theme::kMagenta, theme::kGreen};

std::string Id(std::string_view rest) {
  return fmt::format("{}_{}", kPrefix, rest);
}

const std::vector<DayData>& Questions() {
  static const std::vector<DayData> questions = [] {
    constexpr std::string_view kNames[] = {"el lunes",   "el martes", "el miércoles", "el jueves",
                                           "el viernes", "el sábado", "el domingo"};
    std::vector<DayData> all;
    for (int d = 0; d < 7; ++d) {
      const DayCode day = kBalls[d];
      all.push_back({0, fmt::format("¿Dónde está {}?", kNames[d]), day, NameOf(day)});
    }
    // "del" for "de el".
    const auto after = [](std::string_view name) { return fmt::format("d{}", name.substr(1)); };
    for (int d = 1; d < 7; ++d) {
      all.push_back({1, fmt::format("¿Qué día va antes {}?", after(kNames[d])), kBalls[d - 1],
                     "before_" + NameOf(kBalls[d])});
    }
    for (int d = 0; d < 6; ++d) {
      all.push_back({2, fmt::format("¿Qué día va después {}?", after(kNames[d])), kBalls[d + 1],
                     "after_" + NameOf(kBalls[d])});
    }
    return all;
  }();
  return questions;
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Party);
  Game& game = board.Add<Game>();
  kit::ClawMachine& machine =
      kit::AddClawMachine(board.area, "ClawMachine", {.y = 0.62f, .w = 0, .h = -80});
  // The balls fall in turn at two points, a little apart, as two hands would drop them.
  machine.dropPoints = {-0.8f, 0.8f};
  machine.dropGap = 0.2f;
  machine.slideOffOthers = true;
  machine.onCorrect.Bind(game, &Game::OnCatchRight);
  machine.onIncorrect.Bind(game, &Game::OnCatchWrong);
  game.clawManager = machine;
  AddJoystick(theme::AddBox(board.area, "Joystick", {.x = 0.28f, .y = 0.13f, .w = 90, .h = 70}));
  Button& claw = theme::AddIconButton(board.area, "ButtonClaw", "down",
                                      {.x = 0.78f, .y = 0.13f, .w = 56, .h = 56}, theme::kOrange);
  claw.onClick.Bind(game, &Game::OnClawButton);
  game.clawButton = claw.object;
}

}  // namespace

std::string NameOf(DayCode code) {
  constexpr std::string_view kNames[] = {"LU", "MA", "MI", "JU", "VI", "SA", "DO", "ANY"};
  return std::string(kNames[static_cast<int>(code)]);
}

Color ColorOf(DayCode code) {
  return code == ANY ? theme::kPaper : kBallColors[static_cast<int>(code)];
}

std::span<const DayData> DayQuestions() {
  return Questions();
}

std::span<const DayCode> BallDays() {
  return kBalls;
}

std::vector<DayCode> Offer(DayCode right) {
  std::vector<DayCode> offer{right};
  for (const DayCode day : kBalls) {
    if (offer.size() == 4) break;
    if (day != right) offer.push_back(day);
  }
  return offer;
}

std::string CardOfQuestion(const DayData& question) {
  // The Spanish text decides, so that the card is the same in every language.
  if (question.question.find("despu") != std::string::npos) return "UAC_OTNS_DES";
  if (question.question.find("antes") != std::string::npos) return "UAC_OTNS_ANT";
  return "UAC_OTNS_IDS";
}

void Game::Prepare() {
  levels = {2, 2, 2};
  dayData = Questions();
  Random::Shuffle(dayData);
  headerInstruction = true;
  if (!ballModel) ballModel = vfs.Require<ObjectTemplate>("prefabs/ball");
  scrambleTime = Time::Now() + 10;
  // A ball of the box and one of none, kept ready for the rounds after the first board.
  const std::string box = Texts::GetTextActivities(Id("box")).Utf8();
  clawManager->Stock(
      {{.id = NameOf(LU),
        .word = Texts::GetTextActivities(Id("day_LU")),
        .group = box,
        .model = ballModel},
       {.id = NameOf(MA), .word = Texts::GetTextActivities(Id("day_MA")), .model = ballModel}});
}

void Game::Deal() {
  const auto next = std::ranges::find_if(
      dayData, [&](const DayData& q) { return q.level == currentLevel && !q.picked; });
  if (next != dayData.end()) {
    next->picked = true;
    current = *next;
  }
  // The ball asked for is the one of the group that has a box: the machine carries it there.
  const std::string box = Texts::GetTextActivities(Id("box")).Utf8();
  std::vector<kit::ClawPrizeRow> balls;
  for (const DayCode day : Offer(current.id)) {
    const bool asked = day == current.id || day == ANY;
    balls.push_back({.id = NameOf(day),
                     .word = Texts::GetTextActivities(Id("day_" + NameOf(day))),
                     .group = asked ? box : "",
                     .model = ballModel,
                     .color = ColorOf(day)});
  }
  Random::Shuffle(balls);
  round = std::move(balls);
}

Task Game::Ask() {
  co_await Seconds(0.1f);
  ShowBoard(1);
  // The balls, whose models the machine makes as they drop, drop in once the board is up.
  co_await Seconds(0.7f);
  clawManager->NewGame(std::move(round));
  if (std::exchange(headerInstruction, false)) {
    co_await Seconds(Instruct(Id(fmt::format("instruction_{}", currentLevel))));
  }
  const float said = Instruct(Id("instruction_" + current.idUnique));
  co_await Seconds(said / 2);
  Unlock();
}

Task Game::OnLevelWon() {
  headerInstruction = true;
  co_return;
}

void Game::Update() {
  // The joystick steers the claw along its rail.
  const float x =
      CanvasJoystick::instance && IsAsking() ? CanvasJoystick::instance->GetAxis().x : 0;
  const int direction = x > 0.25f ? 1 : x < -0.25f ? -1 : 0;
  if (direction != steering) {
    steering = direction;
    clawManager->Move(direction);
  }
  // Now and then the balls jump, so that they move about.
  if (Time::Now() >= scrambleTime) {
    scrambleTime += 10;
    if (clawManager->Status() != kit::ClawStatus::Moving) return;
    for (const Ref<kit::ClawPrize>& ball : clawManager->Prizes()) {
      if (!ball || !ball->body) continue;
      const float side = Random::Range(0, 100) > 50 ? -1.5f : 1.5f;
      ball->body->AddForce({side, 3, 0}, ForceMode::Impulse);
    }
  }
}

void Game::OnClawButton() {
  if (IsAsking()) clawManager->Launch();
}

void Game::OnCatchRight(const std::string&, const std::string&) {
  // One right catch ends the question, whatever is caught until the next one.
  if (!IsAsking()) return;
  Lock();
  const std::string day = NameOf(current.id);
  RegisterAC(day, true);
  Win(PlayRight({Sound(Id("day_" + day))}) + 2);
}

void Game::OnCatchWrong(const std::string& id, const std::string&) {
  // A ball gone from under the claw before it closed names nothing.
  if (!IsAsking() || id.empty()) return;
  RegisterAC(id, false);
  PlayWrong({Sound(Id("day_" + id))});
}

void Game::RegisterAC(const std::string& id, bool correct) {
  Record(id, correct, kit::CardNamed(CardOfQuestion(current)));
}

namespace {

void Register() {
  Activities::Register(
      {.slug = "MAT_VIS_Orientation_Before_After_2", .build = BuildScene, .cards = kCards});
}

const Activities::Registration kRegistration(Register);

}  // namespace

}  // namespace brinko::space_time
