/*
 * Taps through the whole app to test the shelf, where a product is chosen, and the window with its
 * activities, experiences and resources. OpenShelf and Choose, or OpenTab, bring the app to the
 * place under test; the outcome is then read from AppModes, the settings or the objects in the
 * scene. Objects are found by name, so the names of cards and buttons are part of what the tests
 * rely on. Interceptors change the server's answers for as long as their scope lasts.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <map>
#include <set>
#include <thread>

#include "backend/deep_link.h"
#include "challenges/framework/activities.h"
#include "core/app_modes.h"
#include "core/data_controller.h"
#include "core/records/access_info.h"
#include "core/setting_keys.h"
#include "core/tracker_databases.h"
#include "core/tracker_dataset_info.h"
#include "menus/shelf/activity_grid.h"
#include "menus/shelf/ui_access_experience_element.h"
#include "menus/shelf/ui_grid_cover.h"
#include "menus/shelf/ui_windows_access_activities.h"
#include "platform/base/game_thread.h"
#include "platform/base/strings.h"
#include "platform/device/device.h"
#include "platform/net/http.h"
#include "platform/render/draw_list.h"
#include "platform/render/texture.h"
#include "platform/scene/find.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/screen.h"
#include "platform/storage/settings.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/main_scene_link.h"
#include "tests/support/await.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/play/roads.h"

namespace brinko {
namespace {

using drive::FindSeen;

class Shelf : public testing::Test {
 protected:
  void SetUp() override { driver.UntilScene("Main"); }

  void OpenShelf(const std::string& mode) {
    driver.Tap("ButtonSwitchMode");
    driver.Tap("ButtonMode" + mode);
    driver.UntilReady("Products/Header/ButtonBack");
  }

  void Touch(const std::string& name) {
    driver.ScrollTo(FindObject(name));
    driver.Tap(FindObject(name));
  }

  void Choose(const std::string& product) {
    Touch("Cards/" + product);
    driver.UntilReady("ButtonActivities");
  }

  void OpenTab(const std::string& tab) {
    driver.Tap("ButtonActivities");
    driver.Tap(tab);
    driver.Wait(1);
  }

  drive::AppDriver driver{{.driver = {.screen = kPhoneScreen}}};
};

TEST_F(Shelf, SwitchesBetweenAWorkbookAnArtProductAndTheCubes) {
  OpenShelf("TQ");
  driver.Tap("ButtonBack");
  driver.Wait(2);
  EXPECT_FALSE(FindSeen("Products").empty()) << "it stays open until a product is chosen";
  EXPECT_FALSE(FindObject("QFMX")) << "not offered in Chile";

  Choose("W11S");
  // W11S runs as the book WYJ11, and only the secondary setting tells the two apart. That is why
  // both covers are checked below: just the chosen one may be marked as selected.
  EXPECT_TRUE(AppModes::IsBook(TQMODE::WYJ11));
  EXPECT_EQ(Settings::GetString(SettingKeys::MODE_TQ_SECONDARY), "w11s");
  EXPECT_TRUE(TrackerDatabases::HaveDatasets(TrackerDatasetInfo::GetBookDatasets()));

  driver.Tap("ButtonShelf");
  driver.Wait(0.5f);
  EXPECT_TRUE(FindObject("Cards/W11S")->Get<UIGridCover>()->IsSelected());
  EXPECT_FALSE(FindObject("Cards/WYJ11")->Get<UIGridCover>()->IsSelected());
  driver.Tap("ButtonBack");

  OpenShelf("MORVI");
  Choose("MZUL1");
  EXPECT_TRUE(AppModes::IsMorviMode());
  EXPECT_EQ(AppModes::Instance().morviMode, MORVIMODE::MZUL1);

  driver.Tap("ButtonShelf");
  driver.Wait(0.5f);
  Choose("CUBES");
  EXPECT_TRUE(AppModes::IsCubeMode());
}

TEST_F(Shelf, ItsSkyIsDecodedAsItOpensAndNotWhileItIsHidden) {
  const Asset<Texture> sky = FindObject("Shelf/Backdrop")->Get<Image>()->texture;
  const Ref<CanvasGroup> shelf = FindObject("Shelf")->Get<CanvasGroup>();
  ASSERT_TRUE(sky);
  driver.Wait(2);
  // Two seconds in the main scene must not be enough to get the sky decoded, as the shelf may
  // never be opened.
  EXPECT_FALSE(sky->Ready(true)) << "decoded for a shelf that is hidden";

  // Drawn as the window draws them, with what the main scene shows made first.
  drive::FrameMeter meter{.drawing = [] { return true; }};
  driver.Meter(&meter);
  driver.Step(2);
  // The result is dropped on purpose: names gathered before the shelf opens must not end up in
  // `paid`.
  GameThread::TakeNames();
  MainSceneLink::Instance().shelf->DisplayShelfProductsTQ();
  // No frame has passed since the call, so the shelf is still fully transparent while the decoding
  // is already due to run.
  EXPECT_EQ(shelf->alpha, 0);
  // Decoding on another thread in the frames before it is shown, which a busy machine may take a
  // while to give it.
  for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
       !sky->Ready(true) && std::chrono::steady_clock::now() < until;)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // The loop above waits in real time and steps no frame, so drawing cannot have decoded the
  // texture. If ten seconds were not enough, this check fails.
  EXPECT_TRUE(sky->Ready(true));
  driver.Step(3);
  // The meter is local to this test but the driver belongs to the fixture, so the pointer is taken
  // back before it would dangle.
  driver.Meter(nullptr);
  EXPECT_EQ(shelf->alpha, 1);
  const std::vector<std::string> paid = GameThread::TakeNames();
  // This entry would mean that the game thread had done the decoding itself and held up a frame.
  EXPECT_THAT(paid, testing::Not(testing::Contains("decoded " + sky->name)))
      << fmt::format("{}", fmt::join(paid, ", "));
}

TEST_F(Shelf, AFailedDownloadLeavesNoSpinnerAndCanBeTriedAgain) {
  OpenShelf("TQ");
  // Without its stored database the book has to be downloaded when its card is touched.
  std::filesystem::remove(TrackerDatabases::VDataGet("Brinko_TQ_ZUQ1").value());
  {
    const Http::Interceptor refuse([](HttpRequest& request) -> std::optional<HttpResponse> {
      // An empty optional lets the request go on as usual, so only the dataset fails.
      if (!Contains(request.url, "Dataset/")) return std::nullopt;
      return HttpResponse{.status = 500};
    });
    Touch("Cards/ZUQ1");
    driver.Wait(5);
  }
  EXPECT_FALSE(FindObject("Cards/ZUQ1")->Get<UIGridCover>()->loader->IsActive());
  EXPECT_FALSE(FindSeen("Products").empty());
  driver.Wait(10);
  // The interceptor ended with its block, so the same card can now finish its download and lead
  // back to the main scene.
  Choose("ZUQ1");
}

TEST_F(Shelf, AHandwritingBookLeadsToItsOwnAppAndIsNotChosen) {
  OpenShelf("TQ");
  Touch("Cards/WYJ30");
  driver.Tap("WindowPlumario/Panel/ButtonClose");
  // The card opens a window of its own, and closing that window must leave no workbook stored as
  // the mode.
  EXPECT_EQ(Settings::GetString(SettingKeys::MODE_TQ), "");
}

TEST_F(Shelf, ALinkChoosesItsWorkbookAndOpensItsMarkersHub) {
  ProcessDeepLinkMngr& link = ProcessDeepLinkMngr::Instance();
  // Sets by hand what an opened link would leave behind. Switching to the workbooks then picks the
  // book from it, so no card is touched in this test.
  link.openFromDeeplink = true;
  link.entryDeeplink = ENTRY_DEEPLINK::OPEN_BOOK;
  link.openbookHandler = {.book = "ywp3", .marker = "Marker_Cat"};
  driver.Tap("ButtonSwitchMode");
  driver.Tap("ButtonModeTQ");
  // The marker's hub opens on top and has to be closed before the main scene's buttons can be
  // used.
  driver.Tap("WindowHubActivities/Panel/ButtonClose");
  driver.UntilReady("ButtonActivities");
  EXPECT_TRUE(AppModes::IsBook(TQMODE::YWP3));
}

TEST_F(Shelf, TheAlbumGreysWhatWasNotScannedAndLoadsOnlyWhatIsInSight) {
  DataController::Instance().parent.visited_experiences = {"cube_01_letter_a"};
  OpenTab("TabExperiences");
  const auto cards = FindComponents<UIAccessExperienceElement>();
  ASSERT_EQ(cards.size(), 48u);
  for (const auto& card : cards) {
    // Comparing two truth values catches both mistakes: a scanned card shown grey and an unscanned
    // one shown in colour.
    EXPECT_EQ(card->imageTrackable->mode == PaintMode::Normal,
              card->object->name == "cube_01_letter_a");
  }
  // The first of the 48 cards is in sight and has its picture; the last is far below and must not
  // have loaded one yet.
  EXPECT_TRUE(cards.front()->imageTrackable->sprite);
  EXPECT_FALSE(cards.back()->imageTrackable->sprite);

  driver.Tap(cards.front()->object);
  // Tapping a scanned experience closes the window.
  EXPECT_FALSE(FindComponent<UIWindowsAccessActivities>()->IsShown());
}

TEST_F(Shelf, APageOfAnotherWorkbookSaysWhereItIs) {
  OpenShelf("TQ");
  Choose("KVY1");
  OpenTab("TabExperiences");
  const auto cards = FindComponents<UIAccessExperienceElement>();
  EXPECT_TRUE(cards.front()->lookEnable->IsActive());
  driver.ScrollTo(cards.back()->object);
  // The last card is a page from outside the chosen workbook; the tap answers with a window that
  // has a button for more information.
  driver.Tap(cards.back()->object);
  driver.UntilReady("ButtonMoreInfo");
}

TEST_F(Shelf, APrintableOpensAndIsStillListedOffline) {
  OpenTab("TabResources");
  driver.Tap("Resource0/Texts/ButtonSee");
  ASSERT_EQ(Device::Current().Opened().size(), 1u);
  // Downloads the address handed to the device and looks at the first bytes, which in a PDF are
  // "%PDF".
  EXPECT_THAT(Await(Http::Send({.url = Device::Current().Opened()[0]})).body,
              testing::StartsWith("%PDF"));

  // The relaunch clears what was in memory and going offline rules out the server, so the list
  // must come from storage.
  driver.Relaunch();
  driver.UntilScene("Main");
  Http::SetOnline(false);
  OpenTab("TabResources");
  EXPECT_FALSE(FindSeen("Resource0").empty());
  // The switch is not part of the fixture, so the network is turned on again for whatever runs
  // next.
  Http::SetOnline(true);
}

TEST_F(Shelf, TheCatalogueCannotOpenAnythingButTheWeb) {
  const Http::Interceptor hostile([](HttpRequest& request) -> std::optional<HttpResponse> {
    if (!request.url.ends_with("resources_brinko.json")) return std::nullopt;
    return HttpResponse{
        .status = 200,
        .body =
            R"({"resources": [{"urls": {"es": "file:///etc/passwd"}, "nameImg": "../x.jpg"}]})"};
  });
  // The number of opened addresses is compared before and after the tap, so entries from earlier
  // do not matter.
  const size_t openedBefore = Device::Current().Opened().size();
  OpenTab("TabResources");
  driver.Tap("Resource0/Texts/ButtonSee");
  EXPECT_EQ(Device::Current().Opened().size(), openedBefore);
}

TEST_F(Shelf, AListOfThreeHundredActivitiesKeepsOnlyAFewRowsAlive) {
  OpenTab("TabActivities");
  const Ref<ActivityGrid> grid = FindComponent<ActivityGrid>();
  grid->Fill(std::vector(300, AccessInfo::Instance().hubsBrinko.front().activities.front()));
  driver.Step();
  driver.ScrollTo(grid->object->Children().back()->Child(0));
  // Rows out of sight stay in the grid as inactive children, so the active ones are counted and
  // not the children.
  EXPECT_LT(std::ranges::count_if(grid->object->Children(), &Object::IsActive), 10);
}

// The list opens where the child left it, also after playing one of its activities.
TEST_F(Shelf, TheActivitiesListKeepsItsPlaceAcrossAnActivity) {
  OpenTab("TabActivities");
  const auto scrolled = [] {
    return FindComponent<UIWindowsAccessActivities>()
        ->Content(MainSceneLink::Tab::Activities)
        .Rect()
        .AnchoredPosition()
        .y;
  };
  // Screen pixels count from the bottom: the finger moves up.
  driver.DragAt(Screen::Size() * Vec2(0.5f, 0.3f), Screen::Size() * Vec2(0.5f, 0.75f));
  // The place is read after this wait, as a list still in motion would give a position it does not
  // keep.
  driver.Wait(2);
  const float place = scrolled();
  // If the drag had not moved the list, finding it at the same place later would prove nothing.
  ASSERT_GT(place, 100);

  const Ref<ActivityGrid> grid = FindComponent<ActivityGrid>();
  std::vector<Object*> rows;
  for (Object* row : grid->object->Children()) {
    if (row->IsActive()) rows.push_back(row);
  }
  ASSERT_GE(rows.size(), 3u);
  // Takes a row from the middle, because active rows at either end may lie partly outside the
  // view.
  Object& card = rows[rows.size() / 2]->Child(0);
  // Copied before the tap, since `card` belongs to the main scene, which is left when the activity
  // opens.
  const std::string slug = card.name;
  driver.Tap(card);
  driver.UntilScene(Activities::Find(slug)->FirstScene());
  drive::ReturnToMain(driver);
  driver.Tap("ButtonActivities");
  driver.Wait(1);
  EXPECT_NEAR(scrolled(), place, 1) << "after " << slug;
}

class ShelfOnScreen : public testing::TestWithParam<ScreenShape> {};

// A long title fits its card smaller than a short one; the cards of a row keep one size.
TEST_P(ShelfOnScreen, TheTitlesOfARowOfActivitiesAreSetAtOneSize) {
  drive::AppDriver driver({.driver = {.screen = GetParam()}});
  driver.UntilScene("Main");
  driver.Tap("ButtonActivities");
  driver.Tap("TabActivities");
  driver.Wait(1);
  const Ref<ActivityGrid> grid = FindComponent<ActivityGrid>();
  std::vector<Object*> rows = grid->object->Children();
  ASSERT_GT(rows.size(), 50u);
  std::set<float> sizes;
  for (Object* row : rows) {
    // Each row is brought into view and given two frames before its titles are measured, as rows
    // out of sight may not be laid out.
    driver.ScrollTo(row->Child(0));
    driver.Step(2);
    // Keyed by font size, so a second entry means the row mixes sizes, and the failure message
    // then shows a title for each.
    std::map<float, std::string> bySize;
    for (Object* card : row->Children()) {
      const Label& title = *card->FindDeep("Text")->Get<Label>();
      bySize[title.UsedFontSize()] = title.text.Utf8();
    }
    EXPECT_EQ(bySize.size(), 1u) << testing::PrintToString(bySize);
    sizes.insert(bySize.begin()->first);
  }
  // A row of short titles is set larger than one of long titles, but none is set tiny.
  EXPECT_GE(*sizes.begin(), 6);
}

INSTANTIATE_TEST_SUITE_P(Screens, ShelfOnScreen, testing::Values(kPhoneScreen, kTabletScreen),
                         [](const auto& info) {
                           return info.param.units < 200 ? "Phone" : "Tablet";
                         });

}  // namespace
}  // namespace brinko
