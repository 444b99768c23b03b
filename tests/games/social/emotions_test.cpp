#include "games/social/emotions/emotions.h"

#include <gmock/gmock.h>

#include "core/texts.h"
#include "games/social/courtesy/actions.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::INTRA_LIN_1_Emotions {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using SCENE = Challenge_INTRA_LIN_1_Emotions::SCENE;

constexpr SCENE kAll[] = {SCENE::room, SCENE::park, SCENE::street, SCENE::party};

TEST(Emotions, EachSceneShowsItsPlaceAndEachSituationHasARightChoiceAmongWrongOnes) {
  const std::vector<std::string_view> contents{TemplateOf(SCENE::room), TemplateOf(SCENE::park),
                                               TemplateOf(SCENE::street), TemplateOf(SCENE::party)};
  EXPECT_THAT(contents, ElementsAre("RoomLv01", "Park", "Street", "Party"));
  EXPECT_EQ(TemplateOf(SCENE(7)), "");
  EXPECT_EQ(SceneName(SCENE::room), "Challenge_INTRA_LIN_1_Emotions_Lv_01_room");
  std::vector<size_t> tasks;
  for (const SCENE scene : kAll) {
    tasks.push_back(SituationsOf(scene).size());
    EXPECT_TRUE(CardOf(scene).starts_with("UAC_"));
    for (const Situation& situation : SituationsOf(scene)) {
      SCOPED_TRACE(situation.line);
      EXPECT_GE(std::ranges::count(situation.choices, true, &Choice::right), 1);
      EXPECT_GE(std::ranges::count(situation.choices, false, &Choice::right), 1);
      EXPECT_GE(situation.choices.size(), 2u);
      EXPECT_LE(situation.choices.size(), 3u);
    }
  }
  // At the crossing, calling the parents and not crossing without them are both safe.
  std::vector<std::string_view> safe;
  for (const Choice& choice : SituationsOf(SCENE::street).front().choices)
    if (choice.right) safe.push_back(choice.name);
  EXPECT_THAT(safe, ElementsAre("I call my parents", "I do not cross if my parents are not there"));
  // The levels of the cube mode: one, three, one and three wins.
  EXPECT_THAT(tasks, ElementsAre(1, 3, 1, 3));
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
  option.optionCorrect = false;
  option.ProcessOption();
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
  option.optionCorrect = false;
  option.ProcessOption();
  EXPECT_THAT(
      drive::LoggedAnswers(),
      ElementsAre(LoggedAnswer{"UAC_IEMOR", "Happy", 2, 1},
                  LoggedAnswer{"UAC_IEMOS", "I do not cross if my parents are not there", 1, 1}));
}

}  // namespace
}  // namespace brinko::INTRA_LIN_1_Emotions
