/*
 * Checks the scene tables of the emotions activity and the way its answers are recorded. The first
 * test reads the tables alone: templates, cards, situations and choices. The others open the
 * activity through the drive player, hand choices by name straight to an OptionInfo, and compare
 * what ProcessOption leaves in drive::LoggedAnswers. Records add up for as long as one driver
 * lives, so a test either compares counts before and after a call or allows for what AnswerOnce
 * has already recorded.
 */
#include "games/social/emotions/emotions.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "core/modes.h"
#include "core/texts.h"
#include "games/social/courtesy/actions.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::INTRA_LIN_1_Emotions {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using SCENE = Challenge_INTRA_LIN_1_Emotions::SCENE;

// The order matters: the situation counts gathered by walking this array are compared position by
// position.
constexpr SCENE kAll[] = {SCENE::room, SCENE::park, SCENE::street, SCENE::party};

TEST(Emotions, EachSceneShowsItsPlaceAndEachSituationHasARightChoiceAmongWrongOnes) {
  const std::vector<std::string_view> contents{TemplateOf(SCENE::room), TemplateOf(SCENE::park),
                                               TemplateOf(SCENE::street), TemplateOf(SCENE::party)};
  EXPECT_THAT(contents, ElementsAre("RoomLv01", "Park", "Street", "Party"));
  EXPECT_EQ(TemplateOf(SCENE(7)), "");
  EXPECT_EQ(SceneName(SCENE::room), "Challenge_INTRA_LIN_1_Emotions_Lv_01_room");
  // One count per scene in the order of kAll, so the expected 1, 3, 1, 3 at the end reads room,
  // park, street, party.
  std::vector<size_t> tasks;
  for (const SCENE scene : kAll) {
    tasks.push_back(SituationsOf(scene).size());
    EXPECT_TRUE(CardOf(scene).starts_with("UAC_"));
    for (const Situation& situation : SituationsOf(scene)) {
      SCOPED_TRACE(situation.line);
      // Together these limits leave three shapes for a situation: one right and one wrong, one
      // right and two wrong, or two right and one wrong.
      EXPECT_GE(std::ranges::count(situation.choices, true, &Choice::right), 1);
      EXPECT_GE(std::ranges::count(situation.choices, false, &Choice::right), 1);
      EXPECT_GE(situation.choices.size(), 2u);
      EXPECT_LE(situation.choices.size(), 3u);
    }
  }
  // At the crossing, calling the parents and not crossing without them are both safe.
  std::vector<std::string_view> safe;
  // The crossing has to stay the first situation of the street, and its right choices have to keep
  // their table order, since ElementsAre compares in order.
  for (const Choice& choice : SituationsOf(SCENE::street).front().choices)
    if (choice.right) safe.push_back(choice.name);
  EXPECT_THAT(safe, ElementsAre("I call my parents", "I do not cross if my parents are not there"));
  // The levels of the cube mode: one, three, one and three wins.
  EXPECT_THAT(tasks, ElementsAre(1, 3, 1, 3));
}

/// The attempts and successes recorded so far, by card and question.
std::map<std::pair<std::string, std::string>, std::pair<int, int>> Recorded() {
  std::map<std::pair<std::string, std::string>, std::pair<int, int>> counts;
  // Each entry is assigned, not added, so a second entry with the same card and question would
  // replace the first instead of summing with it.
  for (const LoggedAnswer& answer : drive::LoggedAnswers())
    counts[{answer.card, answer.question}] = {answer.attempts, answer.successes};
  return counts;
}

