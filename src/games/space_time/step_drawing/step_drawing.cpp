/*
 * Teaches a child to draw a thing on paper, step by step, as a chain of coroutines. A choice in
 * the catalogue starts OnItemSelect, which introduces the thing and its figures and asks about
 * paper and pencil; a yes leads through StartDrawing to PlayNextStroke. That shows one step, the
 * child says whether it is drawn, and a question on a figure's sides may follow before the next
 * step. All of them share lineIndex, the place in the step table, while qCR holds the task that
 * asks and points, and flow the one that moves the game on.
 */
#include "games/space_time/step_drawing/step_drawing.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/session.h"
#include "challenges/kit/turn_game.h"
#include "core/complexity.h"
#include "core/texts.h"
#include "drawing/formats/letter_paths.h"
#include "drawing/steps/morvi_step_tracing.h"
#include "drawing/widgets/grid/ui_grid_generic.h"
#include "platform/assets/text_asset.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/layouts.h"
#include "theme/surfaces.h"

namespace brinko::space_time {
namespace {

using Game = Challenge_VIS_MAT_Step_Drawing_1;

constexpr CardCode kCard{"SSDRA"};
constexpr std::string_view kPrefix = "VIS_MAT_Step_Drawing_1_";
/// Longer than the level bar takes to fade out.
constexpr float kBarFades = 0.5f;

// A step's place in its list also picks its line in the text file and its voice clip, so the three
// must keep the same order. A strokeCount of 0 marks a step that is only spoken, and an empty
// question goes straight on to the next step.
const ObjectInfo kObjects[] = {
    {"house",
     {{.strokeCount = 4, .question = "square"},
      {.strokeCount = 3, .question = "triangle"},
      {.strokeCount = 4, .question = "rectangle"}},
     "house",
     {"square", "triangle", "rectangle"}},
    {"boat",
     {{.strokeCount = 4, .question = "trapezium"},
      {.strokeCount = 0},
      {.strokeCount = 1, .thickness = 1.5f, .congrat = false},
      {.strokeCount = 3, .question = "triangle"}},
     "boat",
     {"trapezium", "rectangle", "triangle"}},
    // Never shown: the catalogue leaves the last entry out.
    {"dummy", {}, "", {}},
};

constexpr std::string_view kMaterialsYes[] = {"VIS_MAT_Step_Drawing_1_materials_ok_0",
                                              "VIS_MAT_Step_Drawing_1_materials_ok_1"};
constexpr std::string_view kMaterialsNo[] = {"VIS_MAT_Step_Drawing_1_materials_no_0",
                                             "VIS_MAT_Step_Drawing_1_materials_no_1",
                                             "VIS_MAT_Step_Drawing_1_materials_no_2"};
constexpr std::string_view kNotDrawn[] = {"VIS_MAT_Step_Drawing_1_not_drawn_0",
                                          "VIS_MAT_Step_Drawing_1_not_drawn_1"};
constexpr std::string_view kDrawn[] = {
    "VIS_MAT_Step_Drawing_1_drawn_0", "VIS_MAT_Step_Drawing_1_drawn_1",
    "VIS_MAT_Step_Drawing_1_drawn_2", "VIS_MAT_Step_Drawing_1_drawn_3"};
constexpr std::string_view kDidYouDoIt[] = {"VIS_MAT_Step_Drawing_1_did_you_do_it_0",
                                            "VIS_MAT_Step_Drawing_1_did_you_do_it_1",
                                            "VIS_MAT_Step_Drawing_1_did_you_do_it_2"};

std::string Id(std::string_view rest) {
  return fmt::format("{}{}", kPrefix, rest);
}

// Hands the two buttons back through the references, for the hand to point at, and returns the
// row, so that a caller can hide both at once.
Object& AddYesNo(Object& parent, Game& game, void (Game::*yes)(), void (Game::*no)(),
                 Ref<Object>& yesButton, Ref<Object>& noButton) {
  Object& row = theme::AddBox(parent, "Answers", {.y = 0.1f, .w = 170, .h = 50});
  Button& accept =
      theme::AddIconButton(row, "Yes", "check", {.x = 0.3f, .w = 48, .h = 48}, theme::kGreen);
  accept.onClick.Bind(game, yes);
  Button& refuse =
      theme::AddIconButton(row, "No", "close", {.x = 0.7f, .w = 48, .h = 48}, theme::kRed);
  refuse.onClick.Bind(game, no);
  yesButton = accept.object;
  noButton = refuse.object;
  return row;
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Paper);
  Game& game = board.Add<Game>();
  game.audioSource = board.canvas.object->Add<AudioSource>();
  game.audioSource->playOnWake = false;

