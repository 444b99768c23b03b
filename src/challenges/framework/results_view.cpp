/*
 * Builds the page that ends a challenge and keeps the best time. `Show` adds the banner, buttons,
 * optional continue module and scores, and only then compares the play time with the stored best.
 * A record starts `CelebrateRecord`, which hides the page behind a treasure chest until
 * `ReturnFromChest` brings it back with the bonus written out. The continue module's time is
 * started at the end of either path, so that it does not run during the celebration.
 */
#include "challenges/framework/results_view.h"

#include "challenges/framework/attempt.h"
#include "challenges/framework/celebration.h"
#include "challenges/framework/challenge.h"
#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/challenge_level_completed_treasure.h"
#include "challenges/framework/confetti.h"
#include "challenges/framework/continue/ui_continue_challenge.h"
#include "challenges/framework/radial_level_bar.h"
#include "content/clips.h"
#include "core/coins_controller.h"
#include "core/texts.h"
#include "platform/audio/audio_source.h"
#include "theme/theme.h"

namespace brinko {

using namespace theme;

namespace {

/// A picture over a figure and its caption. Gives the figure.
Label& AddScore(Object& row, std::string name, std::string_view picture, Text figure,
                std::string_view captionKey) {
  Object& score = AddBox(row, std::move(name), {.w = 49, .h = 60});
  AddPicture(score, "Picture", Picture(fmt::format("Images/Challenges/{}", picture)),
             {.y = 0.75f, .w = 28, .h = 28});
  AddLabel(score, "Caption", Texts::GetTextUI(captionKey), {.y = 0.11f, .h = 12}, kNote).wrap =
      false;
  Label& label = AddLabel(score, "Text", std::move(figure), {.y = 0.35f, .h = 17},
                          {.size = 12, .font = Typeface::PrintBold});
  label.wrap = false;
  // The new score is already among the row's children, so the three scores pass 0.6, 0.8 and 1.0
  // and appear one after another.
  Celebration::PopIn(score, 0.4f + 0.2f * row.ChildCount());
  return label;
}

/// Whether the play beat an earlier best time.
bool KeepBestTime() {
  ChallengeData& data = ChallengeController::GetChallengeData();
  const PlayTime& time = ChallengeController::Instance().playTime;
  // Reads the old flag and sets it in one step, so a later call no longer counts as the first.
  const bool isFirst = !std::exchange(data.playedFirtsTime, true);
  // Pairs compare the minutes first, then the seconds: 0:58 beats 1:05, and an equal time beats
  // nothing.
  const bool isFaster = std::pair(time.minutes, time.WholeSeconds()) <
                        std::pair(data.bestTimeMinutes, data.bestTimeSeconds);
  if (isFirst || isFaster) {
    data.bestTimeMinutes = time.minutes;
    data.bestTimeSeconds = time.WholeSeconds();
  }
  return isFaster && !isFirst;
}

}  // namespace

std::string ResultsView::FormatTime(int minutes, int seconds) {
  return fmt::format("{:02}:{:02} {}", minutes, seconds, minutes > 0 ? "m" : "s");
}

ResultsView& ResultsView::Show(Object& canvas) {
  Object& page = AddBox(canvas, "ResultView");
  ResultsView& view = page.Add<ResultsView>();
  Celebration::FadeIn(page);
  view.AddBanner();
  view.buttons = AddBox(page, "Buttons").Add<CanvasGroup>();
  view.AddButtons();
  if (UIContinueChallenge::DisplayModuleChallenge()) {
    auto& module =
        UIContinueChallenge::AddTo(AddBox(page, "Continue", {.y = 0.277f, .w = 164, .h = 56}));
    module.buttons = view.buttons->object;
    // The reference stays empty when the review gives false, and the layout and the start of the
    // module's time below both go by it.
    if (module.ReviewPeformance()) view.continueChallenge = module;
  }
  // The scores stand higher when the module needs the room beneath them. This comes before
  // `KeepBestTime`, so the row shows the best time from before this play.
  view.AddScores(view.continueChallenge ? 0.545f : 0.46f);

  // With a record the module's time must wait: `ReturnFromChest` starts it instead.
  if (KeepBestTime()) {
    view.Run(view.CelebrateRecord());
  } else if (view.continueChallenge) {
    view.continueChallenge->RunTime();
  }
  return view;
}

void ResultsView::AddBanner() {
  Object& banner = AddBox(*object, "BannerCongratulation", {.y = 0.8f, .w = 164, .h = 29});
  Celebration::AddRays(banner, {.w = 260, .h = 260, .dy = 20});
  // The middle star is added last, yet the stars still appear from left to right, with 0.25, 0.45
  // and 0.65.
  for (const int side : {-1, 1, 0}) {
    const float size = side == 0 ? 52 : 38;
    Object& star =
        *AddPicture(banner, "Star", Picture("Images/Challenges/star"),
                    {.w = size, .h = size, .dx = side * 44.0f, .dy = side == 0 ? 39.0f : 30.0f})
             .object;
    // The left star turns by 16 degrees, the right one by -16, and the middle one stands upright.
    star.SetLocalEuler({0, 0, side * -16});
    Celebration::PopIn(star, 0.45f + side * 0.2f);
  }
  Celebration::AddRibbon(banner, "Title", Texts::GetTextUI("ui_results_congratulations"), {});
}

void ResultsView::AddScores(float y) {
  scores = AddPanel(*object, "Scores", {.y = y, .w = 164, .h = 100, .dy = -3},
                    {.color = kPaper, .radius = 14})
               .object;
  Object& rim =
      *AddPanel(*scores, "Activity", {.y = 1, .w = 46, .h = 46}, {.radius = kRound}).object;
  AddActivityBadge(rim, {.w = -5, .h = -5});

  Object& row = *AddRow(*scores, "Row", {.y = 0.41f, .h = 60}, 3).object;
  const PlayTime& time = ChallengeController::Instance().playTime;
  const ChallengeData& data = ChallengeController::GetChallengeData();
  // Kept because `ReturnFromChest` rewrites this figure as a sum.
  textCube = AddScore(row, "Coins", "coin", fmt::format("{}", CoinsController::Instance().coinsWon),
                      "ui_results_coins");
  AddScore(row, "Time", "stopwatch", FormatTime(time.minutes, time.WholeSeconds()),
           "ui_results_time");
  // Still false on a first play, as `KeepBestTime` has not run yet, so no empty best time is
  // shown.
  if (data.playedFirtsTime) {
    AddScore(row, "BestTime", "trophy", FormatTime(data.bestTimeMinutes, data.bestTimeSeconds),
             "ui_results_best_time");
  }
}

void ResultsView::AddButtons() {
  Place place{.y = 0.105f, .w = 42, .h = 42, .dx = -32};
  AddIconButton(*buttons->object, "ButtonExit", "home", place).onClick.Connect([] {
    Attempt::CloseChallenge();
  });
  place.dx = -place.dx;
  AddIconButton(*buttons->object, "ButtonReset", "replay", place, kGreen)
      .onClick.Connect(Attempt::ResetChallenge);
}

Task ResultsView::CelebrateRecord() {
  CoinsController::Instance().SetBonusCoinsChallenge(Challenge::complexity);
  // The child cannot leave or replay while the celebration runs; `ReturnFromChest` shows the
  // buttons again.
  buttons->interactable = false;
  buttons->alpha = 0.35f;
  co_await Seconds(2);

  object->Add<AudioSource>().PlayOneShot(
      Clips::GetAudioClip("Companion/New_Record", ClipKind::ALL));
  AddBorder(*scores, kYellow, 14, 3).object->SetAsFirstSibling();
  const Pill record = AddPill(*scores, "NewRecord", Texts::GetTextUI("ui_new_record"),
                              {.y = 0, .w = 104, .h = 19}, {.size = 12});
  Celebration::PopIn(record.object);
  const Ref<Object> confetti = Confetti::Throw(*object, "Confetti", 60).object;
  confetti->SetAsFirstSibling();
  co_await Seconds(4);

  confetti->Destroy();
  // The page is hidden and not destroyed, because the chest's `closed` calls back into this
  // component. The chest goes onto the page's parent, so that it is not hidden with the page.
  object->Get<CanvasGroup>()->SetShown(false);
  ChallengeLevelCompletedTreasure::AddTo(*object->Parent())
      .closed.Bind(*this, &ResultsView::ReturnFromChest);
}

void ResultsView::ReturnFromChest() {
  object->Get<CanvasGroup>()->SetShown(true);
  Celebration::FadeIn(*object);
  buttons->SetShown(true);
  const CoinsController& coins = CoinsController::Instance();
  // `coinsWon` is taken to include the bonus already: 15 won with a bonus of 5 reads "10 + 5 =
  // 15".
  textCube->text = fmt::format("{} + {} = {}", coins.coinsWon - coins.coinsBonusTime,
                               coins.coinsBonusTime, coins.coinsWon);
  if (continueChallenge) continueChallenge->RunTime();
}

}  // namespace brinko
