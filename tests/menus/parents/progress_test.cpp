/*
 * Checks the progress tab against activities that are really played and against score answers made
 * up for the test. Readings are repeated after a change of child, mode or network, because scores
 * belong to one child and must still show offline. The hub list and the card rows are shared by
 * the whole program, so the tests that replace them put the earlier contents back. The last two
 * tests call the score and time functions on values in memory.
 */
#include "backend/time_tracker.h"
#include "challenges/cards/achievement_card.h"
#include "challenges/cards/card_rows.h"
#include "core/records/access_info.h"
#include "menus/parents/progress/progress_scores.h"
#include "menus/parents/progress/ui_progress_parameters.h"
#include "tests/menus/parents/parents_fixture.h"
#include "tools/drive/play/runs.h"

namespace brinko {
namespace {

using Progress = ParentsTest;

TEST_F(Progress, ShowsTheGamesOfTheChildWhoPlayedThemAndNotOfTheSibling) {
  float sum = 0;
  for (const auto& [slug, mistakes] :
       {std::pair{"LIN_VIS_Identify_Article_1", true}, {"LIN_VIS_Identify_Article_2", false}}) {
    const drive::RunReport run = drive::PlayActivity(driver, slug, mistakes);
    ASSERT_TRUE(run.succeeded) << run.json.Dump();
    const float right = run.json["right"].AsInt();
    sum += 100 * right / (right + run.json["wrong"].AsInt());
  }
  // The tab shows the mean of both activities cut to a whole number. With 3 right and 1 wrong in
  // the first and no mistakes in the second, (75 + 100) / 2 = 87.5 is shown as "87%".
  const std::string expected = fmt::format("{}%", static_cast<int>(sum / 2));
  // The mistakes must have lowered the mean, or the check could not tell a computed score from a
  // full one.
  ASSERT_NE(expected, "100%");

  OpenMenu("TabProgress");
  EXPECT_EQ(Read("Header/Title"), "Progreso de Sofía");
  EXPECT_EQ(Percent("LIN"), expected);
  EXPECT_EQ(Percent("MAT"), "0%");

  Touch("TabProfiles");
  AddChild("Mateo");
  Touch("Profile_Mateo");
  Touch("TabProgress");
  EXPECT_EQ(Read("Header/Title"), "Progreso de Mateo");
  EXPECT_EQ(Percent("LIN"), "0%");
  Touch("Header/ButtonClose");
  EXPECT_EQ(Read("CoinTextCounter"), "0");

  // Offline, Sofía's score and coins can only come from what the device kept, and Mateo's zeros
  // must not have replaced them.
  Http::SetOnline(false);
  OpenMenu("TabProfiles");
  Touch("Profile_Sofía");
  Touch("TabProgress");
  EXPECT_EQ(Percent("LIN"), expected);
  Touch("Header/ButtonClose");
  EXPECT_NE(Read("CoinTextCounter"), "0");
}

TEST_F(Progress, OfWorkbooksAndArtIsNeverAnotherChildsNorAboveAHundred) {
  const ActivityInfo painting{
      .slugActivity = "Painting", .nameActivity = "ui_account_art", .imgActivity = "default"};
  auto& artHubs = AccessInfo::Instance().hubsMorvi;
  // Leaves the painting as the one activity in the hubs and keeps the earlier list for the last
  // line of the test.
  const auto original = std::exchange(artHubs, {{"ART", {painting}}});
  OpenMenu("TabProfiles");
  AddChild("Mateo");

  struct Case {
    std::string mode, request, answer, row, shown;
  };
  // A score of 150 is capped at 100%, and 0.5 keeps its fraction: it is half a percent, not 50%.
  for (const Case& each :
       {Case{"TQ", "super", R"([{"slug":"SAC_SS1","score":150}])", "SAC_SS1", "100%"},
        Case{"MORVI", "child_id=", R"([{"challenge_slug":"Painting","score":0.5}])", "Painting",
             "0.5%"}}) {
    Touch("Profile_Sofía");
    Touch("TabAccount");
    Touch("ItemMode" + each.mode);
    {
      const auto scores = Answer(each.request, {.status = 200, .body = each.answer});
      Touch("TabProgress");
      EXPECT_EQ(Percent(each.row), each.shown);
    }
    // With the server failing, a score shown for Mateo could only be left over from Sofía, so his
    // row must read 0%.
    const auto broken = Answer(each.request, {.status = 500});
    Touch("TabProfiles");
    Touch("Profile_Mateo");
    Touch("TabProgress");
    EXPECT_EQ(Percent(each.row), "0%");
    Touch("TabProfiles");
  }
  // The mode is still MORVI from the second case, so the row to read is Painting, now from what
  // was stored in that pass.
  Http::SetOnline(false);
  Touch("Profile_Sofía");
  Touch("TabProgress");
  EXPECT_EQ(Percent("Painting"), "0.5%");
  artHubs = original;
}

// The scores request fails in two ways, each with its own way out: a 503 ends in the maintenance
// window and an expired session in the login scene.
TEST_F(Progress, NeverLeavesTheLoadingWindowUp) {
  {
    const auto maintenance = Answer("intelligence_scores", {.status = 503});
    driver.Tap("ButtonParents");
    PassGate();
    Settle();
    EXPECT_TRUE(UIViewsController::IsShown(SharedWindow::Maintenance));
    UIViewsController::Hide(SharedWindow::Maintenance);
  }
  const auto expired = Answer("intelligence_scores",
                              {.status = 401, .body = R"({"errors":{"api":["session_expired"]}})"});
  Touch("TabProgress");
  driver.UntilScene("Login");
}

/// Reads the total time of the progress tab, "1.5m" as 90.
float TotalSeconds() {
  const std::string shown = drive::TextOf(*FindObject("ui_param_prog_total_time/Value"));
  // std::stof stops at the unit letter. The shown text is rounded, so 61 seconds, shown as
  // "1.02m", come back as 61.2.
  const float number = std::stof(shown);
  return shown.ends_with('h') ? 3600 * number : shown.ends_with('m') ? 60 * number : number;
}

TEST_F(Progress, TheTotalTimeCountsWhatIsPlayedBeforeAndAfterASyncOnce) {
  const auto openTotal = [&] {
    OpenMenu("TabProgress");
    const float shown = TotalSeconds();
    Touch("Header/ButtonClose");
    return shown;
  };
  // The child's time counts from the main scene on.
  driver.Wait(30);
  const float unsent = openTotal();
  EXPECT_GE(unsent, 30);
  // Passing a whole report interval makes the total span time already reported and time that is
  // not, and the sum must not fall.
  driver.Wait(TimeTracker::kReportInterval);
  const float reported = openTotal();
  EXPECT_GE(reported, unsent + TimeTracker::kReportInterval);

  OpenMenu("TabAccount");
  Touch("ItemSynchro");
  Touch("TabProgress");
  const float synced = TotalSeconds();
  EXPECT_GE(synced, reported);
  // The margin covers the seconds spent in the menus. Counting the reported time twice would add
  // well over the 30 seconds waited at the start.
  EXPECT_LT(synced, reported + 15);
}

TEST(SuperCard, IsTheMeanOfItsUniqueCardsWithTheUnplayedAtZero) {
  const std::string slug = "MAT_VIS_1_Rings";
  const CardRows* registered = FindCardRows(slug);
  // The rows of a real activity are replaced, so they are copied first and registered again at the
  // end; if there were none, empty rows go back.
  const CardRows original = registered ? *registered : CardRows();
  RegisterCardRows(slug, {.general = "CAC_T", .unique = {{"UAC_A"}, {"UAC_B"}, {"UAC_C"}}});
  AchievementeCardTypes cards;
  for (const auto& [id, attempts] : {std::pair{"UAC_A", 1}, {"UAC_B", 2}}) {
    ACUnique card{{id}, 1};
    QuestionData& question = card.FindOrAddQuestion("q");
    question.attempts = attempts;
    question.success = 1;
    cards.Put(card);
  }
  using namespace ProgressScores;
  // One success in one attempt is 100, one in two is 50, and UAC_C has no card and counts as 0:
  // (100 + 50 + 0) / 3 = 50.
  EXPECT_FLOAT_EQ(GetValueBarZUQ(GetSACByActivity(slug), cards), 50);
  EXPECT_EQ(GetValueBarZUQ(GetSACByActivity("Unknown"), cards), 0);
  RegisterCardRows(slug, original);
}

TEST(ProgressTime, IsShownInItsLargestUnit) {
  // The limits differ: 60 seconds are still shown in seconds, but 3600 already as an hour. 61 / 60
  // is rounded to two decimals, and negative time becomes zero.
  const std::pair<float, std::string> cases[] = {{-5, "0s"},   {60, "60s"},  {61, "1.02m"},
                                                 {90, "1.5m"}, {3600, "1h"}, {5400, "1.5h"}};
  for (const auto& [seconds, shown] : cases) {
    EXPECT_EQ(UIProgressParameters::ProcessTime(seconds), shown);
  }
}

}  // namespace
}  // namespace brinko
