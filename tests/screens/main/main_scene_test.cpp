/*
 * Runs the main scene in a driven app: its activities window, the switch between product modes,
 * languages, the camera permission, the lists of activities and the companion's greeting. The
 * fixture starts the app and waits until the scene can be used, and tests then tap by name and
 * read the app's shared state. Several tests relaunch the app to show that a choice was stored and
 * not just held in memory. The greeting test starts its own app, since a new family meets other
 * screens before this scene.
 */
#include <gmock/gmock.h>

#include "core/app_modes.h"
#include "core/data_controller.h"
#include "core/language.h"
#include "core/setting_keys.h"
#include "menus/shelf/activity_grid.h"
#include "menus/shelf/activity_lists.h"
#include "menus/shelf/ui_access_activity_element.h"
#include "platform/device/device.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings.h"
#include "platform/ui/queries.h"
#include "screens/main/welcome.h"
#include "shell/brinko_screen_timer.h"
#include "shell/main_scene_link.h"
#include "shell/shared_windows.h"
#include "shell/speak.h"
#include "shell/ui_views_controller.h"
#include "tools/accounts/sample_accounts.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/driver/sight.h"

namespace brinko {
namespace {

constexpr char kGame[] = "LIN_VIS_Noun_Gender";

class MainScene : public testing::Test {
 protected:
  // Subclasses pass other options here. The wait means that a test body starts with the scene
  // ready for taps.
  explicit MainScene(drive::AppOptions options = {}) : driver(std::move(options)) {
    driver.UntilReady("ButtonActivities");
  }
  // Takes back any permission that a test refused, so that the refusal doesn't stay behind on the
  // device.
  ~MainScene() override { Device::Current().refused.clear(); }

  // Matches shown texts as well as object names: one test looks for a tab's name, another for the
  // words on a button.
  static bool Sees(std::string_view name) { return !drive::FindSeen(name).empty(); }
  // Waits for the old scene to go before it waits for the new one. Both are called Main, so
  // waiting for the name alone would succeed at once on the old scene. The old view is captured
  // when this is called, so call it right after the tap that causes the reload.
  void UntilReloaded() {
    driver.Until([old = MainSceneLink::Instance().view] { return !old; }, "the scene to end");
    driver.UntilScene("Main");
    driver.Wait(0.5f);
  }
  void ChooseMode(std::string_view button) {
    driver.Tap("ButtonSwitchMode");
    driver.Tap(button);
  }

