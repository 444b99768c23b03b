/*
 * Runs an exercise in which numbered holes along a winding pipe must be filled in so that water
 * can flow from its start to its goal. Deal walks a random path, builds a hole and a pipe for its
 * steps, closes some holes and deals number options that include the closed ones. DropOption
 * compares an option with the hole under it, and after each right one CheckWaterFlow repaints the
 * pipes and tells whether the way is clear. When it is, LevelCompleteSequence counts through the
 * holes and shows a closing panel, whose button starts the next game. `holes` is the shared state,
 * kept in path order.
 */
#include "games/numbers/pipe_sequence/pipe_sequence.h"

#include <algorithm>

#include "challenges/cards/card_rows.h"
#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/praise.h"
#include "content/clips.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/scene/easing.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/tweens.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/place.h"
#include "theme/surfaces.h"

namespace brinko::pipe_sequence {
namespace {

using Game = Challenge_MAT_VIS_1_Sequence;

constexpr Phase kPhases[] = {{3, 1, 2}, {4, 2, 3}, {5, 3, 4}, {8, 4, 4}};
constexpr std::string_view kHelpMeClean = "companion_sequence_help_me_clean";
constexpr std::string_view kHelpMeFix = "companion_sequence_help_me_fix";
constexpr std::string_view kDragNumber = "companion_sequence_drag_number";
// Only the moves with the numbers 1 to 5 are kept on cards.
constexpr std::string_view kCardPrefix = "UAC_USN";
constexpr int kLastCarded = 5;

// Design units between neighbouring holes, and a hole's side.
constexpr Vec2 kHoleStep{54, 50};
constexpr float kHoleSide = 38;
constexpr float kPipeWidth = 12;
constexpr Color kWater = Color::Hex(0x3D9BFF);
constexpr Color kDry{0.75f, 0.75f, 0.75f, 0.4f};
constexpr Color kClosedDisc = Color::Hex(0xC9CCD6);

Color RandomColor() {
  return Random::Pick(theme::kLightColors);
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Home);
  Game& game = board.Add<Game>();
  game.gameArea = theme::AddBox(board.area, "GameArea", {.y = 0.6f, .w = 180, .h = 210});
  game.options = board.Pills({.y = 0.08f, .h = 44}, {.cell = {38, 38}, .columns = 4, .spacing = 7},
                             {.size = 18, .radius = 12});
  kit::Piece& option = kit::MakePiece(*game.options->model);
  option.onDrop.Bind(game, &Game::DropOption);
  option.onPress.Bind(game, &Game::TouchOption);

  Object& intro = theme::AddBox(*board.canvas.object, "ShowerIntro", {.w = 0, .h = -100});
  Image& introPanel = theme::AddPanel(intro, "Panel", {.y = 0.45f, .w = 160, .h = 170});
  theme::AddPicture(*introPanel.object, "Picture", {}, {.w = -20, .h = -20});
  intro.SetActive(false);
  game.showerIntro = intro;

  Object& round = theme::AddBox(*board.canvas.object, "ShowerRound", {.w = 0, .h = -100});
  Image& roundPanel = theme::AddPanel(round, "Panel", {.y = 0.5f, .w = 160, .h = 200});
  theme::AddPicture(*roundPanel.object, "Picture", {}, {.y = 0.6f, .w = -24, .h = -70});
  Button& next = theme::AddIconButton(*roundPanel.object, "NextButton", "next",
                                      {.y = 0.14f, .w = 40, .h = 40}, theme::kGreen);
  next.onClick.Bind(game, &Game::OnNextButton);
  game.nextButton = next.object;
  round.SetActive(false);
  game.showerRound = round;
}

void Register() {
  CardRows cards{.general = "CAC_USN"};
  // These names must match the ones that OptionGood and OptionBad build from the same prefix and
  // number when they record an answer.
  for (int n = 1; n <= kLastCarded; ++n)
    cards.unique.push_back({fmt::format("{}{}", kCardPrefix, n)});
  Activities::Register(
      {.slug = "MAT_VIS_1_Sequence", .build = BuildScene, .cards = std::move(cards)});
}

const Activities::Registration kRegistration(Register);

}  // namespace