  game.imageView = theme::AddBox(board.area, "ImageView");
  game.imageViewImage =
      theme::AddCard(*game.imageView, "Image", {.y = 0.55f, .w = 160, .h = 160}).object;

  game.shapesView = theme::AddBox(board.area, "ShapesView");
  Object& figures = *theme::AddGrid(*game.shapesView, "Shapes", {.y = 0.55f, .w = 176, .h = 200},
                                    {.cell = {80, 96}, .columns = 2, .spacing = 8})
                         .object;
  theme::Card figure = theme::AddCaptionedCard(figures, "Shape", {}, {}, "");
  // OnItemSelect looks the picture up by this name in each card it deals.
  figure.picture.object->name = "ImageObject";
  game.shapesContainer = kit::AddDealer(figure.object);

  game.materialView = theme::AddBox(board.area, "MaterialView");
  Object& materials =
      theme::AddCard(*game.materialView, "Materials", {.y = 0.58f, .w = 150, .h = 150}).object;
  // MakeReady finds these two by name and gives them their sprites.
  theme::AddPicture(materials, "Paper", {}, {.w = 110, .h = 110});
  theme::AddPicture(materials, "Pencil", {}, {.w = 70, .h = 70, .dx = 26, .dy = -20});
  AddYesNo(*game.materialView, game, &Game::OnMaterialsYes, &Game::OnMaterialsNo,
           game.buttonYesMaterials, game.buttonNoMaterials);

  game.canvasView = theme::AddBox(board.area, "CanvasView");
  // ShowCanvas shows and hides the view through this group, so it must be there before HideViews
  // first runs.
  game.canvasView->Add<CanvasGroup>();
  game.stepText = theme::AddLabel(*game.canvasView, "StepText", "", {.y = 0.94f, .w = 160, .h = 24},
                                  theme::kTitle);
  Object& sheet = *theme::AddPanel(*game.canvasView, "Sheet", {.y = 0.56f, .w = 176, .h = 176},
                                   {.color = kWhite, .radius = 12})
                       .object;
  Object& area = theme::AddBox(sheet, "Area", {.w = -16, .h = -16});
  MorviStepTracing& tracer = area.Add<MorviStepTracing>();
  // The template and the strokes lie over each other, as the tracing surfaces' do.
  const auto layer = [](Object& parent, std::string name) -> Image& {
    Object& made = parent.AddRectChild(std::move(name));
    made.Rect().Stretch();
    Image& image = made.Add<Image>();
    image.takesTouches = false;
    return image;
  };
  Image& base = layer(area, "Template");
  // The base itself is transparent; it only carries the two layers that are added as its children.
  base.color = kWhite.WithAlpha(0);
  tracer.imageBase = base;
  tracer.imageUnder = layer(*base.object, "Under");
  tracer.imageOver = layer(*base.object, "Over");
  tracer.pencilRT = theme::AddPicture(area, "Pencil", {}, {.w = 30, .h = 30}).object;
  tracer.eraserRT = theme::AddPicture(area, "Eraser", {}, {.w = 30, .h = 30}).object;
  // Untinted: the template stays a faint grey under the pencil's black strokes.
  tracer.colorStroke = kWhite;
  tracer.penThickness = 0.014f;
  tracer.noise = area.Add<AudioSource>();
  game.tracer = tracer;
  game.strokeQuestionContainer = AddYesNo(*game.canvasView, game, &Game::OnStrokeDrawn,
                                          &Game::OnStrokeNotDrawn, game.buttonYes, game.buttonNo);

