/*
 * Advances the test world's clock and checks which child the play time is booked to, when it is
 * reported and what survives a failed report.
 */
#include "backend/time_tracker.h"

#include "tests/backend/backend_fixture.h"

namespace brinko {
namespace {

TEST_F(ParentTest, PlayTimeIsBookedByChildAndKeptUntilTheServerHasIt) {
  AddChildOffline("ABCDEF", "Leo");
  world->StepSeconds(10);
  ChildrensController::StoreChoice({.child_id = "ABCDEF"});
  ChildrensController::GetChildPlaying();
  // From here the time reports fail, so the seconds must survive both the restart and the sync,
  // until the fault is lifted.
  Answer("/time", {.status = 500});
  world->StepSeconds(TimeTracker::kReportInterval + 30);
  EXPECT_EQ(requests.back(), "PUT /children/" + child + "/time");

  Restart();
  Sync();
  fault = nullptr;
  Await(TimeTracker::Instance().LockReport());
  const std::vector<Children> children = ChildrenOnServer();
  // Ten seconds passed before ABCDEF was chosen; the rest belongs to that child.
  EXPECT_NEAR(children.at(0).total_time, 10, 1);
  EXPECT_NEAR(children.at(1).total_time, TimeTracker::kReportInterval + 30, 1);
  EXPECT_EQ(TimeTracker::Instance().GetCurrentChildTime(child), 0);
}

TEST_F(ParentTest, NoTimeIsReportedWhileLocked) {
  Await(TimeTracker::Instance().LockReport());
  requests.clear();
  world->StepSeconds(TimeTracker::kReportInterval + 5);
  EXPECT_TRUE(requests.empty());
  TimeTracker::Instance().UnlockReport();
  // The interval ran out while locked, so the report is due at once and not a whole interval
  // later.
  world->StepSeconds(2);
  EXPECT_EQ(requests.size(), 1);
}

TEST_F(BackendTest, ASchoolObserverBooksNoTime) {
  SampleAccounts::SignIn(SampleAccounts::MakeSchool(server, "observer@example.org", "observer"));
  world->StepSeconds(5);
  Await(TimeTracker::Instance().LockReport());
  EXPECT_EQ(ChildrenOnServer().at(0).total_time, 0);
}

}  // namespace
}  // namespace brinko
