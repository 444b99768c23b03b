/*
 * Opens the shared windows as the app does, by call or by signal, and uses them by touch. One
 * suite looks at the layout of each window in its list on two screens and in three languages; the
 * rest follow what a window stores, sends, says aloud and leads to. Failures are staged by going
 * offline or by setting the fixture's fault, which then answers in the server's place until it is
 * reset. The fixture's list of requests leaves out the connection check, so its size tells exactly
 * what a window sent.
 */
#include "backend/sync_chain.h"
#include "content/ab_manager.h"
#include "core/brinko_info.h"
#include "core/country.h"
#include "core/shell_signals.h"
#include "core/texts.h"
#include "platform/device/disk_space.h"
#include "platform/scene/object_template.h"
#include "platform/scene/rect_transform.h"
#include "shell/scene_flow.h"
#include "shell/windows/event_prize_window.h"
#include "tests/shell/shell_test.h"

namespace brinko {
namespace {

using namespace UIViewsController;
using testing::HasSubstr;
using testing::IsEmpty;

// The parameter picks the screen, true for the tablet. It is already set when the constructor
// runs, so the base can be given its shape there.
class EveryWindow : public ShellTest, public testing::WithParamInterface<bool> {
 protected:
  EveryWindow() : ShellTest(GetParam() ? kTabletScreen : kPhoneScreen) {}