// Lays a snake of single steps: right along a row, down one, then back left, with some early drops
// on the way. `heading` is 1, -1, or 0 for a step down, so a step never changes x and y together
// and each pipe is straight. The first step lands on x = 1 and a full walk has totalHoles + 1
// steps, the first being the start and the last the goal.
std::vector<PathStep> WalkPath(int totalHoles, int maxColumns, int maxRows) {
  std::vector<PathStep> path;
  int x = 0;
  int y = 0;
  int heading = 1;
  int remembered = 0;
  for (int k = 0; k <= totalHoles; ++k) {
    if (x > maxColumns - 1) {
      if (heading != 0) {
        --y;
        heading = 0;
      } else {
        heading = -1;
      }
    } else if (x == 1) {
      // The walk has only just entered the first column here and must go right; on later visits it
      // arrives from the right and has to drop a row first.
      if (k == 1) {
        heading = 1;
      } else if (heading != 0) {
        --y;
        heading = 0;
      } else {
        heading = 1;
      }
    } else if (x >= 2) {
      // After an early drop the walk resumes the direction it had. Heading right at x = 2, a drop
      // gives heading 0 and stores 1, and the next step goes on to x = 3 one row lower.
      if (remembered != 0) {
        heading = std::exchange(remembered, 0);
      } else if (heading != 0 && Random::Range(0, 100) > 50) {
        --y;
        remembered = std::exchange(heading, 0);
      }
    }
    x += heading;
    path.push_back({x, y, heading});
    // Reaching the lowest row ends the walk at once, so the path can be shorter than asked for.
    if (y == -(maxRows - 1)) break;
  }
  return path;
}

// Levels outside the table use its nearest end, so the last phase serves any higher level.
const Phase& PhaseAt(int phase) {
  return kPhases[std::clamp(phase, 0, static_cast<int>(std::size(kPhases)) - 1)];
}

// Starts from the closed numbers, so every gap has its option, then adds unused numbers from 1 to
// 8. With 2 closed and two options wanted, one more is picked from 1 and 3 to 8. At most eight
// options can be asked for, or `free` would run empty.
std::vector<int> MakeOptions(const std::vector<int>& closed, int numberOptions) {
  std::vector<int> options = closed;
  while (static_cast<int>(options.size()) < numberOptions) {
    std::vector<int> free;
    for (int n = 1; n < 9; ++n) {
      if (std::ranges::find(options, n) == options.end()) free.push_back(n);
    }
    options.push_back(Random::Pick(free));
  }
  Random::Shuffle(options);
  return options;
}

// The pointer goes into `holes`, so it must not be kept across ClearGame or a new Deal.
const Hole* Game::HoleOf(int number) const {
  const auto hole = std::ranges::find(holes, number, &Hole::number);
  return hole == holes.end() ? nullptr : &*hole;
}

void Game::Prepare() {
  Banner().SetBannerWhiteColours();
  levels = {2, 2, 3, 3};
  pipes = theme::AddBox(*gameArea, "Pipes");
  waterLoop = object->Add<AudioSource>();
  waterLoop->clip = kit::Effect("Effects/water_pour_loop");
  waterLoop->loop = true;
  bathWater = object->Add<AudioSource>();
  showerRound->Find("Panel/Picture")->Get<Image>()->sprite = Picture("shower_round");
  showerIntro->Find("Panel/Picture")->Get<Image>()->sprite = Picture("shower_intro");
}

void Game::Deal() {
  const Phase& phase = PhaseAt(currentLevel);
  const std::vector<PathStep> path = WalkPath(phase.totalHoles);
  // y only ever falls along the path, so the last step has the lowest one.
  const int lowest = path.back().y;
  std::vector<Vec2> places;
  for (const PathStep& step : path) {
    // Centres the path on the game area: columns 1, 2 and 3 land at -54, 0 and 54, and with a
    // lowest row of -1 the two rows land at 25 and -25. Dividing by 2.0f keeps that half row.
    places.push_back({(step.x - 2) * kHoleStep.x, (step.y - lowest / 2.0f) * kHoleStep.y});
  }
  for (size_t k = 0; k < path.size(); ++k)
    BuildHole(static_cast<int>(k), places[k]);
  NotAHole(holes.front(), "pipe_start");
  NotAHole(holes.back(), "pipe_goal");
  // Each pipe belongs to the hole it leaves, so the goal has none and its `pipe` stays unset.
  for (size_t k = 0; k + 1 < path.size(); ++k)
    BuildPipe(holes[k], places[k], places[k + 1]);

  const int open = static_cast<int>(holes.size()) - 2;
  // Start and goal cannot be closed, and a short path may offer fewer holes than the phase wants.
  // Without this limit the loop below would never end.
  const int toFill = std::min(phase.holesToFill, open);
  std::vector<int> closed;
  while (static_cast<int>(closed.size()) < toFill) {
    Hole& hole = Random::Pick(holes);
    if (!hole.isAHole || !hole.open) continue;
    Close(hole);
    closed.push_back(hole.number);
  }
  for (const int n : MakeOptions(closed, phase.numberOptions)) {
    Object& option = options->Deal(std::to_string(n));
    kit::SetText(option, std::to_string(n));
    kit::SetColor(option, RandomColor());
  }
  CheckWaterFlow();
  if (firstGame) {
  }
}

