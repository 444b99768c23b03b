/*
 * Drives the downloads screen against a small catalogue put in place of the app's own, and checks
 * which bundles it lists, what sizes its rows and header show, and how it goes through failure,
 * download and a damaged cache. The fixture starts the app, swaps the catalogue and puts it back
 * at the end. A test then opens the screen with Review and reads rows by slug, so a row is reached
 * only after Review. Answers to picture requests are held in a local that has to outlive the
 * download.
 */
#include <gmock/gmock.h>

#include "content/ab_manager.h"
#include "content/bundle_cache.h"
#include "content/bundle_object.h"
#include "core/app_modes.h"
#include "core/records/access_info.h"
#include "platform/scene/find.h"
#include "platform/scene/object_template.h"
#include "platform/storage/files.h"
#include "screens/downloads/asset_bundle_item_checker_standard.h"
#include "shell/main_scene_link.h"
#include "tests/screens/start/start_support.h"

namespace brinko {
namespace {

using Row = AssetBundleItemCheckerStandard;

/// A catalogue of two stories, which share the letters and numbers, and one row without bundles.
class Downloads : public testing::Test {
 protected:
  // The driver is declared before the saved catalogue, so the app has already started in its first
  // scene when the exchange empties the shared instance. Reordering the members would start the
  // app on the emptied catalogue.
  Downloads() : original(std::exchange(AccessInfo::Instance(), {})) {
    const auto activity = [](std::string slug, TYPE_ACTIVITY type) {
      return ActivityInfo{.slugActivity = slug,
                          .nameActivity = "ui_download_title",
                          .slugIntelligence = "LIN",
                          .languages = {LANGUAGE::ES},
                          .typeActivity = type};
    };
    AccessInfo::Instance().hubsBrinko = {
        {"LIN",
         {activity("first", TYPE_ACTIVITY::STORY), activity("second", TYPE_ACTIVITY::STORY),
          activity("unlisted", TYPE_ACTIVITY::CHALLENGE)}}};
  }
  // This body runs before the members are destroyed, so the catalogue is back in place while the
  // driver's app is still there.
  ~Downloads() override { AccessInfo::Instance() = original; }

  // Builds the window from its template instead of going through the main scene, and returns once
  // the header's button can be pressed. A second call points the member at a new window.
  void Review() {
    screen = Templates::Find(MainTemplates::kContentActivities)->Instantiate();
    driver.Step(2);
    driver.Tap("ButtonReview");
    driver.UntilReady("ButtonDownload");
  }
  // Both dereferences are unchecked: the screen must be open and must have a row for the slug.
  static Row& RowOf(const std::string& slug) { return *FindObject("Item_" + slug)->Get<Row>(); }
  static std::string Header() { return drive::TextOf(*FindObject("ButtonDownload/Text")); }

