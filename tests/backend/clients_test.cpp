/*
 * Checks the REST clients: the code they give for a server answer, and what they leave in the
 * shared singletons and files. Made-up answers enter through Answer, in the local server's place;
 * with `fault` cleared, the same calls reach that server. Within a test the order matters, as
 * accounts, sessions and the launch link carry over from one step to the next.
 */
#include "backend/deep_link.h"
#include "backend/rest_intelligences.h"
#include "backend/rest_login.h"
#include "backend/rest_morvi.h"
#include "backend/rest_sign_up.h"
#include "backend/rest_tintaro.h"
#include "backend/rest_user.h"
#include "core/local_files.h"
#include "core/shell_signals.h"
#include "platform/device/device.h"
#include "tests/backend/backend_fixture.h"

namespace brinko {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The keys go into the list as they stand, so they bring their own quotes and commas: the keys
// "a","b" under user give {"errors":{"user":["a","b"]}}. Doubled braces are fmt's way to write
// one.
HttpResponse Failure(int status, const char* list, const char* keys) {
  return {.status = status, .body = fmt::format(R"({{"errors":{{"{}":[{}]}}}})", list, keys)};
}

TEST_F(ParentTest, EachEndpointMapsFailuresToItsOwnCodes) {
  const HttpResponse answers[] = {
      Failure(401, "api", R"("session_expired")"),
      Failure(401, "api", R"("session_capacity_full","session_expired")"),
      Failure(404, "api", R"("challenge_param_invalid")"),
      Failure(422, "user", R"("profile_capacity_exceeded")"),
      {.status = 500},
      {.status = 503},
      {.error = "no network"},
  };
  // The arguments are held by value and passed again for each of the seven answers. The empty part
  // given to Answer is found in any request line, so it catches whatever the client sends.
  const auto codesOf = [&](auto& client, auto request, auto... arguments) {
    std::vector<int> codes;
    for (const HttpResponse& answer : answers) {
      Answer("", answer);
      codes.push_back(Await((client.*request)(arguments...)).code);
    }
    return codes;
  };
  auto& login = REST_Login::Instance();
  auto& children = REST_Children::Instance();
  auto& scores = REST_Intelligences::Instance();
  EXPECT_THAT(codesOf(login, &REST_Login::GET_GetDetailsUser_UWR),
              ElementsAre(10, 0, 0, 0, 20, 503, 0));
  EXPECT_THAT(codesOf(login, &REST_Login::DELETE_Logout_UWR), testing::Each(0));
  EXPECT_THAT(codesOf(children, &REST_Children::POST_AddChild_UWR, Children(), std::string()),
              ElementsAre(10, 0, 0, 2, 0, 503, 0));
  // Codes can't be compared between clients: the lone session_expired is 10 for the details, but 1
  // here, where the 404, the 500 and the lost network give 1 as well.
  EXPECT_THAT(codesOf(children, &REST_Children::PUT_CoinsChild_UWR, CoinsChild(), std::string()),
              ElementsAre(1, 2, 1, 1, 1, 1, 1));
  EXPECT_THAT(
      codesOf(scores, &REST_Intelligences::POST_ChallengeAttempt_UWR, BrinkoLog_CHALLENGE_PLAYED()),
      ElementsAre(10, 0, 66, 0, 0, 503, 0));
  EXPECT_THAT(codesOf(REST_SignUp::Instance(), &REST_SignUp::GET_CheckEmail_UWR, "a"),
              ElementsAre(0, 0, 0, 0, 0, 503, 0));
}

TEST_F(BackendTest, SignUpCheckAndLoginOutcomes) {
  const SignUpListRequest form{"Ana", "", "ana+1&b@example.org", "long enough", "es", "en"};
  REST_SignUp& signUp = REST_SignUp::Instance();
  const auto logIn = [&](const std::string& password) {
    return Await(REST_Login::Instance().UnifiedLogin(form.email, password));
  };

  Answer("signup", {.status = 200, .body = R"({"jwt":"","user":{"id":"1"}})"});
  EXPECT_EQ(Await(signUp.POST_SignUp_UWR(form)).code, 0);
  fault = nullptr;
  // The answer above did not come from the server, so no account was made and the address is still
  // free for the real sign-up that follows.
  EXPECT_EQ(Await(signUp.GET_CheckEmail_UWR(form.email)).code, REST_SignUp::kNoAccount);
  EXPECT_EQ(Await(signUp.POST_SignUp_UWR(form)).code, 1);
  EXPECT_EQ(Await(signUp.GET_CheckEmail_UWR(form.email)).code, REST_SignUp::kAccountExists);

  EXPECT_EQ(logIn("wrong password"), ActionResult::AuthenticationError);
  EXPECT_EQ(logIn(form.password), ActionResult::NeedsConfirmation);
  server.ConfirmEmail(form.email);
  EXPECT_EQ(logIn(form.password), ActionResult::Success);
  EXPECT_TRUE(DataController::Instance().user.weeklyReports);

  // A bare 401 is not taken for a wrong password, and a 200 without a token or with an unknown
  // account type is no login.
  const std::pair<HttpResponse, ActionResult> others[] = {
      {Failure(401, "api", R"("session_capacity_full")"), ActionResult::SessionCapacityFull},
      {{.status = 401}, ActionResult::UnknownError},
      {{.status = 503}, ActionResult::Maintenance},
      {{.status = 200, .body = R"({"user":{"id":"1","account_type":"School"}})"},
       ActionResult::UnknownError},
      {{.status = 200, .body = R"({"jwt":"t","user":{"id":"1","account_type":"Cat"}})"},
       ActionResult::UnknownError},
  };
  for (const auto& [answer, outcome] : others) {
    Answer("login", answer);
    EXPECT_EQ(logIn(form.password), outcome) << answer.body;
  }
}

TEST_F(ParentTest, AnotherUserGetsTheirOwnKindOfAccountAndNoneOfTheLastOnesQueue) {
  QueueAttempt(child, "LIN_A");
  // Signing in again as the same user keeps the queue. The change to the school account below
  // drops it, and Restart shows that this holds for what was stored too.
  SampleAccounts::SignIn(account);
  EXPECT_TRUE(LogQueue::HaveLogs());

  SyncChain::HandleExpiredSession();
  SampleAccounts::SignIn(SampleAccounts::MakeSchool(server));
  Restart();
  EXPECT_TRUE(DataController::IsAUniqueAccount());
  EXPECT_FALSE(LogQueue::HaveLogs());
  EXPECT_FALSE(FileExists(LocalFiles::Path("user_info.json")));
}

TEST_F(ParentTest, MailsPushTokenAndLogoutReachTheServer) {
  EXPECT_TRUE(Await(REST_SignUp::Instance().POST_ResendEmailConfirmation_UWR()).Ok());
  EXPECT_TRUE(Await(REST_Login::Instance().POST_RecoveryPassword_UWR(account.email)).Ok());
  EXPECT_TRUE(Await(REST_Morvi::Instance().POST_SendTemplate3d_UWR("pi\"ña")).Ok());
  EXPECT_EQ(requests.back(), "POST morvi/template3d");
  // The quote is escaped for JSON, while the ñ, two bytes in UTF-8, goes out as a single question
  // mark.
  EXPECT_EQ(lastRequest.body, R"({"slug":"pi\"?a"})");
  EXPECT_THAT(ReadFile(folder / "server/outbox/0004.txt").value(),
              HasSubstr("To: " + account.email));
  EXPECT_TRUE(Await(REST_User::Instance().SendServerToken("address")).Ok());
  EXPECT_TRUE(Await(REST_Login::Instance().DELETE_Logout_UWR()).Ok());
  EXPECT_EQ(Await(REST_Login::Instance().GET_GetDetailsUser_UWR()).outcome,
            Outcome::SessionExpired);
}

