#include <gtest/gtest.h>

#include <regex>
#include <set>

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

/// Ways of spoiling a file beyond its bytes.
struct FileDamage {
  const char* name;
  void (*apply)(const fs::path& file);
};

const FileDamage kFileDamages[] = {
    // JSON of another shape: every value of the object is of a kind that it never is.
    {"WrongShape",
     [](const fs::path& file) {
       const std::string bytes = ReadFile(file).value();
       std::optional<Json> json = Json::Parse(bytes);
       if (!json || !json->IsObject()) {
         EXPECT_TRUE(WriteFile(file, R"({"id": [], "childrens": 7, "challengesPlayedLogs": {}})"));
         return;
       }
       Json shaped = Json::Object();
       for (const std::string& key : json->Keys())
         shaped.Set(key, Json::Object({{"unexpected", Json::Array()}}));
       EXPECT_TRUE(WriteFile(file, shaped.Dump()));
     }},
    // Far larger than any that the app writes: what it held and then a tail of blanks.
    {"Huge",
     [](const fs::path& file) {
       EXPECT_TRUE(WriteFile(file, ReadFile(file).value() + std::string(8 << 20, ' ')));
     }},
    {"FolderInItsPlace",
     [](const fs::path& file) {
       EXPECT_TRUE(RemovePath(file));
       EXPECT_TRUE(MakeFolder(file / "inside"));
     }},
};

/// The kinds of file whose every value is a list or a plain one, so that an object in its place is
/// of the wrong kind: the damage that they must be set aside for.
const std::set<std::string_view> kRecords = {"Account", "Queue"};

/// Damages every file of that kind, and gives them.
std::vector<fs::path> DamageFiles(const Target& stored,
                                  const std::function<void(const fs::path&)>& damage,
                                  const std::string& id) {
  const std::regex pattern(std::regex_replace(stored.pattern, std::regex("ID"), id));
  // Some files are written behind the game thread: all is on the disk before it is listed.
  FinishWrites();
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(DataFolder::Path())) {
    const std::string path = fs::relative(entry.path(), DataFolder::Path()).generic_string();
    if (entry.is_regular_file() && std::regex_search(path, pattern)) files.push_back(entry.path());
  }
  for (const fs::path& file : files)
    damage(file);
  return files;
}

/// Plays in a process of its own, as the app starts after the damage: whatever a process reads
/// once, it reads from the damaged files. Gives the end of what it said when it failed.
std::optional<std::string> PlayInAProcess(const fs::path& folder) {
  const fs::path drive = fs::read_symlink("/proc/self/exe").parent_path() / "brinko-drive";
  const fs::path said = folder.parent_path() / "said.txt";
  const std::string command =
      fmt::format("'{}' play {} --data-dir '{}' > '{}' 2>&1", drive.string(), kFaultSlug,
                  folder.string(), said.string());
  if (std::system(command.c_str()) == 0) return std::nullopt;
  const std::string output = ReadFile(said).value_or("");
  return output.substr(output.size() > 600 ? output.size() - 600 : 0);
}

/// `setAside`: each damaged file must have been set aside, for the parent to be told of it.
void SpoilAndPlay(const Target& stored, const std::function<void(const fs::path&)>& damage,
                  bool setAside = false) {
  const TempFolder temporary;
  const fs::path folder = temporary.Path() / "data";
  std::string child;
  {
    AppDriver driver({.dataFolder = folder});
    ASSERT_TRUE(PlayActivity(driver, kFaultSlug, false).succeeded);
    // An attempt waits in the queue.
    Http::SetOnline(false);
    ASSERT_TRUE(PlayActivity(driver, kFaultSlug, false).succeeded);
    Http::SetOnline(true);
    child = ChildrensController::ChildPlaying().id;
  }
  const std::vector<fs::path> damaged = DamageFiles(stored, damage, child);
  ASSERT_FALSE(damaged.empty()) << "the app keeps no such file";

  // The family is still signed in: the play goes from the start to the main scene and the game.
  const std::optional<std::string> failed = PlayInAProcess(folder);
  EXPECT_FALSE(failed) << *failed;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const fs::path& path = entry.path();
    if (path.extension() != ".json" && path.extension() != ".conf") continue;
    if (!entry.is_regular_file()) {
      ADD_FAILURE() << path << " is still no file";
      continue;
    }
    const std::optional<Json> json = Json::Parse(ReadTextFile(path).value_or(""));
    EXPECT_TRUE(json && json->IsObject()) << path << " still does not read";
  }
  for (const fs::path& file : damaged) {
    if (setAside)
      EXPECT_TRUE(FileExists(file.string() + ".damaged")) << file << " was not set aside";
  }
}

class DamagedFile : public testing::TestWithParam<Target> {};

TEST_P(DamagedFile, IsSetAsideOrMendedAndTheAppPlaysOn) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    SpoilAndPlay(GetParam(), [&](const fs::path& file) {
      EXPECT_TRUE(WriteFile(file, damage.apply(ReadFile(file).value())));
    });
  }
  for (const FileDamage& damage : kFileDamages) {
    SCOPED_TRACE(damage.name);
    SpoilAndPlay(
        GetParam(), damage.apply,
        damage.name == std::string_view("WrongShape") && kRecords.contains(GetParam().name));
  }
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedFile, testing::ValuesIn(kStored), NameOfTarget);

}  // namespace
}  // namespace brinko::drive
