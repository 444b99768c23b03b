/*
 * Runs the tutorial of a chosen clay model, from the list of colours to the last step. The view's
 * coroutine in flow shows the start screen, then, after the start button, loads the bundle of
 * pictures and waits for the video controller to become ready. The controller reads the step
 * definition, collects the frames, and then plays one step at a time with its text, voice and
 * model part. The two share loadAsyncProgress: the download fills the first half and the
 * collecting of frames the second, and Update draws it. Stepping past the last step closes the
 * view and opens the finish window.
 */
#include "challenges/kit/banner.h"
#include "challenges/kit/held_ready.h"
#include "challenges/kit/level_bar.h"
#include "content/content_lookup.h"
#include "core/texts.h"
#include "games/art/modeling_clay/modeling_clay.h"
#include "platform/assets/text_asset.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/render/texture.h"
#include "platform/scene/easing.h"
#include "platform/scene/object_template.h"
#include "platform/scene/tween.h"
#include "platform/storage/json_record.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace brinko::art {
namespace {

using Game = Challenge_KIN_VIS_Modeling_Clay_1;

/// The frame player's fade, in alpha steps of one frame each.
constexpr int kFade[] = {255, 200, 145, 90, 35};

}  // namespace

// The tutorial view

void UIMorviTutorialModeling::Start() {
  // Seven letters share six colours, so the index wraps: the last letter, at index 6, takes colour
  // 6 % 6 = 0, the same red as the first.
  constexpr std::string_view kLetters = "MORVINA";
  constexpr std::string_view kColours[] = {"#e8454a", "#50a3da", "#e42b88",
                                           "#f6a900", "#874996", "#b9cd00"};
  morvina.clear();
  for (size_t i = 0; i < kLetters.size(); ++i)
    morvina.push_back(
        fmt::format("<color={}>{}</color>", kColours[i % std::size(kColours)], kLetters[i]));
}

// Never finishes by itself: it runs until name.Stop(). Each pass rebuilds the word with one letter
// enlarged for 0.3 seconds, so the seven letters take about 2.1 seconds a round. With a font size
// of 16, big is 19.2 and the tag is written as 19.
Task UIMorviTutorialModeling::AnimateMorvina() {
  uiTextMorvina->object->SetActive(true);
  const float big = 1.2f * uiTextMorvina->fontSize;
  for (;;) {
    for (size_t grown = 0; grown < morvina.size(); ++grown) {
      std::string text;
      for (size_t i = 0; i < morvina.size(); ++i) {
        text += i == grown ? fmt::format(" <size={:.0f}>{}</size> ", big, morvina[i])
                           : " " + morvina[i] + " ";
      }
      uiTextMorvina->text = Text(text);
      co_await Seconds(0.3f);
      uiTextMorvina->text = Text("");
    }
  }
}

void UIMorviTutorialModeling::DisplayTutorialView() {
  mainScript->HideCompanion();
  showSliderProgress = false;
  canvasGroup->SetShown(true);
  // An earlier flow may still be waiting on a voice line. Left alive, it would go on acting on the
  // screen that the new one resets.
  flow.Stop();
  flow = Run(ShowStartScreen());
}

