#include "games/cursive/cursive_tracing.h"

#include "challenges/framework/congratulations.h"
#include "challenges/framework/ui_companion_message.h"
#include "challenges/widgets/motion/animate_scale_up_down.h"
#include "content/experience.h"
#include "content/word_assets.h"
#include "core/brinko_info.h"
#include "core/language.h"
#include "core/texts.h"
#include "drawing/formats/letter_paths.h"
#include "drawing/widgets/grid/ui_grid_generic.h"
#include "drawing/widgets/progress/linear_progress_bar.h"
#include "games/cursive/tracing_surface.h"
#include "platform/assets/resources.h"
#include "platform/base/random.h"
#include "platform/scene/tween.h"
#include "theme/theme.h"

namespace brinko::cursive {
namespace {

constexpr float kDotFlight = 0.4f;

}  // namespace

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

VFS CursiveSounds() {
  return VFS::InBundles({"/" + Language::Code() + "/Sounds/Instructions/"});
}

bool CursiveTracing::IsWaitingForTrace() const {
  return IsTracing() && dynamic &&
         dynamic_cast<DynamicFreeTracing::DrawingState*>(dynamic->CurrentState());
}

// The check mark and the next button

void CursiveTracing::ActiveCanvasGroup(CanvasGroup& group, bool on) {
  group.alpha = on ? 1 : 0;
  group.blocksTouches = on;
  group.interactable = on;
}

void CursiveTracing::ShowButtonAndCheckmark(bool show) {
  ActiveCanvasGroup(*canvasGroupButtonNext, show);
  ActiveCanvasGroup(*canvasGroupCheckmark, show);
  ActiveCanvasGroup(*canvasGroupCheckmarkCircle, show);
  if (!show) {
    animCheckmark->SetAnimToOrigin();
    animCheckmarkCircle->SetAnimToOrigin();
  }
}

void CursiveTracing::ShowNextButton() {
  ActiveCanvasGroup(*canvasGroupButtonNext, true);
}
void CursiveTracing::ShowCheckmarkCorrect() {
  ActiveCanvasGroup(*canvasGroupCheckmark, true);
}
void CursiveTracing::ShowCheckmarkCircle(bool show) {
  ActiveCanvasGroup(*canvasGroupCheckmarkCircle, show);
}

void CursiveTracing::PlayCongratsSound() {
  if (sounds.empty()) return;
  sounds[0]->clip = Congratulations::GetAudioClipRandomCongratulation();
  sounds[0]->Play();
}

Task CursiveTracing::DisplayButtonAndCheckmark(bool showButton) {
  animCheckmark->SetAnimToTarget();
  ShowCheckmarkCorrect();
  co_await Seconds(0.5f);
  PlayCongratsSound();
  animCheckmark->SetAnimToOrigin();
  animCheckmarkCircle->SetAnimToTarget();
  ShowCheckmarkCircle(true);
  if (!showButton) co_return;
  co_await Seconds(1.5f);
  ShowNextButton();
}

// Tracing

void CursiveTracing::SetTracingSide(float factor) {
  const float side = factor * BrinkoInfo::Instance().screenWidth;
  dynamicTracingRect->Rect().SetSize({side, side});
}

void CursiveTracing::StartTracing(const std::string& path, Asset<Sprite> picture) {
  const std::optional<Pattern> pattern = LetterPaths::LoadPattern(path);
  if (!pattern || pattern->empty() || !picture) return;
  dynamic->onPathFinishCallback = [this] { OnCorrect(); };
  dynamic->onStrokeWrongCallback = [this] { OnError(); };
  dynamic->onStrokeRightCallback = [this] { addedDots.clear(); };
  dynamic->onStrokeImmediateWrongCallback = [this] { OnImmediateWrong(); };
  dynamic->onTracePoint = [this](Vec2 point) { OnTracePoint(point); };
  dynamic->StartDrawing(*pattern, picture->texture);
  const std::array<Vec3, 4> corners = object->Rect().WorldCorners();
  cradius = glm::length(Vec2(corners[2] - corners[0]));
}

void CursiveTracing::OnTracePoint(Vec2 point) {
  if (glm::dot(point - lastDotPoint, point - lastDotPoint) <= minDotDistance * minDotDistance)
    return;
  lastDotPoint = point;
  const Vec3 direction = glm::normalize(Random::InsideUnitSphere() + Vec3(1e-4f, 0, 0));
  Object& holder = dotsContainer->AddRectChild("Dot");
  holder.SetPosition(object->Position() + direction * cradius);
  Object& dot = funnyDotPrefab->Copy(holder);
  dot.SetLocalPosition(Vec3(0));
  dot.SetActive(true);
  dot.Add<FunnyDot>();
  Tween::Move(holder, dynamic->Canvas2World(point, 0), kDotFlight);
  AudioSource& scream = holder.Add<AudioSource>();
  scream.clip = dotScreamClip;
  scream.pitch = Random::Range(1.0f, 1.6f);
  scream.volume = Random::Range(0.2f, 0.4f);
  scream.Play();
  addedDots.emplace_back(holder);
}

void CursiveTracing::OnImmediateWrong() {
  for (const Ref<Object>& dot : std::exchange(addedDots, {})) {
    if (!dot) continue;
    const Vec3 direction = glm::normalize(Random::InsideUnitSphere() + Vec3(1e-4f, 0, 0));
    Tween::Move(dot, dot->Position() + direction * cradius, kDotFlight);
    dot->DestroyAfter(kDotFlight);
  }
}

void CursiveTracing::ClearDots() {
  addedDots.clear();
  dotsContainer->DestroyChildren();
}

bool CountWrongStroke(int& timesWrong) {
  const int before = timesWrong++;
  if (before != 1 && before != 3) return false;
  if (timesWrong == 4) timesWrong = 1;
  return true;
}

void CursiveTracing::HintAfterWrongStroke() {
  if (!CountWrongStroke(timesWrong)) return;
  audioSource->clip = instructionsCompanion[2];
  audioSource->Play();
}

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
  checkmark = Run(DisplayButtonAndCheckmark(false));
  co_await Seconds(kPauseBeforeAgain);
  SetLevel();
  ChallengeController::ShowUICanvas();
}

