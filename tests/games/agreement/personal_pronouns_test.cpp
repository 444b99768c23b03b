/*
 * Checks how pronouns are found in a paragraph and how marking them is recorded. The text test
 * reads occurrences straight from strings, while the played test drags across the label from one
 * letter to another, as a finger would. The fixture enters the activity before the test, and its
 * drags wait until the game asks.
 */
#include "games/agreement/personal_pronouns/personal_pronouns.h"

#include <gmock/gmock.h>

#include "platform/text/text_layout.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::personal_pronouns {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Game = Challenge_LIN_VIS_identify_Personal_Pronouns_1;

// The ids come in reading order, and one comes twice if its pronoun does.
std::vector<std::string> Found(const Text& paragraph) {
  std::vector<std::string> ids;
  for (const Occurrence& occurrence : OccurrencesIn(paragraph))
    ids.push_back(occurrence.pronoun->audioId);
  return ids;
}

TEST(PersonalPronouns, EachParagraphAsksForItsPronounsWithACapitalOrTwiceButNotTheArticle) {
  const std::vector<std::vector<std::string>> expected = {
      {"pr_yo", "pr_tu"},         {"pr_el", "pr_ella"},        {"pr_nosotros", "pr_ellos"},
      {"pr_ustedes", "pr_ellas"}, {"pr_yo", "pr_yo", "pr_el"}, {"pr_tu", "pr_ella", "pr_nosotras"},
  };
  std::vector<std::vector<std::string>> found;
  for (const Level& level : Paragraphs())
    for (const Text& paragraph : level.paragraphs)
      found.push_back(Found(paragraph));
  EXPECT_THAT(found, ElementsAreArray(expected));
  // Inside another word, or without its accent, a pronoun is not there.
  EXPECT_TRUE(Found("El yoyó de tu hermana es nuevo.").empty());
  const std::vector<Occurrence> twice = OccurrencesIn("Él corta el pan y yo lavo.");
  ASSERT_EQ(twice.size(), 2u);
  // The index counts occurrences of the same pronoun: "yo" is second in the list, but it is the
  // first "yo".
  EXPECT_EQ(twice[1].index, 0);
}

class PersonalPronounsPlay : public testing::Test {
 protected:
  void SetUp() override { drive::EnterActivity(driver, "LIN_VIS_identify_Personal_Pronouns_1"); }

  const Game& TheGame() { return play.Find<Game>(); }

  void Select(TMP_Selector::Stretch stretch) {
    driver.Until([&] { return TheGame().IsAsking(); }, "the paragraph");
    const Label& text = *TheGame().selector->object->Get<Label>();
    // Both ends belong to the stretch: {9, 11} runs from the middle of letter 9 to that of letter
    // 11, the three letters of "una".
    driver.DragAt(text.ScreenCenterOf({stretch.first, 1}), text.ScreenCenterOf({stretch.last, 1}));
    driver.Wait(0.5f);
  }

  drive::AppDriver driver;
  drive::Play play{driver, "LIN_VIS_identify_Personal_Pronouns_1", false};
};

TEST_F(PersonalPronounsPlay, APronounMarkedAgainCountsOnceAndAMissGoesAgainstTheLastOneFound) {
  const Occurrence yo = TheGame().occurrences[0];
  // "una", before any pronoun was found: nothing is recorded.
  Select({9, 11});
  EXPECT_TRUE(drive::LoggedAnswers().empty());
  Select(yo.Stretch());
  Select(yo.Stretch());
  EXPECT_THAT(drive::LoggedAnswers(), ElementsAre(LoggedAnswer{"UAC_IPP1", "pr_yo", 1, 1}));
  Select({9, 11});
  // The same miss now has a pronoun to go against, so "pr_yo" has a second attempt and still one
  // right.
  EXPECT_THAT(drive::LoggedAnswers(), ElementsAre(LoggedAnswer{"UAC_IPP1", "pr_yo", 2, 1}));
  // The paragraph still waits for "tú".
  EXPECT_EQ(TheGame().selector->object->Get<Label>()->PlainText(), Paragraphs()[0].paragraphs[0]);
  // Finding the last pronoun left brings the second paragraph.
  Select(TheGame().occurrences[1].Stretch());
  EXPECT_EQ(TheGame().selector->object->Get<Label>()->PlainText(), Paragraphs()[0].paragraphs[1]);
}

}  // namespace
}  // namespace brinko::personal_pronouns