// What each situation shows as right is what its records count as right: a right choice is a
// success under its own name, and a wrong one counts a miss of a right choice of the same
// situation. Each choice and each line is written in the three languages, no two choices alike.
TEST(Emotions, EachSituationsChoicesAreRecordedAsTheyAreShownAndWrittenInEachLanguage) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, std::string(kSlug));
  Object& holder = Object::Create("Option");
  // One option serves for every choice of every scene; its card, name and flag are set anew before
  // each ProcessOption call.
  courtesy::OptionInfo& option = holder.Add<courtesy::OptionInfo>();
  for (const SCENE scene : kAll) {
    option.idAchievementCard = std::string(CardOf(scene));
    for (const Situation& situation : SituationsOf(scene)) {
      SCOPED_TRACE(situation.line);
      for (const LANGUAGE language : {LANGUAGE::ES, LANGUAGE::EN, LANGUAGE::PT}) {
        EXPECT_TRUE(Texts::Find(TextTable::Activities, situation.line, language));
        // A fresh set for each situation and language, so only two choices that a child would see
        // side by side clash; the same words in another language or situation are fine.
        std::set<std::string> written;
        for (const Choice& choice : situation.choices) {
          const std::optional<Text> text =
              Texts::Find(TextTable::Activities, choice.text, language);
          // An assert rather than an expect, because the next line dereferences the text.
          ASSERT_TRUE(text) << choice.text;
          EXPECT_TRUE(written.insert(text->Utf8()).second) << text->Utf8() << " twice";
        }
      }
      for (const Choice& choice : situation.choices) {
        SCOPED_TRACE(choice.name);
        // The counts are cumulative over the whole loop, so each choice is judged by the
        // difference that its single ProcessOption call makes.
        const auto before = Recorded();
        option.nameOption = std::string(choice.name);
        option.optionCorrect = choice.right;
        option.ProcessOption();
        const auto after = Recorded();
        const auto gained = [&](std::string_view question) {
          const std::pair<std::string, std::string> key{option.idAchievementCard,
                                                        std::string(question)};
          // A question not yet recorded counts as zero attempts and zero successes, so a first
          // right answer goes from 0, 0 to 1, 1 and gains 1, 1.
          const auto was = before.contains(key) ? before.at(key) : std::pair<int, int>{0, 0};
          const auto now = after.contains(key) ? after.at(key) : std::pair<int, int>{0, 0};
          return std::pair<int, int>{now.first - was.first, now.second - was.second};
        };
        if (choice.right) {
          EXPECT_EQ(gained(choice.name), std::make_pair(1, 1));
          continue;
        }
        // For a wrong choice only the successes under its own name are checked here; the miss has
        // to turn up as one attempt and no success, 1, 0, on at least one right choice of the same
        // situation.
        EXPECT_EQ(gained(choice.name).second, 0);
        EXPECT_TRUE(std::ranges::any_of(situation.choices, [&](const Choice& other) {
          return other.right && gained(other.name) == std::make_pair(1, 0);
        })) << "no right choice of the situation is counted as missed";
      }
    }
  }
}

TEST(Emotions, AWrongChoiceIsRecordedWithTheRightOnesOfItsQuestionAndItselfIsNotCounted) {
  drive::AppDriver driver;
  drive::Play play(driver, std::string(kSlug), true);
  EXPECT_THAT(drive::AnswerOnce(play), ElementsAre(LoggedAnswer{"UAC_IEMOR", "Happy", 2, 1}));
  // "Upset" then "I try to cross alone": only the right names count, and they count as wrong.
  Object& holder = Object::Create("Option");
  courtesy::OptionInfo& option = holder.Add<courtesy::OptionInfo>();
  option.idAchievementCard = "UAC_IEMOS";
  option.nameOption = "I try to cross alone";
  option.ProcessOption();
  option.nameOption = "I call my parents";
  // The flag says wrong but the name is a right one, and the name decides: the wrong choice before
  // gave 1 attempt without success, this one adds 1 attempt with success, which makes the 2, 1
  // expected below.
  option.optionCorrect = false;
  option.ProcessOption();
  // A superset is enough, as the log also holds the "Happy" entry from AnswerOnce.
  EXPECT_THAT(drive::LoggedAnswers(),
              testing::IsSupersetOf({LoggedAnswer{"UAC_IEMOS", "I call my parents", 2, 1}}));
}

TEST(Emotions, NotCrossingWithoutTheParentsIsRecordedAsRightUnderItsOwnName) {
  drive::AppDriver driver;
  drive::Play play(driver, std::string(kSlug), true);
  drive::AnswerOnce(play);
  Object& holder = Object::Create("Option");
  courtesy::OptionInfo& option = holder.Add<courtesy::OptionInfo>();
  option.idAchievementCard = "UAC_IEMOS";
  option.nameOption = "I do not cross if my parents are not there";
  // Here too the success is expected in spite of the false flag. The exact list below also proves
  // that the other right choice of the crossing, calling the parents, gains no entry.
  option.optionCorrect = false;
  option.ProcessOption();
  EXPECT_THAT(
      drive::LoggedAnswers(),
      ElementsAre(LoggedAnswer{"UAC_IEMOR", "Happy", 2, 1},
                  LoggedAnswer{"UAC_IEMOS", "I do not cross if my parents are not there", 1, 1}));
}

}  // namespace
}  // namespace brinko::INTRA_LIN_1_Emotions
