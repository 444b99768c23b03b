/*
 * Checks that what an attempt wins is kept exactly once, whether the app is killed on its results
 * or left by the exit button. For the kill, the first test closes its own driver, lets another
 * process play on the same data folder, reads the files left behind, and then opens the app again
 * to let the queue drain. The second stays in one process and compares the server's coins before
 * and after.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <algorithm>
#include <thread>

#include "backend/rest_children.h"
#include "backend/rest_morvi.h"
#include "challenges/framework/challenge_controller.h"
#include "core/child_files.h"
#include "core/childrens_controller.h"
#include "core/coins_controller.h"
#include "core/log_queue.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "tests/faults/damage.h"
#include "tests/support/await.h"
#include "tests/support/temp_folder.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::drive {
namespace {

namespace fs = std::filesystem;

/// What the results showed.
struct Results {
  int coinsWon = 0;
  std::string intelligence;
  std::string child;
};

Results PlayToTheResults(AppDriver& driver) {
  Play play(driver, kFaultSlug, false);
  EnterActivity(driver, kFaultSlug);
  const ChallengeController& controller = ChallengeController::Instance();
  while (!controller.finishChallenge) {
    Player::For(kFaultSlug)(play);
    driver.Step(6);
  }
  // The loop ends on finishChallenge; challengeFinished is a separate flag, awaited before the
  // coins are read.
  driver.Until([&] { return controller.challengeFinished; }, "the results");
  driver.Wait(1);
  return {CoinsController::Instance().coinsWon, controller.challengeIntelligence,
          ChildrensController::ChildPlaying().id};
}

/// What the server and the queue hold of a child: attempts and coins.
struct Held {
  std::string child;
  int attempts = 0;
  int coins = 0;
  int attemptsQueued = 0;
  int coinsQueued = 0;
};

// Runs a query for a single number, with the child's id bound to its one placeholder. No row, or a
// query that cannot run, gives -1; a count of nothing still has a row and gives 0.
int Number(const fs::path& database, const std::string& sql, const std::string& child) {
  sqlite3* opened = nullptr;
  sqlite3_open_v2(database.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(opened, sql.c_str(), -1, &statement, nullptr);
  sqlite3_bind_text(statement, 1, child.c_str(), -1, SQLITE_TRANSIENT);
  const int value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
  sqlite3_finalize(statement);
  sqlite3_close(opened);
  return value;
}

/// Read from the files of a closed app: the server's database and the queue.
Held HeldInTheFiles(const fs::path& folder, const std::string& child) {
  const fs::path database = folder / "server" / "brinko.sqlite";
  Held held{child, Number(database, "SELECT count(*) FROM attempts WHERE child_id = ?", child),
            Number(database, "SELECT coins FROM children WHERE id = ?", child)};
  const Json queue = Json::Parse(ReadTextFile(folder / "user_logs.json").value_or("")).value();
  for (const Json& attempt : queue["challengesPlayedLogs"].Items())
    held.attemptsQueued += attempt["child_id"].AsString() == child;
  // Attempts are counted but coins are summed: entries of 5 and 10 for this child give 15, and
  // those of other children add 0.
  for (const Json& coins : queue["coinsLogs"].Items())
    held.coinsQueued += coins["id"].AsString() == child ? coins["coins"].AsInt() : 0;
  return held;
}

Held HeldNow(const std::string& child) {
  // The queue is read from the disk, so pending writes must be finished first or it could be out
  // of date.
  FinishWrites();
  return HeldInTheFiles(DataFolder::Path(), child);
}

int CoinsOnServer(const std::string& child) {
  EXPECT_TRUE(Await(REST_Children::Instance().GET_GetChildren_UWR()).Ok());
  for (const Children& each : REST_Children::Instance().childrenParse) {
    if (each.id == child) return each.coins;
  }
  ADD_FAILURE() << "the server has no child " << child;
  return 0;
}

/// Plays in a process of its own, and kills it with SIGKILL as soon as its results show, as a
/// device that ends the app there would.
void KillOnTheResults(const fs::path& folder) {
  const fs::path drive = fs::read_symlink("/proc/self/exe").parent_path() / "brinko-drive";
  const fs::path shots = folder.parent_path() / "shots";
  const std::string slug = kFaultSlug;
  std::vector<std::string> arguments = {drive.string(),  "play",    slug,          "--data-dir",
                                        folder.string(), "--shots", shots.string()};
  std::vector<char*> argv;
  for (std::string& argument : arguments)
    argv.push_back(argument.data());
  // posix_spawn finds the end of the array by this null. The pointers lead into the strings of
  // arguments, which must stay unchanged until the call.
  argv.push_back(nullptr);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // Group 0 puts the game in a new process group whose id is its own pid, so that the kill of
  // -game below reaches the game's group and not the test.
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  pid_t game = 0;
  ASSERT_EQ(posix_spawn(&game, drive.c_str(), nullptr, &attributes, argv.data(), environ), 0);
  posix_spawnattr_destroy(&attributes);
  const auto shown = [&] {
    // While the folder does not exist, the error lands here instead of being thrown, and the loop
    // runs over nothing.
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(shots, ignored)) {
      if (entry.path().filename().string().ends_with("_results.png")) return true;
    }
    return false;
  };
  const auto began = std::chrono::steady_clock::now();
  while (!shown() && std::chrono::steady_clock::now() - began < std::chrono::minutes(2))
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // With WNOHANG, 0 means that the child has not ended. This is asked before the kill, after which
  // an end by itself could not be told from a forced one.
  const bool running = waitpid(game, nullptr, WNOHANG) == 0;
  kill(-game, SIGKILL);
  waitpid(game, nullptr, 0);
  // The asserts come after the kill and the wait, since one that returned earlier would leave the
  // game running.
  ASSERT_TRUE(shown()) << "the results never showed";
  ASSERT_TRUE(running) << "the play ended by itself before the kill";
}

TEST(KilledOnTheResults, NeitherTheAttemptNorWhatItWonIsLost) {
  const TempFolder temporary;
  const fs::path folder = temporary.Path() / "data";
  Held before;
  {
    AppDriver driver({.dataFolder = folder});
    driver.Until([] { return !LogQueue::HaveLogs(); }, "the queue to empty");
    before = HeldNow(ChildrensController::ChildPlaying().id);
  }
  // With nothing queued beforehand, whatever the queue holds after the kill comes from that one
  // play.
  ASSERT_EQ(before.attemptsQueued + before.coinsQueued, 0);
  KillOnTheResults(folder);
  // Read before the next driver starts, because its synchronisation empties the queue.
  const Held atTheKill = HeldInTheFiles(folder, before.child);

  AppDriver driver({.dataFolder = folder});
  driver.UntilScene("Main");
  // The start's synchronisation sends what was queued.
  driver.Until([] { return !LogQueue::HaveLogs(); }, "the queue to empty");
  const Held after = HeldNow(before.child);
  EXPECT_EQ(after.attempts, before.attempts + 1);
  EXPECT_EQ(after.attemptsQueued + after.coinsQueued, 0);
  // At the kill each was on the server or in the queue; or on both, where the server had taken a
  // request whose answer the app had not yet had, and which it then sends again.
  EXPECT_EQ(std::max(atTheKill.attempts - before.attempts, atTheKill.attemptsQueued), 1);
  // The larger is taken, not the sum, as coins found in both places are the same coins: with 10 on
  // the server and 10 queued, won is 10, and the final balance must have risen by 10, not 20.
  const int won = std::max(atTheKill.coins - before.coins, atTheKill.coinsQueued);
  EXPECT_GT(won, 0) << "the play won nothing";
  EXPECT_EQ(after.coins, before.coins + won);

  const std::string intelligence = "LIN";
  IntelligenceData progress = ChildFiles::ReadIntelligenceData(intelligence, before.child);
  const ChallengeData* played = progress.GetChallengeData(kFaultSlug);
  ASSERT_TRUE(played);
  EXPECT_TRUE(played->playedFirtsTime);
  EXPECT_GT(played->progressChallenge, 0);
  EXPECT_GT(progress.timePlayed, 0);
  EXPECT_TRUE(FileExists(ChildFiles::GetPathFile("cards_", before.child).value()));
}

TEST(LeavingTheResults, KeepsWhatTheAttemptWonOnce) {
  AppDriver driver;
  const int before = CoinsOnServer(ChildrensController::ChildPlaying().id);
  const Results results = PlayToTheResults(driver);
  const auto timePlayed = [&] {
    return ChildFiles::ReadIntelligenceData(results.intelligence, results.child).timePlayed;
  };
  // The time is already stored while the results show, and leaving them must not add it again.
  const int shown = timePlayed();
  EXPECT_GT(shown, 0);

  driver.Tap("ButtonExit");
  driver.UntilScene("Main");
  driver.Until([] { return !LogQueue::HaveLogs(); }, "the queue to empty");
  EXPECT_EQ(timePlayed(), shown);
  EXPECT_EQ(CoinsOnServer(results.child), before + results.coinsWon);
}

}  // namespace
}  // namespace brinko::drive