  game.shapeQuestionView = theme::AddBox(board.area, "ShapeQuestionView");
  game.shapeImage =
      theme::AddCard(*game.shapeQuestionView, "ShapeImage", {.y = 0.7f, .w = 110, .h = 110}).object;
  Object& numbers =
      *theme::AddGrid(*game.shapeQuestionView, "Numbers", {.y = 0.25f, .w = 176, .h = 50},
                      {.cell = {36, 42}, .columns = 4, .spacing = 6})
           .object;
  theme::Pill number = theme::AddPill(numbers, "Number", "", {},
                                      {.color = theme::kYellow, .size = 20, .radius = 10});
  number.object.Add<Button>().onClick.Bind(game, &Game::OnNumberCard, Ref<Object>(number.object));
  game.numberCards = kit::AddDealer(number.object);

  game.grid = AddGridGeneric(*board.canvas.object);
  game.grid->letterColor = kWhite;
  // Two things on a tablet's row of three stand in its middle.
  game.grid->centreShortRows = true;
  // The two pictures stand as large on the tablet as on the phone.
  game.grid->phoneSizes = true;
}

}  // namespace

// Spoken steps are left out, because the level bar moves only when a drawn step is confirmed. The
// boat has four steps but one without strokes, so its bar gets 3.
int ObjectInfo::DrawingSteps() const {
  return static_cast<int>(
      std::ranges::count_if(steps, [](const ObjectStep& step) { return step.strokeCount > 0; }));
}

std::span<const ObjectInfo> StepObjects() {
  return kObjects;
}

// The keys serve as picture names too, which MakeReady loads. Any figure named in a step's
// question needs an entry here, since AskShapeQuestion reads it with at(), which throws for an
// unknown key.
const std::map<std::string, int, std::less<>>& ShapeSides() {
  static const std::map<std::string, int, std::less<>> sides{
      {"triangle", 3}, {"square", 4}, {"rectangle", 4}, {"trapezium", 4}};
  return sides;
}

// Gives four different numbers with the right one among them. If sides is 3 and the shuffle leaves
// 5, 0, 6, 2, one random place is overwritten, say the second, giving 5, 3, 6, 2. If 3 is already
// there, nothing changes, so it can't appear twice.
std::vector<int> NumberChoices(int sides) {
  std::vector<int> all{0, 1, 2, 3, 4, 5, 6};
  Random::Shuffle(all);
  all.resize(4);
  if (std::ranges::count(all, sides) == 0) all[Random::Range(0, 4)] = sides;
  return all;
}

void Game::MakeReady() {
  kit::Picks picks;
  const VFS pictures = kit::PictureLookup();
  // The bound stops one short of the table's end, which keeps the dummy entry out.
  for (size_t i = 0; i + 1 < std::size(kObjects); ++i) {
    picks.options.push_back(kObjects[i].slug);
    picks.pictures.push_back(pictures.Require<Sprite>("Images/" + kObjects[i].slug));
    picks.captions.push_back(
        Texts::GetTextActivities(fmt::format("VIS_MAT_Step_Drawing_1_name_{}", kObjects[i].slug)));
  }
  // Each thing's stars are those of its own choice on the one card, not the card's.
  picks.cardPrefix = kCard.Unique().Id();
  picks.starsFromOption = true;
  const auto show = [&](Object& image, std::string_view picture) {
    image.Get<Image>()->sprite = pictures.Require<Sprite>(picture);
  };
  show(*materialView->FindDeep("Paper"), "step_drawing_paper");
  show(*materialView->FindDeep("Pencil"), "step_drawing_pencil");
  show(*tracer->pencilRT, "step_drawing_pencil");
  show(*tracer->eraserRT, "step_drawing_eraser");
  // The figures' pictures, hidden, so that they are ready when an object is presented.
  for (const auto& [shape, sides] : ShapeSides()) {
    Image& picture = theme::AddPicture(*shapesView, "Ahead", pictures.Require<Sprite>(shape));
    picture.color = kWhite.WithAlpha(0);
  }
  tracer->pencilRT->SetActive(false);
  tracer->eraserRT->SetActive(false);
  grid->DealPicks(picks, [this](const std::string& slug) {
    Picked(*grid, slug, {}, Step::LeavesAtOnce(0.1f));
  });
  HideViews();
}