  // Waits a second for the window to settle, then looks at everything in the scene and not just at
  // one window, so whatever a caller leaves open is judged as well.
  void Inspect(std::string_view name) {
    Wait(1);
    Moment(fmt::format("{}_{}", Language::Code(), name));
    const Rect screen{{0, 0}, Screen::Size()};
    for (const Ref<Label>& label : FindComponents<Label>()) {
      if (!drive::SeenRect(*label->object) || label->text.IsEmpty()) continue;
      // The size in use is checked, as a label may shrink its text to fit; a long translation
      // fails here when it becomes too small to read.
      EXPECT_GE(label->UsedFontSize(), theme::Units(7.0f)) << std::string(label->text);
    }
    for (const Ref<Button>& button : FindComponents<Button>()) {
      if (!button->IsInteractable()) continue;
      for (const Vec3& corner : button->object->Rect().WorldCorners()) {
        // Each corner is moved a hundredth of the way to the button's position, so one that lies
        // exactly on the screen's edge does not fail by rounding. A corner 50 away from it moves
        // in by 0.5.
        const Vec2 within = glm::mix(Vec2(corner), Vec2(button->object->Position()), 0.01f);
        EXPECT_TRUE(screen.Contains(within)) << button->object->Path();
      }
    }
  }
};

TEST_P(EveryWindow, FitsAndIsReadableInEachLanguage) {
  // Each entry pairs a window with the way to open it. Some are opened by emitting the signal that
  // calls for them, which also shows that the shell listens to it. The lambdas capture nothing, as
  // a plain function pointer needs.
  const std::pair<SharedWindow, void (*)()> windows[]{
      {SharedWindow::BreakTime, DisplayWindowsTimerToPlay},
      {SharedWindow::Support, ShowWindowsSupport},
      {SharedWindow::Invitation, ShowWindowsInvitation},
      {SharedWindow::TimerToPlay, ShowWindowsSetTimerToPlay},
      {SharedWindow::Notifications, ShowWindowsNotifications},
      {SharedWindow::Role, ShowWindowsRoleSelector},
      {SharedWindow::Language, ShowWindowsLangSelector},
      {SharedWindow::Country, ShowWindowsCountrySelector},
      {SharedWindow::Permission, ShowWindowsPermission},
      {SharedWindow::Login, [] { DisplayWindowsLogin(SyncOrigin::FROM_MAIN); }},
      {SharedWindow::Forget, DisplayWindowsForget},
      {SharedWindow::Terms, ShowWindowsTerms},
      {SharedWindow::Loading, [] { BrinkoInfo::CheckInternetFast(true, true); }},
      {SharedWindow::Upgrade, ShowWindowsUpgradeVersion},
      {SharedWindow::Message,
       [] { DisplayWindowsMessage("msg_problem_school_data_courses", "main_signup"); }},
      {SharedWindow::AssetBundleProblem, [] { ABManager::Instance().downloadFailed.Emit(); }},
      {SharedWindow::Maintenance, [] { SyncChain::Instance().maintenance.Emit(); }},
      {SharedWindow::NeedSpace, [] { ShellSignals::Instance().needSpace.Emit(0.5f); }},
  };
  for (const LANGUAGE language : {LANGUAGE::ES, LANGUAGE::EN, LANGUAGE::PT}) {
    // Set before the windows open, so that they are built with these texts.
    Language::SetLanguage(language);
    for (const auto& [window, show] : windows) {
      show();
      ASSERT_TRUE(IsShown(window));
      Inspect("window");
      // Must go before the next one opens, or Inspect would measure both.
      Hide(window);
    }
    Templates::Find("Prefabs/Challenges/CanvasStoreView")->Instantiate();
    ShellSignals::Instance().needDatasetInternet.Emit();
    ShowHandHintOnScreen({150, 600}, {350, 500}, 2, 0, true, HHMode::DRAG);
    Inspect("store");
    Wait(9.1f);
    Inspect("store_closed");
    Tap("ButtonOk");
    HideHandHint();
    ShowWindowsWinVORA(71);
    Inspect("prize");
    EXPECT_TRUE(Sees("10%"));
    Tap("ButtonExit");
    // Nothing that can be pressed may be left over, so the next language starts from an empty
    // screen.
    EXPECT_THAT(FindComponents<Button>(), IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, EveryWindow, testing::Bool());

class Windows : public ShellTest {
 protected:
  // The options can be tapped only once the list is open.
  void Choose(std::string_view option) {
    Tap("Dropdown");
    Tap(option);
  }
};

TEST_F(Windows, OutliveTheSceneOpenOnceAndStackByRank) {
  // The free space is read when the window opens: 120 MB stays on show after the replacement is
  // taken away below.
  DiskSpace::Replace(DiskSpace{.available = 120, .total = 500});
  ShowWindowsNeedSpace(0.5f);
  // The window is already open, so this call changes nothing and 0.5 MB remains.
  ShowWindowsNeedSpace(7);
  DiskSpace::Replace(std::nullopt);
  DisplayWindowsMessage("ui_window_ok");
  DisplayWindowsLoading();
  LoadScene("Game");
  EXPECT_TRUE(Sees("120 MB") && Sees("0.5 MB"));
  EXPECT_FALSE(Sees("7 MB") || Sees("ButtonBack"));

  // Opened first, yet tapped first: it has to lie above the message that came later. Both have a
  // ButtonOk, so the path tells them apart.
  Tap("WindowsNeedSpace/Panel/ButtonOk");
  Tap("WindowsMessage/Panel/ButtonOk");
  EXPECT_FALSE(IsShown(SharedWindow::Loading));
  UntilScene("Loader");
  EXPECT_EQ(SceneFlow::Instance().BundleList(), "Login");
}

TEST_F(Windows, EachBarMessageGetsItsWholeTime) {
  DisplayErrorMsg("uno");
  Wait(2.9f);
  // Shown 2.9 s into the first message, it must last about 6 s of its own: still there after 5.9
  // and gone after 6.1. A timer left from the first could hide it too soon, and the third, passed
  // false, must not take its place.
  DisplayErrorMsg("dos", true, false);
  DisplayErrorMsg("tres", false);
  Wait(5.9f);
  EXPECT_TRUE(Sees("dos"));
  Wait(0.2f);
  EXPECT_FALSE(Sees("dos"));
}

TEST_F(Windows, TheCameraAdviceStaysUntilTappedAndNeverComesBack) {
  DisplayBarAdviceMsg("consejo", true, true, kUntilDismissed);
  Wait(30);
  Tap("consejo");
  Relaunch();
  DisplayErrorMsg("error");
  // The tap was remembered across the relaunch, so the advice stays away and the error keeps the
  // bar. Hiding the camera's message then must not remove the error either.
  DisplayBarAdviceMsg("consejo", true, true, kUntilDismissed);
  OnlyHideMsgBarAR();
  EXPECT_EQ(DisplayedMsg(), "error");
}

TEST_F(Windows, TheFirstCountryMustBeChosenAndIsNotSent) {
  Country::Set("");
  LoadScene("Intro");
  ShowWindowsCountrySelector();
  // With no country set, neither going on without a choice nor a tap beside the window may close
  // it.
  Submit("ButtonContinue");
  TapAt({5, 5});
  ASSERT_TRUE(IsShown(SharedWindow::Country));

  const std::vector<std::string>& names = FindComponent<Dropdown>()->Options();
  // With no country of its own, the desktop's list begins with those whose words the app has.
  EXPECT_THAT(std::span(names).subspan(1, 7),
              testing::ElementsAre("Chile", "México", "Colombia", "Estados Unidos", "Brasil",
                                   "Afganistán", "Albania"));
  // Accents must not decide the order: compared by bytes, é comes after every plain letter and
  // would put Bélgica last, but g comes before l.
  EXPECT_LT(std::ranges::find(names, "Bélgica"), std::ranges::find(names, "Belice"));
  Choose("México");
  Submit("ButtonContinue");
  EXPECT_EQ(Country::Code(), "MX");
  EXPECT_EQ(Scenes::Current(), "Synchronization");
  EXPECT_EQ(requests.size(), 0);
}

TEST_F(Windows, ARoleCanBeSentAgainAfterAnyRefusal) {
  Settings::SetString("ROLE_PROFILE_SIGNUP", "teacher");
  ShowWindowsRoleSelector();
  // Each refusal has to leave the window open with its button working, because the next round taps
  // it again. Three refusals and the success make the four requests.
  for (const int status : {500, 503, 401}) {
    fault = HttpResponse{.status = status, .body = "{}"};
    Submit("ButtonContinue");
    EXPECT_EQ(Heard(), "Error");
  }
  fault.reset();
  Submit("ButtonContinue");
  EXPECT_EQ(requests.size(), 4);
  EXPECT_FALSE(IsShown(SharedWindow::Role));
  // Loads the data again, so the role must have been stored, in its longer form.
  Relaunch();
  EXPECT_EQ(DataController::Instance().parent.app_role, "teacher_app");
}

TEST_F(Windows, LanguagesNeedTwoChoicesAndAFailedSaveCanBeRepeated) {
  // One whole pass through the window. The first choice disappears from the second list, and
  // saving with only one choice sends nothing. The language is still Spanish before the last tap,
  // which on the second pass also shows that the failed save changed nothing.
  const auto choosePortugueseAndEnglish = [&] {
    ShowWindowsLangSelector();
    Wait(0.5f);
    Tap("Primary_PT");
    EXPECT_EQ(Heard(), "pt");
    EXPECT_FALSE(Sees("Secondary_PT"));
    Submit("ButtonSave");
    Tap("Secondary_EN");
    EXPECT_TRUE(Language::Is(LANGUAGE::ES));
    Submit("ButtonSave");
  };
  ShowWindowsLangSelector();
  // Saving without a change just closes the window.
  Submit("ButtonSave");
  EXPECT_FALSE(IsShown(SharedWindow::Language));
  EXPECT_EQ(requests.size(), 0);

  fault = HttpResponse{.status = 500};
  choosePortugueseAndEnglish();
  EXPECT_EQ(Heard(), "Error");
  fault.reset();
  choosePortugueseAndEnglish();
  // One request for each pass, the failed and the good one.
  EXPECT_EQ(requests.size(), 2);
  EXPECT_EQ(Scenes::Current(), "Loader");
  EXPECT_TRUE(Language::Is(LANGUAGE::PT));
  Relaunch();
  // Relaunch sets the app's language to Spanish itself, so the stored locale is what shows the
  // choice was kept.
  EXPECT_EQ(DataController::Instance().parent.locale, "pt");
}

TEST_F(Windows, SigningInAgainSaysWhatIsWrongAndThenSynchronises) {
  server.EndAllSessions();
  DisplayWindowsLogin(SyncOrigin::FROM_MAIN);
  Fill("InputEmail", "Familia@Example.org");
  // Seven characters are stopped in the window without a request; the eight below are sent and
  // refused by the server. The address is typed with capitals, which must not matter for the final
  // sign-in.
  Fill("InputPassword", "1234567");
  Submit("ButtonLogin");
  EXPECT_EQ(Heard(), "Missing_Input_Data");
  EXPECT_EQ(requests.size(), 0);

  Fill("InputPassword", "12345678");
  EXPECT_FALSE(Sees("12345678"));
  Tap("ButtonEye");
  EXPECT_TRUE(Sees("12345678"));
  Submit("ButtonLogin");
  EXPECT_EQ(Heard(), "Try_Again_Incorrect_Data");

  std::optional<SyncEnd> end;
  // Connected before the button is pressed, as the chain may end while Submit is still waiting.
  SyncChain::Instance().ended.Connect([&](SyncOrigin, SyncEnd how) { end = how; });
  Fill("InputPassword", account.password);
  Submit("ButtonLogin");
  Until([&] { return end.has_value(); }, "the chain");
  EXPECT_EQ(end, SyncEnd::Done);
  EXPECT_FALSE(IsShown(SharedWindow::Login) || DataController::Instance().sessionExpired);
}

TEST_F(Windows, RecoveryTellsAnUnknownAddressFromAFailure) {
  DisplayWindowsForget();
  Fill("InputEmail", "nadie@example.org");
  Submit("ButtonRecover");
  EXPECT_EQ(Heard(), "User_Not_Exist");
  EXPECT_EQ(DisplayedMsg(), Texts::GetTextUI("ui_error_unauthorized"));

  // Typed once for the three attempts that follow, so each failure must leave the window open and
  // the address in place.
  Fill("InputEmail", account.email);
  Http::SetOnline(false);
  Submit("ButtonRecover");
  EXPECT_EQ(Heard(), "Internet_Need");
  Http::SetOnline(true);
  // Stands in for a failing server; once it is reset, the same tap reaches the local server.
  fault = HttpResponse{.status = 500};
  Submit("ButtonRecover");
  EXPECT_EQ(Heard(), "Error");

  fault.reset();
  Submit("ButtonRecover");
  EXPECT_EQ(Heard(), "Email_New_Sent");
  EXPECT_THAT(requests.back().body, HasSubstr(account.email));
  EXPECT_FALSE(IsShown(SharedWindow::Forget) || IsShown(SharedWindow::Loading));
}

TEST_F(Windows, PuttingOffAnUpgradeCountsToTwo) {
  int postponed = 0;
  WindowEvents::Instance().upgradePostponed.Connect([&] { ++postponed; });
  for (int time = 0; time < 3; ++time) {
    ShowWindowsUpgradeVersion();
    Tap("ButtonLater");
  }
  EXPECT_EQ(postponed, 3);
  // Each delay is announced, but the stored count stops at two.
  EXPECT_EQ(Settings::GetInt("CHECK_VERSION_TIMES"), 2);
}

}  // namespace
}  // namespace brinko