TEST_F(ParentTest, WorkbookAndSuperCardProgressComeFromTheAttempts) {
  // Each attempt has four answers with one right, so the progress is 1 / 4 = 25. The times add up
  // to 40 + 10 + 40 = 90; kvy1 and ywp3 tie for the most used book, and kvy1, sent first, is the
  // one expected.
  for (const auto& [book, seconds] : {std::pair("kvy1", 40), {"dxq1", 10}, {"ywp3", 40}}) {
    const Challenge_Attempt attempt{
        book, seconds, "", "LIN_VIS_Dobble_1", {{"UAC_A", {{"q", 4, 1}}}}};
    Await(REST_Intelligences::Instance().POST_ChallengeAttempt_UWR({child, attempt}));
  }
  Await(REST_Tintaro::Instance().GET_BooksTQ_UWR());
  Await(REST_Tintaro::Instance().GET_BooksTQProgress_UWR(child));
  const TintaroProgressResult& summary = ChildrensController::Instance().childScores;
  EXPECT_EQ(summary.mostUsedBookInfo.slug, "kvy1");
  EXPECT_EQ(summary.leastUsedBookInfo.slug, "dxq1");
  EXPECT_EQ(summary.totalTimeInAllBooks, 90);
  EXPECT_EQ(summary.totalOptionsInAllBooks, 3);
  EXPECT_EQ(Children::GetTQBookProgress("dxq1"), 25);

  Await(REST_Intelligences::Instance().GET_SuperScores_UWR(child));
  EXPECT_THAT(REST_Intelligences::Instance().childSuperAchievementCardScores,
              testing::Contains(testing::FieldsAre("SAC_DOBL1", 25)));
}

