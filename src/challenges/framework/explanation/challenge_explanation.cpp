/*
 * Shows a challenge's explanation: a series of pictures that fade into each other while the
 * companion speaks, and then the challenge itself. `Start` works out one total time from the
 * spoken lines and runs the voice, the pictures and the closing timer side by side on it. The play
 * button and that timer both end in `FinishExplanation`. `MakeReady` sets the first picture and
 * sends the later ones ahead.
 */
#include "challenges/framework/explanation/challenge_explanation.h"

#include <algorithm>

#include "challenges/framework/activities.h"
#include "challenges/framework/challenge_controller.h"
#include "content/vfs.h"
#include "core/language.h"
#include "core/texts.h"
#include "platform/render/ahead.h"
#include "platform/ui/tweens.h"
#include "shell/speak.h"
#include "theme/theme.h"

namespace brinko {
namespace {

constexpr float kSecondsWithoutVoice = 3;

// Names the folders from the most specific to the most general: for a code of "en",
// "/en/tutorial/", "/en/", "/tutorial/" and "/".
VFS TutorialAssets() {
  const std::string language = "/" + Language::Code() + "/";
  return VFS::InBundles({language + "tutorial/", language, "/tutorial/", "/"});
}

}  // namespace

std::vector<Asset<AudioClip>> ChallengeExplanation::LinesToSay(
    const ChallengeController& controller) {
  const ActivityInfo& activity = controller.currentAccessInfo;
  std::vector<Asset<AudioClip>> lines;
  const Activity* entry = Activities::Find(activity.slugActivity);
  // The greeting comes before the explanation, and only for these activities.
  if (activity.IsZUQ() || (entry && entry->greeting)) {
    const VFS greetings({"Sounds/Challenges/Explanation/" + Language::Code() + "/"});
    lines.push_back(greetings.Require<AudioClip>("hello_i_need_your_help"));
  }
  lines.push_back(TutorialAssets().Require<AudioClip>(controller.finalNameAudio));
  // Missing clips are dropped here, because the callers ask each line for its length.
  std::erase_if(lines, [](const Asset<AudioClip>& line) { return !line; });
  return lines;
}

namespace {

void BuildExplanationScene(Scene& scene) {
  using namespace theme;
  AddBackdrop(scene, Backdrop::Meadow);
  Object& canvas = *Canvas::CreateOverlay("CanvasExplanation").object;
  auto& explanation = canvas.Add<ChallengeExplanation>();

  const std::string& title = ChallengeController::Instance().currentAccessInfo.nameActivity;
  AddLabel(canvas, "Title", Texts::GetTextUI(title), {.y = 1, .w = 160, .h = 36, .dy = -48}, kTitle)
      .lineSpacing = 0.9f;

  Object& board =
      *AddPanel(canvas, "Board", {.y = 0.57f, .w = 156, .h = 166}, {.radius = 14}).object;
  Object& step = AddBox(board, "Step", {.w = 144, .h = 144, .dy = 5});
  explanation.step = step.Add<CanvasGroup>();
  explanation.imageStep = AddPicture(step, "ImageStep");
  const Place word{.y = 0.88f, .w = -16, .h = 26};
  const LabelStyle wordStyle{.size = 18, .color = kBlue, .font = Typeface::PrintBold};
  explanation.textBalloon =
      AddLabel(step, "TextBalloon", Texts::GetTextUI("ui_explanation_balloon"), word, wordStyle);
  explanation.textXylo = AddLabel(step, "TextXylo", {}, word, wordStyle);
  Object& marks = *AddRow(board, "Marks", {.y = 0, .h = 6, .dy = 9}).object;
  // `SetStep` colours a mark for every step by index, so there must be `NUM_STEPS` of them before
  // it runs.
  for (int index = 0; index < ChallengeExplanation::NUM_STEPS; ++index) {
    explanation.stepMarks.emplace_back(
        AddPanel(marks, "Mark", {.w = 6, .h = 6}, {.radius = kRound, .shadow = false}));
  }

  explanation.companion =
      Companion_In_Canvas::AddView(canvas, {.y = 0.17f, .w = 124, .h = 124, .dx = -32},
                                   Companion_In_Canvas::Status::Explanation);
  AddIconButton(canvas, "ButtonPlay", "play", {.y = 0.16f, .w = 48, .h = 48, .dx = 48}, kGreen)
      .onClick.Bind(explanation, &ChallengeExplanation::FinishExplanation);
}

}  // namespace

void ChallengeExplanation::Start() {
  const ChallengeController& controller = ChallengeController::Instance();
  ChallengeController::ShowButtonsExit(true);
  // Both labels sit in the same place, so at most one is shown; the xylophone's wins when both are
  // asked for.
  textBalloon->object->SetActive(controller.needCaseBalloon && !controller.needCaseXylo);
  textXylo->object->SetActive(controller.needCaseXylo);

  std::vector<Asset<AudioClip>> lines =
      std::exchange(ChallengeController::Instance().explanationLines, {});
  if (lines.empty()) lines = LinesToSay(controller);
  // One fade for each step is added to the speech, so that the time between fades adds up to the
  // length of the lines. Without any line the pictures share three seconds.
  float timeAudio = lines.empty() ? kSecondsWithoutVoice : TIME_FADE * NUM_STEPS;
  for (const Asset<AudioClip>& line : lines) {
    timeAudio += line->Length();
  }
  companion->SetHello();
  Run(SayLines(lines));
  Run(ShowSteps(timeAudio / NUM_STEPS));
  After(timeAudio, [this] { FinishExplanation(); });
}

void ChallengeExplanation::MakeReady() {
  SetStep(0);
  const std::string& img = ChallengeController::Instance().finalNameImg;
  for (int index = 1; index < NUM_STEPS; ++index) {
    // A later picture that is not found is passed over here; `SetStep` asks for it again when its
    // turn comes.
    if (const Asset<Sprite> later =
            TutorialAssets().Get<Sprite>(fmt::format("{}_{:02}", img, index + 1))) {
      Ahead::Send(later->texture);
      // Held by the scene so that the picture stays loaded until its step.
      laterSteps.push_back(later);
    }
  }
}

void ChallengeExplanation::FinishExplanation() {
  // The button and the timer can both arrive here, and the flag lets only the first load the
  // challenge.
  if (!std::exchange(finish, true)) ChallengeController::LoadChallengeScene(false);
}

// The lines are taken by value because the task runs on after `Start` has returned and its own
// list is gone.
Task ChallengeExplanation::SayLines(std::vector<Asset<AudioClip>> lines) {
  for (const Asset<AudioClip>& line : lines) {
    companion->speakCompanion->PlayVoiceSeq(line);
    // Waits out each line, so that the next does not cut it off.
    co_await Seconds(line->Length());
  }
}

Task ChallengeExplanation::ShowSteps(float interval) {
  SetStep(0);
  for (int index = 1; index < NUM_STEPS; ++index) {
    // With an interval of 4 seconds and a fade of 0.5, the pictures change at 4.5, 8.5 and 12.5
    // seconds.
    co_await Seconds(interval - TIME_FADE);
    co_await Ui::FadeGroup(step, 0, TIME_FADE);
    // The first picture came without a fade, and gives that time to a pause.
    if (index == 1) co_await Seconds(TIME_FADE);
    SetStep(index);
    // Not awaited: the fade in runs during the wait for the next step.
    Ui::FadeGroup(step, 1, TIME_FADE);
  }
}

void ChallengeExplanation::SetStep(int index) {
  const std::string& img = ChallengeController::Instance().finalNameImg;
  // Steps count from 0 and the file names from 01, with two digits: step 0 of "x" is "x_01".
  imageStep->sprite = TutorialAssets().Require<Sprite>(fmt::format("{}_{:02}", img, index + 1));
  const bool english = Language::Is(LANGUAGE::EN);
  // The last step shows a different note from all those before it, named by letter in English and
  // by syllable otherwise.
  if (index < NUM_STEPS - 1) {
    textXylo->text = english ? "D" : "RE";
  } else {
    textXylo->text = english ? "F" : "FA";
  }
  for (int mark = 0; mark < NUM_STEPS; ++mark) {
    stepMarks[mark]->color = mark == index ? theme::kBlue : theme::kMist;
  }
}

void RegisterExplanationScene() {
  Scenes::Register("Challenge_Explanation", BuildExplanationScene);
}

}  // namespace brinko
