/*
 * Runs the login scene as a set of panels on one canvas, of which one is shown at a time. AddTo
 * builds the panels up front and inactive, and Start shows the first or follows a deep link. Show
 * swaps the panel and the header; NextView does that too and adds the companion's line, the
 * analytics event and the ending. The forms call back into this flow to change view, and
 * BeginBrinko is the way out of the scene. The table kViews holds what differs between views.
 */
#include "screens/login/onboarding_login_sign_up.h"

#include "backend/deep_link.h"
#include "core/brinko_info.h"
#include "core/country.h"
#include "core/data_controller.h"
#include "core/language.h"
#include "core/setting_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/storage/settings.h"
#include "screens/login/child_profile_form.h"
#include "screens/login/companion_in_login.h"
#include "screens/login/email_confirmation.h"
#include "screens/login/form_parts.h"
#include "screens/login/login_form.h"
#include "screens/login/role_form.h"
#include "screens/login/sign_up_form.h"
#include "shell/brinko_analytics.h"
#include "shell/companion_lines.h"
#include "shell/countries.h"
#include "shell/loading_views.h"
#include "shell/message_bar.h"
#include "shell/scene_flow.h"
#include "shell/shared_windows.h"
#include "shell/speak.h"
#include "shell/ui_views_controller.h"
#include "shell/widgets/ui_text_version_app.h"