  drive::AppDriver driver;
};

class MainSceneInEnglish : public MainScene {
 protected:
  // The second language is set once the app is already up, so a scene that should show it has to
  // be loaded again.
  MainSceneInEnglish() : MainScene({.language = "EN"}) { DataController::Account().locale2 = "pt"; }
};

TEST_F(MainScene, TheActivitiesWindowPausesTheScreenTime) {
  driver.Tap("ButtonActivities");
  EXPECT_FALSE(BrinkoScreenTimer::IsCounting());
  EXPECT_TRUE(MainSceneLink::ViewActivityON());
  EXPECT_FALSE(Sees("TabBooks"));
  driver.Tap("TabResources");
  EXPECT_FALSE(Sees("PageActivities"));
  driver.Tap("ButtonClose");
  EXPECT_TRUE(BrinkoScreenTimer::IsCounting());
  // The window was closed on its resources tab, yet it has to open on the activities page again.
  driver.Tap("ButtonActivities");
  EXPECT_TRUE(Sees("PageActivities"));
}

TEST_F(MainScene, ALongListKeepsFewCardsActiveAndItsLastOneOpens) {
  driver.Tap("ButtonActivities");
  ActivityGrid& grid = *FindComponent<ActivityGrid>();
  // 300 copies of one real activity make a list far longer than the screen, whatever the catalogue
  // holds.
  grid.Fill(std::vector(300, ActivityLists::OfCubes(AccessInfo::Instance()).front()));
  driver.Step();
  const Rect bar = Ui::ScreenRect(driver.UntilReady("Scrollbar"));
  // Drags from the middle of the bar to 20 beyond its end, which brings the last cards into view.
  driver.DragAt(bar.Center(), {bar.Center().x, bar.min.y - 20});
  // Counts active cards, fewer than 30 for 300 entries. The search below includes inactive ones
  // too.
  EXPECT_LT(grid.object->GetAllInChildren<UIAccessActivityElement>().size(), 30u);
  driver.Tap(grid.object->GetAllInChildren<UIAccessActivityElement>(Search::All).back()->object);
  driver.Until([] { return Scenes::Current() != "Main"; }, "the activity");
}

TEST_F(MainScene, AGameOfTheModeInUseLeavesTheModeAlone) {
  driver.Open(kGame);
  EXPECT_TRUE(AppModes::IsCubeMode());
  EXPECT_FALSE(AppModes::Instance().returnLastARDisplay);
}

TEST_F(MainScene, RefusingTheCameraLeavesTheGamesWithinReach) {
  // The refusal has to be in place before the relaunch, because the permission window is expected
  // during the start.
  Device::Current().refused.insert(Permission::Camera);
  driver.Relaunch();
  driver.UntilScene("Main");
  driver.Wait(1);
  ASSERT_TRUE(UIViewsController::IsShown(SharedWindow::Permission));
  driver.Tap("ButtonContinue");
  // Signals that the app has left its pause, as on a return from elsewhere, with the camera still
  // refused. The scene must stay as it is.
  World::Current().paused.Emit(false);
  driver.Wait(1);
  EXPECT_EQ(Scenes::Current(), "Main");
  driver.Open(kGame);
  driver.Until([] { return Scenes::Current().starts_with("Challenge_"); }, "the game");
}

// A book chosen on the shelf, a trial one too, is still the book at the next start, as the mode
// is.
TEST_F(MainScene, TheChosenBookIsKeptAcrossAStart) {
  ChooseMode("ButtonModeTQ");
  driver.Tap(drive::FindSeen("QFZUQ").front());
  driver.Until([] { return AppModes::Instance().tqMode == TQMODE::QFZUQ; }, "the book");
  driver.Wait(2);
  driver.Relaunch();
  driver.UntilScene("Main");
  driver.Wait(2);
  EXPECT_TRUE(AppModes::IsTqMode());
  EXPECT_EQ(AppModes::Instance().tqMode, TQMODE::QFZUQ);
}

// The first tap turns the music off and the second, after the restart, turns it on, which gives 1.
// Had the restart forgotten the choice, the second tap would have turned it off instead.
TEST_F(MainScene, TheMusicStaysOffAfterARestart) {
  driver.Tap("ButtonSound");
  driver.Relaunch();
  driver.Tap("ButtonSound");
  EXPECT_EQ(Settings::GetInt(SettingKeys::SOUND_BACKGROUND), 1);
}

TEST_F(MainScene, ASchoolSwitchesStraightToTheWorkbooks) {
  SampleAccounts::SignIn(SampleAccounts::MakeSchool(driver.Server()));
  // The account is signed in outside the running app's screens, and the relaunch makes the app
  // start with it.
  driver.Relaunch();
  driver.Tap("ButtonActivities");
  EXPECT_TRUE(Sees("TabBooks"));
  EXPECT_FALSE(Sees("TabExperiences"));
  driver.Tap("ButtonClose");
  // For a school this one tap changes the mode, with no product to choose afterwards as in
  // ChooseMode.
  driver.Tap("ButtonSwitchMode");
  EXPECT_TRUE(AppModes::IsTqMode());
  EXPECT_TRUE(Sees("Shelf"));
}

TEST_F(MainSceneInEnglish, TheSecondFlagChangesTheLanguageForGood) {
  // Loads the scene again so that it is built with the second language that the fixture has set.
  driver.LoadScene("Main");
  driver.Tap("ButtonLanguages");
  driver.Tap("ButtonSecondaryLanguage");
  UntilReloaded();
  EXPECT_TRUE(Sees("Jogar!"));
  EXPECT_EQ(Settings::GetString(SettingKeys::LANGUAGE), "PT");
}

TEST_F(MainSceneInEnglish, TheArtProductsKeepSpanishUntilTheCubesReturn) {
  ChooseMode("ButtonModeMORVI");
  UntilReloaded();
  // The app was started in English, and the art products turn it to Spanish without the user
  // choosing a language.
  EXPECT_TRUE(Language::Is(LANGUAGE::ES));
  EXPECT_TRUE(Sees("Shelf"));
  MainSceneLink::Instance().shelf->HideShelf();
  driver.Wait(4);
  ChooseMode("ButtonModeBRINKO");
  EXPECT_TRUE(Language::Is(LANGUAGE::EN));
}

TEST_F(MainScene, EachProductListsItsOwnActivities) {
  // The slug decides the special cases: "english" is offered in English alone, "hidden" has its
  // access hidden, and the others are plain Spanish entries.
  const auto entry = [](std::string slug, std::string icon, std::string intelligence = "LIN") {
    return ActivityInfo{.slugActivity = slug,
                        .imgActivity = icon,
                        .slugIntelligence = intelligence,
                        .languages = {slug == "english" ? LANGUAGE::EN : LANGUAGE::ES},
                        .hideAccess = slug == "hidden"};
  };
  const auto slugs = [](const std::vector<ActivityInfo>& list) {
    std::string joined;
    for (const ActivityInfo& info : list) {
      joined += info.slugActivity + " ";
    }
    return joined;
  };
  // "twin" has the same icon as "rhymes", and "sums" is the one entry of another intelligence.
  const std::vector all{entry("sums", "a", "mat"), entry("rhymes", "b"), entry("twin", "b"),
                        entry("hidden", "c"), entry("english", "d")};
  // All three products get the same entries, so any difference between the results comes from the
  // list functions.
  const AccessInfo catalogue{
      .hubsBrinko = {{"LIN", all}}, .hubsTQ = {{"hub", all}}, .hubsMorviPets = {{"pets", all}}};
  // Cubes drop the hidden and the English entry and keep both that share an icon.
  EXPECT_EQ(slugs(ActivityLists::OfCubes(catalogue)), "sums rhymes twin ");
  // Art products also drop "twin", whose icon has already appeared.
  EXPECT_EQ(slugs(ActivityLists::OfArtProducts(catalogue)), "sums rhymes ");
  // Workbooks keep the hidden entry, drop the repeated icon and put "sums" after the others.
  EXPECT_EQ(slugs(ActivityLists::OfWorkbooks(catalogue)), "rhymes hidden sums ");
}

/// Whether the companion of the main scene is saying its invitation now.
bool Greets() {
  // Gives false when the scene has no companion, so it can be polled while scenes change.
  const Ref<Welcome> welcome = FindComponent<Welcome>();
  return welcome && welcome->object->Get<Speak>()->IsSpeaking();
}

TEST(MainSceneGreeting, IsSaidOnceTheSceneIsInViewOnEachArrival) {
  // A new family: the downloads list and the notifications question come first.
  drive::AppDriver driver({.fresh = true});
  driver.Until([] { return UIViewsController::IsShown(SharedWindow::Country); }, "the countries");
  driver.Tap("Dropdown");
  driver.Tap("Chile");
  driver.Tap("ButtonContinue");
  driver.UntilScene("Tutorial");
  driver.Tap("ButtonContinue");
  driver.Tap("ButtonStart");
  driver.Tap("ButtonCreateAccount");
  // The first element names its type because the braced ones after it can't be deduced by
  // themselves.
  for (const auto& [field, text] : {std::pair{"FieldName", "Ana"},
                                    {"FieldEmail", "ana@example.org"},
                                    {"FieldEmailConfirmation", "ana@example.org"},
                                    {"FieldPassword", "ocho-letras"}}) {
    driver.Tap(field);
    driver.Type(text);
  }
  driver.Tap("SignUp/ButtonContinue");
  driver.Tap("teacher");
  driver.Tap("Role/ButtonContinue");
  driver.Tap("ButtonAvatar");
  driver.Tap("pink");
  for (const auto& [field, text] : {std::pair{"FieldChildName", "Iñaki"}, {"FieldChildAge", "5"}}) {
    driver.Tap(field);
    driver.Type(text);
  }
  driver.Tap("Child/ButtonContinue");
  driver.UntilScene("Main");
  // The downloads window asks first, and the notifications question only once it has closed.
  const auto asksForNotifications = [] {
    return UIViewsController::IsShown(SharedWindow::Notifications);
  };
  // A negative wait has to run its full six seconds, which shows that the question stays away as
  // long as the downloads window is open.
  EXPECT_FALSE(driver.WaitFor(asksForNotifications, 6)) << "asked over the downloads";
  EXPECT_FALSE(driver.WaitFor(Greets, 1)) << "said under the downloads";
  driver.Tap("ButtonClose");
  driver.Until(asksForNotifications, "the notifications question");
  EXPECT_FALSE(driver.WaitFor(Greets, 2)) << "said under the question";
  driver.Tap("ButtonPass");
  EXPECT_TRUE(driver.WaitFor(Greets, 2)) << "not said once the scene is in view";

  // Back from a game, and after a new start.
  for (int arrival = 0; arrival < 2; ++arrival) {
    SCOPED_TRACE(arrival);
    // Leaves time for the last greeting to end, so that the wait below can't be met by that one.
    driver.Wait(5);
    if (arrival == 0) {
      driver.Open(kGame);
      driver.Tap("ButtonExitChallenge");
    } else {
      driver.Relaunch();
    }
    driver.UntilScene("Main");
    EXPECT_TRUE(driver.WaitFor(Greets, 4)) << "not said on this arrival";
  }
  EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace brinko