void Game::BuildHole(int number, Vec2 at) {
  Object& holeObject = theme::AddBox(*gameArea, fmt::format("Hole {}", number),
                                     {.w = kHoleSide, .h = kHoleSide, .dx = at.x, .dy = at.y});
  Hole& hole = holes.emplace_back();
  hole.number = number;
  hole.object = holeObject;
  hole.disc =
      theme::AddPanel(holeObject, "Disc", {}, {.color = RandomColor(), .radius = theme::kRound});
  hole.label = theme::AddLabel(*hole.disc->object, "Text", std::to_string(number), {},
                               {.size = 16, .font = Typeface::PrintBold});
  // Bound to the number and not to the Hole, whose address may change as `holes` grows.
  hole.disc->object->Add<Button>().onClick.Bind(*this, &Game::TouchHole, number);
  Image& zone = theme::AddDropZone(holeObject, std::to_string(number), {.w = 4, .h = 4});
  zone.color = kWhite.WithAlpha(0);
  hole.zone = zone.object;
  hole.zone->SetActive(false);
}

// `open` is false here too, so code that looks for closed holes has to test isAHole as well.
void Game::NotAHole(Hole& hole, std::string_view icon) {
  hole.isAHole = false;
  hole.open = false;
  hole.disc->color = kWhite.WithAlpha(0.9f);
  hole.label->object->SetActive(false);
  theme::AddPicture(*hole.disc->object, "Icon", Picture(icon), {.w = -6, .h = -6});
}

void Game::BuildPipe(Hole& hole, Vec2 from, Vec2 to) {
  const Vec2 middle = (from + to) / 2.0f;
  // The pipe's width is added on both axes. Between neighbours in a row this gives 54 + 12 by 12,
  // and between rows 12 by 50 + 12, so pipes overlap at the corners.
  const Vec2 size = glm::abs(to - from) + Vec2(kPipeWidth);
  hole.pipe = theme::AddPanel(*pipes, fmt::format("Pipe {}", hole.number),
                              {.w = size.x, .h = size.y, .dx = middle.x, .dy = middle.y},
                              {.color = kDry, .radius = 4, .shadow = false});
}

void Game::Close(Hole& hole) {
  hole.open = false;
  hole.disc->color = kClosedDisc;
  hole.label->text = "?";
  hole.label->color = theme::kInk;
  hole.zone->SetActive(true);
}

void Game::Complete(Hole& hole, Color color) {
  hole.open = true;
  hole.disc->color = color;
  hole.label->text = std::to_string(hole.number);
  hole.label->color = theme::TextOn(color);
  // Only a closed hole takes an option.
  hole.zone->SetActive(false);
  Tween::Scale(hole.object, Vec3(1.2f), 0.25f).Easing(Ease::OutCirc).PingPong(1);
}

void Game::ClearGame() {
  TurnGame::ClearGame();
  // Stopping the task cuts off the end of AnimateWater, which would have silenced the loop, so the
  // sound is stopped separately.
  water.Stop();
  waterLoop->Stop();
  for (const Hole& hole : holes)
    hole.object->Destroy();
  pipes->DestroyChildren();
  holes.clear();
}

Task Game::Ask() {
  co_await Seconds(0.1f);
  options->Freeze();
  // firstGame is cleared by the first right answer, so the introduction comes again if a new game
  // starts before that.
  if (firstGame) {
    showerIntro->SetActive(true);
    co_await Seconds(Instruct(kHelpMeClean, true) + 1);
    showerIntro->SetActive(false);
    ShowBoard();
    co_await Seconds(Instruct(kHelpMeFix, true) + 1);
    co_await Seconds(Instruct(kDragNumber));
  } else {
    ShowBoard();
    co_await Seconds(Instruct(kDragNumber, true));
  }
  // Hints at the first closed hole in path order. MakeOptions keeps all the closed numbers, so its
  // option was dealt.
  for (const Hole& hole : holes) {
    if (hole.open || !hole.isAHole) continue;
    Hint(options->Find(std::to_string(hole.number)), hole.object);
    break;
  }
  Unlock();
}

