/*
 * Checks how ABManager resolves an activity's list to bundles, downloads and caches them, and
 * finds assets in them. The archives, lists and fake server come from BundlesFixture, and its
 * record of requests tells a download from a cache hit. The usual path is Publish and List, then
 * Load, then Lookup. Tests of the cache call Restart in between, which renews the world but keeps
 * the data folder. The last test puts a VFS in front and checks the order of its sources.
 */
#include "content/async_asset_loader.h"
#include "content/vfs.h"
#include "core/app_modes.h"
#include "core/country.h"
#include "platform/base/color.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/storage/files.h"
#include "tests/content/bundles/bundles_fixture.h"
#include "tests/support/expected_errors.h"

namespace brinko {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ABManagerTest : public BundlesFixture {
 protected:
  // The list holds an unpublished key, a star and a repeat. A load must pass over the first,
  // replace the star with the current language and fetch farm once, so in Spanish the requests are
  // farm and names/es.
  ABManagerTest() {
    Publish("farm", {{"Farm/bigcat.txt", "big"}, {"Farm/Images/cat.txt", "farm cat"}});
    Publish("names/es", {{"Names/ES/cat.txt", "gato"}});
    Publish("names/en", {{"Names/EN/cat.txt", "cat"}});
    List("Farm", {{"farm"}, {"unknown"}, {"names/*"}, {"farm"}});
  }

  static std::string Lookup(std::string_view name) {
    return TextOf(ABManager::Instance().GetAsset<TextAsset>(name));
  }

