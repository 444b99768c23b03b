/*
 * Plays small games through the driver's taps and checks what an attempt leaves behind: cards,
 * progress, coins, the log queue and the analytics file. A game is opened, played and left, and
 * then the files and the queue are read. Where a test goes offline, entries stay in the queue and
 * can be inspected; online they are sent and the queue empties.
 */
#include "challenges/cards/open_cards.h"
#include "challenges/framework/answers.h"
#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/challenge_signals.h"
#include "core/app_modes.h"
#include "core/child_files.h"
#include "core/coins_controller.h"
#include "core/log_queue.h"
#include "platform/base/strings.h"
#include "platform/device/analytics_sink.h"
#include "platform/storage/files.h"
#include "tests/challenges/framework/challenge_fixture.h"
#include "tests/support/expected_errors.h"
#include "tools/drive/driver/sight.h"

namespace brinko {
namespace {

using Options = std::vector<QuestionDataLog>;

class AttemptTest : public ChallengeTest {
 protected:
  static BrinkoLogs& Queue() { return LogQueue::Instance().logs; }
  static IntelligenceData Saved() { return ChildFiles::ReadIntelligenceData("MUS", ChildId()); }
  static QuestionData SavedQuestion() {
    return GetArchievementsCardsContainerChild(ChildId())
        .value()
        .cards.unique.at(0)
        .questionsCard.at(0);
  }
  static std::string TextAt(std::string_view path) { return drive::TextOf(*FindObject(path)); }
};

TEST_F(AttemptTest, AFinishedGameReachesTheFilesAndTheServer) {
  Open(kGame);
  driver.Tap("Wrong");
  PlayToResults();
  EXPECT_EQ(TextAt("Coins/Text"), "5");
  EXPECT_FALSE(FindObject("BestTime"));
  EXPECT_FALSE(drive::IsReady(FindObject("ButtonExitChallenge")));
  Leave("ButtonExit");

  // One wrong tap and two right answers: 3 attempts with 2 right, so the progress is 2 / 3 = 66.67
  // %.
  EXPECT_EQ(SavedQuestion().attempts, 3);
  EXPECT_EQ(SavedQuestion().success, 2);
  const IntelligenceData saved = Saved();
  EXPECT_NEAR(saved.challenges.at(0).progressChallenge, 66.67f, 0.01f);
  EXPECT_NEAR(saved.proInteDevice, 33.33f, 0.01f);
  EXPECT_GE(saved.timePlayed, 9);
  EXPECT_GT(saved.proIntePlataform, 0);
  EXPECT_TRUE(Queue().challengesPlayedLogs.empty());
  EXPECT_TRUE(Queue().coinsLogs.empty()) << "the coins went with the attempt";
  EXPECT_EQ(ChildrensController::ChildPlaying().coins, 5);
  EXPECT_EQ(ChallengeController::Instance().challengePlayed, "");
}

TEST_F(AttemptTest, TheExitClosesTheViewsOnTopFirstAndLeavingAnOpenEndedGameFinishesIt) {
  Activities::Register({.slug = "MUS_Open_Ended", .scene = "TwoButtons", .exitFinishes = true});
  // The slug is part of the text searched for, so the events of one round cannot answer for the
  // other.
  const auto leftEarly = [](std::string_view slug) {
    const std::string events = ReadFile(AnalyticsSink::File()).value_or("");
    return events.find(
               fmt::format("\"brinko_open_activity\",\"parameters\":{{\"name_activity\":\"{}\"",
                           AsciiLower(slug))) != std::string::npos;
  };
  for (const char* slug : {kGame, "MUS_Open_Ended"}) {
    SCOPED_TRACE(slug);
    Open(slug);
    Component& game = *FindComponent<TwoButtons>();
    Object& gone = Object::Create("Gone");
    std::vector<std::string> closed;
    ChallengeSession::OpenView(game, [&] { closed.push_back("grid"); });
    // The owner of this view is destroyed below, so its callback must not run, nor cost a tap: two
    // taps close "play" and then "grid".
    ChallengeSession::OpenView(gone.Add<Canvas>(), [&] { closed.push_back("gone"); });
    ChallengeSession::OpenView(game, [&] { closed.push_back("play"); });
    gone.Destroy();
    driver.Tap("ButtonExitChallenge");
    driver.Tap("ButtonExitChallenge");
    EXPECT_EQ(closed, (std::vector<std::string>{"play", "grid"}));
    // Gives a change of scene time to happen; there must be none, as both taps were used up by
    // views.
    driver.Step(2);
    EXPECT_EQ(Scenes::Current(), "TwoButtons");

    // Views that the game closed itself are passed over.
    ChallengeSession::OpenView(game, [&] { closed.push_back("dropped"); });
    // CloseViews() drops the view without calling back, so the next tap leaves the game and the
    // list stays at 2.
    ChallengeSession::CloseViews(game);
    Leave("ButtonExitChallenge");
    EXPECT_EQ(closed.size(), 2u);
    // The event must be there for the ordinary game and absent for the one with exitFinishes,
    // where the same button finishes the game.
    EXPECT_EQ(leftEarly(slug), slug == kGame);
  }
}

TEST_F(AttemptTest, AnUploadThatFailsStaysQueued) {
  // Only POST requests fail; std::nullopt lets the others through.
  const Http::Interceptor fault([](HttpRequest& request) {
    return request.method == "POST" ? std::optional(HttpResponse{.status = 500}) : std::nullopt;
  });
  Open(kGame);
  driver.Tap("Wrong");
  Leave("ButtonExitChallenge");
  ASSERT_EQ(Queue().challengesPlayedLogs.size(), 1u);
  EXPECT_EQ(Queue().challengesPlayedLogs[0].challenge_attempt.completed, 0);
}

TEST_F(AttemptTest, AReplayIsAnAttemptOfItsOwnAndCanSetARecord) {
  // Offline, so both attempts stay in the queue and can be compared.
  Http::SetOnline(false);
  Open(kGame);
  driver.Tap("Wrong");
  // More than a minute, so that the first time is shown in minutes and the replay, shown in
  // seconds, beats it.
  driver.Wait(61);
  PlayToResults();
  driver.Tap("ButtonReset");
  PlayToResults();
  EXPECT_TRUE(TextAt("Time/Text").ends_with(" s"));
  EXPECT_TRUE(TextAt("BestTime/Text").ends_with(" m"));
  EXPECT_FALSE(drive::IsReady(FindObject("ButtonExit")));
  // The exit is not ready before the chest has been tapped.
  driver.Tap("Chest");
  driver.Tap("Chest");
  const int bonus = CoinsController::Instance().coinsBonusTime;
  EXPECT_EQ(TextAt("Coins/Text"), fmt::format("5 + {} = {}", bonus, 5 + bonus));
  Leave("ButtonExit");

  const auto& attempts = Queue().challengesPlayedLogs;
  ASSERT_EQ(attempts.size(), 2u);
  // The replay's log starts again from zero, 2 of 2, while the card adds up both plays: 3 + 2 = 5
  // attempts.
  EXPECT_EQ(attempts[0].challenge_attempt.options_data.at(0).options, (Options{{"sum", 3, 2}}));
  EXPECT_EQ(attempts[1].challenge_attempt.options_data.at(0).options, (Options{{"sum", 2, 2}}));
  EXPECT_EQ(attempts[1].challenge_attempt.completed, 1);
  EXPECT_GT(attempts[0].challenge_attempt.duration, 60);
  EXPECT_LT(attempts[1].challenge_attempt.duration, 60);
  // 5 coins for each of the two plays plus the bonus, in one entry.
  EXPECT_EQ(Queue().coinsLogs.at(0).coins, 10 + bonus);
  EXPECT_EQ(SavedQuestion().attempts, 5);
  EXPECT_EQ(Saved().challenges.at(0).bestTimeMinutes, 0);
}

TEST_F(AttemptTest, AnObserverLeavesNoTraceEvenByReplaying) {
  SampleAccounts::SignIn(SampleAccounts::MakeSchool(server, "colegio@example.org", "observer"));
  // Offline nothing could be sent, so anything recorded would still be in the queue.
  Http::SetOnline(false);
  Open(kGame);
  PlayToResults();
  driver.Tap("ButtonReset");
  driver.Tap("Wrong");
  Leave("ButtonExitChallenge");
  EXPECT_EQ(Queue(), BrinkoLogs());
  EXPECT_TRUE(Saved().challenges.empty());
}

TEST_F(AttemptTest, AGameWithoutCardsKeepsItsCoinsAndLeadsToTheNext) {
  AppModes::Instance().appType = APPTYPE::BRINKO;
  Http::SetOnline(false);
  Open(kCardless);
  PlayToResults();
  // The test only waits here: the next game has to open by itself, with the finished state reset.
  driver.UntilReady("Right");
  EXPECT_EQ(Challenge::Slug(), kGame);
  EXPECT_FALSE(ChallengeController::Instance().finishChallenge);
  EXPECT_TRUE(Queue().challengesPlayedLogs.empty());
  EXPECT_EQ(Queue().coinsLogs.at(0).coins, 5) << "offline, they wait";
  EXPECT_TRUE(Saved().challenges.at(0).playedFirtsTime);
}

TEST_F(AttemptTest, RecordsEachKindOfAnswer) {
  Open(kGame);
  std::vector<bool> heard;
  ChallengeSignals::Instance().answered.Connect([&](bool right) { heard.push_back(right); });
  // A wrong answer that is mended counts as one attempt and one success. The success of "coin"
  // comes without an attempt: the log shows 1 of 1, but its percentage in the card stays at 0.
  Answers::SetOptionInCard("mended", false, "UAC_TWO");
  Answers::SetOptionInCardOnlySuccess("mended", "UAC_TWO");
  Answers::SetOptionInCardOnlySuccess("coin", "UAC_TWO");
  // Holds for the next answer only: "practice" is heard but not logged, and "missed" is logged
  // again.
  Answers::Instance().questionDataNotConsider = true;
  Answers::SetOptionInCard("practice", true, "UAC_TWO");
  Answers::SetOptionInCard("missed", false, "UAC_TWO");
  // Begun, and answered later: the attempt alone is neither right nor wrong.
  Answers::SetAttemptInCard("begun", "UAC_TWO");
  Answers::SetOptionInCardOnlySuccess("begun", "UAC_TWO");
  Answers::SetOptionInCard("composed", true, "CAC_TWO");

  // Seven signals for eight calls, as SetAttemptInCard() sends none.
  EXPECT_EQ(heard, (std::vector{false, true, true, true, false, true, true}));
  EXPECT_EQ(Answers::Instance().moduleAttempt, 2);
  const auto& log =
      ChallengeController::Instance().challengeInfoPlayed.challenge_attempt.options_data;
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].options,
            (Options{{"mended", 1, 1}, {"coin", 1, 1}, {"missed", 1, 0}, {"begun", 1, 1}}));
  EXPECT_EQ(Answers::GetPercentageOptionInAchievementeCard("UAC_TWO", "mended"), 100);
  EXPECT_EQ(Answers::GetPercentageOptionInAchievementeCard("UAC_TWO", "coin"), 0);
  EXPECT_EQ(Answers::GetPercentageOptionInAchievementeCard("UAC_TWO", "begun"), 100);
  EXPECT_EQ(Answers::GetPercentageAchievementeCard("UAC_TWO"), 60);

