/*
 * The sign-up step that takes the child's name, age and colour. AddTo builds the form and has each
 * field checked when its editing ends. Submit runs both checks again, sends the child through
 * SendChild, and goes on to the congratulations only if that succeeds. The member entry outlives a
 * failed sending, so that a new try can be told to be the same request.
 */
#include "screens/login/child_profile_form.h"

#include "backend/rest_children.h"
#include "backend/rest_intelligences.h"
#include "backend/sync_chain.h"
#include "core/childrens_controller.h"
#include "core/data_controller.h"
#include "core/records/logs.h"
#include "platform/base/strings.h"
#include "screens/login/ui_avatar_sign_up.h"
#include "shell/companion_lines.h"
#include "shell/message_bar.h"
#include "shell/shared_windows.h"
#include "shell/ui_views_controller.h"
#include "shell/view_helpers.h"

namespace brinko::login {
namespace {

using namespace UIViewsController;

// The length counts what is left after trimming. This limit and the two ages below are themselves
// allowed.
constexpr int kShortestName = 2;
constexpr int kYoungest = 1;
constexpr int kOldest = 12;

bool GreenOrRed(bool valid, InputField& field) {
  // Green goes on first, so that a field left red by an earlier check recovers; the other way
  // round, it would cover the red of a fault.
  SetGreenInputfield(*field.object);
  return RedUnless(valid, field);
}

}  // namespace

void ChildProfileForm::AddTo(Object& panel, OnboardingLoginSignUp& onboarding) {
  // The avatar, both fields and the note are placed from this height and move together. The button
  // has a height of its own.
  constexpr float kTop = 0.655f;
  auto& form = panel.Add<ChildProfileForm>();
  form.onboarding = onboarding;
  form.avatarStudent = UIAvatarSignUp::AddTo(panel, {.y = kTop, .w = 164, .h = 32, .dy = 5});

  InputField& name = theme::AddField(panel, "FieldChildName", UiText("ui_signup_hint_child_name"),
                                     FieldRow(1, kTop));
  name.contentType = ContentType::Name;
  name.onEndEdit.Bind(form, &ChildProfileForm::ReviewNameChildren);
  form.inputFieldStudentName = name;

  InputField& age = theme::AddField(panel, "FieldChildAge", UiText("ui_signup_hint_child_age"),
                                    FieldRow(2, kTop));
  age.contentType = ContentType::Integer;
  age.characterLimit = 2;
  age.onEndEdit.Bind(form, &ChildProfileForm::ReviewAgeChildren);
  form.inputFieldStudentAge = age;
  name.onSubmit.Bind(age, &InputField::Focus);

  theme::AddLabel(panel, "Note", UiText("ui_signup_add_more_later"),
                  {.y = kTop, .w = 160, .h = 12, .dy = -77}, {.size = 8.5f});
  form.AddSubmitButton("ButtonContinue", "ui_login_continue", 0.365f);
}

int ChildProfileForm::Age() const {
  // An empty or unreadable age counts as 0, which is below kYoungest and so fails the check.
  return ParseInt(inputFieldStudentAge->GetText().Utf8()).value_or(0);
}

bool ChildProfileForm::ReviewNameChildren() {
  const Text name = Trim(inputFieldStudentName->GetText().Utf8());
  return GreenOrRed(name.Length() >= kShortestName, *inputFieldStudentName);
}

bool ChildProfileForm::ReviewAgeChildren() {
  const bool valid = Age() >= kYoungest && Age() <= kOldest;
  // Called for a valid age too, with false, so that the warning does not outlast the mistake.
  DisplayErrorMsg(UiText("ui_warning_age"), !valid);
  return GreenOrRed(valid, *inputFieldStudentAge);
}

Task ChildProfileForm::Submit() {
  // Both checks run before either result is used, so that both fields get their colour in one go.
  // Joined by && in one condition, a bad name would leave the age unchecked.
  const bool readyName = ReviewNameChildren();
  const bool readyAge = ReviewAgeChildren();
  // The age's own message is up already; the name comes first.
  if (!readyName) ShowFault("ui_login_fault_child_name");
  if (!readyName || !readyAge) co_return PlayMissingInputData();
  if (!RequireInternet()) co_return;
  // When testing, the child is not sent and nothing is stored, but the next view still comes.
  if (!onboarding->testing && !co_await SendChild()) co_return;
  onboarding->NextView(OnboardingLoginSignUp::View::Congratulations);
}

Async<bool> ChildProfileForm::SendChild() {
  SetMessage("SIGN_UP", 2);
  Children child{.name = inputFieldStudentName->GetText().Utf8(),
                 .age = Age(),
                 .color = std::string(avatarStudent->ChosenColor().name)};
  child.ReviewFormatName();

  REST_Children& client = REST_Children::Instance();
  client.UseLoader(true);
  // Made only when there is none, so a try after a failure other than a refusal goes out under the
  // same name.
  if (entry.empty()) entry = NewEntryName();
  const RestResult result = co_await client.POST_AddChild_UWR(child, entry);
  if (!result.Ok()) {
    // The form's next sending is another request, unless this one may have been made.
    if (result.outcome == Outcome::Refused) entry.clear();
    ReportFailure(result);
    if (result.outcome == Outcome::SessionExpired) SyncChain::HandleExpiredSession();
    co_return false;
  }
  // This child is added, so a later sending must not reuse its name.
  entry.clear();
  // Replaces the list, which then holds just this child. The choice needs the id, which comes from
  // the client's parsed record and not from the form. Saving comes after both.
  DataController::Instance().parent.childrens = {client.childParse};
  ChildrensController::StoreChoice({.child_id = client.childParse.id});
  DataController::SaveUserData();

  // No synchronisation comes between here and the child's first game.
  REST_Intelligences::Instance().UseLoader(true);
  // Awaited, so that the request has ended before the next view opens. Its result does not change
  // the answer, since the child has been added by now.
  co_await REST_Intelligences::Instance().GetInfoBaseIntelligences();
  co_return true;
}

}  // namespace brinko::login