  // Directory order is unspecified, so the paths are sorted; the corruption test relies on farm's
  // copy being the first. The iterator throws if the folder does not exist, so call this after
  // something was loaded.
  std::vector<std::filesystem::path> CachedFiles() const {
    std::vector<std::filesystem::path> files(
        std::filesystem::directory_iterator(folder / "Bundles"), {});
    std::ranges::sort(files);
    return files;
  }
};

TEST_F(ABManagerTest, LoadsAListOnceAndFindsTheFirstMatch) {
  EXPECT_EQ(Lookup("cat"), "absent");
  ASSERT_TRUE(Load("Farm"));
  EXPECT_THAT(requests, ElementsAre("farm", "names/es"));
  // Farm/bigcat.txt is stored first but is no match: a name must begin at the start of a path
  // segment. That is also why "gcat" finds nothing, while "/es/Cat" matches the end of
  // Names/ES/cat with case ignored.
  EXPECT_EQ(Lookup("cat"), "farm cat");
  EXPECT_EQ(Lookup("/es/Cat"), "gato");
  EXPECT_EQ(Lookup("gcat"), "absent");

  ABManager& manager = ABManager::Instance();
  EXPECT_EQ(TextOf(manager.GetAssetByPath<TextAsset>("Names/ES/cat")), "gato");
  // Lookup by path wants the path from its root, without the extension; the tail that GetAsset
  // accepts is not enough.
  EXPECT_FALSE(manager.GetAssetByPath<TextAsset>("ES/cat"));
  EXPECT_EQ(TextOf(manager.GetAsset<TextAsset>("names/*", "cat")), "gato");
  EXPECT_EQ(manager.GetList<TextAsset>("Farm").size(), 2u);

  EXPECT_FALSE(manager.LoadBundle("farm"));
  EXPECT_TRUE(manager.IsDone());
  EXPECT_THAT(manager.GetAssets("farm"), IsEmpty());
  EXPECT_EQ(Lookup("cat"), "farm cat");

  // A family that shares one list.
  List("Names", {{"names/en"}});
  // sharedList is static and would outlive the test. A destructor resets it even when an ASSERT
  // returns early.
  const struct Unset {
    ~Unset() { ABManager::sharedList = {}; }
  } unset;
  ABManager::sharedList = [](std::string_view slug) {
    return slug.starts_with("Names_") ? "Names" : "";
  };
  ASSERT_TRUE(Load("Names_Thanks"));
  // Names_Thanks has no list of its own and is sent to Names. The set loaded last answers first:
  // "cat" now, and "farm cat" again once Farm is reloaded.
  EXPECT_EQ(Lookup("cat"), "cat");
  ASSERT_TRUE(Load("Farm"));
  EXPECT_EQ(Lookup("cat"), "farm cat");
}

TEST_F(ABManagerTest, TheCacheServesWhatIsCurrentAndDropsTheRest) {
  Load("Farm");
  // Restart empties requests, so what is recorded afterwards belongs to the second run alone.
  Restart();
  ASSERT_TRUE(Load("Farm"));
  EXPECT_THAT(requests, IsEmpty());

  Publish("farm", {{"Farm/cat.txt", "new cat"}});
  Restart();
  ASSERT_TRUE(Load("Farm"));
  EXPECT_THAT(requests, ElementsAre("farm"));
  EXPECT_EQ(Lookup("cat"), "new cat");
  // The new farm and names/es remain. New content has a new hash in the catalogue, and the old
  // copy was removed.
  EXPECT_EQ(CachedFiles().size(), 2u);
}

TEST_F(ABManagerTest, ACorruptCopyIsFetchedAgainOnceAndThenTheProblemIsSignalled) {
  Load("Farm");
  // These bytes form a readable archive, just not farm's, so it is the comparison with the
  // catalogue that has to expose them.
  WriteFile(CachedFiles()[0], served["names/en"]);
  Restart();
  int damaged = 0;
  int lost = 0;
  ABManager::Instance().downloadDamaged.Connect([&] { ++damaged; });
  ABManager::Instance().downloadFailed.Connect([&] { ++lost; });
  EXPECT_TRUE(Load("Farm"));
  EXPECT_THAT(requests, ElementsAre("farm"));
  EXPECT_EQ(damaged + lost, 0);

  // What comes does not match its check: that is no lost connection.
  WriteFile(CachedFiles()[0], "junk");
  // Changing served directly, without Publish, leaves the catalogue describing the old bytes, so
  // the download itself fails its check. The good bytes are kept to be put back at the end.
  const std::string sound = std::exchange(served["farm"], served["names/en"]);
  requests.clear();
  EXPECT_FALSE(Load("Farm"));
  EXPECT_THAT(requests, ElementsAre("farm"));
  EXPECT_EQ(damaged, 1);
  EXPECT_EQ(lost, 0);
  // Only names/es is left; neither the junk nor the rejected download stays in the cache.
  EXPECT_EQ(CachedFiles().size(), 1u);

  // Without an entry the server answers 404, which counts as a failed download and not as a
  // damaged one.
  served.erase("farm");
  EXPECT_FALSE(Load("Farm"));
  EXPECT_EQ(damaged, 1);
  EXPECT_EQ(lost, 1);

  served["farm"] = sound;
  EXPECT_TRUE(Load("Farm"));
}

TEST_F(ABManagerTest, EachSetsProgressRisesFromZeroAndAThousandAssetsTakeAFewFrames) {
  std::vector<ArchiveFile> files;
  for (int i = 0; i < 1000; ++i)
    files.push_back({fmt::format("many/{}.txt", i), "text"});
  Publish("many", files);
  List("Many", {{"many"}, {"names/en"}});
  // A finished set comes first, so that the progress of the next one has to fall back to zero
  // instead of starting from its result.
  Load("Farm");

  ABManager& manager = ABManager::Instance();
  // LoadBundle is called directly because Load would step a whole second and hide the frames in
  // between.
  manager.LoadBundle("Many");
  std::vector<int> progress{manager.GetDownloadProgress()};
  for (int frame = 0; frame < 6; ++frame) {
    world->Step();
    progress.push_back(manager.GetDownloadProgress());
  }
  EXPECT_EQ(progress.front(), 0);
  EXPECT_EQ(progress.back(), 100);
  // The set has two bundles, so 50 is the point where one is done and the other has not begun to
  // count.
  EXPECT_THAT(progress, testing::Contains(50));
  EXPECT_TRUE(std::ranges::is_sorted(progress));
  EXPECT_EQ(Lookup("999"), "text");
}

TEST_F(ABManagerTest, ACancelledSetNeverCompletes) {
  ABManager::Instance().LoadBundle("Farm");
  ABManager::Instance().CancelDownload();
  // A full second would be enough to finish the set, as it is in Load. The load that follows shows
  // that cancelling does not block later ones.
  world->StepSeconds(1);
  EXPECT_FALSE(ABManager::Instance().IsDone());
  EXPECT_TRUE(Load("Farm"));
}

TEST_F(ABManagerTest, AListDependsOnEditionCountryAndStory) {
  Publish("flag/mx", {});
  // The fourth field holds conditions separated by spaces, and a double space does no harm. For TQ
  // in CL, book meets both of its own and cubes fails on nontq; in MX, book fails on the country
  // and $country gives flag/mx. No flag/cl is published, so that entry drops out for CL.
  const BundleObject record{.assetBundleData = {{"book", "", 0, "tq  country_cl"},
                                                {"cubes", "", 0, "nontq other"},
                                                {"flag/$country"}}};
  const std::tuple<APPTYPE, std::string, std::vector<std::string>> cases[] = {
      {APPTYPE::TQ, "", {}},
      {APPTYPE::TQ, "CL", {"book"}},
      {APPTYPE::TQ, "MX", {"flag/mx"}},
      {APPTYPE::BRINKO, "CL", {"cubes"}}};
  for (const auto& [edition, country, keys] : cases) {
    AppModes::Instance().appType = edition;
    Country::Set(country);
    EXPECT_EQ(record.KeysToLoad(BundleCatalogue::Load()), keys) << country;
  }

  Publish("stories/moon/es", {});
  // The Story activity has no list here. Its key is built from the story's id in lower case and
  // the language.
  ABManager::Instance().idStory = "Moon";
  EXPECT_TRUE(Load("Story"));
  EXPECT_THAT(requests, ElementsAre("stories/moon/es"));

  BundleObject built;
  // A key that ends in the current language is stored with a star, so the record works for other
  // languages too. An unpublished key is refused.
  EXPECT_TRUE(built.AddData("names/es"));
  EXPECT_FALSE(built.AddData("names/pt"));
  EXPECT_EQ(built.assetBundleData.at(0).bundle, "names/*");
}

TEST_F(ABManagerTest, ALookupPassesOverOtherTypesAndEachSpriteIsNew) {
  Publish("mixed", {{"a/cat.png", Texture(4, 2, kWhite).EncodePng()}, {"b/cat.txt", "text"}});
  List("Mixed", {{"mixed"}});
  Load("Mixed");
  EXPECT_EQ(Lookup("cat"), "text");
  const auto first = ABManager::Instance().GetAsset<Sprite>("cat");
  const auto second = ABManager::Instance().GetAsset<Sprite>("cat");
  // Callers get separate Sprite objects, but the decoded texture behind them is shared.
  EXPECT_NE(first, second);
  EXPECT_EQ(first->texture, second->texture);
}

TEST_F(ABManagerTest, TheVfsAsksEachSourceForEveryPrefixInTurn) {
  BuildIn("EN/cat.txt", "built in");
  Load("Farm");
  VFS vfs({"EN/", "Images/", "ES/"});
  EXPECT_EQ(TextOf(vfs.Get<TextAsset>("cat")), "built in");
  vfs.useAB = true;
  // The bundles are asked for all the prefixes before the built-in files get a turn. EN/ matches
  // nothing there, as Spanish is loaded, and Images/ then finds the farm's cat.
  EXPECT_EQ(TextOf(vfs.Get<TextAsset>("cat")), "farm cat");

  vfs.assetLoader = Object::Create("Game").Add<AsyncAssetLoader>();
  vfs.assetLoader->assetBundlesToLoad = {"names/*"};
  vfs.assetLoader->LoadAssets();
  world->StepSeconds(1);
  // The loader's own bundles come before ABManager's: names/es answers through ES/, the last
  // prefix, although Images/ would match in the farm bundle.
  EXPECT_EQ(TextOf(vfs.Get<TextAsset>("cat")), "gato");

  const ExpectedErrors errors;
  vfs.defaultAsset = MakeAsset<TextAsset>("", "default");
  EXPECT_EQ(TextOf(vfs.Require<TextAsset>("dog")), "default");
  // The default is a TextAsset, so it cannot stand in for a Sprite. Get then returns nothing
  // silently, while Require reports an error that names the asset.
  EXPECT_FALSE(vfs.Get<Sprite>("dog"));
  EXPECT_THAT(errors.messages, IsEmpty());
  EXPECT_FALSE(vfs.Require<Sprite>("dog"));
  EXPECT_THAT(errors.messages, ElementsAre(HasSubstr("dog")));
}

}  // namespace
}  // namespace brinko
