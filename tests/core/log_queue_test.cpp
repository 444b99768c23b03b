/*
 * Checks what stays in the queue for the backend after entries are sent, after a child is deleted
 * and under another type of account. Entries go in through LogQueue's static calls, Logs reads the
 * live queue, and Restart shows what reached the file.
 */
#include "core/log_queue.h"

#include "platform/storage/files.h"
#include "tests/core/core_fixture.h"

namespace brinko {
namespace {

using testing::ElementsAre;

using Queue = CoreFixture;

const BrinkoLogs& Logs() {
  return LogQueue::Instance().logs;
}

TEST_F(Queue, KeepsWhatWasQueuedWhileAnEntryWasBeingSent) {
  const auto first = BrinkoLog_CHALLENGE_PLAYED::Begin("child-a", "first");
  const auto second = BrinkoLog_CHALLENGE_PLAYED::Begin("child-a", "second");
  LogQueue::Add(first);
  LogQueue::Add(CoinsChild{"child-a", 5});
  LogQueue::AddVisit("cow");
  // A copy, since Logs returns the live queue and the entries added next would show up in a
  // reference.
  const BrinkoLogs sent = Logs();

  LogQueue::Add(second);
  LogQueue::Add(CoinsChild{"child-a", 3});
  LogQueue::AddVisit("sun");
  LogQueue::Remove(sent.challengesPlayedLogs[0]);
  // Coins are taken off by what was sent: of 5 and then 3, the 3 remain.
  LogQueue::Remove(sent.coinsLogs[0]);
  LogQueue::Remove(sent.experiencesCollectedLogs[0]);

  Restart();
  EXPECT_THAT(Logs().challengesPlayedLogs, ElementsAre(second));
  EXPECT_THAT(Logs().coinsLogs, ElementsAre(CoinsChild{"child-a", 3}));
  EXPECT_THAT(Logs().experiencesCollectedLogs, ElementsAre(BrinkoLog_EXP{{"sun"}}));
}

TEST_F(Queue, ADeletedChildLeavesOnlyWhatTheBackendMustHear) {
  LogQueue::Add(BrinkoLog_CHILD{"add", {.id = "LOCALA"}});
  LogQueue::Add(CoinsChild{"LOCALA", 1});
  for (const char* id : {"LOCALA", "child-a"}) {
    LogQueue::Add(BrinkoLog_CHILD{"name", {.id = id}});
    LogQueue::Add(BrinkoLog_CHALLENGE_PLAYED::Begin(id, "game"));
    LogQueue::Add(BrinkoLog_CHILD{"deleted", {.id = id}});
    // Runs after the deletion is queued. For child-a that entry must stay; for LOCALA, whose "add"
    // was still waiting, nothing is left to tell.
    LogQueue::DeletedChildLogs(id);
  }
  ASSERT_EQ(Logs().childrenlogs.size(), 1u);
  // Each change is named as it is queued.
  const std::string entry = Logs().childrenlogs[0].entry;
  EXPECT_EQ(entry.size(), 32u);
  // Comparing the whole struct also proves that the other lists are empty.
  EXPECT_EQ(Logs(), (BrinkoLogs{.childrenlogs = {{"deleted", {.id = "child-a"}, entry}}}));
}

TEST_F(Queue, ASchoolIgnoresTheProfileChangesOfAnOlderFile) {
  WriteFile(data / "user_logs.json",
            R"({"childrenlogs": [{"type": "name", "child": {"id": "a"}}]})");
  Restart();
  BrinkoInfo::SetUserType("PARENT");
  EXPECT_TRUE(LogQueue::HaveLogs());
  // Just the user type changes between the two checks; the queued entry is the same.
  BrinkoInfo::SetUserType("SCHOOL");
  EXPECT_FALSE(LogQueue::HaveLogs());
}

}  // namespace
}  // namespace brinko
