#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <mutex>
#include <regex>
#include <thread>

#include "backend/time_tracker.h"
#include "core/childrens_controller.h"
#include "core/log_queue.h"
#include "platform/net/http.h"
#include "platform/net/transfer.h"
#include "platform/storage/data_folder.h"
#include "tests/faults/damage.h"
#include "tools/drive/play/runs.h"

namespace brinko::drive {
namespace {

/// What the server holds of a child.
struct Held {
  int attempts = 0;
  int coins = 0;
  int seconds = 0;
};

Held OnServer(const std::string& child) {
  sqlite3* database = nullptr;
  const std::string file = (DataFolder::Path() / "server" / "brinko.sqlite").string();
  EXPECT_EQ(sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  Held held;
  const auto number = [&](const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, child.c_str(), -1, SQLITE_TRANSIENT);
    const int value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    return value;
  };
  held.attempts = number("SELECT count(*) FROM attempts WHERE child_id = ?");
  held.coins = number("SELECT coins FROM children WHERE id = ?");
  held.seconds = number("SELECT total_time FROM children WHERE id = ?");
  sqlite3_close(database);
  return held;
}

/// How the first answer of each kind goes astray. The server has the request all the same: it
/// applies it at once, or after the app has given up waiting (past the stall limit).
struct Loss {
  const char* name;
  bool late;
};

const Loss kLosses[] = {{"Lost", false}, {"Late", true}};

/// Loses the first answer to each kind of entry, and adds up what each named entry carried.
class LoseFirstAnswers final {
 public:
  explicit LoseFirstAnswers(bool late)
      : interceptor([this, late](HttpRequest& request) { return Lose(request, late); }) {}
  ~LoseFirstAnswers() { Settle(); }

  /// Waits for the late requests, and gives what the server answered to each request whose answer
  /// was lost.
  std::vector<int> Settle() {
    for (std::thread& thread : late) {
      if (thread.joinable()) thread.join();
    }
    const std::scoped_lock held(statusLock);
    return lostStatuses;
  }

  int lost = 0;
  int resent = 0;

  /// By the name of each entry: attempts count 1, coins and seconds their amount.
  std::map<std::string, int> attempts, coins, seconds;

 private:
  std::optional<HttpResponse> Lose(HttpRequest& request, bool slow) {
    static const std::regex kinds("(challenge_attempts|/coins|/time)$");
    std::smatch kind;
    const auto name = request.headers.find("Idempotency-Key");
    if (!std::regex_search(request.url, kind, kinds) || name == request.headers.end()) {
      return std::nullopt;
    }
    const Json body = Json::Parse(request.body).value_or(Json());
    auto& named = kind[1] == "challenge_attempts" ? attempts
                  : kind[1] == "/coins"           ? coins
                                                  : seconds;
    const int amount = kind[1] == "challenge_attempts" ? 1
                       : kind[1] == "/coins"           ? body["coins"].AsInt()
                                                       : body["time"].AsInt();
    resent += named.contains(name->second);
    named[name->second] = amount;
    if (!lostKinds.insert(kind[1]).second) return std::nullopt;

    ++lost;
    if (slow) {
      late.emplace_back([this, request] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const int status = Transfer(request).TakeResponse().status;
        const std::scoped_lock held(statusLock);
        lostStatuses.push_back(status);
      });
    } else {
      const int status = Transfer(request).TakeResponse().status;
      const std::scoped_lock held(statusLock);
      lostStatuses.push_back(status);
    }
    return HttpResponse{.error = "the answer was lost"};
  }

  std::set<std::string> lostKinds;
  std::mutex statusLock;
  std::vector<int> lostStatuses;
  std::vector<std::thread> late;
  Http::Interceptor interceptor;
};

int Sum(const std::map<std::string, int>& named) {
  int sum = 0;
  for (const auto& [name, amount] : named)
    sum += amount;
  return sum;
}

class LostAnswer : public testing::TestWithParam<Loss> {};

// Every entry that the app queued reaches the server once, however often it was sent.
TEST_P(LostAnswer, NothingCountsTwiceAndNothingIsLost) {
  AppDriver driver;
  const std::string child = ChildrensController::ChildPlaying().id;
  const Held before = OnServer(child);
  std::optional<LoseFirstAnswers> loss(std::in_place, GetParam().late);
  for (int play = 0; play < 2; ++play) {
    ASSERT_TRUE(PlayActivity(driver, kFaultSlug, false).succeeded);
  }
  // The start's synchronisation sends again what is queued, and the play time with it.
  driver.Relaunch();
  driver.UntilScene("Main");
  driver.Until(
      [&] { return !LogQueue::HaveLogs() && !TimeTracker::Instance().GetCurrentChildTime(child); },
      "the queue and the play time to be sent");
  const int lost = loss->lost;
  const int resent = loss->resent;
  const auto attempts = loss->attempts, coins = loss->coins, seconds = loss->seconds;
  // A late one may come after the app has sent it again: the server answers as it first did.
  EXPECT_EQ(loss->Settle(), std::vector<int>(3, 200));
  loss.reset();

  EXPECT_EQ(lost, 3) << "an attempt, coins and play time";
  EXPECT_GE(resent, 3);
  const Held after = OnServer(child);
  EXPECT_EQ(after.attempts - before.attempts, Count(attempts));
  EXPECT_EQ(Count(attempts), 2);
  EXPECT_EQ(after.coins - before.coins, Sum(coins));
  EXPECT_GT(Sum(coins), 0);
  EXPECT_EQ(after.seconds - before.seconds, Sum(seconds));
  EXPECT_GT(Sum(seconds), 0);
}

INSTANTIATE_TEST_SUITE_P(Each, LostAnswer, testing::ValuesIn(kLosses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brinko::drive