void CursiveTracing::StopTracing() {
  letterCR.Stop();
  following.Stop();
  checkmark.Stop();
  dynamic->Cancel();
  audioSource->Stop();
  ShowButtonAndCheckmark(false);
  ClearDots();
}

void BuildTracingView(CursiveTracing& game, const kit::Board& board) {
  using namespace theme;
  game.sounds = Experience::AddAudioSources(*game.object, 1);
  game.audioSource = game.object->Add<AudioSource>();
  game.dotScreamClip = Resources::Load<AudioClip>("Sounds/Effects/water_drop");
  game.cameraChallenge = board.camera.object;

  Object& view = AddBox(board.area, "TracingView");
  Image& paper = AddPanel(view, "TracingArea", {.w = 180, .h = 180});
  game.dynamicTracingRect = paper.object;
  DynamicFreeTracing& judge = AddTracingSurface(*paper.object);
  judge.colorStroke = kBlue;
  judge.colorRight = kGreen;
  judge.colorWrong = kRed;
  judge.reactionDuration = 0.3f;
  game.dynamic = judge;

  Object& dots = AddBox(*board.canvas.object, "Dots");
  game.dotsContainer = dots;
  Object& models = AddBox(view, "Models");
  models.SetActive(false);
  Image& dot = AddPanel(models, "FunnyDot", {.w = 7, .h = 7},
                        {.color = kYellow, .radius = kRound, .shadow = false});
  dot.takesTouches = false;
  game.funnyDotPrefab = dot.object;

  const auto group = [](Object& object) -> CanvasGroup& { return object.Add<CanvasGroup>(); };
  Image& circle = AddPanel(view, "CheckmarkCircle", {.y = 0.5f, .w = 120, .h = 120},
                           {.color = kGreen.WithAlpha(0.25f), .radius = kRound, .shadow = false});
  circle.takesTouches = false;
  game.canvasGroupCheckmarkCircle = group(*circle.object);
  game.animCheckmarkCircle = circle.object->Add<AnimateScaleUpDown>();
  Image& check = AddIcon(view, "check", {.w = 90, .h = 90}, kGreen);
  check.object->name = "Checkmark";
  game.canvasGroupCheckmark = group(*check.object);
  game.animCheckmark = check.object->Add<AnimateScaleUpDown>();
  for (const Ref<AnimateScaleUpDown>& anim : {game.animCheckmark, game.animCheckmarkCircle}) {
    anim->fromZero = true;
    anim->SetSecondsToTarget(0.25f);
    anim->secondsToOrigin = 0.2f;
  }
  Button& next = AddIconButton(view, "ButtonNext", "next",
                               {.x = 1, .y = 0, .w = 34, .h = 34, .dx = -26, .dy = 22}, kGreen);
  game.canvasGroupButtonNext = group(*next.object);

  game.gridGeneric = AddGridGeneric(*board.canvas.object);
}

}  // namespace brinko::cursive
