/*
 * Renews a session and requests password recovery, each from a window whose fields are checked
 * before anything is sent. The login form passes from the field checks to the connection check and
 * the request, and then either marks the fields or enters the app. Recovery first asks whether the
 * account exists. Both windows stop the screen timer, the login one only in the main scene, and
 * closing them has to start it again.
 */
#include "backend/rest_login.h"
#include "backend/rest_sign_up.h"
#include "backend/sync_chain.h"
#include "core/brinko_info.h"
#include "core/data_controller.h"
#include "core/setting_keys.h"
#include "core/texts.h"
#include "platform/storage/settings.h"
#include "platform/ui/input_field.h"
#include "shell/brinko_reminder_play_tracking.h"
#include "shell/brinko_screen_timer.h"
#include "shell/companion_lines.h"
#include "shell/message_bar.h"
#include "shell/scene_flow.h"
#include "shell/ui_views_controller.h"
#include "shell/view_helpers.h"
#include "shell/widgets/ui_input_field_password.h"
#include "shell/windows/window_frame.h"

// Signing in again after the session has expired, and recovering a password.
namespace brinko::UIViewsController {
namespace {

constexpr int kShortestPassword = 8;

// Gives green or grey only. Red is left to the attempts to send, so a half-filled form is not
// marked as wrong while it is being edited.
bool Mark(InputField& field, bool ready) {
  ready ? SetGreenInputfield(*field.object) : SetGreyInputfield(*field.object);
  return ready;
}

bool ReviewEmail(InputField& field) {
  // The lower-case text is written back to the field, so the address that is checked is also the
  // one that is sent.
  field.SetText(field.GetText().ToLower());
  return Mark(field, DataController::ReviewEmailExpression(field.GetText()));
}

bool ReviewPassword(InputField& field) {
  return Mark(field, field.GetText().Length() >= kShortestPassword);
}

InputField& AddEmailField(WindowFrame& frame) {
  InputField& field = frame.AddField("InputEmail", "vc_tip_0", ContentType::Email);
  field.onEndEdit.Connect([&field](const Text&) { ReviewEmail(field); });
  return field;
}

class RenewalForm final : public Component {
 public:
  SyncOrigin actionFrom = SyncOrigin::FROM_MAIN;
  Ref<InputField> email;
  Ref<InputField> password;

  Task LoginUser() {
    // Both reviews run before either result is used, so that two bad fields are both marked in one
    // attempt.
    const bool readyEmail = ReviewEmail(*email);
    const bool readyPassword = ReviewPassword(*password);
    if (!readyEmail) SetRedInputfield(*email->object);
    if (!readyPassword) SetRedInputfield(*password->object);
    if (readyEmail && readyPassword) {
      co_await LoginForRenewJWT();
    } else {
      PlayMissingInputData();
    }
  }

 private:
  Task LoginForRenewJWT() {
    if (!co_await BrinkoInfo::CheckInternetConnection(true)) co_return Refuse(PlayNeedInternet);
    REST_Login& client = REST_Login::Instance();
    client.UseLoader(true);
    const ActionResult result = co_await client.UnifiedLogin(email->GetText(), password->GetText());
    switch (result) {
      case ActionResult::Success:
      case ActionResult::NeedsConfirmation:
        // An account that still needs confirmation gets in too, but Enter then receives false and
        // limits what follows.
        co_return Enter(result == ActionResult::Success);
      case ActionResult::AuthenticationError:
        co_return Refuse(PlayIncorrectData);
      case ActionResult::SessionCapacityFull:
        co_return Refuse(PlayLimitSessionError);
      case ActionResult::Maintenance:
        // Maintenance says nothing about the data typed, so the fields are not turned red.
        co_return ShowWindowsMaintenance();
      case ActionResult::Error:
      case ActionResult::UnknownError:
        co_return Refuse(PlayError);
    }
  }

  void Refuse(void (*sayWhy)()) {
    sayWhy();
    SetRedInputfield(*email->object);
    SetRedInputfield(*password->object);
  }

