/*
 * Shows a card with a link that sends the confirmation e-mail again, and a button that goes
 * straight on into the app. The link goes through the form's TouchSubmit, so touches during a
 * request are dropped, and Submit limits how many e-mails one visit can send.
 */
#include "screens/login/email_confirmation.h"

#include "backend/rest_sign_up.h"
#include "core/brinko_info.h"
#include "shell/ui_views_controller.h"

namespace brinko::login {
namespace {

constexpr int kMaxAttemptsResendEmail = 2;

}  // namespace

void EmailConfirmation::AddTo(Object& panel, OnboardingLoginSignUp& onboarding) {
  using namespace theme;
  auto& form = panel.Add<EmailConfirmation>();
  form.onboarding = onboarding;
  Object& card = *AddPanel(panel, "Card", {.y = 0.575f, .w = 148, .h = 96}).object;
  AddIcon(card, "mail", {.y = 0.85f, .w = 20, .h = 20}, kBlue);
  AddLabel(card, "Text", UiText("ui_email_confirmation_text"), {.y = 0.51f, .w = -16, .h = 44},
           {.size = 9.5f});
  AddLink(card, "ButtonResend", UiText("ui_email_confirmation_resend"),
          {.y = 0.15f, .w = -16, .h = 24})
      .button.onClick.Bind(form, &EmailConfirmation::TouchSubmit);
  AddButton(panel, "ButtonContinue", UiText("ui_login_continue"), {.y = 0.375f, .w = 100, .h = 28})
      .button.onClick.Bind(onboarding, &OnboardingLoginSignUp::BeginBrinko);
}

Task EmailConfirmation::Submit() {
  // After two successful sends, further touches do nothing and show no message.
  if (attempsMadeResendEmail >= kMaxAttemptsResendEmail) co_return;
  if (!co_await BrinkoInfo::CheckInternetConnection(true)) co_return ReportNoInternet();

  UIViewsController::SetMessage("SIGN_UP", 3);
  REST_SignUp::Instance().UseLoader(true);
  if (!(co_await REST_SignUp::Instance().POST_ResendEmailConfirmation_UWR()).Ok())
    co_return ReportError();
  // Counted only once the backend has accepted the request, so a failed try does not use up one of
  // the two.
  ++attempsMadeResendEmail;
  UIViewsController::PlayNewEmailSent();
}

}  // namespace brinko::login
