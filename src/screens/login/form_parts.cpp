/*
 * Builds and checks the input fields of the login scene, runs each form's Submit as a single task,
 * and reports faults by colour, bar text and voice. The live colouring and the Require functions
 * use the same tests, so a field that turned green while typing also passes on submit.
 */
#include "screens/login/form_parts.h"

#include "backend/rest_sign_up.h"
#include "core/brinko_info.h"
#include "core/data_controller.h"
#include "platform/base/strings.h"
#include "shell/companion_lines.h"
#include "shell/message_bar.h"
#include "shell/shared_windows.h"
#include "shell/ui_views_controller.h"
#include "shell/view_helpers.h"
#include "shell/widgets/ui_input_field_password.h"

namespace brinko::login {
namespace {

using namespace UIViewsController;

constexpr int kShortestPassword = 8;

// Blanks are trimmed first, so a name of spaces alone does not count.
bool IsName(const Text& text) {
  return !Trim(text.Utf8()).empty();
}

bool IsEmail(const Text& text) {
  return DataController::ReviewEmailExpression(text.Utf8());
}

bool IsPassword(const Text& text) {
  return text.Length() >= kShortestPassword;
}

InputField& ColorBy(bool (*valid)(const Text&), InputField& field) {
  // Reads the field and not the handler's argument, because the e-mail field's own handler may
  // just have changed the text to lower case.
  field.onValueChanged.Connect(field, [&field, valid](const Text&) {
    (valid(field.GetText()) ? SetGreenInputfield : SetGreyInputfield)(*field.object);
  });
  return field;
}

}  // namespace

void Form::AddSubmitButton(std::string name, std::string_view textKey, float y) {
  theme::AddButton(*object, std::move(name), UiText(textKey), {.y = y, .w = 100, .h = 28})
      .button.onClick.Bind(*this, &Form::TouchSubmit);
}

void Form::TouchSubmit() {
  // The task is the flow's, because it hides this panel before it ends.
  if (!submitting.IsRunning()) submitting = onboarding->Run(SubmitAndHideLoading());
}

// Each early co_return in a form's Submit comes back here, so the forms need not hide the loading
// window themselves.
Task Form::SubmitAndHideLoading() {
  co_await Submit();
  HideWindowsLoading();
}

// Rows are 28 units apart and 24 high, which leaves a gap of 4: row 2 lies 56 units below the top.
theme::Place FieldRow(int row, float top) {
  return {.y = top, .w = 148, .h = 24, .dy = -28.0f * row};
}

InputField& AddNameField(Object& panel, std::string name, const theme::Place& place) {
  return ColorBy(IsName,
                 theme::AddField(panel, std::move(name), UiText("ui_login_hint_name"), place));
}

InputField& AddEmailField(Object& panel, std::string name, std::string_view hintKey,
                          const theme::Place& place) {
  InputField& field = theme::AddField(panel, std::move(name), UiText(hintKey), place);
  field.contentType = ContentType::Email;
  // Connected before the colouring, and set silently because an ordinary change would call this
  // handler again.
  field.onValueChanged.Connect(
      field, [&field](const Text& text) { field.SetTextSilently(text.ToLower()); });
  return ColorBy(IsEmail, field);
}

InputField& AddPasswordField(Object& panel, const theme::Place& place) {
  InputField& field =
      theme::AddField(panel, "FieldPassword", UiText("ui_login_hint_password"), place);
  UIInputFieldPassword::AddTo(field);
  return ColorBy(IsPassword, field);
}

bool RequireName(InputField& field) {
  return RedUnless(IsName(field.GetText()), field);
}

bool RequireEmail(InputField& field) {
  return RedUnless(IsEmail(field.GetText()), field);
}

bool RequirePassword(InputField& field) {
  return RedUnless(IsPassword(field.GetText()), field);
}

// Only ever turns a field red; the next edit gives it back green or grey.
bool RedUnless(bool valid, InputField& field) {
  if (!valid) SetRedInputfield(*field.object);
  return valid;
}

void SetRed(std::initializer_list<Ref<InputField>> fields) {
  for (const Ref<InputField>& field : fields)
    SetRedInputfield(*field->object);
}

void ShowFault(std::string_view textKey) {
  // Longer texts take two lines of the bar, and the time to read them.
  constexpr int kOneLine = 30;
  const Text text = UiText(textKey);
  // A text of length 30 still counts as one line, one of 31 does not.
  const bool oneLine = text.Length() <= kOneLine;
  DisplayErrorMsg(text, true, oneLine);
}

bool RequireInternet() {
  const bool online = BrinkoInfo::CheckInternetFast(true, true);
  if (!online) ReportNoInternet();
  return online;
}

void ReportNoInternet() {
  PlayNeedInternet();
  DisplayErrorMsg(UiText("ui_login_need_internet"));
}

void ReportError() {
  PlayError();
  DisplayErrorMsg(UiText("ui_error_general_contact"));
}

// Call it only when the result is not Ok: whatever is neither maintenance nor a missing response
// gets the general error.
void ReportFailure(const RestResult& result) {
  if (result.outcome == Outcome::Maintenance) return ShowWindowsMaintenance();
  if (result.outcome == Outcome::NoResponse) return ReportNoInternet();
  ReportError();
}

// The address is taken by value because the coroutine still needs it after its caller's temporary
// is gone.
Async<bool> AccountExists(std::string email) {
  REST_SignUp& client = REST_SignUp::Instance();
  client.UseLoader(true);
  co_return (co_await client.GET_CheckEmail_UWR(email)).code == REST_SignUp::kAccountExists;
}

}  // namespace brinko::login