// Puts every part back to its first state, as the view is reused from one model to the next, and
// then speaks the introduction. The start button is active from the beginning, so the waits at the
// end can be cut off at any point by ShowTransitionScreen.
Task UIMorviTutorialModeling::ShowStartScreen() {
  Game& game = *mainScript;
  containerClaySticks->SetActive(true);
  screenStart->SetShown(true);
  screenTutorial->SetShown(false);
  uiTextYouSelected->object->SetActive(false);
  uiTextMorvina->object->SetActive(false);
  uiTextYouWillNeed->object->SetActive(true);
  btnStart->SetActive(true);
  containerClaySticks->DestroyChildren();
  if (object3D) object3D->Destroy();
  morviInfo = game.itemSelected;
  const std::string& slug = morviInfo.slugObject3D;
  uiTextYouSelected->text = Texts::GetTextUI("ui_you_selected") + Text(": ") +
                            Texts::GetTextNameCharacter(slug).ToUpper();
  uiTextYouWillNeed->text = Texts::GetTextActivities("companion_you_will_need_morvina") +
                            Text(fmt::format(" {} ", morviInfo.colors.size())) +
                            Texts::GetTextActivities("companion_plasticne_colors_morvina");
  // The previous tutorial may have left the 3D view in its place over the steps.
  theme::PlaceAt(*container3d->object, modelOverColours);
  container3d->object->SetActive(true);
  if (const Asset<ObjectTemplate> model =
          game.vfs.Require<ObjectTemplate>("prefabs/experiences/" + slug)) {
    object3D = model->Instantiate(container3d->Stage());
    object3D->SetLocalEuler(Vec3(20, 130, 0));
    container3d->FrameThing(0.75f);
  }
  std::vector<Ref<ClayStick>> sticks;
  for (const std::string& colour : morviInfo.colors) {
    const auto found = std::ranges::find(game.colors, colour, &UIMorviItemObjectColor::slugColor);
    // A colour that the game's list does not know gets no stick, and the others still show.
    if (found == game.colors.end()) continue;
    Object& stick = clayStickModel->Copy(containerClaySticks);
    stick.SetActive(true);
    ClayStick& clay = stick.GetOrAdd<ClayStick>();
    clay.Set(*this, *found);
    clay.interactable = true;
    sticks.push_back(clay);
  }
  // The play call returns the seconds to wait for its line, and half a second of pause is added: a
  // line of 3 seconds gives 3.5. The sticks already stand in the row by now and are animated one
  // after another below.
  co_await Seconds(game.PlayBeforeStart() + 0.5f);
  for (const Ref<ClayStick>& stick : sticks)
    co_await Seconds(stick->Animate() + 0.5f);
  co_await Seconds(game.PlayBeforeStartTwo() + 0.5f);
}

void UIMorviTutorialModeling::ShowTransitionScreen() {
  mainScript->PlayButtonSound(0);
  // Ends the introduction where it stands, so no further line or stick animation starts during the
  // transition.
  flow.Stop();
  flow = Run(FirstToSecondTransition());
}

Task UIMorviTutorialModeling::FirstToSecondTransition() {
  Game& game = *mainScript;
  Banner().HideMessageNow();
  Tween::MoveLocalAxis(containerClaySticks, 1, -300, 1).Easing(Ease::InSine);
  // As long as the slide above, so the row is switched off only once it has moved out.
  co_await Seconds(1);
  containerClaySticks->SetActive(false);
  uiTextYouWillNeed->object->SetActive(false);
  btnStart->SetActive(false);
  uiTextYouSelected->object->SetActive(true);
  // A task of its own, apart from flow, because the name has to keep moving while flow waits for
  // the load.
  name.Stop();
  name = Run(AnimateMorvina());
  game.PlayYouHadChoosen();
  co_await Seconds(1);
  loadAsyncProgress = 0;
  showSliderProgress = true;
  // Lets go of the previous model's bundle before the next one is requested.
  bank.Free();
  bank.StartLoad({"video/clay/" + morviInfo.slugObject3D});
  while (!bank.Loaded() && !bank.Error()) {
    // The download counts for half of the bar: a progress of 0.6 gives 30. VideoPreload carries on
    // from 50.
    loadAsyncProgress = bank.Progress() * 100 * 0.5f;
    co_await NextFrame();
  }
  if (bank.Error()) {
    LogError("<bank error> True");
    HideTutorialView();
    co_return;
  }
  bank.PreloadAssets();
  VideoTutorialController& video = *m_videoTutorialController;
  video.Initialize(morviInfo.slugObject3D, *this, bank);
  if (video.totalSteps == 0) {
    // Without its definition the tutorial cannot be shown: back to the grid, not a wait for ever.
    game.TouchButtonBack();
    co_return;
  }
  // Set at once when the model is the one prepared last, otherwise at the end of VideoPreload.
  while (!video.ready)
    co_await NextFrame();
  co_await Seconds(0.5f);
  // Shown once the frames held as they were read are on the GPU, as a board dealt hidden is.
  co_await game.DealHidden([] {});
  showSliderProgress = false;
  ShowTutorialScreen();
  game.sounds.front()->volume = 0.1f;
}

// Moves from the loading screen to the first step. The model is framed again after PlaceAt,
// because the view's new place has another size.
void UIMorviTutorialModeling::ShowTutorialScreen() {
  name.Stop();
  screenStart->SetShown(false);
  screenTutorial->SetShown(true);
  theme::PlaceAt(*container3d->object, modelOverSteps);
  if (object3D) container3d->FrameThing(0.75f);
  m_videoTutorialController->Show(false);
}

// The way out after the last step: Show calls it once currentStep has passed totalSteps.
void UIMorviTutorialModeling::HideTutorialScreen() {
  flow.Stop();
  HideTutorialView();
  mainScript->finish->DisplayWindows();
}