void Game::Start() {
  complexity = Complexity::Moderate;
  ChallengeSession::PlayTimer();
  // The tracer reports the end of each stroke animation here, and OnStrokeFinish decides whether
  // to repeat it or to ask.
  tracer->onStrokeAnimationFinish = [this] { OnStrokeFinish(); };
  grid->ShowPicks(true);
  PlayInstruction(Id("select_object"));
}

void Game::HideViews() {
  for (const Ref<Object>& view : {imageView, shapesView, materialView, shapeQuestionView}) {
    view->SetActive(false);
  }
  ShowCanvas(false);
}

void Game::ShowCanvas(bool shown) {
  // The tracer stays live, so that its picture is ready whenever it shows.
  canvasView->Get<CanvasGroup>()->SetShown(shown);
}

// Starts the clip and returns its length in seconds without waiting. A caller that must let it
// finish awaits Seconds of the result; one that drops the result goes on while the voice still
// speaks.
float Game::Play(std::string_view clip) {
  audioSource->clip = kit::SoundLookup().Require<AudioClip>(clip);
  audioSource->Play();
  return LengthOf(audioSource->clip);
}

// The one id names both the text on the banner and the voice clip, so each instruction needs both
// under the same name.
float Game::PlayInstruction(std::string_view clip) {
  Banner().SetLinesByLeght(Texts::GetTextActivities(clip));
  Banner().ShowMessage(0);
  return Play(clip);
}

float Game::PlayInstruction(std::span<const std::string_view> clips) {
  return PlayInstruction(Random::Pick(clips));
}

// Cuts short the task that asks and points. The hand is hidden here because a task stopped between
// Show and Hide in PointAtAnswers never gets to hide it itself.
void Game::StopQCR() {
  if (!qCR.IsRunning()) return;
  hand.Hide();
  qCR.Stop();
  qCR = {};
}

// The option must be a slug from kObjects, as those MakeReady puts in the catalogue are.
// hasMaterials and state are reset before the task starts, because the yes and no handlers test
// them.
void Game::PlayPicked(const std::string& option) {
  info = *std::ranges::find(kObjects, option, &ObjectInfo::slug);
  hasMaterials = false;
  state = State::Materials;
  qCR = Run(OnItemSelect());
}

void Game::BackToPick() {
  // Whatever step it was at, nothing goes on behind the catalogue.
  StopAllTasks();
  // These steps come after StopAllTasks, so no running task can show the hand or a view again.
  // PutTheBarAway in particular starts a task of its own, which has to outlive that call.
  hand.Hide();
  audioSource->Stop();
  tracer->Cancel();
  HideViews();
  PutTheBarAway();
  state = State::Choose;
  PlayInstruction(Id("select_object"));
}

void Game::PutTheBarAway() {
  LevelBar().HideLevelBar();
  // The handle is kept so that OnMaterialsYes can stop a reset still waiting; otherwise it could
  // empty the bar just set up for the next drawing.
  barAway = Run(ResetTheBarOnceHidden());
}

Task Game::ResetTheBarOnceHidden() {
  // The bar fades out as it stood: emptied at once, it would show empty over the catalogue.
  co_await Seconds(kBarFades);
  LevelBar().ResetLevelBarAll();
}

