/*
 * Lets a child trace a road with a finger and then sends an animal along it, eating snacks on the
 * way to its goal. A pick from the grid fills the levels and attempts, and `NextRoad` takes the
 * next attempt and sets it up. The tracing widget reports back through callbacks: a finished path
 * switches the attempt from idle to moving, `Update` then walks the animal point by point, and the
 * end of the path schedules `NextRoad` again. The attempt's `animationState` is the switch that
 * the methods share, and the `game` task is stopped before a new one is started.
 */
#include "games/art/pattern_trace/pattern_trace.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/held_ready.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/record.h"
#include "challenges/kit/session.h"
#include "challenges/widgets/feedback/ui_particle_system_fx.h"
#include "content/word_objects.h"
#include "core/complexity.h"
#include "core/language.h"
#include "core/texts.h"
#include "drawing/formats/letter_paths.h"
#include "drawing/tracing/dynamic_free_tracing.h"
#include "drawing/tracing/funny_dots.h"
#include "drawing/widgets/grid/ui_grid_generic.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/sprite.h"
#include "platform/scene/object_template.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/queries.h"
#include "theme/surfaces.h"

namespace brinko::art {
namespace {

using Game = Challenge_KIN_VIS_Pattern_Trace_1;
using enum ExperienceInCurve::AnimStateEIC;

struct StrokeColour {
  std::string_view id;
  Color color;
};

// Looked up by the animal's id; an animal without an entry would be traced in the colour of the
// attempt before it.
constexpr StrokeColour kStrokeColors[] = {
    {"dog", Color::Hex(0xC0803A)},    {"cat", Color::Hex(0xFF8C2B)},
    {"monkey", Color::Hex(0x8B5A3C)}, {"rabbit", Color::Hex(0xE85D9E)},
    {"fish", Color::Hex(0x2F80ED)},   {"shark", Color::Hex(0x5A6B82)},
};

/// Three attempts of a level, judged ever more strictly.
/// The animal of a road, with its moves on the way and at the goal.
struct Walker {
  // Also names the animal's model, its goal and snack pictures, its spoken clip and its stroke
  // colour, so all of them must exist under this id.
  std::string id;
  int walk = 0;
  int goal = 0;
};

/// Three attempts of a level, judged ever more strictly.
void AddLevel(Road& road, int level, const Walker& animal, const std::string& file, Vec2 start,
              Vec2 goal, float rotation, float speed,
              std::array<float, 3> tolerances = {0.1f, 0.09f, 0.08f}) {
  // Adds one attempt per tolerance, in the order they will be played: by default the allowed error
  // goes from 0.1 to 0.09 to 0.08.
  for (const float tolerance : tolerances)
    road.attempts.push_back({.level = level,
                             .id = animal.id,
                             .pattern = file,
                             .startOffset = start,
                             .goalOffset = goal,
                             .maxError = tolerance,
                             .animationId = animal.walk,
                             .animationIdGoal = animal.goal,
                             .rotation = rotation,
                             .animationSpeedMultiplier = speed});
}

// Each road lists its wins per level, and the levels given to `AddLevel` count from 1 to match:
// `square_1` has four wins entries and levels 1 to 4. The three attempts of a level equal its 3
// wins. The start and goal offsets are plain directions, scaled to the screen in `SetUpAttempt`.
std::vector<Road> RoadTable() {
  const Vec2 left(-1, 0), right(1, 0), up(0, 1), down(0, -1);
  const Walker dog{"dog", 7, 0}, cat{"cat", 4, 3}, monkey{"monkey", 4, 0}, rabbit{"rabbit", 3, 0},
      fish{"fish", 0, 1}, shark{"shark", 1, 3};
  Road flat1{"flat_1", kCards["UAC_PT1"], {3}, "crunchy", {}};
  AddLevel(flat1, 1, dog, "flat_1", left, right, 90, 1);
  Road flat2{"flat_2", kCards["UAC_PT2"], {3}, "crunchy", {}};
  AddLevel(flat2, 1, cat, "flat_2", up, down, 180, 1);
  Road square{"square_1", kCards["UAC_PT3"], {3, 3, 3, 3}, "crunchy", {}};
  AddLevel(square, 1, monkey, "square_1", up, right, 140, 1);
  AddLevel(square, 2, monkey, "square_2", left, up, 60, 1);
  AddLevel(square, 3, monkey, "square_3", down, up, 60, 1);
  AddLevel(square, 4, monkey, "square_4", up, up, 90, 1);
  Road saw{"saw_1", kCards["UAC_PT4"], {3, 3, 3, 3}, "crunchy", {}};
  for (int level = 1; level <= 3; ++level)
    AddLevel(saw, level, rabbit, fmt::format("saw_{}", level), left, right, 90, 1);
  AddLevel(saw, 4, rabbit, "saw_4", down, down, 90, 1);
  Road sine{"sine_1", kCards["UAC_PT5"], {3, 3}, "bubble", {}};
  AddLevel(sine, 1, fish, "sine_1", left, right, 90, 1.5f);
  AddLevel(sine, 2, fish, "sine_2", down, down, 90, 4);
  Road deep{"sine_3", kCards["UAC_PT6"], {3, 3}, "bubble", {}};
  AddLevel(deep, 1, shark, "sine_3", up, down, 180, 1, {0.1f, 0.1f, 0.09f});
  AddLevel(deep, 2, shark, "sine_4", up, down, 180, 3, {0.1f, 0.1f, 0.09f});
  return {flat1, flat2, square, saw, sine, deep};
}

}  // namespace

const std::vector<Road>& Roads() {
  // Built on the first call and constant from then on; `CardSelected` copies the attempts, so
  // marking one as picked never touches this table.
  static const std::vector<Road> roads = RoadTable();
  return roads;
}

void Game::Wake() {
  // Lets `Pattern_Trace_Experience`, which sits on the animal, reach the game.
  instance = *this;
}

void Game::MakeReady() {
  const std::string language = Language::Code();
  vfs = VFS::InBundles({fmt::format("/{}/", language), "/"});
  soundsVfs = VFS::InBundles(
      {fmt::format("/{}/Sounds/", language), fmt::format("/{}/", language), "/Sounds/"});
  std::vector<Asset<Sprite>> grid;
  for (const Road& road : Roads())
    grid.push_back(vfs.Require<Sprite>("textures/" + road.name));
  kit::HoldPictures(*object, grid);
  // Any road may be picked: the animal of each, its goal and its snacks are held hidden with the
  // grid, so that the first road picked shows without sending them.
  // What making them draws by chance is drawn again after, as if they had not been made.
  const Random::Kept chance;
  Object& models = experienceContainer->Stage().AddChild("Walkers Ahead");
  models.SetActive(false);
  Object& pictures = canvas->object->AddRectChild("Goals Ahead");
  pictures.SetActive(false);
  std::vector<std::string> walkers;
  for (const Road& road : Roads()) {
    for (const ExperienceInCurve& attempt : road.attempts) {
      // An animal comes back in several attempts, so its model and pictures are made once: the
      // three dog attempts give one dog.
      if (std::ranges::find(walkers, attempt.id) != walkers.end()) continue;
      walkers.push_back(attempt.id);
      WordObjects::CreateExperience(attempt.id, {.vfs = &vfs, .container = models});
      for (const std::string folder : {"textures/goals/", "textures/snacks/"}) {
        theme::AddPicture(pictures, folder + attempt.id, vfs.Require<Sprite>(folder + attempt.id));
      }
    }
  }
}

void Game::Start() {
  complexity = Complexity::Low;
  GetSizesCanvas(*canvas->object);
  Banner().SetBannerBlueColours();
  // Half the canvas width; a snack is a fifth of this, so 1000 units of canvas give snacks of 100.
  ratio = widthCanvas / 2;
  // This component is what notices the snacks the animal runs into.
  animal->object->GetOrAdd<Pattern_Trace_Experience>();
  std::vector<std::string> roads;
  std::vector<std::string> cards;
  std::vector<Asset<Sprite>> pictures;
  for (const Road& road : Roads()) {
    roads.push_back(road.name);
    cards.push_back(std::string(road.card));
    pictures.push_back(vfs.Require<Sprite>("textures/" + road.name));
  }
  gridGeneric->letterColor = kBlack;
  // The three lists run in parallel: the same index means the same road, its picture and its card.
  gridGeneric->DealPicks({.options = roads, .pictures = pictures, .cards = cards},
                         [this](const std::string& option) { HandleActionTQ(option); });
  gridGeneric->ShowPicks(true);
  AtTheGrid();
}

void Game::AtTheGrid() {
  const std::string line = "companion_select_an_activity_and_follow_instructions";
  const Asset<AudioClip> clip = soundsVfs.Require<AudioClip>("instructions/" + line);
  Banner().ShowMessageWithAudio(Texts::GetTextActivities(line), clip, false);
  animal->object->SetActive(false);
  expGoalImage->object->SetActive(false);
}

void Game::HandleActionTQ(const std::string& option) {
  // A pick made while a road is being played is dropped, so it can't replace the attempts in use.
  if (IsPlaying()) return;
  audioSource->Stop();
  if (const Asset<AudioClip> selected = soundsVfs.Get<AudioClip>("selected"))
    audioSource->PlayOneShot(selected);
  Banner().HideMessageNow();
  LogInfo("<challenge> - {}", option);
  selectedOption = option;
  CardSelected(option);
}

const Road& Game::CurrentRoad() const {
  for (const Road& road : Roads()) {
    if (road.name == selectedOption) return road;
  }
  // An unknown name falls back to the first road, so callers always get a valid one.
  return Roads().front();
}

void Game::CardSelected(const std::string& option) {
  selectedOption = option;
  const Road& road = CurrentRoad();
  m_audioSnack = soundsVfs.Require<AudioClip>(road.eatingClip);
  // Counts from 0, while the attempts carry levels from 1.
  currentLevel = 0;
  slugAC = road.card;
  challengeLevels = Levels(road.wins);
  curveExps = road.attempts;
  BeginPlay(challengeLevels);
  // Must be false here: true would also erase the attempts just copied in.
  ClearGame(false);
  // The grid goes at once, and a second after the pick its first road is drawn; the game's own
  // sound has said the pick.
  Picked(*gridGeneric, option, nullptr, Step::LeavesAtOnce(1));
}

void Game::PlayPicked(const std::string& /*option*/) {
  // A sequence still waiting would otherwise set up a second road over this one.
  game.Stop();
  game = Run(NextRoad());
}

Task Game::StartGame(float startDelay) {
  co_await Seconds(startDelay);
  co_await NextRoad();
}

Task Game::NextRoad() {
  Level& level = challengeLevels[currentLevel];
  // Takes away the old path, snacks and model before the win check, so the level animation plays
  // without them.
  ClearGame(false);
  if (level.CheckIfWin()) {
    Banner().HideMessageNow();
    ++currentLevel;
    if (currentLevel >= challengeLevels.Count()) {
      LogInfo("<challenge> - GAME COMPLETE!!");
      // Set before the animation but acted on only after it, so the last level is celebrated too.
      // The return below also keeps `currentLevel`, now past the end, from being used for another
      // road.
      Controller().finishChallenge = true;
    }
    co_await LevelCompletedAnimation(canvas, currentLevel);
  }
  if (Controller().finishChallenge) co_return;
  ChallengeSession::ShowUICanvas();
  for (ExperienceInCurve& attempt : curveExps) {
    // Takes the first unused attempt of the level: at `currentLevel` 0 that is level 1 with
    // tolerance 0.1, then 0.09, then 0.08. When none is left, `currentCurveExp` keeps its value
    // and the same attempt is set up again. It points into `curveExps`, so that vector must not
    // grow or shrink while a road is played.
    if (attempt.level == currentLevel + 1 && !attempt.picked) {
      attempt.picked = true;
      currentCurveExp = &attempt;
      break;
    }
  }
  SetUpAttempt();
}

Vec3 Game::WorldOf(Vec2 canvasPoint) const {
  return dynamic->Canvas2World(canvasPoint);
}

void Game::SetUpAttempt() {
  ExperienceInCurve& attempt = *currentCurveExp;
  // Until `OnCorrect` changes this, `Update` doesn't move the animal and no snack is eaten.
  attempt.animationState = idle;
  for (const StrokeColour& colour : kStrokeColors) {
    if (colour.id == attempt.id) dynamic->colorStroke = colour.color;
  }
  const std::optional<Pattern> pattern =
      LetterPaths::LoadPattern("Challenges/Patterns/Roads/" + attempt.pattern);
  if (!pattern) return;
  strokes = *pattern;
  strokePath.clear();
  // Joins all strokes into one path, so the animal also crosses the gap from the end of one stroke
  // to the start of the next.
  for (const Stroke& stroke : strokes)
    strokePath.insert(strokePath.end(), stroke.begin(), stroke.end());
  const Asset<Sprite> road = vfs.Require<Sprite>("textures/" + attempt.pattern);
  dynamic->maxError = attempt.maxError;
  dynamic->StartDrawing(strokes, road ? road->texture : nullptr);
  dynamic->onPathFinishCallback = [this] { OnCorrect(); };
  dynamic->onStrokeWrongCallback = [this] { OnError(); };
  dynamic->onStrokeRightCallback = [this] { funnyDots->Keep(); };
  dynamic->onStrokeImmediateWrongCallback = [this] { funnyDots->Scatter(); };
  dynamic->onTracePoint = [this](Vec2 p) { funnyDots->OnTracePoint(p); };
  funnyDots->Restart();
  // The diagonal of the game's rectangle on the screen.
  funnyDots->cradius = glm::length(Ui::ScreenRect(*object).size);

  // A quarter of the canvas width, on the screen.
  const float quarter = Ui::ScreenRect(*canvas->object).size.x / 4;
  animal->object->SetActive(true);
  if (obj3d) obj3d->Destroy();
  Object& stage = experienceContainer->Stage();
  obj3d = WordObjects::CreateExperience(attempt.id, {.vfs = &vfs, .container = stage});
  obj3d->SetLocalPosition(Vec3(0));
  tilt = attempt.id == "shark" ? 45 : 0;
  facing = attempt.rotation;
  // `facing` is kept beside the model because `TurnAlong` turns on from it while the animal walks.
  obj3d->SetLocalEuler({tilt, facing, 0});
  // Framed for every way it may turn on the road, a box as wide and deep as it is long, with room
  // for a move at the goal that swings it about.
  if (const std::optional<Bounds> drawn = theme::DrawnBounds(*obj3d)) {
    const Vec3 size = drawn->Size();
    // Half the edge of the framing box, 30 percent more than half the longest side: a model of 1
    // by 2 by 4 gives 2.6, so a box 5.2 wide.
    const float reach = 0.65f * std::max({size.x, size.y, size.z});
    // The model turns about the stage's vertical axis, so the box is centred there across and in
    // depth; only its height follows what is drawn.
    const Vec3 middle(stage.Position().x, drawn->Center().y, stage.Position().z);
    experienceContainer->FrameBounds({middle - Vec3(reach), middle + Vec3(reach)}, 0.95f);
  }
  const Vec3 first = WorldOf(strokePath.front());
  // With a canvas 1200 wide on the screen, a start offset of (-1, 0) asks for a place 300 to the
  // left of the road's first point, which `BesideRoad` may then adjust.
  animal->object->SetPosition(BesideRoad(first, Vec3(attempt.startOffset * quarter, 0),
                                         Ui::ScreenRect(*animal->object).size));
  expGoalImage->object->SetActive(true);
  expGoalImage->sprite = vfs.Require<Sprite>("textures/goals/" + attempt.id);
  const Vec3 last = WorldOf(strokePath.back());
  expGoalImage->object->SetPosition(BesideRoad(last, Vec3(attempt.goalOffset * quarter, 0),
                                               Ui::ScreenRect(*expGoalImage->object).size));
  const Asset<Sprite> snack = vfs.Require<Sprite>("textures/snacks/" + attempt.id);
  funnyDots->funnyDotPrefab =
      MakeAsset<ObjectTemplate>("Snack", [snack, size = ratio / 5](Object& root) {
        root.MakeRect().SetSize(Vec2(size));
        root.Add<Image>(snack).preserveAspect = true;
      });
  const std::string line = "companion_help_to_the_animal";
  Banner().ShowMessageWithAudio(Texts::GetTextActivities(line) + Text("."),
                                soundsVfs.Require<AudioClip>("instructions/" + line), true);
}

Vec3 Game::BesideRoad(Vec3 end, Vec3 offset, Vec2 size) const {
  // Clear of the level bar and the banner too, which would cover it.
  const Rect area = Ui::ScreenRect(*playArea);
  // Capped at half the area, so the lower clamp limit can't pass the upper one; something larger
  // than the area ends up centred.
  const Vec2 half = glm::min(size, area.size) * 0.5f;
  const auto inside = [&](Vec2 at) { return glm::clamp(at, area.min + half, area.Max() - half); };
  const auto hidesEnd = [&](Vec2 at) {
    // The end counts as hidden when it lies within 1.1 half sizes on both axes: for a picture 200
    // square, closer than 110 both across and up.
    const Vec2 gap = glm::abs(at - Vec2(end));
    return gap.x < 1.1f * half.x && gap.y < 1.1f * half.y;
  };
  const Vec2 wanted = inside(Vec2(end + offset));
  if (!hidesEnd(wanted)) return {wanted, end.z};
  // Pushed back in from an edge, it would hide the road's end: it stands above or below it then,
  // on the side away from the middle of the road, or else beside it.
  const Vec2 middle = Ui::ScreenRect(*dynamic->object).Center();
  const Vec2 away(end.x < middle.x ? -1.0f : 1.0f, end.y < middle.y ? -1.0f : 1.0f);
  // 1.2 half sizes is just beyond the 1.1 that counts as hiding, so a spot that isn't pushed back
  // by the edge clears the end.
  const Vec2 step = 1.2f * half * away;
  // Tried in order: above or below on the outer side, beside on the outer side, then the two
  // opposite sides. If the edges push all four back over the end, the wanted spot is used after
  // all.
  for (const Vec2& at : {Vec2(wanted.x, end.y + step.y), Vec2(end.x + step.x, wanted.y),
                         Vec2(wanted.x, end.y - step.y), Vec2(end.x - step.x, wanted.y)}) {
    if (!hidesEnd(inside(at))) return {inside(at), end.z};
  }
  return {wanted, end.z};
}

void Game::TurnAlong(Vec2 direction) {
  // Two points that nearly coincide give no usable direction, so the animal keeps its heading.
  if (!obj3d || glm::length(direction) < 1e-4f) return;
  // Seen from the front: to the right is a quarter turn, towards the child half a turn.
  const float heading = glm::degrees(std::atan2(direction.x, direction.y));
  // The remainder lies between -180 and 180, so the turn takes the short way: from 350 to 10 it is
  // +20, not -340.
  const float turn = std::remainder(heading - facing, 360.0f);
  // At 540 degrees a second, half a turn takes a third of a second.
  const float step = 540 * Time::Delta();
  facing += std::clamp(turn, -step, step);
  obj3d->SetLocalEuler({tilt, facing, 0});
}

void Game::OnCorrect() {
  LogInfo("<challenge> - OnCorrect()");
  uiParticleSystem->object->SetPosition(WorldOf(strokePath.back()));
  uiParticleSystem->Play();
  WordObjects::AnimateExperience(obj3d, currentCurveExp->animationId);
  // Starts the walk: `Update` and the snack check both wait for this state. The path indices
  // already stand at the first segment, as `ClearGame` left them.
  currentCurveExp->animationState = moving;
  kit::Record(currentCurveExp->pattern, true, slugAC);
}

void Game::OnError() {
  LogInfo("<challenge> - OnError()");
  // A wrong stroke is only recorded; the attempt stays the same and can still be finished.
  if (currentCurveExp && !slugAC.IsNone()) kit::Record(currentCurveExp->pattern, false, slugAC);
}

void Game::Update() {
  // A path needs two points to have a segment to walk along.
  if (!currentCurveExp || currentCurveExp->animationState != moving || strokePath.size() < 2)
    return;
  // `moveExpTime` is the share of the current segment already walked, from 0 to 1. Every segment
  // takes the same time whatever its length, so points set further apart make the animal faster.
  if (moveExpTime < 1)
    moveExpTime +=
        Time::Delta() * experienceMovementSpeed * currentCurveExp->animationSpeedMultiplier;
  if (moveExpTime >= 1) {
    moveExpTime = 0;
    // With 5 points there are 4 segments and `ppCurrent` runs from 0 to 3; once the segment
    // starting at 3 is done, the walk is over. At most one segment is passed per frame, and any
    // time left over is dropped.
    if (ppCurrent < Count(strokePath) - 2) {
      ++ppCurrent;
      ++ppNext;
    } else {
      OnAnimationComplete();
      return;
    }
  }
  const Vec3 from = WorldOf(strokePath[ppCurrent]);
  const Vec3 to = WorldOf(strokePath[ppNext]);
  animal->object->SetPosition(glm::mix(from, to, std::min(moveExpTime, 1.0f)));
  TurnAlong(Vec2(to - from));
}

void Game::OnEatenSnack() {
  const auto eat = [](const Ref<Object>& snack) {
    if (snack) snack->Destroy();
  };
  auto& dots = funnyDots->addedDots;
  if (!dots.empty()) eat(dots.front());
  // This road loses up to three snacks per bite; the size check covers the reads of indices 1 and
  // 2. The entries are destroyed but not removed from the list here.
  if (selectedOption == "sine_1" && dots.size() > 2) {
    eat(dots[1]);
    eat(dots[2]);
  }
  // A random pitch keeps repeated bites from sounding alike.
  eating->pitch = Random::Range(0.8f, 1.3f);
  if (m_audioSnack) eating->PlayOneShot(m_audioSnack);
}

void Game::OnAnimationComplete() {
  audioSource->PlayOneShot(Congratulations::GetAudioClipRandomCongratulation());
  currentCurveExp->animationState = complete;
  WordObjects::AnimateExperience(obj3d, currentCurveExp->animationIdGoal);
  LevelBar().IncreaseLevelBar();
  game.Stop();
  // The three seconds leave time for the goal animation before `NextRoad` destroys the model.
  game = Run(StartGame(3));
}

void Game::OnAnimalTouch() {
  // The animal says its name only when nothing else is playing on this source.
  if (audioSource->IsPlaying() || !currentCurveExp) return;
  if (const Asset<AudioClip> name = soundsVfs.Require<AudioClip>(currentCurveExp->id))
    audioSource->PlayOneShot(name);
}

void Game::ClearGame(bool clearEverything) {
  moveExpTime = 0;
  ppCurrent = 0;
  // `ppNext` stays one ahead of `ppCurrent`; `Update` moves them together.
  ppNext = 1;
  strokePath.clear();
  funnyDots->Clear();
  if (obj3d) obj3d->Destroy();
  obj3d = {};
  if (clearEverything) {
    // It points into `curveExps`, so it is dropped before the vector is emptied.
    currentCurveExp = nullptr;
    curveExps.clear();
  }
}

bool Game::IsTracing() const {
  // True only while the finger is drawing: an idle attempt is not enough, as the tracing widget
  // may be in another of its states.
  return IsPlaying() && currentCurveExp && currentCurveExp->animationState == idle &&
         dynamic_cast<const DynamicFreeTracing::DrawingState*>(dynamic->CurrentState()) != nullptr;
}

void Game::BackToPick() {
  // Stopped first, so that a waiting `NextRoad` can't set up a road after everything has been
  // cleared.
  game.Stop();
  dynamic->Cancel();
  LevelBar().ResetLevelBar();
  LevelBar().ResetLevelBarAll();
  LevelBar().HideLevelBar();
  ClearGame(true);
  AtTheGrid();
}

void Pattern_Trace_Experience::Update() {
  const Ref<Game>& game = Game::instance;
  if (!game || !game->currentCurveExp || game->currentCurveExp->animationState != moving) return;
  const Rect body = Ui::ScreenRect(*object);
  // Half the shorter side of the animal on screen: a body of 200 by 300 reaches snacks within 100
  // of its position.
  const float reach = std::min(body.size.x, body.size.y) / 2;
  for (Object* snack : game->funnyDots->dotsContainer->Children()) {
    // A destroyed snack can still be listed among the children, for instance one that
    // `OnEatenSnack` took earlier in this loop; skipping it avoids a second bite for the same
    // snack.
    if (snack->IsDoomed()) continue;
    if (glm::distance(Vec2(snack->Position()), Vec2(object->Position())) > reach) continue;
    game->OnEatenSnack();
    snack->Destroy();
  }
}

}  // namespace brinko::art
