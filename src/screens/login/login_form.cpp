/*
 * Checks the two fields, signs in, and then downloads what the account needs before the app opens.
 * Submit turns the sign-in result into a parent's path, a school's path or an error message. Both
 * paths end in a sync chain whose outcome reaches Finish through a shared flag in DataController,
 * so ProcessTypeUser must lower that flag before either path starts.
 */
#include "screens/login/login_form.h"

#include "backend/log_upload.h"
#include "backend/rest_children.h"
#include "backend/rest_login.h"
#include "backend/rest_user.h"
#include "backend/sync_chain.h"
#include "core/data_controller.h"
#include "core/setting_keys.h"
#include "core/tracker_databases.h"
#include "core/tracker_dataset_info.h"
#include "platform/storage/settings.h"
#include "shell/brinko_analytics.h"
#include "shell/companion_lines.h"
#include "shell/message_bar.h"
#include "shell/shared_windows.h"
#include "shell/ui_views_controller.h"
#include "shell/view_helpers.h"

namespace brinko::login {
namespace {

using namespace UIViewsController;

// Resets the state shared with earlier sessions. It runs after a sign-in was accepted and before
// the first download.
void ProcessTypeUser() {
  Settings::SetInt(SettingKeys::PRE_LOGIN_USER, 1);
  REST_Login::Instance().RefreshDataTypeUser();
  DataController::Instance().user = {};
  // A chain of an earlier session may have left it raised.
  DataController::Instance().DONE_INTELLIGENCES_OBTAINED = false;
  TrackerDatabases::VDataCheck(TrackerDatasetInfo::GetAccountDatasets(), {});
}

void TouchRecoverPassword() {
  BrinkoAnalytics::FBEvent("dw_button_recover_password", false);
  DisplayWindowsForget();
}

}  // namespace

void LoginForm::AddTo(Object& panel, OnboardingLoginSignUp& onboarding) {
  auto& form = panel.Add<LoginForm>();
  form.onboarding = onboarding;
  form.inputFieldLoginEmail =
      AddEmailField(panel, "FieldEmail", "ui_login_hint_email", FieldRow(0));
  form.inputFieldLoginPassword = AddPasswordField(panel, FieldRow(1));
  // Submitting the e-mail moves on to the password, and submitting the password sends the form.
  form.inputFieldLoginEmail->onSubmit.Bind(form.inputFieldLoginPassword, &InputField::Focus);
  form.inputFieldLoginPassword->onSubmit.Bind(form, &LoginForm::TouchSubmit);
  theme::AddLink(panel, "ButtonForgetPassword", UiText("ui_login_forgot_password"), FieldRow(2))
      .button.onClick.Connect(TouchRecoverPassword);
  form.AddSubmitButton("ButtonLogin", "ui_login_enter");
}

Task LoginForm::Submit() {
  // Both checks run before either result is tested, so that each bad field turns red. If both are
  // bad, the bar names the e-mail.
  const bool readyEmail = RequireEmail(*inputFieldLoginEmail);
  const bool readyPassword = RequirePassword(*inputFieldLoginPassword);
  if (!readyEmail || !readyPassword) {
    ShowFault(readyEmail ? "ui_login_fault_password" : "ui_login_fault_email");
    co_return PlayMissingInputData();
  }

  Settings::SetString(SettingKeys::SELECTED_MODE_APP, "");
  if (!RequireInternet()) co_return SetRed({inputFieldLoginEmail, inputFieldLoginPassword});
  SetMessage("LOGIN", 0);
  REST_Login& client = REST_Login::Instance();
  client.UseLoader(true);
  const ActionResult result = co_await client.UnifiedLogin(
      inputFieldLoginEmail->GetText().Utf8(), inputFieldLoginPassword->GetText().Utf8());
  switch (result) {
    case ActionResult::Success:
      BrinkoAnalytics::FBEvent("dw_login_success", false);
      ProcessTypeUser();
      co_await (DataController::IsASchool() ? EnterAsSchool() : EnterAsParent(true));
      break;
    // The sign-in itself worked, so the account is downloaded here too; only the ending differs,
    // at the e-mail confirmation view.
    case ActionResult::NeedsConfirmation:
      ProcessTypeUser();
      co_await EnterAsParent(false);
      break;
    case ActionResult::AuthenticationError:
      co_await ReportWrongCredentials();
      break;
    case ActionResult::SessionCapacityFull:
      PlayLimitSessionError();
      ShowFault("ui_login_fault_sessions");
      SetRed({inputFieldLoginEmail, inputFieldLoginPassword});
      break;
    case ActionResult::Maintenance:
      ShowWindowsMaintenance();
      break;
    case ActionResult::Error:
    // A last status of 0 is taken as no answer from the server, and is reported as a lost network.
    case ActionResult::UnknownError:
      (client.lastStatus == 0 ? ReportNoInternet : ReportError)();
      SetRed({inputFieldLoginEmail, inputFieldLoginPassword});
      break;
  }
}

// The sign-in result does not say which field was wrong, so the backend is asked whether the
// e-mail has an account. If it has, only the password turns red; if not, or if the backend does
// not tell, both do.
Task LoginForm::ReportWrongCredentials() {
  DisplayWindowsLoading();
  if (co_await AccountExists(inputFieldLoginEmail->GetText().Utf8())) {
    SetGreenInputfield(*inputFieldLoginEmail->object);
    SetRed({inputFieldLoginPassword});
    PlayIncorrectData();
    DisplayErrorMsg(UiText("ui_error_error_password"));
  } else {
    SetRed({inputFieldLoginEmail, inputFieldLoginPassword});
    PlayUserNotExist();
    DisplayErrorMsg(UiText("ui_error_unauthorized"));
  }
}

// The steps depend on each other: the children are downloaded first, an account without any goes
// off to make one, and only then does the chain fetch data for them. An unconfirmed parent skips
// the language request.
Task LoginForm::EnterAsParent(bool confirmed) {
  if (confirmed && !DataController::HaveSecondaryLanguage()) {
    REST_User::Instance().UseLoader(true);
    // The result is not looked at, so a failure here does not stop the sign-in.
    co_await REST_User::Instance().SetSecondaryLanguageParent();
  }

  SetMessage("SYN_NORMAL", 1);
  REST_Children::Instance().UseLoader(true);
  const RestResult children = co_await LogUpload::DownloadChildren();
  if (!children.Ok()) co_return ReportFailure(children);
  if (DataController::Instance().parent.childrens.empty())
    co_return onboarding->NeedChildrenSetView();

  if (!co_await Finish(SyncChain::Instance().GetIntelligencesPlatformChildren())) co_return;
  if (confirmed) co_return onboarding->BeginBrinko();
  // BeginBrinko sets this as well, but here it holds even if the parent never touches Continue on
  // the next view.
  Settings::SetInt(SettingKeys::LOGGED_USER, 1);
  onboarding->NextView(OnboardingLoginSignUp::View::EmailConfirmation);
}

Task LoginForm::EnterAsSchool() {
  // A school whose account is not a unique one is told so and stops here, before anything is
  // downloaded.
  if (!DataController::IsAUniqueAccount())
    co_return DisplayBarAdviceMsg(UiText("ui_msg_school_unique_account"), true, false);
  if (co_await Finish(SyncChain::Instance().GetLevelsSchool())) onboarding->BeginBrinko();
}

Async<bool> LoginForm::Finish(TaskHandle chain) {
  co_await chain;
  // Reading the flag also lowers it, so a later chain cannot pass on this one's success.
  const bool done = std::exchange(DataController::Instance().DONE_INTELLIGENCES_OBTAINED, false);
  // If the chain has already opened the message window or put a text in the bar, the general error
  // is held back so as not to cover it. A chain that failed without either gets the general error.
  const bool explained = IsShown(SharedWindow::Message) || DisplayedMsg().Length() > 0;
  if (!done && !explained) ReportError();
  co_return done;
}

}  // namespace brinko::login