  const ExpectedErrors errors;
  Answers::SetOptionInCard("sum", true, "UAC_OTHER");
  EXPECT_EQ(errors.messages.size(), 1u);
}

TEST_F(AttemptTest, ASecondTouchDuringTheTransitionIsIgnored) {
  HubAccessActivities::OpenActivity(Activities::Find(kGame)->Info(), false);
  driver.Wait(0.5f);
  HubAccessActivities::OpenActivity(Activities::Find(kCardless)->Info(), false);
  // Shows that the second call fell within the transition, before the first game's scene was
  // there.
  EXPECT_NE(Scenes::Current(), "TwoButtons");
  driver.UntilScene("TwoButtons");
  EXPECT_EQ(ChallengeController::Instance().challengePlayed, kGame);
}

TEST_F(AttemptTest, AStoryRecordsOnItsOwnCardOrOnNone) {
  // Neither story names a scene; the type STORY leads to this one.
  Scenes::Register("Story", [](Scene&) {});
  Activities::Register(
      {.slug = "K_NAT_Tale", .cards = OneCard("TALE", 3), .type = TYPE_ACTIVITY::STORY});
  Activities::Register({.slug = "K_NAT_Plain", .type = TYPE_ACTIVITY::STORY});
  HubAccessActivities::OpenActivity(Activities::Find("K_NAT_Tale")->Info());
  driver.UntilScene("Story");
  Answers::SetOptionInCard("q1", true, ChallengeController::Instance().storyCard);
  Leave("ButtonExitChallenge");
  const ChallengeData tale = ChildFiles::ReadIntelligenceData("NAT", ChildId()).challenges.at(0);
  EXPECT_EQ(tale.name, "K_NAT_Tale");
  // One right answer out of the card's 3 questions.
  EXPECT_NEAR(tale.progressChallenge, 33.33f, 0.01f);

  HubAccessActivities::OpenActivity(Activities::Find("K_NAT_Plain")->Info());
  // The card of the story before must not linger, or answers would be recorded on it.
  EXPECT_EQ(ChallengeController::Instance().storyCard, "");
}

TEST(Answers, GivesStarsByThirds) {
  // A bound belongs to the lower step: 33 still gives 1 star. One right out of three is 33.33 and
  // so already gives 2.
  for (const auto& [rate, stars] :
       {std::pair(0.0f, 0), {0.5f, 1}, {33, 1}, {33.01f, 2}, {66, 2}, {66.01f, 3}}) {
    EXPECT_EQ(Answers::GetStartsByPercentage(rate), stars) << rate;
  }
}

}  // namespace
}  // namespace brinko