  void Enter(bool confirmed) const {
    REST_Login& client = REST_Login::Instance();
    client.RefreshDataTypeUser();
    Hide(SharedWindow::Login);
    BrinkoScreenTimer::Play();
    if (client.newUserById) Settings::SetInt(SettingKeys::LOGGED_USER, 1);
    // A new user goes to synchronization even when unconfirmed. A known one must be confirmed:
    // FROM_OPEN_APP leads to the same scene, FROM_LOGIN does nothing more here, and any other
    // origin has its logs processed.
    if (client.newUserById || (confirmed && actionFrom == SyncOrigin::FROM_OPEN_APP)) {
      SceneFlow::LoadSynchronizationScene();
    } else if (confirmed && actionFrom != SyncOrigin::FROM_LOGIN) {
      SyncChain::Instance().ProcessLogs(actionFrom);
    }
    // Takes up the tracking that DisplayWindowsLogin paused, except for a login that began in the
    // menu.
    if (DataController::InMainARScene() && actionFrom != SyncOrigin::FROM_MENU) {
      BrinkoReminderPlayTracking::Shared().beginPlayReminder = true;
      BrinkoInfo::ActiveTracker(true);
    }
  }
};

void HideWindowsForget() {
  Hide(SharedWindow::Forget);
  // With the login window still open underneath, the timer stays stopped, and Enter starts it
  // after the login.
  if (!IsShown(SharedWindow::Login)) BrinkoScreenTimer::Play();
}

Task RecoveryPassword(Ref<InputField> field) {
  if (!ReviewEmail(*field)) {
    SetRedInputfield(*field->object);
    co_return PlayMissingInputData();
  }
  if (!co_await BrinkoInfo::CheckInternetConnection(true)) co_return PlayNeedInternet();

  const std::string email = field->GetText();
  RestResult result = co_await REST_SignUp::Instance().GET_CheckEmail_UWR(email);
  // Unknown means that the backend answered and the account is not there. A failed request is not
  // unknown, so it ends in the general error below.
  const bool unknown = result.Ok() && result.code != REST_SignUp::kAccountExists;
  if (result.Ok() && !unknown) {
    REST_Login::Instance().UseLoader(true);
    // This overwrites the first answer, so the success test below judges the recovery request and
    // not the account check.
    result = co_await REST_Login::Instance().POST_RecoveryPassword_UWR(email);
  }
  HideWindowsLoading();

  if (result.Ok() && !unknown) {
    PlayNewEmailSent();
    DisplayBarAdviceMsg(Texts::GetTextUI("ui_recovery_sent"), true, false);
    co_return HideWindowsForget();
  }
  // The window stays open after a failure, with the field in red, so the address can be corrected
  // and sent again.
  SetRedInputfield(*field->object);
  unknown ? PlayUserNotExist() : PlayError();
  DisplayErrorMsg(Texts::GetTextUI(unknown ? "ui_error_unauthorized" : "ui_recovery_failed"));
}

}  // namespace

void DisplayWindowsLogin(SyncOrigin actionFrom) {
  if (IsShown(SharedWindow::Login)) return;
  WindowFrame frame = WindowFrame::Open(SharedWindow::Login);
  frame.AddText("vc_tp_0", 2);
  RenewalForm& form = frame.Root().Add<RenewalForm>();
  form.actionFrom = actionFrom;
  form.email = AddEmailField(frame);
  form.password = frame.AddField("InputPassword", "vc_tip_1", ContentType::Password);
  UIInputFieldPassword::AddTo(*form.password);
  form.password->onEndEdit.Connect([&form](const Text&) { ReviewPassword(*form.password); });
  frame.AddButton("ButtonLogin", "vc_tb_0", [&form] { form.Run(form.LoginUser()); });
  frame.AddLink("ButtonForgetPassword", "vc_to_0", DisplayWindowsForget);

  // Set in every scene, whereas the reminder, the tracker and the timer are paused only in the
  // main one.
  DataController::Instance().sessionExpired = true;
  if (DataController::InMainARScene()) {
    BrinkoReminderPlayTracking::Shared().needStopReminder = true;
    BrinkoInfo::ActiveTracker(false);
    BrinkoScreenTimer::Stop();
  }
  if (actionFrom == SyncOrigin::FROM_MENU) HideWindowsLoading();
}

void DisplayWindowsForget() {
  if (IsShown(SharedWindow::Forget)) return;
  WindowFrame frame = WindowFrame::Open(SharedWindow::Forget);
  frame.AddText("vc_tp_1", 3);
  InputField& field = AddEmailField(frame);
  frame.AddButton("ButtonRecover", "vc_tb_1", [&field] { field.Run(RecoveryPassword(field)); });
  frame.AddClose(HideWindowsForget);
  BrinkoScreenTimer::Stop();
}

}  // namespace brinko::UIViewsController
