#include "challenges/framework/challenge_level_completed.h"

#include <utility>

#include "challenges/framework/attempt_store.h"
#include "challenges/framework/celebration.h"
#include "challenges/framework/challenge.h"
#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/companion/companion_in_canvas.h"
#include "challenges/framework/companion/companion_model.h"
#include "challenges/framework/confetti.h"
#include "challenges/framework/congratulations.h"
#include "challenges/framework/continue/ui_continue_challenge.h"
#include "challenges/framework/radial_level_bar.h"
#include "challenges/framework/results_view.h"
#include "content/clips.h"
#include "core/childrens_controller.h"
#include "core/coins_controller.h"
#include "core/texts.h"
#include "platform/animation/animator.h"
#include "platform/assets/resources.h"
#include "platform/base/random.h"
#include "platform/model/model.h"
#include "platform/render/camera.h"
#include "platform/scene/easing.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"
#include "platform/ui/canvas_group.h"
#include "shell/brinko_analytics.h"
#include "shell/brinko_reminder_play_challenge.h"
#include "shell/scene_flow.h"
#include "shell/sort_orders.h"
#include "shell/speak.h"
#include "theme/theme.h"
#include "theme/view_3d.h"

namespace brinko {

using namespace theme;

namespace {

constexpr Place kCoinPlace{.x = 1, .y = 1, .w = 22, .h = 22, .dx = -55, .dy = -17};
constexpr Place kRingPlace{.y = 0.665f, .w = 84, .h = 84};
constexpr Place kTitlePlace{.y = 0.853f, .w = 164, .h = 29};
constexpr Place kCompanionPlace{.y = 0.27f, .w = 170, .h = 170};

/// The pictures of the overlay and of the results that only they show.
constexpr std::array kPicturesAhead{"Images/Challenges/star", "Images/Challenges/coin",
                                    "Images/Challenges/stopwatch"};

/// What the overlays of the scene that plays show, held from its loader on.
struct Ahead {
  Asset<Model> companion;
  std::vector<Asset<Sprite>> pictures;
};

Ahead& Held() {
  static Ahead held;
  return held;
}

}  // namespace

Object& ChallengeLevelCompleted::BuildAhead() {
  Canvas& canvas =
      Canvas::CreateOverlay("CanvasChallengeLevelCompletedAhead", SortOrder::kLevelOverlay);
  canvas.object->Add<CanvasGroup>().SetShown(false);
  AddBackdrop(*canvas.object, Backdrop::Party);
  Object& view = AddBox(*canvas.object, "LevelView");
  Celebration::AddRays(view, {.y = kRingPlace.y, .w = 260, .h = 260});
  {
    // A few pieces of each, which leave the chances of the run as they were.
    const Random::Kept chance;
    Confetti::Throw(view, "Confetti", 2);
  }
  Celebration::AddRibbon(view, "Title", Texts::GetTextCompanion("companion_level_completed"),
                         kTitlePlace);
  RadialLevelBar::AddTo(view, kRingPlace).ShowShare(50);
  Ahead& held = Held();
  held = {.companion = Resources::Load<Model>(kCompanionModel)};
  for (const char* path : kPicturesAhead) {
    const Asset<Sprite> picture = Picture(path);
    if (!picture) continue;
    AddPicture(view, "Picture", picture, {.w = 22, .h = 22});
    held.pictures.push_back(picture);
  }
  for (const std::string_view icon : {"home", "replay"}) {
    const Asset<Sprite> picture = Icon(icon);
    AddPicture(view, "Icon", picture, {.w = 22, .h = 22});
    held.pictures.push_back(picture);
  }
  Companion_In_Canvas::AddView(view, kCompanionPlace, Companion_In_Canvas::Status::LevelCompleted);
  return *canvas.object;
}

void ChallengeLevelCompleted::LetGoOfAhead() {
  Held() = {};
  UIContinueChallenge::Shared().proposed = false;
}

ChallengeLevelCompleted& ChallengeLevelCompleted::Create(int level) {
  Canvas& canvas = Canvas::CreateOverlay("CanvasChallengeLevelCompleted", SortOrder::kLevelOverlay);
  AddBackdrop(*canvas.object, Backdrop::Party);
  auto& view = canvas.object->Add<ChallengeLevelCompleted>();
  view.level = level;
  return view;
}

ChallengeLevelCompleted& ChallengeLevelCompleted::CreateOverGame(int level,
                                                                 std::function<void()> whenShown) {
  ChallengeLevelCompleted& view = Create(level);
  view.object->Add<CanvasGroup>().SetShown(false);
  view.unseenUntilTheNextFrame = true;
  view.whenShown = std::move(whenShown);
  return view;
}

void ChallengeLevelCompleted::OnDestroy() {
  for (const Ref<Camera>& camera : covered) {
    if (camera) camera->covered = false;
  }
}

bool ChallengeLevelCompleted::IsLastLevel() const {
  return level >= Level::levelsInChallenge;
}

void ChallengeLevelCompleted::Start() {
  BrinkoReminderPlayChallenge::Shared().reminderPlayChallengeStop = true;
  Run(MoveOn());
  BuildLevelView();
  if (IsLastLevel() && UIContinueChallenge::DisplayModuleChallenge())
    UIContinueChallenge::Propose();
  if (ChallengeController::Instance().challengeInitiated &&
      ChildrensController::HasChildPlaying()) {
    CoinsController::Instance().AddCoinsByChallenge(level, Challenge::complexity);
    AddCoinCounter();
  }
  if (unseenUntilTheNextFrame) {
    Run(ShowInTheNextFrame());
  } else {
    Show();
  }
}

Task ChallengeLevelCompleted::ShowInTheNextFrame() {
  // Built in the frame before, whose drawing it spares the frame that shows it; one built before
  // the tasks of its frame go on would otherwise go on in that very frame.
  const int64_t built = Time::Frame();
  while (Time::Frame() == built)
    co_await NextFrame();
  Show();
}

void ChallengeLevelCompleted::Show() {
  shown = true;
  if (const Ref<CanvasGroup> group = object->Get<CanvasGroup>()) group->SetShown(true);
  if (paintedAhead) paintedAhead->drawsUnseen = false;
  if (whenShown) std::exchange(whenShown, nullptr)();
  // Its backdrop covers the whole screen: the game's views on it draw nothing meanwhile. They see
  // on, so that a board dealt under it is made ready through them as before.
  for (const Ref<Camera>& camera : Camera::All()) {
    if (camera->target || camera->covered) continue;
    camera->covered = true;
    covered.push_back(camera);
  }
  AudioSource& jingle = object->Add<AudioSource>();
  Experience::SetAudioMixer(jingle, "Challenges", "Character");
  jingle.PlayOneShot(Clips::GetAudioClip(
      IsLastLevel() ? "Challenges/Challenge_Completed" : "Challenges/Level_Completed",
      ClipKind::EN));
}

void ChallengeLevelCompleted::BuildLevelView() {
  levelView = AddBox(*object, "LevelView");
  Celebration::AddRays(*levelView, {.y = kRingPlace.y, .w = 260, .h = 260});
  if (IsLastLevel()) {
    Confetti::Throw(*levelView, "Stars", 26, Picture("Images/Challenges/star"));
  } else {
    Confetti::Throw(*levelView, "Confetti", 60);
  }

  const Text title = IsLastLevel() ? Texts::GetTextUI("ui_challenge_completed")
                                   : Texts::GetTextCompanion("companion_level_completed");
  Celebration::PopIn(Celebration::AddRibbon(*levelView, "Title", title, kTitlePlace), 0.15f);

  RadialLevelBar& bar = RadialLevelBar::AddTo(*levelView, kRingPlace);
  bar.SetValuesByLevel(level);
  Celebration::PopIn(*bar.object);

  Companion_In_Canvas& companion = Companion_In_Canvas::AddView(
      *levelView, kCompanionPlace, Companion_In_Canvas::Status::LevelCompleted);
  if (unseenUntilTheNextFrame) {
    // The frame that builds the overlay draws nothing else: the companion is painted there, as it
    // stands, and the frame that shows the overlay shows that picture rather than painting it.
    if (const Ref<Object> view = levelView->Find("CompanionView")) {
      paintedAhead = view->Get<theme::View3D>();
      paintedAhead->drawsUnseen = true;
      companion.anim->speed = 0;
      if (companion.speakCompanion) companion.speakCompanion->AtRest();
    }
  }
  Run(Congratulate(companion));
}

void ChallengeLevelCompleted::AddCoinCounter() {
  const CoinsController& coins = CoinsController::Instance();
  Object& counter =
      *AddPanel(*levelView, "Coins_Indicator",
                {.x = 1, .y = 1, .w = 54, .h = 18, .dx = -33, .dy = -17}, {.radius = kRound})
           .object;
  const Ref<Label> number = AddLabel(counter, "Text", fmt::format("{}", coins.currentAmount),
                                     {.w = -22, .dx = 7}, {.font = Typeface::PrintBold});
  const Asset<Sprite> picture = Picture("Images/Challenges/coin");
  const Ref<Object> purse = AddPicture(*levelView, "Coin", picture, kCoinPlace).object;

  // Each coin that was won flies from the ring into the counter.
  for (int index = 0; index < coins.coinsNew; ++index) {
    const Ref<Object> coin =
        AddPicture(*levelView, "CoinWon", picture, {.y = kRingPlace.y, .w = 22, .h = 22}).object;
    const float delay = 1.1f + index * std::min(0.25f, 2.0f / coins.coinsNew);
    Celebration::PopIn(*coin, delay);
    Tween::Move(coin, purse->Position(), 0.75f)
        .Easing(Ease::InBack)
        .Delay(delay)
        .Then(*coin, [coin, purse, number, total = coins.currentAmount + index + 1] {
          number->text = fmt::format("{}", total);
          purse->SetLocalScale(1.3f);
          Tween::Scale(purse, Vec3(1), 0.15f);
          purse->GetOrAdd<AudioSource>().PlayOneShot(
              Clips::GetAudioClip("Challenges/Coins", ClipKind::EN), 0.4f);
          coin->Destroy();
        });
  }
}

Task ChallengeLevelCompleted::Congratulate(Ref<Companion_In_Canvas> companion) {
  // The companion starts first.
  co_await NextFrame();
  if (paintedAhead) {
    // Over a game, in the frame after the one that shows the overlay, which shows it as it was
    // painted ahead.
    while (!shown)
      co_await NextFrame();
    co_await NextFrame();
    if (!companion) co_return;
    companion->anim->speed = 1;
  }
  companion->speakCompanion->PlayVoiceSeq(
      IsLastLevel() ? Congratulations::GetAudioClipFinishChallenge()
                    : Congratulations::GetAudioClipRandomLevelEndCongratulation());
  while (companion) {
    companion->SetCelebration();
    co_await Seconds(Challenge::timeShowLevelCompleted / 2);
  }
}

Task ChallengeLevelCompleted::MoveOn() {
  co_await Seconds(Challenge::timeShowLevelCompleted);
  ChallengeController& controller = ChallengeController::Instance();
  if (controller.finishChallenge) {
    ChallengeController::ShowButtonsExit(false);
    ChallengeController::HideUICanvas();
    controller.challengeInfoPlayed.SetCompleted();
    controller.challengeFinished = true;
    BrinkoAnalytics::LogActivityCompleted(controller.challengePlayed);
    // Gone from this very frame, which would otherwise draw its companion and rays once more
    // under the results, twice the pixels of any other frame of the scene.
    levelView->SetActive(false);
    levelView->Destroy();
    // After the view, which shows the time and may pay a bonus for a new best one.
    ResultsView::Show(*object);
    AttemptStore::KeepFinished();
  } else if (fromScene && !controller.newChallengeScene.empty()) {
    SceneFlow::Load(std::exchange(controller.newChallengeScene, ""));
  }
}

}  // namespace brinko
