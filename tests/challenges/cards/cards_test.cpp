/*
 * Checks how achievement cards turn answers into percentages, how an activity's card rows are
 * declared and looked up, and what is kept in a child's card file. Percentages flow upwards, from
 * the questions to a unique card, then to composed cards and the general card. The file tests open
 * an activity's cards, answer, save and open them again.
 */
#include <gtest/gtest.h>

#include "challenges/cards/achievement_card_info.h"
#include "challenges/cards/card_rows.h"
#include "challenges/cards/open_cards.h"
#include "core/brinko_info.h"
#include "core/child_files.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/json_file.h"
#include "tests/support/temp_folder.h"

namespace brinko {
namespace {

QuestionData Answered(int success, int attempts, int considered = 1) {
  return {.questionConsidered = considered, .attempts = attempts, .success = success};
}

TEST(UniqueCard, FollowsTheRuleOfItsQuestionCount) {
  const QuestionData full = Answered(1, 1);
  const QuestionData half = Answered(1, 2);
  const QuestionData ignored = Answered(1, 1, 0);
  // Below 2 questions, a full and a half answer give 50, not their mean of 75. From 2 to 4 the
  // rates are added and divided by the total: 100 / 3 = 33.33. From 5 on, questions of at least 50
  // % are counted: 4 / 5 = 80, as 499 of 1000 just misses. Extra questions go over 100: 7 / 6 =
  // 116.67.
  const struct {
    int total;
    std::vector<QuestionData> questions;
    float percentage;
    int achieved;
  } cases[] = {
      {0, {full, half}, 50, 0},
      {1, {full, half, ignored}, 50, 0},
      {1, {}, 0, 0},
      {1, {Answered(1, 0)}, 0, 0},
      {2, {full, ignored}, 50, 1},
      {3, {full, Answered(0, 0)}, 33.33f, 1},
      {4, {half, half, half, half}, 50, 4},
      {5, {full, half, half, half, Answered(499, 1000)}, 80, 4},
      {6, std::vector(7, full), 116.67f, 7},
  };
  for (const auto& each : cases) {
    ACUnique card{.totalQuestionsCard = each.total, .questionsCard = each.questions};
    // GetACPercentage() also fills totalAchievementsCard, so it has to run before the next check.
    EXPECT_NEAR(card.GetACPercentage(), each.percentage, 0.01f) << "case " << &each - cases;
    EXPECT_EQ(card.totalAchievementsCard, each.achieved) << "case " << &each - cases;
  }
}

TEST(ComposedCard, LeavesOutOnlyTheCardsThatAreNotConsidered) {
  // A card that is not considered is left out of the mean, while an absent one counts as 0: (100 +
  // 0) / 2 = 50. With no card left the result is 0.
  const std::pair<std::vector<std::string>, float> cases[] = {
      {{"U_FULL", "U_OUT"}, 100}, {{"U_FULL", "U_ABSENT"}, 50}, {{"U_OUT"}, 0}, {{}, 0}};
  for (const auto& [participants, percentage] : cases) {
    AchievementeCardTypes cards{.unique = {{{"U_FULL", 100}}, {{"U_OUT", 40}, 1, 0}},
                                .composed = {{{"C"}, participants}}};
    cards.ProcessComposedAchievementPercentage();
    EXPECT_EQ(cards.composed[0].achievementPercentage, percentage);
  }
}

constexpr CardSet kTenses{"CAC_TENSE", {{"UAC_PAST", 3}, {"UAC_NOW"}, {"UAD_NEXT", 2, false}}};
constexpr CardCode kCode{"IDW1"};

TEST(CardSet, GivesTheRowsOfTheEntryAndTheCardsThatTheyName) {
  const CardRows rows = kTenses;
  EXPECT_EQ(rows.general, "CAC_TENSE");
  ASSERT_EQ(rows.unique.size(), 3u);
  EXPECT_EQ(rows.unique[0].id, "UAC_PAST");
  EXPECT_EQ(rows.unique[0].questions, 3);
  EXPECT_EQ(rows.unique[1].questions, 1);
  EXPECT_EQ(rows.unique[2].id, "UAD_NEXT");
  EXPECT_FALSE(rows.unique[2].considered);

  static_assert(kTenses["UAD_NEXT"].Id() == "UAD_NEXT");
  static_assert(kTenses["UAC_NOW"] != kTenses["UAC_PAST"] && kTenses["UAC_NOW"] == "UAC_NOW");
  static_assert(kCode.Unique().Id() == "UAC_IDW1" && kCode.Code() == "IDW1");
  EXPECT_EQ(OneCard(kCode, 9).general, "CAC_IDW1");
  EXPECT_EQ(OneCard(kCode, 9).unique[0].id, "UAC_IDW1");
  EXPECT_TRUE(UniqueCard().IsNone());
}

TEST(FindCard, FindsAnActivitysOwnCardsAndNamesTheLineThatAskedForAnother) {
  RegisterCardRows(
      "Colours2",
      {.general = "CAC_ALL", .unique = {{"UAC_BLACK"}}, .composed = {{"CAC_MAIN", {{"UAC_RED"}}}}});
  EXPECT_EQ(FindCard("Colours2", "UAC_BLACK").Id(), "UAC_BLACK");
  EXPECT_EQ(FindCard("Colours2", std::string("UAC_") + "RED").Id(), "UAC_RED");
  // Three refusals: an unknown id, the id of the general card and an activity without rows.
  for (const auto& [slug, id] : {std::pair{"Colours2", "UAC_BLUE"},
                                 {"Colours2", "CAC_ALL"},
                                 {"Unregistered", "UAC_BLACK"}}) {
    // The error must name the line of the call, so FindCard() has to stay exactly two lines below
    // this one.
    const int line = __LINE__ + 2;
    try {
      FindCard(slug, id);
      ADD_FAILURE() << id << " of " << slug << " was found";
    } catch (const std::out_of_range& error) {
      const std::string what = error.what();
      EXPECT_NE(what.find("cards_test.cpp:" + std::to_string(line)), std::string::npos) << what;
      EXPECT_NE(what.find(id), std::string::npos) << what;
    }
  }
  ForgetCardRows("Colours2");
}

class CardFile : public testing::Test {
 protected:
  // Members are built before this body runs, so the folder exists although it is declared further
  // down.
  CardFile() {
    DataFolder::Set(folder / "app");
    BrinkoInfo::SetUserType("PARENT");
    RegisterCardRows("Sums", OneCard("SUM", 2));
    RegisterCardRows("Colours", {.general = "CAC_ALL",
                                 .unique = {{"UAC_BLACK"}},
                                 .composed = {{"CAC_MAIN", {{"UAC_RED"}, {"UAC_BLUE"}}}}});
  }