TEST_F(BackendTest, ABadCatalogueLeavesTheStoredOne) {
  const auto served = folder / "content/Assets/Resources/resources_brinko.json";
  WriteFile(served, R"({"edition":1})");
  EXPECT_EQ(Await(REST_User::Instance().GetJsonFileResource()).code, 0);
  WriteFile(served, R"({"edi)");
  EXPECT_EQ(Await(REST_User::Instance().GetJsonFileResource()).code, 1);
  EXPECT_EQ(LocalFiles::LoadJsonFileResources().value()["edition"].AsInt(), 1);
}

TEST_F(ParentTest, TheLoadingWindowClosesWhenItsRequestIsAbandoned) {
  bool shown = false;
  ShellSignals::Instance().loadingWindow.Connect([&](bool show) { shown = show; });
  REST_Children::Instance().UseLoader(true);
  const TaskHandle task =
      RunDetached([]() -> Task { co_await REST_Children::Instance().GET_GetChildren_UWR(); }());
  EXPECT_TRUE(shown);
  task.Stop();
  // The window opened before any step, as the task runs at once up to its first wait; after Stop
  // it takes this step until the closing is certain to have happened.
  world->Step();
  EXPECT_FALSE(shown);
}

TEST_F(ParentTest, ALinkToAWorkbookIsReadAndChoosesItsChildOnce) {
  AddChildOffline("ABCDEF", "Juan Pablo");
  Device::Current().launchLink =
      "brinko://"
      "open?entry=openbook&email=a%2Bb%40example.org&name=Ana_Paz_Rey&book=ywp3&child=Juan_Pablo?x";
  Restart();
  const ProcessDeepLinkMngr& link = ProcessDeepLinkMngr::Instance();
  EXPECT_EQ(link.entryDeeplink, ENTRY_DEEPLINK::OPEN_BOOK);
  // Escapes are decoded, underscores become blanks, and the second question mark with what follows
  // it is cut off. The name is also split at its first blank, which leaves "Paz Rey " with a blank
  // at its end.
  EXPECT_THAT(link.openbookHandler, testing::FieldsAre("a+b@example.org", "Ana Paz Rey", "ywp3", "",
                                                       "Juan Pablo", "Ana", "Paz Rey "));
  ChildrensController::GetChildPlaying();
  EXPECT_EQ(PlayingId(), "ABCDEF");

  ChildrensController::StoreChoice({.child_id = child});
  // The end of a pause reads the same link again, but its child has already been used, so the
  // choice stored since then stands.
  world->paused.Emit(false);
  ChildrensController::GetChildPlaying();
  EXPECT_EQ(PlayingId(), child);

  Device::Current().launchLink = "brinko://open?entry=other";
  world->paused.Emit(false);
  // The link outlives the world, as the Restart above relies on, so it could otherwise reach the
  // next test in this process.
  Device::Current().launchLink.clear();
  EXPECT_EQ(link.entryDeeplink, ENTRY_DEEPLINK::None);
  EXPECT_EQ(link.openbookHandler.book, "ywp3");
}

}  // namespace
}  // namespace brinko
