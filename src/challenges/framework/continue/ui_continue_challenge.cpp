/*
 * Proposes the next step on the results screen: the same challenge again after a weak result, or
 * else another activity. `Propose` stores the choice in a shared state that outlives the scene,
 * `ReviewPeformance` takes it up and fills the card, and `RunTime` starts the bar. A touch or the
 * full bar then leads to `GoToNextScene`, which restarts or closes the challenge.
 */
#include "challenges/framework/continue/ui_continue_challenge.h"

#include "challenges/framework/answers.h"
#include "challenges/framework/attempt.h"
#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/continue/next_activity.h"
#include "core/app_modes.h"
#include "core/setting_keys.h"
#include "core/texts.h"
#include "platform/render/ahead.h"
#include "platform/scene/time.h"
#include "platform/storage/settings.h"
#include "platform/ui/selectable.h"
#include "theme/press_effect.h"
#include "theme/theme.h"

namespace brinko {
namespace {

constexpr int kPercentageToMoveOn = 55;
constexpr int kSwitchedOff = 2;

}  // namespace

bool UIContinueChallenge::DisplayModuleChallenge() {
  // Any stored value other than 2 counts as on.
  return Settings::GetInt(SettingKeys::CONTINUE_ACTIVITY_ACTIVED) != kSwitchedOff &&
         NextActivity::IsOffered();
}

UIContinueChallenge& UIContinueChallenge::AddTo(Object& parent) {
  using namespace theme;
  Object& card = *AddPanel(parent, "ContinueModule").object;
  auto& module = card.Add<UIContinueChallenge>();
  card.Add<PressEffect>();
  card.Add<Button>().onClick.Bind(module, &UIContinueChallenge::TouchModule);

  module.imgIcon = AddPicture(card, "Icon", {}, {.x = 0, .w = 42, .h = -10, .dx = 27});
  Object& column = AddBox(card, "Proposal", {.w = -61, .h = -10, .dx = 23.5f});
  module.textTitle = AddLabel(column, "TextTitle", {}, {.y = 0.88f, .spanY = 0.26f},
                              {.size = 8.5f, .color = kSoftInk, .align = TextAlign::Left});
  module.textName = AddLabel(column, "TextName", {}, {.y = 0.48f, .spanY = 0.54f},
                             {.font = Typeface::PrintBold, .align = TextAlign::Left});
  module.textName->lineSpacing = 0.85f;
  module.barProgress = AddProgressBar(column, "Bar", {.y = 0, .h = 6, .dy = 4});
  module.barProgress->SetShare(0);
  return module;
}

void UIContinueChallenge::Propose() {
  const ChallengeController& controller = ChallengeController::Instance();
  const int right = Answers::Instance().moduleSuccess;
  const int all = right + Answers::Instance().moduleAttempt;
  State& state = Shared();
  // Whole numbers avoid rounding: 10 right of 20 gives 1000 < 1100 and repeats, while 11 gives
  // 1100 and moves on. With no answers at all, 0 < 0 is false, so it moves on too.
  state.reforce = right * 100 < all * kPercentageToMoveOn;
  state.activityInfoSelected =
      state.reforce ? controller.currentAccessInfo
                    : NextActivity::Choose(AccessInfo::Instance(), controller.challengePlayed,
                                           controller.challengeIntelligence);
  state.proposed = true;
  state.icon =
      state.activityInfoSelected
          ? theme::Picture("Images/Logos Activities/" + state.activityInfoSelected->imgActivity)
          : nullptr;
  if (state.icon) Ahead::Send(state.icon->texture);
}

bool UIContinueChallenge::ReviewPeformance() {
  State& state = Shared();
  if (!state.proposed) Propose();
  // Used up here, so the next results choose afresh. The selected activity itself stays in the
  // state for the closing to open.
  state.proposed = false;
  reforce = state.reforce;
  if (state.activityInfoSelected) {
    Process(*state.activityInfoSelected);
  } else {
    object->SetActive(false);
  }
  return state.activityInfoSelected.has_value();
}

void UIContinueChallenge::Process(const ActivityInfo& activity) {
  textTitle->text = Texts::GetTextUI(reforce ? "ui_reforce_activity" : "ui_next_activity");
  textName->text = Texts::GetTextUI(activity.nameActivity);
  imgIcon->sprite = theme::Picture("Images/Logos Activities/" + activity.imgActivity);
}

void UIContinueChallenge::RunTime() {
  // A second call must not start a second bar, and a card hidden for want of a proposal must not
  // move on by itself.
  if (filling.IsRunning() || !object->IsActive()) return;
  filling = Run(IncreaseWidth(AppModes::Instance().appType == APPTYPE::TQ ? 9 : 7));
}

Task UIContinueChallenge::IncreaseWidth(float timeToLoad) {
  for (float elapsed = 0; elapsed < timeToLoad; elapsed += Time::Delta()) {
    barProgress->SetShare(elapsed / timeToLoad);
    co_await NextFrame();
  }
  barProgress->SetShare(1);
  // The task still counts as running during this wait, so a touch on the card goes on at once.
  while (IsButtonPressed())
    co_await NextFrame();
  GoToNextScene();
}

bool UIContinueChallenge::IsButtonPressed() {
  // Without a set of buttons nothing holds the move on back.
  if (!buttons) return false;
  return std::ranges::any_of(buttons->GetAllInChildren<Selectable>(),
                             [](const Ref<Selectable>& button) { return button->IsPressed(); });
}

void UIContinueChallenge::TouchModule() {
  // Before the bar starts and after it has moved on, a touch is ignored.
  if (!filling.IsRunning()) return;
  // Stopped first, or the bar could fill later and move on a second time.
  filling.Stop();
  GoToNextScene();
}

void UIContinueChallenge::GoToNextScene() {
  if (reforce) {
    // Repeating needs no activity from the state, as the challenge is already the current one.
    Attempt::ResetChallenge();
  } else {
    Attempt::CloseChallenge(true);
  }
}

}  // namespace brinko