Task Game::OnItemSelect() {
  // One line of text for each step, spoken ones included, so lineIndex fits both this list and
  // info.steps.
  stepLines = Split(kit::PictureLookup().Require<TextAsset>(info.slug)->text, '\n');
  lineIndex = 0;
  // Recorded as soon as the thing is chosen, whether or not the drawing is ever finished.
  kit::Record(AsciiLower(info.slug), true, kCard.Unique());
  imageView->SetActive(true);
  kit::SetPicture(*imageViewImage, kit::PictureLookup().Require<Sprite>("Images/" + info.slug));
  Banner().SetLinesByLeght(fmt::format("{} {}", Texts::GetTextActivities(Id(info.slug)),
                                       Texts::GetTextActivities(Id("figures"))));
  Banner().ShowMessage(0);
  co_await Seconds(Play(info.slug + "_intro"));
  imageView->SetActive(false);
  shapesView->SetActive(true);
  co_await Seconds(Play(Id("figures")));
  for (const std::string& shape : info.shapes) {
    LogInfo("<challenge> - Shape: <{}>", shape);
    Object& card = shapesContainer->Deal(shape);
    card.FindDeep("ImageObject")->Get<Image>()->sprite =
        kit::PictureLookup().Require<Sprite>(shape);
    kit::SetText(card, Texts::GetTextNameCharacter(shape));
    // Each figure's name is spoken to its end, with 0.7 seconds more before the next card appears.
    co_await Seconds(Play(shape) + 0.7f);
  }
  co_await Seconds(1);
  shapesContainer->Clear();
  shapesView->SetActive(false);
  materialView->SetActive(true);
  // The buttons can be touched from here on, and as this task is held in qCR, an answer cuts off
  // the rest of the instruction and the pointing.
  co_await Seconds(PlayInstruction(Id("materials")));
  co_await PointAtAnswers(buttonYesMaterials, buttonNoMaterials);
}

// Points at each button for one second while its word is spoken. It runs as the last part of a
// task held in qCR, so it clears that handle when done, and StopQCR then finds nothing to stop.
Task Game::PointAtAnswers(Ref<Object> yes, Ref<Object> no) {
  for (const auto& [button, clip] : {std::pair{yes, "yes"}, std::pair{no, "no"}}) {
    hand.Show(button, button, HHMode::CLICK);
    Play(clip);
    co_await Seconds(1);
    hand.Hide();
  }
  qCR = {};
}

void Game::OnMaterialsYes() {
  // The flag turns away a second touch on yes, which would otherwise start StartDrawing twice, and
  // the state turns away touches outside this question.
  if (hasMaterials || state != State::Materials) return;
  hasMaterials = true;
  StopQCR();
  ChallengeSession::ShowUICanvas();
  // Stopped before the bar gets its new length, so that a late reset can't wipe it.
  barAway.Stop();
  LevelBar().SetLevelInfo(Levels{info.DrawingSteps()}, 0, false);
  LevelBar().ShowLevelBar();
  flow = Run(StartDrawing());
}

// The state and the view stay as they are, so the child can fetch the materials and then press
// yes.
void Game::OnMaterialsNo() {
  if (hasMaterials || state != State::Materials) return;
  StopQCR();
  PlayInstruction(kMaterialsNo);
}

Task Game::StartDrawing() {
  stepNum = 1;
  materialView->SetActive(false);
  co_await Seconds(PlayInstruction(kMaterialsYes));
  imageView->SetActive(true);
  Banner().SetLinesByLeght(Texts::GetTextActivities(Id(info.slug)));
  Banner().ShowMessage(0);
  co_await Seconds(Play(info.slug + "_intro"));
  co_await Seconds(PlayInstruction(Id("follow_steps")));
  co_await Seconds(PlayInstruction(Id("observe_shapes")));
  state = State::DrawingPlay;
  imageView->SetActive(false);
  ShowCanvas(true);
  // The answers stay hidden until the stroke has been shown; OnStrokeDrawn and OnStrokeNotDrawn
  // ignore touches while the row is inactive.
  strokeQuestionContainer->SetActive(false);
  co_await NextFrame();
  tracer->InitDrawing(LetterPaths::LoadCurve(
      kit::PictureLookup().Require<TextAsset>("patterns/" + info.slug)->text));
  co_await PlayNextStroke();
}