void UIMorviTutorialModeling::HideTutorialView() {
  flow.Stop();
  name.Stop();
  mainScript->HideLevelBar();
  if (object3D) object3D->Destroy();
  // Cleared so that later checks of object3D find no model.
  object3D = {};
  canvasGroup->SetShown(false);
  containerClaySticks->SetActive(false);
  container3d->object->SetActive(false);
  showSliderProgress = false;
}

void UIMorviTutorialModeling::Update() {
  sliderProgress->object->SetActive(showSliderProgress);
  if (!showSliderProgress) return;
  // Rounded once for both outputs, so bar and label agree: 62.4 sets the slider to 0.62 and the
  // label to 62%.
  const float pg = std::round(loadAsyncProgress);
  sliderProgress->SetValueSilently(pg / 100);
  uiSliderProgressStatus->text = fmt::format("{}%", static_cast<int>(pg));
}

// The video tutorial

void VideoTutorialController::Initialize(const std::string& slug, UIMorviTutorialModeling& view,
                                         const AssetBundleBank& bank) {
  ready = false;
  parentScript = view;
  currentStep = 1;
  id = slug;
  m_clayExperienceSteps = {};
  // Collects step_1, step_2 and so on from the model and stops at the first missing number, so
  // step_1, step_2 and step_4 give two groups. Done on each opening, even for the same slug,
  // because the start screen instantiates a new model.
  if (view.object3D) {
    ClayExperienceSteps& steps = view.object3D->GetOrAdd<ClayExperienceSteps>();
    steps.steps.clear();
    for (int step = 1;; ++step) {
      const Ref<Object> group = view.object3D->FindDeep(fmt::format("step_{}", step));
      if (!group) break;
      steps.steps.emplace_back(std::vector<Ref<Object>>{group});
    }
    m_clayExperienceSteps = steps;
  }
  // The same model as last time: its frames are still in videoSteps and totalSteps still holds, so
  // nothing is collected again.
  if (!lastExp.empty() && lastExp == slug) {
    view.loadAsyncProgress = 100;
    ready = true;
    return;
  }
  videoSteps.clear();
  // Emptied before the work starts and set again only at its end. A preload stopped halfway
  // therefore cannot pass for a complete one on the next opening.
  lastExp.clear();
  totalSteps = 0;
  // Leaves totalSteps at 0 and ready false, which the caller tests before it starts waiting.
  if (!LoadJson("clay_" + slug)) return;
  // A preload still running would push its frames into the same videoSteps.
  loading.Stop();
  loading = Run(VideoPreload(bank));
}

// A missing file, text that does not parse and a list without steps all return false. jsonClay and
// totalSteps change only on success.
bool VideoTutorialController::LoadJson(const std::string& name) {
  LogInfo("<json> = LoadJson: {}", name);
  const Asset<TextAsset> text = LoadBuiltIn<TextAsset>("Clay/" + name, Need::Optional);
  const std::optional<JsonClayRootObject> parsed =
      text ? ParseRecord<JsonClayRootObject>(text->text) : std::nullopt;
  if (!parsed || parsed->data.empty()) {
    LogError("<i18n> - File not found {}", name);
    return false;
  }
  jsonClay = *parsed;
  totalSteps = Count(jsonClay.data);
  return true;
}

Task VideoTutorialController::VideoPreload(const AssetBundleBank& bank) {
  // The bar counts moves between steps, so 8 steps need 7 levels. The lower bound of 1 covers a
  // tutorial with a single step.
  parentScript->mainScript->ConfigureLevelBar(Levels{std::max(1, totalSteps - 1)});
  for (int step = 1; step <= totalSteps; ++step) {
    std::vector<Asset<Texture>> frames;
    for (int frame = 1; frame <= jsonClay.data[static_cast<size_t>(step - 1)].frames; ++frame) {
      const std::string name = fmt::format("{}/step_{}/frame_{}", id, step, frame);
      if (Asset<Texture> texture = bank.GetAsset<Texture>(name)) {
        // On the workers while the bar fills, with the copy that the GPU blends, so that sending
        // it later only hands that over.
        texture->DecodeAhead(true, true);
        frames.push_back(texture);
      }
      // Waits a frame after each picture, found or not, which spreads the work and lets the bar be
      // redrawn.
      co_await NextFrame();
    }
    // Added even when no frame was found, so that index step - 1 means the same step here as in
    // jsonClay.data.
    videoSteps.push_back(std::move(frames));
    // Covers 50 to 100: with four steps the values are 62.5, 75, 87.5 and 100.
    parentScript->loadAsyncProgress =
        static_cast<float>(step) * 50 / static_cast<float>(totalSteps) + 50;
  }
  // Held, and so sent as the full bar stays a moment, so that no step pays for its first showing.
  std::vector<Asset<Texture>> held;
  for (const std::vector<Asset<Texture>>& frames : videoSteps)
    held.insert(held.end(), frames.begin(), frames.end());
  kit::HoldPictures(*object, held);
  // Only frames taken out whole are kept for the next opening of the same model.
  lastExp = id;
  ready = true;
}