void Game::DropOption(kit::Piece& option, Object& zone) {
  const auto hole = std::ranges::find(holes, Ref<Object>(zone), &Hole::zone);
  // A drop that matches no closed hole is ignored and nothing is recorded.
  if (hole == holes.end() || hole->open || !hole->isAHole) return;
  const int number = std::stoi(option.object->name);
  if (hole->number != number) {
    OptionBad(number);
    return;
  }
  // The option's colour is read here, before the option is destroyed.
  Complete(*hole, option.object->Get<Image>()->color);
  option.Retire();
  option.object->Destroy();
  OptionGood(number);
}

void Game::OptionGood(int number) {
  sounds[1]->PlayOneShot(kit::Effect("Touch/card_success"));
  firstGame = false;
  EndHint();
  Banner().HideMessageNow();
  if (number <= kLastCarded) {
    Record(std::to_string(number), true, kit::CardNamed(fmt::format("{}{}", kCardPrefix, number)));
  }
  // The pipes are repainted by this call even when the way is still blocked, and AnimateWater
  // below depends on that.
  if (CheckWaterFlow()) {
    Run(LevelCompleteSequence());
    return;
  }
  Say({Congratulations::GetAudioClipRandomCongratulation()});
  water.Stop();
  water = Run(AnimateWater(100 / 60.0f));
}

// The hole and the option stay as they are, so the child can try again. The mistake is recorded
// under the number that was dropped, not the one the hole wanted.
void Game::OptionBad(int number) {
  sounds[1]->PlayOneShot(kit::Effect("Touch/card_wrong"));
  if (number <= kLastCarded) {
    Record(std::to_string(number), false, kit::CardNamed(fmt::format("{}{}", kCardPrefix, number)));
  }
}

// Water runs up to the first closed hole. With holes 0 to 4 and 2 closed, pipes 0 and 1 turn blue,
// pipes 2 and 3 stay dry, and the result is false.
bool Game::CheckWaterFlow() {
  bool blocked = false;
  for (Hole& hole : holes) {
    const bool flows = !blocked && (hole.open || !hole.isAHole);
    if (hole.isAHole && !hole.open) blocked = true;
    if (hole.pipe) hole.pipe->color = flows ? kWater : kDry;
  }
  return !blocked;
}

Task Game::AnimateWater(float seconds) {
  waterLoop->Play();
  for (const Hole& hole : holes) {
    // The colour is compared exactly, so the pulse reaches just the pipes that CheckWaterFlow has
    // painted as flowing.
    if (hole.pipe && hole.pipe->color == kWater) {
      Ui::Recolor(hole.pipe, theme::Lighter(kWater, 0.5f), seconds / 4).PingPong(2);
    }
  }
  co_await Seconds(seconds);
  waterLoop->Stop();
}

Task Game::LevelCompleteSequence() {
  Lock();
  co_await Seconds(1);
  water.Stop();
  // About 16.7 seconds, longer than the count below: with a totalHoles of 8 there are at most
  // seven holes, so 7 + 2 = 9 seconds. The water is therefore cut off by hand afterwards.
  water = Run(AnimateWater(1000 / 60.0f));
  // The loop waits between holes, so `holes` must not be changed until it has finished.
  for (const Hole& hole : holes) {
    if (!hole.isAHole) continue;
    Tween::Scale(hole.object, Vec3(1.25f), 0.25f).Easing(Ease::OutCirc).PingPong(1);
    PlayNumberSound(hole.number);
    co_await Seconds(1);
  }
  co_await Seconds(2);
  water.Stop();
  waterLoop->Stop();
  LevelBar().IncreaseLevelBar();
  // The board is hidden behind the closing panel, and play goes on only when OnNextButton calls
  // StartGame.
  board->SetShown(false);
  showerRound->SetActive(true);
  bathWater->clip = Sound("bath_water");
  bathWater->Play();
  Say({kit::Effect("Touch/card_success"), kit::Effect("Effects/effect_weee")});
}

void Game::OnNextButton() {
  if (!IsShowering()) return;
  bathWater->Stop();
  showerRound->SetActive(false);
  StartGame(0);
}

void Game::TouchHole(int number) {
  if (!IsAsking()) return;
  const auto hole = std::ranges::find(holes, number, &Hole::number);
  // Closed holes stay silent, so that a tap does not give the answer away.
  if (hole == holes.end() || !hole->isAHole || !hole->open) return;
  Tween::Scale(hole->disc->object, Vec3(1.2f), 0.25f).Easing(Ease::OutCirc).PingPong(1);
  PlayNumberSound(number);
}

void Game::TouchOption(const std::string& name) {
  if (IsAsking()) PlayNumberSound(std::stoi(name));
}

void Game::PlayNumberSound(int number) {
  sounds[1]->PlayOneShot(Clips::GetAudioClipTeacherNumber(std::to_string(number)));
}

}  // namespace brinko::pipe_sequence
