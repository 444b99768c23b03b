#include <gtest/gtest.h>

#include <regex>

#include "core/childrens_controller.h"
#include "platform/net/http.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "tests/faults/damage.h"
#include "tools/drive/play/runs.h"

namespace brinko::drive {
namespace {

namespace fs = std::filesystem;

/// Each file that the app keeps, by its path in the data folder; "ID" stands for the child's id.
const Target kStored[] = {
    {"Account", "^user_info\\.json$"},
    {"Queue", "^user_logs\\.json$"},
    {"PlayTime", "^user_timer_tracker\\.json$"},
    {"Intelligences", "^base_intelligences\\.json$"},
    {"Settings", "^settings\\.conf$"},
    {"Catalogue", "^Resources/resources_brinko\\.json$"},
    {"TargetDatabases", "^Resources/.*\\.(dat|xml)$"},
    {"Bundles", "^Bundles/"},
    {"Cards", "^ID/cards_ID\\.json$"},
    {"ChildIntelligences", "^ID/[a-z]+_data_ID\\.json$"},
    {"Analytics", "^Analytics/"},
};

/// Damages every file of that kind, and tells how many there were.
int DamageFiles(const Target& stored, const Damage& damage, const std::string& id) {
  const std::regex pattern(std::regex_replace(stored.pattern, std::regex("ID"), id));
  // Some files are written behind the game thread: all is on the disk before it is listed.
  FinishWrites();
  int damaged = 0;
  for (const auto& entry : fs::recursive_directory_iterator(DataFolder::Path())) {
    const std::string path = fs::relative(entry.path(), DataFolder::Path()).generic_string();
    if (!entry.is_regular_file() || !std::regex_search(path, pattern)) continue;
    EXPECT_TRUE(WriteFile(entry.path(), damage.apply(ReadFile(entry.path()).value())));
    ++damaged;
  }
  return damaged;
}

void SpoilAndPlay(const Target& stored, const Damage& damage) {
  const TempFolder folder;
  std::string child;
  {
    AppDriver driver({.dataFolder = folder.Path()});
    ASSERT_TRUE(PlayActivity(driver, kFaultSlug, false).succeeded);
    // An attempt waits in the queue.
    Http::SetOnline(false);
    ASSERT_TRUE(PlayActivity(driver, kFaultSlug, false).succeeded);
    Http::SetOnline(true);
    child = ChildrensController::ChildPlaying().id;
  }
  ASSERT_GT(DamageFiles(stored, damage, child), 0) << "the app keeps no such file";

  AppDriver driver({.dataFolder = folder.Path()});
  const RunReport report = PlayActivity(driver, kFaultSlug, false);
  EXPECT_TRUE(report.succeeded) << report.json.Dump();
  for (const auto& entry : fs::recursive_directory_iterator(DataFolder::Path())) {
    const fs::path& path = entry.path();
    if (path.extension() != ".json" && path.extension() != ".conf") continue;
    const std::optional<Json> json = Json::Parse(ReadTextFile(path).value_or(""));
    EXPECT_TRUE(json && json->IsObject()) << path << " still does not read";
  }
}

class DamagedFile : public testing::TestWithParam<Target> {};

// Each way of spoiling the file starts from a folder, a server and an app of its own, so the ways
// can share a process.
TEST_P(DamagedFile, IsSetAsideOrMendedAndTheAppPlaysOn) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    SpoilAndPlay(GetParam(), damage);
  }
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedFile, testing::ValuesIn(kStored), NameOfTarget);

}  // namespace
}  // namespace brinko::drive