// Speaks any steps without strokes, then either ends the drawing or starts the next stroke. For
// the boat, after index 0 is drawn, index 1 is only spoken with the clip "boat_01", and index 2 is
// then drawn under the number 2, because stepNum counts drawn steps alone.
Task Game::PlayNextStroke() {
  const auto stepClip = [this] { return fmt::format("{}_{:02}", info.slug, lineIndex); };
  // Both lambdas read lineIndex when called, so they follow the loop below. If the text file has
  // fewer lines than there are steps, the banner gets an empty text.
  const auto line = [this]() -> Text {
    return lineIndex < Count(stepLines) ? Text(stepLines[lineIndex]) : Text();
  };
  while (lineIndex < Count(info.steps) && info.steps[lineIndex].strokeCount == 0) {
    Banner().SetLinesByLeght(line());
    Banner().ShowMessage(0);
    co_await Seconds(Play(stepClip()));
    ++lineIndex;
  }
  // Past the last step the game goes back to the catalogue, ready for another choice.
  if (lineIndex >= Count(info.steps)) {
    HideViews();
    PutTheBarAway();
    state = State::Choose;
    Pick();
    grid->ShowPicks(true);
    PlayInstruction(Id("select_object"));
    co_return;
  }
  const ObjectStep& step = info.steps[lineIndex];
  stepText->text = fmt::format("{} {}", Texts::GetTextActivities(Id("step")), stepNum++);
  tracer->MakeTemplate(step.strokeCount, step.eraser, step.thickness);
  Banner().SetLinesByLeght(line());
  Banner().ShowMessage(0);
  co_await Seconds(Play(stepClip()));
  co_await Seconds(PlayInstruction(Id("observe_and_draw")));
  // Set before the stroke starts, since OnStrokeFinish counts it down at the end of each showing.
  loopCount = strokeLoops;
  tracer->NextStroke();
}

// NextStroke gives the first showing and each repeat another, so a stroke is shown strokeLoops
// times. Were that 2, the first finish would leave 1 and repeat, and the second would leave 0 and
// ask.
void Game::OnStrokeFinish() {
  if (--loopCount > 0) {
    tracer->RepeatStroke();
    return;
  }
  qCR = Run(ShowFinishQuestion());
}

// The row is shown before the voice starts, so the child may answer at once; the handlers then
// stop this task.
Task Game::ShowFinishQuestion() {
  strokeQuestionContainer->SetActive(true);
  co_await Seconds(PlayInstruction(kDidYouDoIt));
  co_await PointAtAnswers(buttonYes, buttonNo);
}

// Hiding the row makes a second touch fail the first test, so the bar moves just once for each
// step.
void Game::OnStrokeDrawn() {
  if (!strokeQuestionContainer->IsActive()) return;
  StopQCR();
  LevelBar().IncreaseLevelBar();
  strokeQuestionContainer->SetActive(false);
  flow = Run(NextStrokeTransition());
}

Task Game::NextStrokeTransition() {
  co_await Seconds(Play("yes"));
  const ObjectStep& step = info.steps[lineIndex];
  if (step.congrat) co_await Seconds(PlayInstruction(kDrawn));
  if (!step.question.empty()) {
    // lineIndex stays on this step while its question is open; OnTouchCorrectCardCR moves it on
    // after the right answer. Without a question it moves on below.
    co_await AskShapeQuestion();
    co_return;
  }
  ++lineIndex;
  co_await PlayNextStroke();
}

// Neither lineIndex nor the bar changes. The loop count is filled up again, so the stroke gets its
// full number of showings before the child is asked once more.
void Game::OnStrokeNotDrawn() {
  if (!strokeQuestionContainer->IsActive()) return;
  StopQCR();
  loopCount = strokeLoops;
  strokeQuestionContainer->SetActive(false);
  flow = Run(RepeatStrokeTransition());
}