// Shows currentStep. A replay runs the frames again but leaves the banner and the part's name
// alone, and starts the voice again only if it has ended.
void VideoTutorialController::Show(bool fromReplay) {
  if (!ready) return;
  Game& game = *parentScript->mainScript;
  game.PlayButtonSound(1);
  navigation = false;
  // Next on the last step leads here, which is why its button stays visible on that step.
  if (currentStep == totalSteps + 1) {
    parentScript->HideTutorialScreen();
    return;
  }
  btnAgain->SetActive(false);
  game.ShowLevelBar();
  btnNext->SetActive(totalSteps > 0);
  btnPrev->SetActive(currentStep != 1);
  if (m_clayExperienceSteps) m_clayExperienceSteps->HideAll();
  const JsonClay& step = jsonClay.data.at(static_cast<size_t>(currentStep - 1));
  if (!(fromReplay && m_audioSource->IsPlaying())) {
    if (!fromReplay) {
      Banner().HideMessageNow();
      // The step's text is an activity text, in the language of the app.
      Banner().SetLinesByLeght(Texts::GetTextActivities(step.text));
      Banner().ShowMessage();
      uiText3dPart->text = Texts::GetTextActivities(step.model).ToUpper();
    }
    m_audioSource->Stop();
    if (const Asset<AudioClip> clip =
            game.soundsVfs.Get<AudioClip>(fmt::format("Indications/{}/step_{}", id, currentStep)))
      m_audioSource->PlayOneShot(clip);
  }
  // Steps count from 1 and the groups from 0. HideAll above has cleared the previous step's group.
  if (m_clayExperienceSteps) m_clayExperienceSteps->Show(currentStep - 1);
  // The old player must stop first, since both would write to the same two pictures.
  video.Stop();
  videoBottom->texture = nullptr;
  video = Run(PlayVideo());
  Run(EnableNavigationButtons());
}

void VideoTutorialController::Next() {
  if (!navigation) return;
  // The move from the last step to the finish has no level: with 5 steps the bar rises on the
  // first four presses and not on the fifth.
  if (currentStep < totalSteps) parentScript->mainScript->LevelBar().IncreaseLevelBar();
  ++currentStep;
  Show(false);
}

void VideoTutorialController::Prev() {
  if (!navigation) return;
  parentScript->mainScript->LevelBar().DecreaseLevelBar();
  if (currentStep > 1) --currentStep;
  Show(false);
}

// Show locks navigation and this opens it again after 1.1 seconds, so quick taps do not skip
// steps.
Task VideoTutorialController::EnableNavigationButtons() {
  co_await Seconds(1.1f);
  navigation = true;
}

// Crossfades through the frames. The top picture holds frame i, the bottom one frame i + 1, and
// fading the top reveals the next. With three frames, i = 0 fades to frame 1, i = 1 fades to frame
// 2, and the loop ends. A single frame is shown without a fade, and an empty list only brings up
// the replay button.
Task VideoTutorialController::PlayVideo() {
  const std::vector<Asset<Texture>>& frames = videoSteps.at(static_cast<size_t>(currentStep - 1));
  const int count = Count(frames);
  if (count < 1) {
    btnAgain->SetActive(true);
    co_return;
  }
  for (int i = 0;; ++i) {
    const int next = std::min(i + 1, count - 1);
    // Full alpha returns together with the new texture. The top then shows the frame that the
    // bottom was already showing, so the swap is not noticeable.
    videoTop->color = kWhite;
    videoTop->texture = frames[static_cast<size_t>(i)];
    videoBottom->texture = frames[static_cast<size_t>(next)];
    if (next == i) break;
    co_await Seconds(0.1f);
    for (const int alpha : kFade) {
      videoTop->color = kWhite.WithAlpha(static_cast<float>(alpha) / 255);
      co_await NextFrame();
    }
    if (i + 2 >= count) break;
  }
  btnAgain->SetActive(true);
}

}  // namespace brinko::art
