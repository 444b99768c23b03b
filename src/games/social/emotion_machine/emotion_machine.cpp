/*
 * Builds and runs a claw game in which figures with happy or unhappy faces pile up and the child
 * lifts out one of the kind asked for. BuildScene wires the controls and the machine's callbacks
 * to the game; Prepare stocks the models and shows the play window. StartMiniGame fills the pit
 * and sets playPressed, which lets the waiting Ask go on to gameRunning and the first question.
 * From then on Update runs the clock, which drops more figures or ends the round, while answers
 * arrive from the machine. Figure ids tie it together, since ShapeOf reads kind and expression
 * back from them.
 */
#include "games/social/emotion_machine/emotion_machine.h"

#include <algorithm>
#include <utility>

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/claw_machine/claw_machine.h"
#include "challenges/kit/claw_machine/claw_prize.h"
#include "challenges/kit/game.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/praise.h"
#include "challenges/widgets/eyes/eye_look.h"
#include "core/app_modes.h"
#include "core/texts.h"
#include "games/social/little_characters.h"
#include "platform/base/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/object_template.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/tweens.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/surfaces.h"
#include "theme/view_3d.h"

namespace brinko::emotion_machine {
namespace {

using Game = Challenge_INTRA_VIS_Emotion_Machine_1;
using social::LowerName;
using social::UpperName;

// CardOf returns these same two card ids, so a change to one here has to be made there too.
constexpr CardSet kCards{"CAC_CEMS", {{"UAC_CENS", 4}, {"UAC_CEPS", 2}}};
constexpr std::string_view kIntro = "companion_help_me_arrange_emotions";
// Seconds for the whole way back, however far the slider was pushed: about three frames at 60 a
// second.
constexpr float kSliderReturn = 0.05f;
/// The speed below which a figure lies on the pile.
constexpr float kAtRest = 0.2f;
/// How far a figure's pupils turn from looking straight out, up or down, in degrees.
constexpr float kEyeTurn = 45;

// Each name is used twice: as the template's path under "emotions/" and as the start of every
// figure's id.
constexpr EmotionShape kPositive[] = {
    {"CUBE_HAPPY", EmotionType::POSITIVE, FaceExpression::HAPPY},
    {"STAR_HAPPY", EmotionType::POSITIVE, FaceExpression::HAPPY},
    {"HEART_HAPPY", EmotionType::POSITIVE, FaceExpression::HAPPY}};
// No name may be another name plus an underscore and more: ShapeOf takes the first match, so a
// "POO" listed earlier would claim "POO_ANGRY_5".
constexpr EmotionShape kNegative[] = {
    {"SPHERE_DISGUSTED", EmotionType::NEGATIVE, FaceExpression::DISGUSTED},
    {"HEART_SAD", EmotionType::NEGATIVE, FaceExpression::SAD},
    {"POO_DISGUSTED", EmotionType::NEGATIVE, FaceExpression::DISGUSTED},
    {"POO_ANGRY", EmotionType::NEGATIVE, FaceExpression::ANGRY}};

std::string_view AskFor(EmotionType type) {
  const bool edition = AppModes::IsVKT();
  if (type == EmotionType::POSITIVE) {
    return edition ? "companion_arrange_positive_emotion_vkt"
                   : "companion_arrange_positive_emotion";
  }
  return edition ? "companion_arrange_negative_emotion_vkt" : "companion_arrange_negative_emotion";
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Game& game = board.Add<Game>();
  kit::ClawMachine& machine =
      kit::AddClawMachine(board.area, "Machine", {.y = 0.6f, .w = -2, .spanY = 0.78f});
  game.robot = machine;
  Object& gaze = machine.object->AddChild("Gaze");
  ClawGaze& follow = gaze.Add<ClawGaze>();
  follow.claw = machine.grip;
  follow.camera = board.area.Find("Machine")->Get<theme::View3D>()->GetCamera().object;
  game.gaze = gaze;
  game.camera = follow.camera;
  machine.onCorrect.Bind(game, &Game::CorrectAnswer);
  machine.onIncorrect.Bind(game, &Game::WrongAnswer);
  // The mark that the pile may not pass, across the pit: a band of red and white stripes, red at
  // both ends, that stands out from the rail just above it and from the cabinet's red.
  Object& limit = machine.object->AddChild("Limit");
  // An odd number, so that the even indexes, which are red, include both 0 and 10. Each stripe is
  // 2.6 / 11, about 0.24, wide.
  constexpr int kStripes = 11;
  constexpr float kHalfWidth = 1.3f;
  for (int i = 0; i < kStripes; ++i) {
    LineRenderer& stripe = limit.AddChild("Stripe").Add<LineRenderer>();
    // The points are local, so the band goes with the machine. Its height is the same kLimit that
    // EvaluateGameLimit compares with in the machine's space.
    stripe.useWorldSpace = false;
    const float from = -kHalfWidth + 2 * kHalfWidth * static_cast<float>(i) / kStripes;
    const float to = -kHalfWidth + 2 * kHalfWidth * static_cast<float>(i + 1) / kStripes;
    stripe.points = {Vec3(from, Game::kLimit, -0.5f), Vec3(to, Game::kLimit, -0.5f)};
    stripe.SetWidth(0.08f);
    stripe.SetColor(i % 2 == 0 ? theme::kRed : kWhite);
  }

  Image& clock =
      theme::AddPanel(board.area, "Timer", {.x = 1, .y = 0.97f, .w = 30, .h = 30, .dx = -20},
                      {.color = theme::kOrange, .radius = theme::kRound});
  clock.fillMethod = FillMethod::Clockwise;
  game.timerImage = clock;
  theme::AddIcon(*clock.object, "clock", {.w = 18, .h = 18}, theme::kInk);

  Object& controls = theme::AddBox(board.area, "Controls", {.y = 0.1f, .w = 0, .h = 50});
  controls.Add<CanvasGroup>().alpha = 0;
  game.controls = controls;
  Slider& slider = theme::AddSlider(controls, "Steer", {.x = 0.4f, .w = 112, .h = 30});
  slider.minValue = -1;
  slider.maxValue = 1;
  // Zero must stay the resting value: SliderReturn scales the value down to it, and SliderChanged
  // reads it as standing still.
  slider.SetValueSilently(0);
  slider.onValueChanged.Bind(game, &Game::SliderChanged);
  slider.object->Add<SliderReturn>().slider = slider;
  game.slider = slider;
  Button& action = theme::AddIconButton(controls, "ButtonGrab", "down",
                                        {.x = 0.86f, .w = 44, .h = 44}, theme::kRed);
  action.onClick.Bind(game, &Game::GetToyButtonPressed);
  // The press stores the aim in aimedAtPress, and the click handler bound above uses it up.
  action.object->Add<GrabAim>().game = game;
  game.actionButton = action.object;

  social::UIStarParticlesGenerator& confetti =
      theme::AddBox(board.area, "Confetti", {.y = 0.7f, .w = 0, .h = 0})
          .Add<social::UIStarParticlesGenerator>();
  confetti.emission = 28;
  confetti.colors = {theme::kYellow, theme::kRose, theme::kMint, theme::kSky, theme::kLilac};
  game.confetti = confetti;

  const theme::Window window = theme::AddWindow(board.area, "PlayScreen", {.w = 150, .h = 90});
  const theme::TextButton play =
      theme::AddButton(window.panel, "ButtonPlay", {}, {.w = 110, .h = 44});
  play.button.onClick.Bind(game, &Game::StartMiniGame);
  game.playButtonScreen = window.object;
  game.playButton = play.object;
  game.playButtonText = play.label;
}

}  // namespace

std::span<const EmotionShape> PositiveShapes() {
  return kPositive;
}

std::span<const EmotionShape> NegativeShapes() {
  return kNegative;
}

// The name must be followed by an underscore and may not be the whole id: "HEART_SAD_7" finds
// HEART_SAD, while "HEART_SAD" alone gives null. The size is checked before the character after
// the name is read.
const EmotionShape* ShapeOf(std::string_view figure) {
  for (std::span<const EmotionShape> shapes : {PositiveShapes(), NegativeShapes()}) {
    for (const EmotionShape& shape : shapes) {
      if (figure.starts_with(shape.name) && figure.size() > shape.name.size() &&
          figure[shape.name.size()] == '_') {
        return &shape;
      }
    }
  }
  return nullptr;
}

std::string_view CardOf(FaceExpression expression) {
  return expression == FaceExpression::HAPPY || expression == FaceExpression::SURPRISED
             ? "UAC_CEPS"
             : "UAC_CENS";
}

// An odd quantity is rounded up, so both kinds come in equal numbers: 3 gives 4. From fresh
// cursors, 12 deals the three good shapes twice and the four bad ones once, plus two from a second
// shuffle; the next throw goes on with that deck's third.
std::vector<const EmotionShape*> ThrowShapes(int quantity, ThrowCursors& cursors) {
  const auto next = [](std::vector<const EmotionShape*>& deck, size_t& cursor,
                       std::span<const EmotionShape> shapes) {
    // An empty deck is how a new round starts, a used-up one how it goes on. Both are refilled and
    // shuffled, so a shape returns only after its whole kind was dealt, though it may be last in
    // one deck and first in the next.
    if (deck.empty() || cursor >= deck.size()) {
      deck.clear();
      for (const EmotionShape& shape : shapes)
        deck.push_back(&shape);
      Random::Shuffle(deck);
      cursor = 0;
    }
    // The pointers lead into the constant tables, not into the deck, so they outlive its
    // refilling.
    return deck[cursor++];
  };
  std::vector<const EmotionShape*> thrown;
  for (int i = 0; i < quantity + quantity % 2; ++i) {
    thrown.push_back(i % 2 == 0 ? next(cursors.positive, cursors.nextPositive, kPositive)
                                : next(cursors.negative, cursors.nextNegative, kNegative));
  }
  return thrown;
}

void ClawGaze::LateUpdate() {
  if (!claw || !camera) return;
  // With the claw at depth 0 and the camera at -10, the object stands at -1.5.
  object->SetPosition(claw->Position() + (camera->Position() - claw->Position()) * kShare);
}

void GrabAim::OnPointerDown(const PointerEvent&) {
  game->aimedAtPress = game->robot->Aimed();
}

void SliderReturn::OnPointerUp(const PointerEvent&) {
  // A return still under way is stopped first, or two of them would pull the slider at once.
  returning.Stop();
  returning = Run(Return());
}

Task SliderReturn::Return() {
  const float from = slider->Value();
  // Works from the value at release, not the current one, so the way back is even. From 0.8 with
  // frames of 0.02 s it passes 0.48 and 0.16; the cap at 1 makes the last value exactly 0.
  for (float share = 0; share < 1;) {
    co_await NextFrame();
    share = std::min(1.0f, share + Time::Delta() / kSliderReturn);
    slider->SetValue(from * (1 - share));
  }
}

bool Game::IsPlayScreenShown() const {
  return playButtonScreen->Get<CanvasGroup>()->alpha > 0.5f;
}

void Game::Prepare() {
  levels = {10};
  firstDelay = 0.1f;
  timerImage->fillAmount = 1;
  confetti->SetStar(Picture("confetti_star"));
  PlayMusic("babys_adventure");
  // The rounds begin at the play button, after the first board: their figures are ready by then.
  std::vector<kit::ClawPrizeRow> shapes;
  // One row for each shape, with no group or drop point. This also fills the cache of ModelOf, so
  // that StartMiniGame finds its models there.
  for (std::span<const EmotionShape> kind : {PositiveShapes(), NegativeShapes()}) {
    for (const EmotionShape& shape : kind)
      shapes.push_back({.id = std::string(shape.name), .model = ModelOf(shape)});
  }
  robot->Stock(shapes);
  ShowPlayMiniGameButton();
}

// Clearing gameRunning stops the clock and makes answers count for nothing; clearing playPressed
// makes the next Ask wait for the button.
void Game::ShowPlayMiniGameButton() {
  gameRunning = false;
  playPressed = false;
  playButtonScreen->Get<CanvasGroup>()->SetShown(true);
  // timesPlayed is read before it is raised and counts showings of the window: the first says
  // "ui_play", all later ones "ui_play_again".
  playButtonText->text = Texts::GetTextUI(timesPlayed == 0 ? "ui_play" : "ui_play_again");
  ++timesPlayed;
  controls->Get<CanvasGroup>()->alpha = 0;
  controls->Get<CanvasGroup>()->interactable = false;
}

void Game::StartMiniGame() {
  // A second press finds the window already hidden and must not refill the pit.
  if (!IsPlayScreenShown()) return;
  playButtonScreen->Get<CanvasGroup>()->SetShown(false);
  thrown = 0;
  cursors = {};
  std::vector<kit::ClawPrizeRow> rows;
  // Both kinds get their group here, as nothing has been asked yet; AskForKind narrows this later.
  // The running number keeps ids apart when a shape repeats: this fill uses 0 to 11, and the next
  // throw begins at 12.
  for (const EmotionShape* shape : ThrowShapes(kInitialEmotions, cursors)) {
    rows.push_back({.id = fmt::format("{}_{}", shape->name, thrown++),
                    .group = GroupOf(shape->emotionType),
                    .model = ModelOf(*shape),
                    .at = DropPoint()});
  }
  robot->NewGame(std::move(rows));
  levels[0].ResetWinInLevel();
  LevelBar().ResetLevelBar();
  LevelBar().ResetLevelBarAll();
  Ui::FadeGroup(controls->Get<CanvasGroup>(), 1, 1);
  controls->Get<CanvasGroup>()->interactable = true;
  // A new round has its whole time, whatever the last one left on the clock.
  ResetCooldown();
  // Releases the first wait in Ask, so it comes after the pit, the level and the clock are set up.
  // The clock still stands until Ask sets gameRunning.
  playPressed = true;
}

Asset<ObjectTemplate> Game::ModelOf(const EmotionShape& shape) {
  // One handle to each, decoded once.
  Asset<ObjectTemplate>& model = models[std::string(shape.name)];
  // The handle is a reference into the map, so this assignment fills the cache itself.
  if (!model) model = vfs.Require<ObjectTemplate>(fmt::format("emotions/{}", shape.name));
  return model;
}

float Game::DropPoint() {
  // Anywhere over the pit, each figure drawn alone, so that the pile spreads as it grows.
  return Random::Range(-1.0f, 1.0f);
}

std::string Game::GroupOf(EmotionType type) const {
  return std::string(
      Texts::GetTextWords(type == EmotionType::POSITIVE ? "word_positive" : "word_negative"));
}

// Figures that fall in during a question must get their group here, since AskForKind runs only at
// the next one. A throw of two holds one of each kind, so one of the kind asked for is always
// added.
void Game::ThrowEmotions(int quantity) {
  std::vector<kit::ClawPrizeRow> rows;
  for (const EmotionShape* shape : ThrowShapes(quantity, cursors)) {
    rows.push_back({.id = fmt::format("{}_{}", shape->name, thrown++),
                    .group = shape->emotionType == asked ? GroupOf(asked) : "",
                    .model = ModelOf(*shape),
                    .at = DropPoint()});
  }
  robot->Drop(std::move(rows));
  Say({Sound("disappear")});
}

Task Game::Ask() {
  ShowBoard();
  Unlock();
  // True only for the first question of a round. Later ones skip the waits and the introduction.
  if (!gameRunning) {
    co_await Until([this] { return playPressed; });
    co_await Until([this] { return robot->Status() == kit::ClawStatus::Moving; });
    co_await Seconds(Instruct(kIntro) + 1);
    // Set after the introduction, so that listening to it costs no time on the clock; until then
    // the red button does nothing.
    gameRunning = true;
  }
  AskForKind();
}

// Drawing from the top of the pile means that a figure of the kind asked for lies there. Equal
// heights can give more than three candidates: 2.1, 1.8, 1.5 and 1.5 give four. An empty pit gives
// null.
const kit::ClawPrize* Game::Highest() const {
  std::vector<Ref<kit::ClawPrize>> prizes = robot->Prizes();
  std::vector<float> heights;
  for (const Ref<kit::ClawPrize>& prize : prizes)
    heights.push_back(prize->object->Position().y);
  std::ranges::sort(heights, std::greater<>());
  if (heights.size() > 3) heights.resize(3);
  std::vector<const kit::ClawPrize*> candidates;
  for (const Ref<kit::ClawPrize>& prize : prizes) {
    // Exact comparison holds because nothing moves the figures between the two readings of their
    // heights.
    if (std::ranges::find(heights, prize->object->Position().y) != heights.end()) {
      candidates.push_back(prize.Get());
    }
  }
  return candidates.empty() ? nullptr : candidates[Random::Range(0, Count(candidates))];
}

void Game::AskForKind() {
  // With no figure, or one whose id has no shape, the kind asked for last stays.
  if (const kit::ClawPrize* top = Highest()) {
    if (const EmotionShape* shape = ShapeOf(top->id)) asked = shape->emotionType;
  }
  // Only a figure of the kind asked for has a box to go to; any other is let go again.
  for (const Ref<kit::ClawPrize>& prize : robot->Prizes()) {
    const EmotionShape* shape = ShapeOf(prize->id);
    prize->group = shape && shape->emotionType == asked ? GroupOf(asked) : "";
  }
  Instruct(AskFor(asked));
}

void Game::Update() {
  if (!gameRunning) return;
  if (cooldown < 0) {
    // The pile is measured before the new figures drop, so they count only when the clock next
    // runs out. On false the round is over and nothing may be thrown.
    if (!EvaluateGameLimit()) return;
    ThrowEmotions(kEmotionsOnTimerOut);
    ResetCooldown();
  }
  cooldown -= Time::Delta();
  // 15 seconds left fill half the clock. The value can be just below zero for a frame, hence the
  // floor.
  timerImage->fillAmount = std::max(0.0f, cooldown / kInitialCooldown);
}

// Returns true while the pile is within the mark, exactly 2.6 included, and for an empty pit.
// Otherwise it ends the round itself before returning false.
bool Game::EvaluateGameLimit() {
  float highest = 0;
  // The pile as it stands: a figure in the air, hopping or falling, is not yet on it.
  for (const Ref<kit::ClawPrize>& prize : robot->Prizes()) {
    if (prize->body->isKinematic || glm::length(prize->body->velocity) > kAtRest) continue;
    highest = std::max(highest, robot->object->ToLocal(prize->object->Position()).y);
  }
  if (highest <= kLimit) return true;
  Banner().HideMessageNow();
  Lock();
  // Comes before StartGame, so that the flags are already cleared when the next Ask looks at them.
  ShowPlayMiniGameButton();
  StartGame(0.5f);
  return false;
}

void Game::SliderChanged(float value) {
  if (!IsAsking()) return;
  // Only the direction counts, not how far the slider is pushed: 0.3 and 1 both give 1, and
  // anything within 0.01 of the middle gives 0.
  robot->Move(value > 0.01f ? 1 : value < -0.01f ? -1 : 0);
}

void Game::GetToyButtonPressed() {
  if (!IsAsking() || !gameRunning) return;
  slider->SetValue(0);
  // The exchange empties aimedAtPress, so that an old aim cannot serve a later launch.
  robot->Launch(std::exchange(aimedAtPress, {}));
  // Every figure watches the claw come down, and follows it until it lets one go.
  if (robot->Status() == kit::ClawStatus::Falling) SetEmotionsView(gaze);
}

// Reaches only the figures in the machine at this moment; those that drop in later get their look
// at the next call. A pupil's look is added once and afterwards only given a new target.
void Game::SetEmotionsView(const Ref<Object>& target) {
  for (const Ref<kit::ClawPrize>& prize : robot->Prizes()) {
    for (Object* part : prize->object->Subtree()) {
      if (part->name != "pupil_left" && part->name != "pupil_right") continue;
      Ref<EyeLookSimple> eye = part->Get<EyeLookSimple>();
      if (!eye) {
        eye = part->Add<EyeLookSimple>();
        eye->maxAngle = kEyeTurn;
        // The look keeps the eye's up downwards: this turns it back upright.
        eye->directionFix = {0, 0, 180};
      }
      eye->target = target;
    }
  }
}

void Game::CorrectAnswer(const std::string& id, const std::string&) {
  // Done before the checks, so that the eyes leave the claw even if the round ended while it was
  // carrying a figure.
  SetEmotionsView(camera);
  const EmotionShape* shape = ShapeOf(id);
  if (!shape || !gameRunning) return;
  Record(UpperName(shape->expression), true, kit::CardNamed(CardOf(shape->expression)));
  // Each right answer earns a full clock, which puts off the next throw and the next check of the
  // pile.
  ResetCooldown();
  // The next kind is asked for before the claw goes down again.
  Lock();
  Say({kit::Effect("Touch/card_success"), Sound(LowerName(shape->expression)),
       Congratulations::GetAudioClipRandomCongratulation()});
  Win(3);
}

// Neither locks the board nor resets the clock: the same question stands, and time runs on.
void Game::WrongAnswer(const std::string& id, const std::string&) {
  SetEmotionsView(camera);
  const EmotionShape* shape = ShapeOf(id);
  if (!shape || !gameRunning) return;
  Record(UpperName(shape->expression), false, kit::CardNamed(CardOf(shape->expression)));
  Say({kit::Effect("Touch/card_wrong"), Sound(LowerName(shape->expression))});
}

Task Game::OnLevelWon() {
  // The clock stops with the last catch, and nothing more falls behind the overlay.
  gameRunning = false;
  confetti->Emit();
  co_await Seconds(3);
}

void Register() {
  Activities::Register(
      {.slug = "INTRA_VIS_Emotion_Machine_1", .build = BuildScene, .cards = kCards});
}

// Being constructed at namespace scope, this hands Register over during static initialisation,
// with no call from elsewhere in this code.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::emotion_machine
