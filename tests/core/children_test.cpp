/*
 * Checks who counts as the child playing, and what of that child outlasts a restart, a cleanup or
 * a change of id. Each test signs an account in through the fixture, which saves it, then works
 * the controllers and reads the result from memory or, after Restart, from what was stored.
 * ChosenId runs the choice, so it comes before the checks that read ChildPlaying.
 */
#include "core/child_files.h"
#include "core/childrens_controller.h"
#include "core/coins_controller.h"
#include "core/log_queue.h"
#include "platform/storage/files.h"
#include "tests/core/core_fixture.h"

namespace brinko {
namespace {

using Playing = CoreFixture;

// Makes the choice anew on each call, so a test can store another one and see its effect without a
// restart.
std::string ChosenId() {
  ChildrensController::GetChildPlaying();
  return ChildrensController::ChildPlaying().id;
}

TEST_F(Playing, IsTheStoredChildOrElseTheFirst) {
  SignInParent({{.id = "child-a"}, {.id = "child-b"}});
  EXPECT_EQ(ChosenId(), "child-a");
  ChildrensController::StoreChoice({.child_id = "child-b"});
  Restart();
  EXPECT_EQ(ChosenId(), "child-b");
  // An id that no child has falls back to the first child, and that fallback is stored in its
  // place.
  ChildrensController::StoreChoice({.child_id = "nobody"});
  EXPECT_EQ(ChosenId(), "child-a");
  EXPECT_EQ(ChildrensController::StoredChoice().child_id, "child-a");
}

TEST_F(Playing, ALinkChoosesByItsLastMatchingWordAndOnlyOnce) {
  SignInParent({{.id = "child-a", .name = "Ana Ruiz"}, {.id = "child-b", .name = "Ángel Ruiz"}});
  // "ana" fits child-a and "ÁNGEL" fits child-b whatever the case, accent included; "pérez" fits
  // nobody. The last word that fits wins.
  ChildrensController::Instance().linkedChildName = "ana ÁNGEL pérez";
  EXPECT_EQ(ChosenId(), "child-b");
  // The first choice used the link up, so the stored child counts again.
  ChildrensController::StoreChoice({.child_id = "child-a"});
  EXPECT_EQ(ChosenId(), "child-a");
}

TEST_F(Playing, AStudentsCoinsAndProgressOutlastARestart) {
  SignInSchool({{.id = "student-1", .coins = 10}});
  IntelligenceData progress{.proIntePlataform = 0.4f, .challenges = {{.progressChallenge = 0.6f}}};
  progress.SetProgressIntelligence(3);
  // Just the id is passed, so the level and course in the path are looked up from the student's
  // place in the school.
  ChildFiles::SaveIntelligenceData("MUS", "student-1", progress);
  EXPECT_TRUE(FileExists(data / "Brinko_School/level2/course2/student-1/mus_data_student-1.json"));

  EXPECT_EQ(ChosenId(), "student-1");
  EXPECT_EQ(ChildrensController::CoursePlaying()->id, "course2");
  for (int level = 0; level <= 5; ++level)
    CoinsController::Instance().AddCoinsByChallenge(level, Complexity::High);

  Restart();
  const Children* student = ChildrensController::GetChildById("student-1");
  EXPECT_EQ(student->coins, 10 + 29);
  // Without internet this is the progress worked out on the device, 0.6 / 3 = 0.2; with it, the
  // 0.4 of proIntePlataform.
  EXPECT_FLOAT_EQ(student->GetGeneralProgress("MUS"), 0.2f);
  BrinkoInfo::Instance().haveInternet = true;
  EXPECT_FLOAT_EQ(student->GetGeneralProgress("MUS"), 0.4f);
}

TEST_F(Playing, TheTimeBonusIsNotLostToTheNextLevel) {
  SignInParent({{.id = "child-a"}});
  ChosenId();
  CoinsController& coins = CoinsController::Instance();
  // The bonus is known just as a range, so the sums below use the value itself: a bonus of 4 and
  // the 1 coin of the level make 5.
  coins.SetBonusCoinsChallenge(Complexity::Low);
  EXPECT_THAT(coins.coinsBonusTime, testing::AllOf(testing::Ge(2), testing::Le(6)));
  coins.AddCoinsByChallenge(1, Complexity::Low);
  EXPECT_EQ(ChildrensController::ChildPlaying().coins, coins.coinsBonusTime + 1);
  EXPECT_EQ(coins.coinsWon, coins.coinsBonusTime + 1);
}

TEST_F(Playing, OnlyChildrenThatTheBackendDroppedLoseTheirFolders) {
  SignInParent({{.id = "dropped"}, {.id = "still-listed"}, {.id = "LOCALA"}});
  for (const char* id : {"dropped", "still-listed", "LOCALA"})
    ChildFiles::SaveIntelligenceData("LIN", id, {});
  ChosenId();
  // LOCALA is not in the backend's list either, but a child made offline keeps its folder.
  ChildrensController::CleanOldChildrenFiles({{.id = "still-listed"}});
  EXPECT_TRUE(ChildrensController::Instance().childSetIsOld);
  EXPECT_FALSE(FileExists(data / "dropped"));
  EXPECT_TRUE(FileExists(data / "still-listed"));
  EXPECT_TRUE(FileExists(data / "LOCALA"));

  // The child in play has to outlive the list it was chosen from.
  DataController::Instance().parent.childrens.clear();
  EXPECT_EQ(ChildrensController::ChildPlaying().id, "dropped") << "a game in progress goes on";
}

TEST_F(Playing, AChildMadeOfflineTakesTheBackendsIdEverywhere) {
  SignInParent({{.id = "child-a"}, {.id = "LOCALA"}});
  ChildrensController::StoreChoice({.child_id = "LOCALA"});
  ChosenId();
  ChildFiles::SaveIntelligenceData("LIN", "LOCALA", {.timePlayed = 7});
  WriteFile(data / "LOCALA/stars.json", "{}");
  LogQueue::Add(BrinkoLog_CHILD{"name", {.id = "LOCALA"}});
  LogQueue::Add(BrinkoLog_CHALLENGE_PLAYED::Begin("LOCALA", "game"));
  LogQueue::Add(CoinsChild{"LOCALA", 2});

  ChildrensController::ChangeChildId("LOCALA", "server-id");
  // Compares addresses: the child in play is the account's own entry under its new id, not a copy
  // beside it.
  EXPECT_EQ(&ChildrensController::ChildPlaying(), ChildrensController::GetChildById("server-id"));
  Restart();
  EXPECT_EQ(ChosenId(), "server-id");
  EXPECT_EQ(ChildFiles::ReadIntelligenceData("LIN", "server-id").timePlayed, 7);
  EXPECT_TRUE(FileExists(data / "server-id/stars.json"));
  // Searching the file as text covers all three kinds of entry at once.
  EXPECT_THAT(*ReadTextFile(data / "user_logs.json"), testing::Not(testing::HasSubstr("LOCALA")));
}

}  // namespace
}  // namespace brinko