namespace brinko {
namespace {

using namespace login;
using namespace theme;
using View = OnboardingLoginSignUp::View;

// Silence left after a spoken line before the next step: a clip of 2 s holds the flow for 2.25 s.
constexpr float kPauseAfterLine = 0.25f;
/// Long enough to read why the family must sign in again.
constexpr int kSessionEndSeconds = 10;
// How long the congratulation stays when its line has no clip to wait for.
constexpr float kSilentCongratulationSeconds = 4;

// One row for each view. An empty subtitle clears the label, an empty line leaves the companion's
// onboarding voice out, and an empty event sends nothing.
struct ViewInfo {
  std::string_view title;
  std::string_view subtitle;
  /// The companion's onboarding line.
  std::string_view line;
  /// Sent once on a device.
  std::string_view event;
  /// Absent once something has been sent that must not be sent again.
  std::optional<View> back;
};

// In the order of `View`.
constexpr ViewInfo kViews[] = {
    {"login_log_0", "login_regs_0"},
    {"login_log_title_very_good", "login_log_subtitle_choose_option", "chosee_create_or_login", "",
     View::Initial},
    {"login_log_1", "ui_login_set_data", "", "", View::Choice},
    {"ui_email_confirmation_confirm_account", "ui_email_confirmation_need_confirm_email"},
    {"ui_singup_register_in_brinko", "", "please_set_data", "dw_signup_email_name_password",
     View::Choice},
    {"ui_singup_what_is_your_role", "", "tell_us_above_role", "dw_signup_rol"},
    {"login_reg_1", "ui_signup_above_student", "tell_us_above_child", "dw_signup_above_student"},
    {"login_reg_2", "login_regs_8", "account_ready", "dw_signup_congratulation"},
};

// The enum's value is the index, so a new View needs its row at the same position in kViews; a
// wrong order would give a view another one's title and way back.
const ViewInfo& InfoOf(View view) {
  return kViews[static_cast<int>(view)];
}

/// In the app's language, the one that the account is made in.
Asset<AudioClip> OnboardingLine(std::string_view speaker, std::string_view name) {
  // No name means no clip, which the two play methods turn into a length of 0. "login_account" for
  // the teacher gives "Onboarding/teacher_onboarding_login_account".
  if (name.empty()) return {};
  return LoadSpokenLine(fmt::format("Onboarding/{}_onboarding_{}", speaker, name));
}

}  // namespace

void OnboardingLoginSignUp::AddTo(Object& canvas) {
  // Comes first because the screens below look up their texts while they are built. The exchange
  // lowers the request, so it is served once.
  if (std::exchange(Language::Instance().needDetectLanguageByEmpty, false))
    Language::DetectLanguage(false);

  auto& flow = canvas.Add<OnboardingLoginSignUp>();
  flow.companionInLogin = Companion_In_Login::AddTo(canvas);
  flow.audioSourceTeacher = canvas.Add<AudioSource>();
  flow.AddHeader();
  flow.AddInitialScreen();
  flow.AddChoiceScreen();
  LoginForm::AddTo(flow.AddPanel(View::Login, "Login"), flow);
  EmailConfirmation::AddTo(flow.AddPanel(View::EmailConfirmation, "EmailConfirmation"), flow);
  SignUpForm::AddTo(flow.AddPanel(View::SignUp, "SignUp"), flow);
  RoleForm::AddTo(flow.AddPanel(View::Role, "Role"), flow);
  ChildProfileForm::AddTo(flow.AddPanel(View::Child, "Child"), flow);
  flow.AddCongratulations();
}

// Gives the caller an inactive panel to fill. Show looks panels up by view without a test, so each
// view that can be shown must have been added here.
Object& OnboardingLoginSignUp::AddPanel(View of, std::string name) {
  Object& panel = AddBox(*object, std::move(name));
  panel.SetActive(false);
  panels[static_cast<int>(of)] = panel;
  return panel;
}

void OnboardingLoginSignUp::AddHeader() {
  AddPicture(*object, "Logo", Picture("Images/Logos/BRINKO"), {.y = 0.885f, .w = 102, .h = 34});
  textTitle = AddLabel(*object, "Title", "", {.y = 0.79f, .w = -18, .h = 20}, kTitle);
  textSubTitle =
      AddLabel(*object, "SubTitle", "", {.y = 0.742f, .w = -18, .h = 14}, {.size = 9.5f});

  Button& back = AddIconButton(*object, "ButtonBack", "back",
                               {.x = 0, .y = 1, .w = 26, .h = 26, .dx = 19, .dy = -19});
  back.onClick.Bind(*this, &OnboardingLoginSignUp::TouchButtonBack);
  buttonBack = back.object;
  AddIconButton(*object, "ButtonSupport", "question",
                {.x = 1, .y = 1, .w = 26, .h = 26, .dx = -19, .dy = -19}, kYellow)
      .onClick.Connect(UIViewsController::ShowWindowsSupport);
  UITextVersionApp::AddTo(*object, {.x = 1, .y = 0, .w = 40, .h = 12, .dx = -24, .dy = 9}).color =
      kInk;
}

void OnboardingLoginSignUp::AddInitialScreen() {
  Object& panel = AddPanel(View::Initial, "Initial");
  AddButton(panel, "ButtonStart", UiText("ui_login_start"), {.y = 0.6f, .w = 124, .h = 46})
      .button.onClick.Bind(*this, &OnboardingLoginSignUp::TouchButtonIWantUseMyResouce);

  // Without a known country there is nothing to put on the button, so it is left out. Anything
  // added to this panel for all users belongs above this line.
  if (!Country::HaveCountry()) return;
  const TextButton country = AddButton(panel, "ButtonCountry", CountryName(Country::Code()),
                                       {.y = 0.44f, .w = 124, .h = 24}, kWhite);
  PlaceAt(*country.label.object, {.w = -48, .h = -6});
  AddIcon(country.object, "globe", {.x = 0, .w = 14, .h = 14, .dx = 14}, kBlue);
  country.button.onClick.Connect(UIViewsController::ShowWindowsCountrySelector);
}

void OnboardingLoginSignUp::AddChoiceScreen() {
  Object& panel = AddPanel(View::Choice, "Choice");
  AddButton(panel, "ButtonCreateAccount", UiText("ui_login_create_account"),
            {.y = 0.6f, .w = 124, .h = 46})
      .button.onClick.Bind(*this, &OnboardingLoginSignUp::TouchCreateAccount);
  AddButton(panel, "ButtonLoginAccount", UiText("ui_login_have_account"),
            {.y = 0.46f, .w = 124, .h = 30}, kBlue)
      .button.onClick.Bind(*this, &OnboardingLoginSignUp::TouchButtonLoginAccount);
}

// The panel has no button: NextView starts RunBeginBrinko when this view comes up, and that leaves
// the scene after the line.
void OnboardingLoginSignUp::AddCongratulations() {
  Object& panel = AddPanel(View::Congratulations, "Congratulations");
  View3D& burst = AddView3D(panel, "Stars", {.y = 0.52f, .w = 180, .h = 180});
  ParticleSystem& stars = burst.Stage().Add<ParticleSystem>();
  stars.SetMaterial(Material::Unlit(kWhite, Icon("star")->texture, BlendMode::Fade));
  stars.shape = ParticleSystem::Shape::Circle;
  stars.radius = 0.4f;
  stars.speed = {0.25f, 0.45f};
  stars.startSize = {0.1f, 0.22f};
  stars.spin = {-120, 120};
  stars.rate = 26;
  stars.palette.assign(kStrongColors.begin(), kStrongColors.end());
  AddPicture(panel, "Picture", Picture("Images/Login/congratulations"),
             {.y = 0.52f, .w = 95, .h = 95});
}

void OnboardingLoginSignUp::Start() {
  BrinkoInfo::Instance().openedCameraFistTime = true;
  const ProcessDeepLinkMngr& link = ProcessDeepLinkMngr::Instance();
  // Show and not NextView, because what is said first is decided further down.
  Show(View::Initial);
  DataController& data = DataController::Instance();
  // Both flags are lowered as they are read, so the explanation appears once and not at each
  // return to this scene.
  if (std::exchange(data.sessionEnded, false)) {
    // The family did not sign out: it is told why it must sign in, and that its progress waits.
    const char* why = std::exchange(data.sessionKeyLost, false) ? "ui_msg_session_key_lost"
                                                                : "ui_msg_session_ended";
    UIViewsController::DisplayErrorMsg(UiText(why), true, false, kSessionEndSeconds);
  }
  // A link that opens a book leads on to a form, so the welcome is not played over it.
  if (link.openFromDeeplink && link.entryDeeplink == ENTRY_DEEPLINK::OPEN_BOOK) {
    Run(ProcessDeeplinkTQ());
  } else {
    companionInLogin->PlayWelcome();
  }
  BrinkoAnalytics::LogScreenFB("login_sign_up");
  BrinkoAnalytics::LogScreen("login_sign_up");
}

// Takes the family from a book's link to the right form, already filled in: login if the address
// has an account, sign-up if not. Without a network the initial view stays, with the message from
// RequireInternet.
Task OnboardingLoginSignUp::ProcessDeeplinkTQ() {
  if (!RequireInternet()) co_return;
  // A copy, so that a change to the shared link during the request cannot mix two links in one
  // form.
  const DeeplinkOpenbookHandler link = ProcessDeepLinkMngr::Instance().openbookHandler;
  const bool exists = co_await AccountExists(link.email);
  // No form runs this task, so the loading window must be hidden here.
  UIViewsController::HideWindowsLoading();
  Show(exists ? View::Login : View::SignUp);
  if (exists) {
    object->GetInChildren<LoginForm>()->Fill(link.email);
    co_return;
  }
  // First and last name share one field: "Ana" and "Ruiz" become "Ana Ruiz".
  object->GetInChildren<SignUpForm>()->Fill(link.firstName + " " + link.lasttName, link.email);
  // The child's panel is still inactive, so the search has to include inactive objects. The name
  // waits there until the flow reaches that view.
  object->GetInChildren<ChildProfileForm>(Search::All)->Fill(link.child);
}

void OnboardingLoginSignUp::Show(View next) {
  // Drops a choice still waiting for the teacher's line, or it would change the view again after,
  // say, a touch on the back button.
  choosing.Stop();
  // The old panel is hidden before the new one is shown, so showing the current view again leaves
  // it visible.
  panels[static_cast<int>(view)]->SetActive(false);
  view = next;
  panels[static_cast<int>(view)]->SetActive(true);

  const ViewInfo& info = InfoOf(view);
  textTitle->text = UiText(info.title);
  textSubTitle->text = info.subtitle.empty() ? Text() : UiText(info.subtitle);
  buttonBack->SetActive(info.back.has_value());
  companionInLogin->MoveDown(view == View::SignUp);
}

// The step for moves within the flow. Show must come first, since it sets the view that the rest
// reads.
void OnboardingLoginSignUp::NextView(View next) {
  Show(next);
  const ViewInfo& info = InfoOf(view);
  const float lineSeconds = PlayAudioCompanion(info.line);
  if (!info.event.empty()) BrinkoAnalytics::FBEvent(info.event, true);
  // The initial view has no onboarding line in its row, and plays the welcome instead.
  if (view == View::Initial) companionInLogin->PlayWelcome();
  if (view == View::Congratulations) Run(RunBeginBrinko(lineSeconds));
}

void OnboardingLoginSignUp::TouchButtonBack() {
  // The panels live as long as the flow, so without this the fields would still hold their text
  // when the parent comes back.
  if (view == View::SignUp) object->GetInChildren<SignUpForm>()->ClearInputFieldsSignUp();
  // A view without a way back stays where it is, even if this is called.
  if (const std::optional<View> back = InfoOf(view).back) NextView(*back);
}

void OnboardingLoginSignUp::TouchButtonIWantUseMyResouce() {
  BrinkoAnalytics::FBEvent("dw_button_want_use_resource", false);
  NextView(View::Choice);
}

void OnboardingLoginSignUp::TouchCreateAccount() {
  Choose("dw_button_create_account", "create_account", View::SignUp);
}

void OnboardingLoginSignUp::TouchButtonLoginAccount() {
  Choose("dw_button_login_my_account", "login_account", View::Login);
}

// Lets the teacher finish before the view changes: a line of 3 s moves on after 3.25 s, a missing
// one after 0. While it waits, further choices are dropped, so the first touch wins.
void OnboardingLoginSignUp::Choose(std::string_view event, std::string_view line, View next) {
  if (choosing.IsRunning()) return;
  BrinkoAnalytics::FBEvent(event, false);
  choosing = After(PlayAudioTeacher(line), [this, next] { NextView(next); });
}

// Returns how long to wait for the line, or 0 if there is no clip. The companion is silenced only
// once a clip is there, so a missing one cuts nothing off.
float OnboardingLoginSignUp::PlayAudioTeacher(std::string_view name) {
  const Asset<AudioClip> clip = OnboardingLine("teacher", name);
  if (!clip) return 0;
  companionInLogin->object->Get<Speak>()->StopVoiceSeq();
  audioSourceTeacher->clip = clip;
  audioSourceTeacher->Play();
  return clip->Length() + kPauseAfterLine;
}

// The counterpart of PlayAudioTeacher: it stops the teacher first, so that the two do not talk at
// once.
float OnboardingLoginSignUp::PlayAudioCompanion(std::string_view name) {
  const Asset<AudioClip> clip = OnboardingLine("companion", name);
  if (!clip) return 0;
  audioSourceTeacher->Stop();
  companionInLogin->PlayAudio(clip);
  return clip->Length() + kPauseAfterLine;
}

Task OnboardingLoginSignUp::RunBeginBrinko(float lineSeconds) {
  companionInLogin->SetCelebration();
  BrinkoAnalytics::FBEvent("dw_signup_begin_brinko", true);
  // A length of 0 means that no line was found, and the view then stays for 4 s.
  co_await Seconds(lineSeconds > 0 ? lineSeconds : kSilentCongratulationSeconds);
  BeginBrinko();
}

// Marks the user as signed in and hands over to the content downloader. The login form, the
// confirmation's Continue button and the congratulation all end here, so what must hold for every
// way in belongs here.
void OnboardingLoginSignUp::BeginBrinko() {
  Settings::SetInt(SettingKeys::LOGGED_USER, 1);
  DataController::Instance().existUserData = true;
  LoadingViews::Instance().keepView = true;
  // With testing set, the state above is still written, but the scene stays.
  if (!testing) SceneFlow::LoadContentDownloaderScene();
}

}  // namespace brinko
