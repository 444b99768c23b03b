#include <gtest/gtest.h>

#include "backend/time_tracker.h"
#include "core/child_files.h"
#include "core/childrens_controller.h"
#include "core/damage_notice.h"
#include "core/data_controller.h"
#include "core/log_queue.h"
#include "core/texts.h"
#include "platform/net/http.h"
#include "platform/storage/files.h"
#include "shell/message_bar.h"
#include "tests/faults/damage.h"
#include "tests/support/temp_folder.h"
#include "tools/accounts/sample_accounts.h"
#include "tools/drive/play/runs.h"

namespace brinko::drive {
namespace {

namespace fs = std::filesystem;

/// A file of the built-in server, in its folder, and what is done to it while the app is closed.
struct ServerDamage {
  const char* name;
  const char* file;
  std::string (*apply)(std::string bytes);
};

std::string Garble(std::string bytes) {
  return kDamages[2].apply(std::move(bytes));
}

const ServerDamage kServerDamages[] = {
    {"GarbledDatabase", "brinko.sqlite", Garble},
    {"EmptiedDatabase", "brinko.sqlite", [](std::string) { return std::string(); }},
    {"CutKey", "signing.key", [](std::string bytes) { return bytes.substr(0, bytes.size() / 3); }},
    {"GarbledKey", "signing.key", Garble},
};

/// What the family had before the damage.
struct Family {
  std::string child;
  int coins = 0;
  std::vector<GeneralProgress> progress;
};

Family Remember() {
  const Children& child = ChildrensController::ChildPlaying();
  return {child.id, child.coins, child.progress};
}

void ExpectSameFamily(const Family& before) {
  const Family after = Remember();
  EXPECT_EQ(after.child, before.child);
  EXPECT_EQ(after.coins, before.coins);
  EXPECT_EQ(after.progress, before.progress);
}

/// The login scene that a session ended on the server's side leads to says why; signing in again
/// finds the family as it was.
void ExpectToldAndSignInAgain(AppDriver& driver, const char* why, const NewAccount& account,
                              const Family& before) {
  driver.UntilScene("Login");
  driver.Step(2);
  EXPECT_EQ(UIViewsController::DisplayedMsg(), Texts::GetTextUI(why));
  SampleAccounts::SignIn(account);
  driver.Relaunch();
  driver.UntilScene("Main");
  ExpectSameFamily(before);
}

class DamagedServerFile : public testing::TestWithParam<ServerDamage> {};

// The app is the built-in server's only client: whatever the server lost, the app still holds.
TEST_P(DamagedServerFile, TheFamilyStaysSignedInWithItsChildren) {
  const TempFolder temporary;
  const fs::path folder = temporary.Path() / "data";
  Family before;
  {
    AppDriver driver({.dataFolder = folder});
    ASSERT_TRUE(PlayActivity(driver, kFaultSlug, false).succeeded);
    driver.Until([] { return !LogQueue::HaveLogs(); }, "the queue to empty");
    before = Remember();
  }
  FinishWrites();
  const fs::path file = folder / "server" / GetParam().file;
  for (const char* journal : {"-wal", "-shm"})
    RemovePath(file.string() + journal);
  ASSERT_TRUE(WriteFile(file, GetParam().apply(ReadFile(file).value())));

  AppDriver driver({.dataFolder = folder});
  driver.UntilScene("Main");
  ASSERT_TRUE(DataController::IsSignedIn());
  EXPECT_TRUE(DamageNotice::Take()) << "the parents' menu would not tell of it";
  ExpectSameFamily(before);
  // The server answers for the family again, and takes what it plays.
  const RunReport report = PlayActivity(driver, kFaultSlug, false);
  EXPECT_TRUE(report.succeeded) << report.json.Dump();
  driver.Until([] { return !LogQueue::HaveLogs(); }, "the queue to empty");
  EXPECT_TRUE(DataController::IsSignedIn());
  EXPECT_EQ(ChildrensController::ChildPlaying().id, before.child);
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedServerFile, testing::ValuesIn(kServerDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// What a family does is nobody else's on the machine: every folder and file that a play leaves,
// the app's and its server's, is its owner's alone.
TEST(Files, APlayLeavesNothingOpenToOthers) {
  const TempFolder temporary;
  const fs::path folder = temporary.Path() / "data";
  {
    AppDriver driver({.dataFolder = folder});
    ASSERT_TRUE(PlayActivity(driver, kFaultSlug, false).succeeded);
  }
  FinishWrites();
  std::vector<std::string> open;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const auto others = fs::perms::group_all | fs::perms::others_all;
    if ((entry.symlink_status().permissions() & others) != fs::perms::none) {
      open.push_back(fs::relative(entry.path(), folder).string());
    }
  }
  EXPECT_TRUE(FileExists(folder / "Analytics/events.jsonl"));
  EXPECT_EQ(open, std::vector<std::string>());
}

// With the signing key and its copy both lost, the family is told why it must sign in again, and
// signing in finds each child as it was.
TEST(BothKeysLost, TheFamilyIsToldWhyAndSigningInFindsTheChildren) {
  const TempFolder temporary;
  const fs::path folder = temporary.Path() / "data";
  Family before;
  NewAccount account;
  {
    AppDriver driver({.dataFolder = folder});
    ASSERT_TRUE(PlayActivity(driver, kFaultSlug, false).succeeded);
    driver.Until([] { return !LogQueue::HaveLogs(); }, "the queue to empty");
    before = Remember();
    account = driver.Account();
  }
  FinishWrites();
  for (const char* key : {"signing.key", "signing.key.copy"}) {
    const fs::path file = folder / "server" / key;
    ASSERT_TRUE(WriteFile(file, Garble(ReadFile(file).value())));
  }
  AppDriver driver({.dataFolder = folder});
  ExpectToldAndSignInAgain(driver, "ui_msg_session_key_lost", account, before);
}

// A session that ends on the server's side, which the parent did not ask for, signs the family out;
// signing in again finds each child as it was.
TEST(SessionEnded, SigningInAgainFindsTheChildrenAsTheyWere) {
  AppDriver driver;
  ASSERT_TRUE(PlayActivity(driver, kFaultSlug, false).succeeded);
  driver.Until([] { return !LogQueue::HaveLogs(); }, "the queue to empty");
  const Family before = Remember();
  driver.Server().EndAllSessions();
  driver.Relaunch();
  ExpectToldAndSignInAgain(driver, "ui_msg_session_ended", driver.Account(), before);
}

}  // namespace
}  // namespace brinko::drive