  drive::AppDriver driver{{.firstScene = "Sampler"}};
  AccessInfo original;
  Ref<Object> screen;
};

TEST_F(Downloads, ListsBothOfTheAccountsLanguagesOnceAndIgnoresFilters) {
  // One entry for each rule: the star stands for the account's languages and gives two bundles, a
  // name that the catalogue lacks gives none, and an entry with a filter is listed all the same.
  const BundleObject record{.assetBundleData = {{"sounds/teacher/letters/*"},
                                                {"no/such/bundle"},
                                                {.bundle = "letters/pictures", .filter = "tq"}}};
  std::vector<std::string> keys;
  for (const AbItem& item :
       AssetBundleChecker::GetAssetBundleList(record, ABManager::Instance().Catalogue()))
    keys.push_back(item.assetBundle);
  EXPECT_THAT(keys, testing::ElementsAre("sounds/teacher/letters/es", "sounds/teacher/letters/en",
                                         "letters/pictures"));
}

TEST_F(Downloads, AFailureLeavesTheSizeAloneAndDownloadingAllEndsReady) {
  Review();
  const std::string before = Header();
  // The second story is left out of the sum because the first already misses all that it needs.
  EXPECT_THAT(before, testing::HasSubstr(SizeText(Megabytes(RowOf("first").Missing()) +
                                                  Megabytes(RowOf("Trackables").Missing()))));

  // The connection is cut before the tap and restored after a second, so the download fails while
  // the row can still be tried again below.
  Http::SetOnline(false);
  driver.Tap("Item_first/ButtonStatus");
  driver.Tap("ButtonYes");
  driver.Wait(1);
  Http::SetOnline(true);
  EXPECT_EQ(RowOf("first").Status(), Row::ITEM_STATUS::NEED_DOWNLOAD);
  EXPECT_EQ(Header(), before);

  const auto pictures = Answer("/Collection/", {200, Texture(2, 2, kWhite).EncodePng()});
  driver.Tap("ButtonDownload");
  driver.Tap(Texts::GetTextUI("ui_we_are_ready").Utf8());
  driver.Step(2);
  // The reference turns false once its window is destroyed, so this shows that the ready button
  // closes the screen.
  EXPECT_FALSE(screen);

  // The file is whichever one the folder yields first. Its content no longer fits, so the reopened
  // screen has to count it as missing.
  WriteFile(std::filesystem::directory_iterator(BundleCache::Folder())->path(), "damaged");
  Review();
  EXPECT_EQ(Count(RowOf("second").Missing()), 1);
  ExpectClean(driver);
}

TEST_F(Downloads, TheRowsAddUpToTheTotalAndTheHeaderSaysDownloadingUntilTheLastRowIsIn) {
  Review();
  // The two stories share their letters and numbers.
  int64_t rows = 0;
  // Merges what the rows miss by key, so a bundle that two rows share enters once. The sum of the
  // rows' bytes equals this total only if one of the two rows shows it.
  MissingContent all;
  for (const std::string slug : {"first", "second", "unlisted", "Trackables"}) {
    rows += RowOf(slug).ShownBytes();
    all.insert(RowOf(slug).Missing().begin(), RowOf(slug).Missing().end());
  }
  EXPECT_FLOAT_EQ(rows / 1048576.0f, Megabytes(all)) << "what two rows share is counted twice";
  EXPECT_EQ(RowOf("second").ShownBytes(), 0) << "all it misses, the first story brings";
  EXPECT_THAT(Header(), testing::HasSubstr(SizeText(Megabytes(all))));

  const auto pictures = Answer("/Collection/", {200, Texture(2, 2, kWhite).EncodePng()});
  driver.Tap("ButtonDownload");
  driver.Tap("ButtonYes");
  const std::string downloading = Texts::GetTextUI("ui_downloading").Utf8();
  const std::string ready = Texts::GetTextUI("ui_we_are_ready").Utf8();
  std::vector<std::string> headers;
  // Keeps a header only when it differs from the last one kept, and gives up after 600 frames so
  // that a stuck download ends the test.
  for (int frame = 0; frame < 600 && Header() != ready; ++frame) {
    if (headers.empty() || headers.back() != Header()) headers.push_back(Header());
    driver.Step();
  }
  ASSERT_EQ(Header(), ready);
  // With no header collected the loop below would pass without checking anything.
  ASSERT_FALSE(headers.empty());
  for (const std::string& header : headers)
    EXPECT_THAT(header, testing::StartsWith(downloading)) << "while the rows come in";
  ExpectClean(driver);
}

TEST_F(Downloads, TheDevelopersScenesOpen) {
  for (const char* scene :
       {"ABDownloader", "TestAssetBundles", "ContentDownloader", "TestABCache", "Demo"}) {
    driver.LoadScene(scene);
    driver.Wait(0.5f);
  }
  EXPECT_TRUE(
      BundleCache::IsVersionCached(ABManager::Instance().Catalogue().Items().begin()->second));
  ExpectClean(driver);
}

}  // namespace
}  // namespace brinko