  // Clears what is open first, so that the cards come from the file and not from memory.
  static void Reopen(std::string_view slug) {
    OpenCards::Clear();
    OpenCards::LoadArchievementsCardsData("7", slug);
  }
  // The card must be among those that Reopen() loaded, as the result is dereferenced directly.
  // Percentages are worked out before saving.
  static void AnswerRightAndSave(std::string_view id) {
    ACUnique& card = *OpenCards::GetUniqueAchievementCard(id);
    card.FindOrAddQuestion("q").AddAttempt();
    card.FindOrAddQuestion("q").AddSuccess();
    OpenCards::ProcessPercentages(card);
    OpenCards::SaveAchievementsCardsData("7");
  }
  static std::filesystem::path Path() { return ChildFiles::GetPathFile("cards_", "7").value(); }

  TempFolder folder;
  World world;
};

TEST_F(CardFile, StoresCountsButNoPercentages) {
  Reopen("Sums");
  AnswerRightAndSave("UAC_SUM");
  // One of two questions is right, which is 50 %, but only the counts behind it are written.
  EXPECT_EQ(LoadJsonObject(Path())->Dump(false),
            R"({"cards":{"unique":[{"id":"UAC_SUM","totalQuestionsCard":2,"questionConsidered":1,)"
            R"("totalAchievementsCard":1,"questionsCard":[{"questionConsidered":1,)"
            R"("questionPlayed":"q","attempts":1,"success":1}]}],"composed":[{"id":"CAC_SUM"}]}})");
}

TEST_F(CardFile, KeepsStoredCardsThroughOtherActivitiesAndNewRows) {
  Reopen("Sums");
  AnswerRightAndSave("UAC_SUM");
  Reopen("Colours");
  AnswerRightAndSave("UAC_RED");
  // UAC_RED at 100 and UAC_BLUE at 0 make CAC_MAIN 50; with UAC_BLACK at 0 the general card has 50
  // / 2 = 25.
  EXPECT_EQ(OpenCards::GeneralPercentage(), 25);

  RegisterCardRows("Sums", {.general = "CAC_NEW", .unique = {{"UAC_SUM", 9}}});
  Reopen("Sums");
  // The stored card keeps its total of 2, so 1 / 2 gives 50; the new total of 9 would give 11.11.
  EXPECT_EQ(OpenCards::GeneralPercentage(), 50);
  AnswerRightAndSave("UAC_SUM");
  AchievementeCardTypes stored = GetArchievementsCardsContainerChild("7")->cards;
  // UAC_SUM and the three cards of Colours. Attempts at the same question add up over both plays.
  ASSERT_EQ(stored.unique.size(), 4u);
  EXPECT_EQ(stored.unique[0].questionsCard.at(0).attempts, 2);
  EXPECT_EQ(stored.FindUnique("UAC_RED")->GetACPercentage(), 100);
}

TEST_F(CardFile, SavesThePlayWhenTheFileIsGoneOrDamaged) {
  for (const bool damaged : {false, true}) {
    Reopen("Sums");
    // Done after the cards were opened, so it is the save that meets the missing or broken file.
    std::filesystem::remove(Path());
    if (damaged) WriteFile(Path(), "{\"cards\": [");
    AnswerRightAndSave("UAC_SUM");
    Reopen("Sums");
    EXPECT_EQ(OpenCards::GeneralPercentage(), 50);
  }
}

TEST_F(CardFile, ListsCountsAndSuperCardsInOrder) {
  using namespace AchievementCardInfo;
  // The general card comes first, then each composed card followed by its own cards, then the
  // other unique cards. CAC_ALL counts its direct parts, so it has 2 and not 3.
  EXPECT_EQ(
      GetDiccionaryDataByChallenge("Colours"),
      (std::vector<CardCount>{
          {"CAC_ALL", 2}, {"CAC_MAIN", 2}, {"UAC_RED", 1}, {"UAC_BLUE", 1}, {"UAC_BLACK", 1}}));
  EXPECT_EQ(
      GetIndexSAC("SAC_MS2")->challenges,
      (std::vector<std::string>{"LIN_VIS_Objects_Syllables_1", "LIN_VIS_Objects_Syllables_2"}));
  EXPECT_FALSE(GetIndexSAC("sac_ms2"));
  for (const std::string_view id : sacVKT) {
    EXPECT_TRUE(GetIndexSAC(id)) << id;
  }
}

}  // namespace
}  // namespace brinko
