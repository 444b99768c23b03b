/*
 * Runs synchronisation chains for a seeded parent and compares the requests sent with the state
 * left in memory, in files and on the server. A chain first uploads what is queued, then fetches
 * details, children and scores. The tests step in at chosen requests through `fault`, some of them
 * changing the queue while the chain is running. Restart separates what was stored from what was
 * only in memory.
 */
#include "backend/log_upload.h"
#include "backend/rest_intelligences.h"
#include "backend/rest_user.h"
#include "backend/review_logs.h"
#include "core/child_files.h"
#include "core/local_files.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/storage/files.h"
#include "tests/backend/backend_fixture.h"

namespace brinko {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

std::string ScoresOf(const std::string& id) {
  return "GET /children/" + id + "/intelligence_scores/current";
}

TEST_F(ParentTest, UploadsInOrderAndAChildMadeOfflineTakesItsServerIdEverywhere) {
  AddChildOffline("ABCDEF", "Leo");
  LogQueue::Add(BrinkoLog_CHILD{"name", {.id = "ABCDEF", .name = "Leo \"León\""}});
  ChildrensController::StoreChoice({.child_id = "ABCDEF"});
  ChildFiles::SaveIntelligenceData("MAT", "ABCDEF", {.proInteDevice = 7});
  QueueAttempt(child, "LIN_Older");
  QueueAttempt("ABCDEF", "MAT_Newer", 4);
  LogQueue::AddVisit("cow");
  LogQueue::Add(CoinsChild{child, 3});
  LogQueue::Add(CoinsChild{"ABCDEF", 5});
  fs::remove(LocalFiles::Path("base_intelligences.json"));
  Restart();
  Lines attempts;
  fault = [&](HttpRequest& request) {
    if (request.url.ends_with("attempts")) attempts.push_back(request.body);
    return std::nullopt;
  };

  const Lines sent = Sync();

  const std::string leo = Family().at(1).id;
  // Changes to children go first and in the order they were queued, since the rename needs the id
  // that the server gives for the POST. Attempts and coins go newest first: MAT_Newer before
  // LIN_Older, and Leo's coins, queued last, before the other child's.
  EXPECT_THAT(sent,
              ElementsAre("POST /children", "PUT /children/" + leo, "POST /challenge_attempts",
                          "POST /challenge_attempts", "PUT /parents/visited_experiences/",
                          "PUT /children/" + leo + "/coins", "PUT /children/" + child + "/coins",
                          "GET /users/details", "GET /children", "GET /intelligences",
                          ScoresOf(child), ScoresOf(leo)));
  EXPECT_THAT(attempts, ElementsAre(HasSubstr("MAT_Newer"), HasSubstr("LIN_Older")));
  EXPECT_EQ(end, SyncEnd::Done);
  EXPECT_NEAR(bar, 100, 0.01);

  Restart();
  ChildrensController::GetChildPlaying();
  EXPECT_FALSE(LogQueue::HaveLogs());
  EXPECT_EQ(PlayingId(), leo);
  EXPECT_EQ(Family()[1].name, "Leo \"León\"");
  EXPECT_EQ(Family()[1].coins, 5);
  EXPECT_EQ(Family()[0].GetGeneralProgress("LIN"), 50);
  EXPECT_THAT(DataController::Instance().parent.visited_experiences, ElementsAre("cow"));
  const IntelligenceData merged = ChildFiles::ReadIntelligenceData("MAT", leo);
  // The 7 was saved under ABCDEF and has moved with the child to its new id. The 25 is the
  // server's score for one right answer in four, as the 50 above is for one in two.
  EXPECT_EQ(merged.proInteDevice, 7);
  EXPECT_EQ(merged.proIntePlataform, 25);
  EXPECT_FALSE(fs::exists(LocalFiles::Path("ABCDEF")));
}

TEST_F(ParentTest, AFailedLanguageUpdateIsNoLogout) {
  Parent withoutSecond = DataController::Instance().parent;
  withoutSecond.locale2 = "";
  Await(REST_User::Instance().PUT_Parent_UWR(withoutSecond));

  Answer("PUT /parents/", {.status = 500});
  EXPECT_THAT(Sync(),
              ElementsAre("GET /users/details", "PUT /parents/", "GET /children", ScoresOf(child)));
  EXPECT_TRUE(DataController::IsSignedIn());
  fault = nullptr;
  Sync();
  EXPECT_THAT(Sync(), Not(Contains("PUT /parents/")));
  EXPECT_EQ(DataController::Account().locale2, "en");
}

TEST_F(ParentTest, DetailsThatFailEndTheChainUnlessByAServerError) {
  int windows = 0;
  SyncChain::Instance().maintenance.Connect([&] { ++windows; });
  Answer("/users/details", {.status = 500});
  // A 500 costs just the details: the chain goes on to the children and the scores, three requests
  // in all. A 503 ends it at the first request and is the one that opens the maintenance window.
  EXPECT_EQ(Sync().size(), 3);
  Answer("/users/details", {.status = 503});
  EXPECT_EQ(Sync().size(), 1);
  EXPECT_EQ(end, SyncEnd::Failed);
  EXPECT_EQ(windows, 1);
}

TEST_F(ParentTest, TheListKeepsChangesThatAreStillQueued) {
  AddChildOffline("ABCDEF", "Leo");
  ChildFiles::SaveIntelligenceData("MAT", "ABCDEF", {});
  LogQueue::Add(BrinkoLog_CHILD{"name", {.id = child, .name = "Sofi"}});
  LogQueue::Add(CoinsChild{child, 3});
  fault = [](HttpRequest& request) {
    // Uploads fail while the lists arrive, so the server's name and coins are older than the
    // queue. The queued changes are laid over them, and the child that the server doesn't know
    // stays, with its files.
    return request.method == "GET" ? std::nullopt : std::optional(HttpResponse{.status = 500});
  };
  Sync();
  EXPECT_THAT(Family(),
              ElementsAre(Field(&Children::name, "Sofi"), Field(&Children::id, "ABCDEF")));
  EXPECT_EQ(Family()[0].coins, 3);
  EXPECT_TRUE(ChildFiles::ExistsIntelligenceFile("MAT", "ABCDEF"));
}

TEST_F(ParentTest, ChildrenDeletedElsewhereGoAndWithNoneLeftTheLoginSceneIsDue) {
  Await(REST_Children::Instance().POST_AddChild_UWR({.name = "Leo"}));
  // This goes straight to the server, past the queue, as if from another device; the next chain
  // has to notice from the list that the child is gone.
  Await(REST_Children::Instance().DELETE_DeleteChild_UWR(child));
  Sync();
  EXPECT_FALSE(fs::exists(LocalFiles::Path(child)));
  EXPECT_EQ(ChildrensController::ChildPlaying().name, "Leo");

  Await(REST_Children::Instance().DELETE_DeleteChild_UWR(PlayingId()));
  Sync();
  EXPECT_EQ(loginsNeeded, 1);
  EXPECT_LT(bar, 99);
}

TEST_F(ParentTest, OnlyADefiniteRefusalDropsAnEntry) {
  QueueAttempt(child, "");
  LogQueue::Add(CoinsChild{"9999999", 3});
  LogQueue::Add(BrinkoLog_CHILD{"deleted", {.id = "9999999"}});
  // A 404 with a web page for its body doesn't say that the server refused the entry, so the queue
  // must stay as it was. The server's own refusals, once `fault` is cleared, do empty it.
  Answer("", {.status = 404, .body = "<h1>Not found</h1>"});
  const BrinkoLogs queued = LogQueue::Instance().logs;
  Sync();
  const BrinkoLogs& kept = LogQueue::Instance().logs;
  EXPECT_EQ(kept.childrenlogs, queued.childrenlogs);
  EXPECT_EQ(kept.challengesPlayedLogs, queued.challengesPlayedLogs);
  EXPECT_EQ(kept.coinsLogs, queued.coinsLogs);
  fault = nullptr;
  Sync();
  EXPECT_FALSE(LogQueue::HaveLogs());
}

TEST_F(ParentTest, WhatHappensDuringAnUploadIsNeitherLostNorSentTwice) {
  const auto attempt = QueueAttempt(child, "LIN_A");
  LogQueue::Add(CoinsChild{child, 3});
  AddChildOffline("ABCDEF", "Leo");
  fault = [&](HttpRequest& request) {
    // This runs for each coins request, so a first chain that also sent these 4 would queue 4
    // more. The 7 expected is 3 sent plus 4 still queued, which the second chain brings to the
    // server.
    if (request.url.ends_with("coins")) LogQueue::Add(CoinsChild{child, 4});
    if (requests.back() == "POST /children") {
      Family().pop_back();
      LogQueue::DeletedChildLogs("ABCDEF");
      // Competes with the chain for the same attempt, one frame later. The log is a parameter
      // because the coroutine keeps its own copy of it, while a capture would die with the lambda.
      RunDetached([](BrinkoLog_CHALLENGE_PLAYED log) -> Task {
        co_await NextFrame();
        co_await LogUpload::Send(log);
      }(attempt));
    }
    return std::nullopt;
  };
  EXPECT_THAT(Sync(), Contains("POST /challenge_attempts").Times(1));
  EXPECT_THAT(Family(), ElementsAre(Field(&Children::coins, 7)));
  fault = nullptr;
  Sync();
  EXPECT_THAT(ChildrenOnServer(), ElementsAre(Field(&Children::coins, 7)));
}

TEST_F(ParentTest, ALogoutDuringAChainEndsItWithoutBringingTheAccountBack) {
  const TaskHandle chain = SyncChain::Instance().ProcessRequest(SyncOrigin::FROM_MENU);
  // The chain is still under way here, so what it receives afterwards must not be written back
  // into the emptied account.
  DataController::CleanPlayerPrefsLogout();
  Finish(chain);
  EXPECT_EQ(end, SyncEnd::SignedOut);
  EXPECT_EQ(DataController::Account().email, "");
  EXPECT_EQ(loginsNeeded, 0);
}

TEST_F(ParentTest, TheCountdownSendsAttemptsThenCoinsAMinuteLater) {
  Object::Create("Retry").Add<BrinkoReviewLogs>();
  QueueAttempt(child, "LIN_A");
  LogQueue::Add(CoinsChild{child, 3});
  const auto sentWithin = [this](float seconds) {
    requests.clear();
    world->StepSeconds(seconds);
    std::erase(requests, "PUT /children/" + child + "/time");
    return requests;
  };

  Http::SetOnline(false);
  sentWithin(61);
  Http::SetOnline(true);
  EXPECT_THAT(sentWithin(55), ElementsAre());
  // The 55 and 10 seconds together pass the minute since the return online. The attempt goes,
  // followed by the scores it changes; the coins wait for another countdown, which StopTimer holds
  // back until the reset.
  EXPECT_THAT(sentWithin(10), ElementsAre("POST /challenge_attempts", ScoresOf(child)));
  EXPECT_EQ(ChildrensController::ChildPlaying().GetGeneralProgress("LIN"), 50);
  BrinkoReviewLogs::StopTimer();
  EXPECT_THAT(sentWithin(70), ElementsAre());
  BrinkoReviewLogs::ResetCounterReviewInternet();
  EXPECT_THAT(sentWithin(61), ElementsAre("PUT /children/" + child + "/coins"));
}

TEST_F(ParentTest, AnIdThatCouldLeaveItsFolderTouchesNothing) {
  WriteFile(folder / "x/keep", "");
  // With the data in folder/app, "../x" would lead to folder/x and "." to the data folder itself,
  // so moving or deleting files by such an id would hit others. The entry is not taken over and
  // the known child stays.
  for (const std::string id : {"../x", "", ".", "Resources"}) {
    Answer("GET /children", {.status = 200, .body = R"([{"id":")" + id + R"("}])"});
    Sync();
    EXPECT_THAT(Family(), ElementsAre(Field(&Children::id, child))) << id;
    EXPECT_TRUE(ChildFiles::ExistsIntelligenceFile("LIN", child)) << id;
  }
  AddChildOffline("ABCDEF", "Leo");
  ChildFiles::SaveIntelligenceData("MAT", "ABCDEF", {});
  Answer("POST /children", {.status = 200, .body = R"({"id":"../x"})"});
  Sync();
  EXPECT_TRUE(ChildFiles::ExistsIntelligenceFile("MAT", "ABCDEF"));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "x"), {}), 1);
}

