/*
 * Checks when the tracker's datasets are downloaded and what callers hear when that fails. The
 * fixture puts a bundle in place of the index of versions and an interceptor in place of the
 * server. Publish changes the version that both give out, Check runs VDataCheck and keeps the
 * names of the files asked for, and the tests compare those with what is on disk.
 */
#include "core/tracker_databases.h"

#include "core/app_modes.h"
#include "core/shell_signals.h"
#include "core/tracker_dataset_info.h"
#include "platform/assets/resources.h"
#include "platform/device/disk_space.h"
#include "platform/net/http.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "tests/core/core_fixture.h"
#include "tests/support/await.h"

namespace brinko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Databases : public CoreFixture {
 protected:
  Databases() { Publish(1); }
  // The resources and the network state outlive the fixture, so both are put back here, even after
  // a failed check.
  ~Databases() override {
    Resources::Use(nullptr);
    Http::SetOnline(true);
  }

  // The version is also the body of every file served, so the content of a stored file tells which
  // version it came from.
  void Publish(int newVersion) {
    version = newVersion;
    const std::string index =
        fmt::format(R"({{"datasets": [{{"id": "Morvi_Pets", "version": {}}}]}})", version);
    Resources::Use(Bundle::Of({{"datasets.json", index}}));
  }

  // Forgets earlier requests first, so that requested holds those of this run. "Unknown" is not in
  // the index, and that alone does not make the check fail.
  bool Check() {
    requested.clear();
    return Await(TrackerDatabases::VDataCheck({"Morvi_Pets", "Unknown"}));
  }

  int version = 0;
  // The file name that the server answers with status 500.
  std::string failing;
  std::vector<std::string> requested;
  // Declared after the members it uses, so it is destroyed before them.
  Http::Interceptor server{[this](HttpRequest& request) {
    requested.push_back(request.url.substr(request.url.rfind('/') + 1));
    return HttpResponse{.status = requested.back() == failing ? 500 : 200,
                        .body = std::to_string(version)};
  }};
};

TEST_F(Databases, AreFetchedOnceForEachVersion) {
  EXPECT_TRUE(Check());
  EXPECT_THAT(requested, ElementsAre("Morvi_Pets.dat", "Morvi_Pets.xml"));
  EXPECT_TRUE(Check());
  EXPECT_THAT(requested, IsEmpty());
  Publish(2);
  EXPECT_TRUE(Check());
  EXPECT_EQ(ReadFile(*TrackerDatabases::VDataGet("Morvi_Pets")), "2");
  // HaveDatasets is stricter than the check: a dataset that the index lacks counts as missing.
  EXPECT_FALSE(TrackerDatabases::HaveDatasets({"Morvi_Pets", "Unknown"}));
}

TEST_F(Databases, AFailedUpdateIsReportedKeepsTheOldPairAndIsTriedAgain) {
  Check();
  Publish(2);
  // The .dat is fetched before the .xml, so it has already arrived when the second request fails.
  // It must not replace the old one, or the two would be of different versions.
  failing = "Morvi_Pets.xml";
  EXPECT_FALSE(Check());
  EXPECT_EQ(ReadFile(data / "Resources/Morvi_Pets.dat"), "1");

  failing.clear();
  // The server answers again, so this failure comes from the disk space alone.
  DiskSpace::Replace(DiskSpace{});
  EXPECT_FALSE(Check());
  DiskSpace::Replace(std::nullopt);

  // Nothing new was published: the update is tried again because neither failure counted version 2
  // as fetched.
  EXPECT_TRUE(Check());
  EXPECT_EQ(ReadFile(data / "Resources/Morvi_Pets.dat"), "2");
}

TEST_F(Databases, OfflineTheMainSceneAsksForTheNetworkOnlyWhenItsProductNeedsIt) {
  Check();
  Scenes::Register("Main", [](Scene&) {});
  Scenes::Load("Main");
  world->Step();
  Http::SetOnline(false);
  int messages = 0;
  ShellSignals::Instance().needDatasetInternet.Connect([&] { ++messages; });

  AppModes::SetByTouchActivities(ARDISPLAY::MORVI);
  AppModes::Instance().morviMode = MORVIMODE::MDUP1;
  EXPECT_TRUE(Check());
  EXPECT_EQ(messages, 0);
  // Just the mode differs from the check above, with the same files on disk and no network.
  AppModes::Instance().morviMode = MORVIMODE::MHEZ1;
  EXPECT_FALSE(Check());
  EXPECT_EQ(messages, 1);
}

TEST_F(Databases, ASchoolNeedsThirteen) {
  SignInSchool({});
  EXPECT_THAT(
      TrackerDatasetInfo::GetAccountDatasets(),
      ElementsAre("Brinko", "Brinko_TQ", "Brinko_VORA_Cube", "Wendaru", "CatalogMX",
                  "Brinko_TQ_ZUQ2", "Brinko_TQ_Others", "Brinko_TQ_ZUQ1", "Brinko_TQ_ZUQ3",
                  "Brinko_TQ_WYJ11", "Brinko_TQ_WYJ12", "Brinko_TQ_WYJ20", "Brinko_TQ_Script"));
}

TEST_F(Databases, TheConnectionCheckLeavesTheLoadingWindowUpOnlyOnSuccess) {
  bool loading = false;
  ShellSignals::Instance().loadingWindow.Connect([&](bool shown) { loading = shown; });
  EXPECT_TRUE(Await(BrinkoInfo::CheckInternetConnection(true)));
  EXPECT_TRUE(loading && BrinkoInfo::Instance().haveInternet);
  // The last request was the connection check's own, so making that file fail needs no knowledge
  // of its name.
  failing = requested.back();
  EXPECT_FALSE(Await(BrinkoInfo::CheckInternetConnection(true)));
  EXPECT_FALSE(loading || BrinkoInfo::Instance().haveInternet);
}

}  // namespace
}  // namespace brinko
