/*
 * Breaks a synchronisation at one request after another, in six ways, and checks that a restart
 * and one sound chain still bring the queued work to the server. Each pass seeds a fresh account,
 * queues entries and hands its position to SyncWithFaultAt, whose hook in the fixture's `fault`
 * strikes just that request. The pass whose position lies past the chain's end runs unharmed and
 * stops the loop.
 */
#include "backend/rest_morvi.h"
#include "core/local_files.h"
#include "tests/backend/backend_fixture.h"

namespace brinko {
namespace {

using testing::ElementsAre;
using testing::Field;

struct Fault {
  const char* name;
  /// Without one the request does go out: to a closed port, or with its session ended.
  std::optional<HttpResponse> response;
  bool endsSession = false;
};

// PrintToStringParamName names each case through this overload, so the names in kFaults must be
// unique and made of letters, digits or underscores.
void PrintTo(const Fault& fault, std::ostream* out) {
  *out << fault.name;
}

const Fault kFaults[] = {
    {"Refused"},
    {"CutOff", HttpResponse{.error = "Transferred a partial file"}},
    {"ServerError",
     HttpResponse{.status = 500, .body = R"({"errors":{"api":["internal_error"]}})"}},
    {"Maintenance", HttpResponse{.status = 503}},
    {"ExpiredSession", std::nullopt, true},
    {"Garbage", HttpResponse{.status = 200, .body = "<html>Welcome to the hotel's network"}},
};

class ChainFaultTest : public BackendTest, public testing::WithParamInterface<Fault> {
 protected:
  /// Runs a chain whose request at that position fails, restarts the app and runs a sound chain.
  /// False when the chain has no such request.
  bool SyncWithFaultAt(int position, const NewAccount& account) {
    // Without this file the chain also sends GET /intelligences, which puts that request among
    // those to be struck.
    std::filesystem::remove(LocalFiles::Path("base_intelligences.json"));
    fault = [&](HttpRequest& request) -> std::optional<HttpResponse> {
      // The fixture lists a request before it calls the hook, so position 0 is struck when the
      // count is 1.
      if (Count(requests) != position + 1) return std::nullopt;
      if (GetParam().endsSession) {
        server.EndAllSessions();
      } else {
        request.url = "http://127.0.0.1:1/";
      }
      return GetParam().response;
    };
    loginsNeeded = 0;
    const bool struck = Count(Sync()) > position;
    fault = nullptr;

    const bool expired = struck && GetParam().endsSession;
    EXPECT_EQ(loginsNeeded, expired ? 1 : 0);
    EXPECT_TRUE(expired || bar > 99.9f) << "the synchronisation scene would be stranded";
    Restart();
    // An ended session leaves the app signed out, and the same account has to come back for its
    // queue to be sent.
    if (expired) SampleAccounts::SignIn(account);
    Sync();
    EXPECT_EQ(end, SyncEnd::Done);
    EXPECT_FALSE(LogQueue::HaveLogs());
    return struck;
  }

  static int ChallengesOnServer(const std::string& childId) {
    EXPECT_TRUE(Await(REST_Morvi::Instance().GET_Scores_UWR(childId)).Ok());
    return Count(REST_Morvi::Instance().childMorviScores);
  }

  static std::string Email(int position) { return fmt::format("user{}@example.org", position); }
};

TEST_P(ChainFaultTest, AParentLosesNothingWhicheverRequestFails) {
  int position = 0;
  for (bool struck = true; struck; ++position) {
    SCOPED_TRACE(position);
    const NewAccount account = SampleAccounts::SeedParent(server, Email(position));
    const std::string first = PlayingId();
    AddChildOffline("ABCDEF", "Leo");
    LogQueue::Add(BrinkoLog_CHILD{"name", {.id = "ABCDEF", .name = "Leon"}});
    LogQueue::Add(BrinkoLog_CHILD{"name", {.id = "ABCDEF", .name = "Leonardo"}});
    LogQueue::Add(BrinkoLog_CHILD{"deleted", {.id = first}});
    QueueAttempt("ABCDEF", "LIN_A");
    QueueAttempt("ABCDEF", "LIN_B");
    LogQueue::AddVisit("cow");
    LogQueue::Add(CoinsChild{"ABCDEF", 5});

    struck = SyncWithFaultAt(position, account);

    const std::vector<Children> children = ChildrenOnServer();
    ASSERT_THAT(children, ElementsAre(Field(&Children::name, "Leonardo")));
    // A lost entry would give 0 here, and one counted twice would give 10.
    EXPECT_EQ(children[0].coins, 5);
    EXPECT_EQ(ChallengesOnServer(children[0].id), 2);
    EXPECT_THAT(Family(), ElementsAre(Field(&Children::id, children[0].id)));
    EXPECT_THAT(DataController::Account().visited_experiences, ElementsAre("cow"));
  }
  // The parent's chain has twelve requests: positions 0 to 11 are struck, pass 12 is not, and the
  // loop still raises the counter to 13.
  EXPECT_EQ(position, 13);
}

TEST_P(ChainFaultTest, ASchoolLosesNothingWhicheverRequestFails) {
  int position = 0;
  for (bool struck = true; struck; ++position) {
    SCOPED_TRACE(position);
    const NewAccount account = SampleAccounts::MakeSchool(server, Email(position));
    SampleAccounts::SignIn(account);
    const std::string student = PlayingId();
    QueueAttempt(student, "LIN_A");
    LogQueue::Add(CoinsChild{student, 5});

    struck = SyncWithFaultAt(position, account);

    EXPECT_EQ(ChildrenOnServer().at(0).coins, 5);
    EXPECT_EQ(ChallengesOnServer(student), 1);
    EXPECT_EQ(DataController::Instance().school.Locations().size(), 4);
  }
  EXPECT_EQ(position, 11);
}

INSTANTIATE_TEST_SUITE_P(Each, ChainFaultTest, testing::ValuesIn(kFaults),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace brinko