Task Game::RepeatStrokeTransition() {
  co_await Seconds(Play("no"));
  co_await Seconds(PlayInstruction(kNotDrawn));
  co_await Seconds(PlayInstruction(Id("observe_and_draw")));
  tracer->RepeatStroke();
}

Task Game::AskShapeQuestion() {
  numberCards->Clear();
  ShowCanvas(false);
  shapeQuestionView->SetActive(true);
  const std::vector<std::string> names = Split(info.steps[lineIndex].question, ',');
  // The question may list several figures with commas between them, and one is picked at random; a
  // single name is simply that figure.
  const std::string shape = Random::Pick(names);
  sides = ShapeSides().at(shape);
  kit::SetPicture(*shapeImage, kit::PictureLookup().Require<Sprite>(shape));
  co_await Seconds(PlayInstruction(Id("before_shape_question")));
  for (const int n : NumberChoices(sides))
    kit::SetText(numberCards->Deal(std::to_string(n)), std::to_string(n));
  const std::string question = ReplaceAll(Texts::GetTextActivities(Id("how_many_sides")).Utf8(),
                                          "$shape$", Texts::GetTextNameCharacter(shape).Utf8());
  Banner().SetLinesByLeght(question);
  Banner().ShowMessage(0);
  co_await Seconds(Play(Id("how_many_sides")));
  // Not awaited, so flow ends here and the number cards begin to take touches while the figure's
  // name is still being spoken.
  Play(shape);
}

void Game::OnNumberCard(Ref<Object> card) {
  // A running flow means that the question is still being read out or that a right answer is
  // already being praised; touches do nothing in either case.
  if (!shapeQuestionView->IsActive() || flow.IsRunning()) return;
  const std::string& id = card->name;
  // A new touch cuts off the voices still queued for the last wrong number, so they don't run on
  // into its own.
  wrongVoices.Stop();
  if (id != std::to_string(sides)) {
    // Nothing is recorded: the child answers until right.
    wrongVoices = Run(OnTouchIncorrectCardCR(id));
    return;
  }
  flow = Run(OnTouchCorrectCardCR(id));
}

// The id is taken by value, because the coroutine goes on after OnNumberCard has returned; the
// copy doesn't depend on the card. The same holds for the right answer below.
Task Game::OnTouchIncorrectCardCR(std::string id) {
  // The number touched, the buzz, and then the companion asks to try again, each after the last.
  audioSource->clip = kit::SoundLookup().Require<AudioClip>("number_" + id);
  audioSource->Play();
  co_await Seconds(LengthOf(audioSource->clip));
  const kit::Clip wrong = kit::Effect("Touch/card_wrong");
  audioSource->PlayOneShot(wrong);
  co_await Seconds(LengthOf(wrong));
  audioSource->clip = Congratulations::GetAudioClipTryAgain();
  audioSource->Play();
}

// The number and the success sound start half a second apart as one-shots and may overlap, while
// the praise is waited for in full. Only then does lineIndex move past the step just asked about,
// and the canvas comes back before PlayNextStroke uses it.
Task Game::OnTouchCorrectCardCR(std::string id) {
  audioSource->PlayOneShot(kit::SoundLookup().Require<AudioClip>("number_" + id));
  co_await Seconds(0.5f);
  audioSource->PlayOneShot(kit::Effect("Touch/card_success"));
  co_await Seconds(0.5f);
  audioSource->clip = Congratulations::GetAudioClipRandomCongratulation();
  audioSource->Play();
  co_await Seconds(LengthOf(audioSource->clip));
  ++lineIndex;
  shapeQuestionView->SetActive(false);
  ShowCanvas(true);
  co_await PlayNextStroke();
}

namespace {

void Register() {
  Activities::Register({.slug = "VIS_MAT_Step_Drawing_1",
                        .build = BuildScene,
                        .exitFinishes = true,
                        .cards = OneCard(kCard, static_cast<int>(std::size(kObjects)) - 1)});
}

const Activities::Registration kRegistration(Register);

}  // namespace

}  // namespace brinko::space_time
