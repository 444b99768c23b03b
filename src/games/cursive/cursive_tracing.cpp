/*
 * Runs the tracing round around a letter, leaving the letter's own patterns and voices to the
 * derived class. HandleActionTQ sizes the square and passes the pick on, PlayPicked sets up the
 * level, and SetLevel calls the derived SetLetter, which can use StartTracing and
 * PlayTraceTheLetter. Stroke results come back through callbacks to OnCorrect and OnError, and
 * RunNext repeats the letter. Running tasks are kept in letterCR, following and checkmark so that
 * StopTracing can end them.
 */
#include "games/cursive/cursive_tracing.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/session.h"
#include "content/clips.h"
#include "content/experience.h"
#include "core/brinko_info.h"
#include "core/complexity.h"
#include "core/language.h"
#include "core/texts.h"
#include "drawing/formats/letter_paths.h"
#include "drawing/tracing/checkmarks.h"
#include "drawing/tracing/funny_dots.h"
#include "drawing/widgets/grid/ui_grid_generic.h"
#include "platform/assets/resources.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "theme/controls.h"
#include "theme/surfaces.h"

namespace brinko::cursive {

// Only the first character decides the case of a pair: "NN" and "Nn" both give "Ñ", and "LL"
// becomes "Ll". Comparing it with both its upper and lower forms keeps caseless characters out of
// the second rule; "ll" and single letters come back unchanged.
Text ShownLetter(std::string_view letter) {
  const Text text(letter);
  if (text.EqualsIgnoreCase("nn")) return text[0] == "N" ? "Ñ" : "ñ";
  if (text.Length() == 2 && text[0] == text[0].ToUpper() && text[0] != text[0].ToLower())
    return text[0] + text[1].ToLower();
  return text;
}

std::string GetTypeUpperLower(std::string_view letter) {
  return !letter.empty() && letter[0] >= 'A' && letter[0] <= 'Z' ? "upper" : "lower";
}

std::vector<UniqueCardRow> LetterCards(std::string_view prefix,
                                       const std::vector<std::string>& letters, int questions) {
  std::vector<UniqueCardRow> cards;
  for (const std::string& letter : letters) {
    // The id is always in capitals, so "nn" under a prefix P becomes "PNN"; the case of the letter
    // lives in the prefix alone.
    cards.push_back({.id = std::string(prefix) + Text(letter).ToUpper().Utf8(),
                     .questions = questions,
                     .considered = letter != "nn"});
  }
  return cards;
}

VFS CursiveSounds() {
  return VFS::InBundles({"/" + Language::Code() + "/Sounds/Instructions/"});
}

bool CursiveTracing::IsWaitingForTrace() const {
  return IsTracing() && dynamic &&
         dynamic_cast<DynamicFreeTracing::DrawingState*>(dynamic->CurrentState());
}

void CursiveTracing::ShowButtonAndCheckmark(bool show) {
  Checkmarks::ShowGroup(*canvasGroupButtonNext, show);
  if (show) {
    Checkmarks::ShowGroup(*checkmarks->canvasGroupCheckmark, true);
    Checkmarks::ShowGroup(*checkmarks->canvasGroupCheckmarkCircle, true);
  } else {
    checkmarks->Hide();
  }
}

// A voice already held is used even when it is null, because the test is whether the option has an
// entry; only an option without one is looked up now.
void CursiveTracing::HandleActionTQ(const std::string& option) {
  ChangeSizeByLetter(option);
  const auto held = letterVoices.find(option);
  Picked(*gridGeneric, option,
         held != letterVoices.end() ? held->second : Clips::GetLetterClip(option));
}

void CursiveTracing::HoldLetterVoices(const std::vector<std::string>& options) {
  letterVoices.clear();
  for (const std::string& option : options)
    letterVoices[option] = Clips::GetLetterClip(option);
}

// The option is not needed here, since SetLevel asks LetterToTrace for it. The levels are rebuilt
// before the bar takes them, so a new pick starts with no traces counted.
void CursiveTracing::PlayPicked(const std::string& /*option*/) {
  ChallengeSession::ShowUICanvas();
  levels = Levels{TracesPerLetter()};
  LevelBar().SetLevelInfo(levels, 0, true);
  // Each choice counts afresh.
  Controller().finishChallenge = false;
  SetLevel();
}

// Throws if the grid has no options, so there must be a picked option before SetLevel runs.
std::string CursiveTracing::LetterToTrace() const {
  return gridGeneric->options.at(0);
}

void CursiveTracing::SetLevel() {
  numLv = Controller().currentLevel;
  ShowButtonAndCheckmark(false);
  SetLetter(LetterToTrace());
}

Task CursiveTracing::DisplayButtonAndCheckmark(bool showButton) {
  co_await checkmarks->Show(showButton ? canvasGroupButtonNext : Ref<CanvasGroup>());
}

void CursiveTracing::StartPlay() {
  camera3D = cameraChallenge;
  complexity = Complexity::Moderate;
  soundsVfs = CursiveSounds();
  ChallengeSession::PlayTimer();
  GetSizesCanvas(*object);
}

void CursiveTracing::SetTracingSide(float factor) {
  const float side = factor * BrinkoInfo::Instance().screenWidth;
  dynamicTracingRect->Rect().SetSize({side, side});
}

// With no pattern, an empty one or no picture, this returns before it touches the callbacks or the
// dots. Otherwise the callbacks are in place before StartDrawing, so that no stroke can go
// unheard. They hold `this`, so the game must outlive their use.
void CursiveTracing::StartTracing(const std::string& path, Asset<Sprite> picture) {
  const std::optional<Pattern> pattern = LetterPaths::LoadPattern(path);
  if (!pattern || pattern->empty() || !picture) return;
  dynamic->onPathFinishCallback = [this] { OnCorrect(); };
  dynamic->onStrokeWrongCallback = [this] { OnError(); };
  dynamic->onStrokeRightCallback = [this] { dots->Keep(); };
  dynamic->onStrokeImmediateWrongCallback = [this] { dots->Scatter(); };
  dynamic->onTracePoint = [this](Vec2 point) { dots->OnTracePoint(point); };
  dots->Restart();
  dynamic->StartDrawing(*pattern, picture->texture);
  // The dots come from, and go to, beyond the corners of the screen.
  const std::array<Vec3, 4> corners = object->Rect().WorldCorners();
  // Opposite corners give the screen's diagonal: a canvas 3 wide and 4 high has a radius of 5.
  dots->cradius = glm::length(Vec2(corners[2] - corners[0]));
}

void CursiveTracing::HintAfterWrongStroke() {
  if (!errors.OnError()) return;
  audioSource->clip = instructionsCompanion[2];
  audioSource->Play();
}

// The waits follow the clip's length, so the letter is not spoken over the instruction; a missing
// instruction skips its wait. A banner needs a name of three or more characters whose second is
// not an underscore, and stays one second longer than the voice: 2.5 seconds for a clip of 1.5.
Task CursiveTracing::PlayTraceTheLetter(Asset<AudioClip> letterClip, bool banner) {
  co_await NextFrame();
  audioSource->clip = instructionsCompanion[1];
  audioSource->Play();
  if (instructionsCompanion[1]) co_await Seconds(instructionsCompanion[1]->Length());
  if (!letterClip) {
    LogInfo("<challenge> - NULL");
    co_return;
  }
  audioSource->clip = letterClip;
  audioSource->Play();
  const std::string& name = letterClip->Name();
  if (banner && name.size() > 2 && name[1] != '_') {
    Banner().SetLinesByLeght(Texts::GetTextActivities(name));
    Banner().ShowMessage(letterClip->Length() + 1);
  }
}

Task CursiveTracing::RunNext() {
  // The check mark runs as its own task, so its length does not add to the pause. Both tasks have
  // to be stopped when the child leaves, as this one ends by setting the letter again.
  checkmark = Run(DisplayButtonAndCheckmark(false));
  co_await Seconds(kPauseBeforeAgain);
  SetLevel();
  ChallengeSession::ShowUICanvas();
}

void CursiveTracing::StopTracing() {
  // Stopped before the audio source, because this task could otherwise wake from its wait and play
  // the letter after the silence.
  letterCR.Stop();
  // What a right trace set going would otherwise bring the letter back behind the grid.
  following.Stop();
  checkmark.Stop();
  dynamic->Cancel();
  audioSource->Stop();
  ShowButtonAndCheckmark(false);
  dots->Clear();
}

void BuildTracingView(CursiveTracing& game, const kit::Board& board) {
  using namespace theme;
  game.sounds = Experience::AddAudioSources(*game.object, 1);
  game.audioSource = game.object->Add<AudioSource>();
  game.cameraChallenge = board.camera.object;

  Object& view = AddBox(board.area, "TracingView");
  Image& paper = AddPanel(view, "TracingArea", {.w = 180, .h = 180});
  game.dynamicTracingRect = paper.object;
  game.dynamic =
      AddTracingSurface(*paper.object, "Surface", {.w = -12, .h = -12}, {.penThickness = 0.02f});

  FunnyDots& dots = board.canvas.object->Add<FunnyDots>();
  dots.dotsContainer = AddBox(*board.canvas.object, "Dots");
  dots.dynamic = game.dynamic;
  dots.dotScreamClip = Resources::Load<AudioClip>("Sounds/Effects/water_drop");
  game.dots = dots;

  game.checkmarks = AddCheckmarks(view, {});
  // The check mark speaks through a separate source, so it does not replace the clip on
  // audioSource.
  game.checkmarks->voice = game.sounds[0];
  Button& next = AddIconButton(view, "ButtonNext", "next",
                               {.x = 1, .y = 0, .w = 34, .h = 34, .dx = -26, .dy = 22}, kGreen);
  // The button gets no click action here; the scene that calls this binds one to it through this
  // group's object.
  game.canvasGroupButtonNext = next.object->Add<CanvasGroup>();

  game.gridGeneric = AddGridGeneric(*board.canvas.object);
}

}  // namespace brinko::cursive