TEST_F(BackendTest, FilesAreUtf16AndNoFileOrLogLineHoldsASecret) {
  std::string log;
  const LogListener listener([&](LogLevel, std::string_view line) {
    log += line;
    return false;
  });
  const NewAccount account = SampleAccounts::SeedParent(server);
  const std::string token = REST::GetJWT();
  QueueAttempt(PlayingId(), "LIN_A");
  // Each answer repeats the token, so a log line that quoted a body would give it away. The 500
  // also makes the sign-in below fail, with the password in use.
  Answer("", {.status = 500, .body = token});
  Sync();
  EXPECT_THROW(SampleAccounts::SignIn(account), std::runtime_error);
  world->StepSeconds(2);
  Restart();
  EXPECT_EQ(REST::GetJWT(), token);

  // The settings are written behind the game thread: all is on the disk before it is listed.
  FinishWrites();
  std::string all = log;
  int records = 0;
  for (const auto& file : fs::recursive_directory_iterator(folder.Path())) {
    if (!file.is_regular_file()) continue;
    const std::string bytes = ReadFile(file).value();
    // Raw UTF-16 has a zero byte beside each plain letter, so the search needs the decoded text as
    // well.
    all += bytes + ReadTextFile(file).value_or("");
    if (file.path().extension() != ".json") continue;
    ++records;
    EXPECT_TRUE(bytes.starts_with("\xFF\xFE")) << file;
  }
  EXPECT_GE(records, 12);
  // Finding the email proves that the search can find plain text at all. Of the token, the part
  // from its last dot on is sought, which in a JWT is the signature.
  EXPECT_TRUE(all.find(account.email) != all.npos);
  EXPECT_FALSE(all.find(token.substr(token.rfind('.'))) != all.npos);
  EXPECT_FALSE(all.find(account.password) != all.npos);
}

}  // namespace
}  // namespace brinko
