/*
 * Compares the ecosystem quiz with a table, written here, of where each animal lives. TeacherSays
 * is the yardstick: it judges the quiz's own data, its LivesIn function and the boards drawn for a
 * game. The data and draws are checked by direct calls; one test plays a question through the app
 * and reads the record.
 */
#include "games/nature/ecosystem/ecosystem.h"

#include <gmock/gmock.h>

#include "challenges/cards/card_rows.h"
#include "tools/drive/play/player.h"

namespace brinko::NAT_VIS_1_Ecosystem {
namespace {

using enum Ecosystem;

struct Home {
  std::string animal;
  Ecosystem ecosystem;
};

// Where a teacher says each animal lives, of the five places of the quiz.
const Home kTeacher[] = {
    {"lizard", DESERT}, {"rabbit", DESERT},   {"camel", DESERT},  {"elephant", SAVANNA},
    {"lion", SAVANNA},  {"giraffe", SAVANNA}, {"rhino", SAVANNA}, {"zebra", SAVANNA},
    {"monkey", JUNGLE}, {"frog", JUNGLE},     {"turtle", MARINE}, {"dolphin", MARINE},
    {"penguin", POLAR}, {"seal", POLAR},
};
// Animals of one place that live in another of them too: a child who names them there is right.
const Home kAlsoAt[] = {{"penguin", MARINE}, {"seal", MARINE}};

// Looks in both tables. A penguin is right at POLAR through the first and at MARINE through the
// second, and wrong at the other three.
bool TeacherSays(const EcosystemAnimal& animal, Ecosystem ecosystem) {
  const auto at = [&](const Home& home) {
    return home.animal == animal.modelId && home.ecosystem == ecosystem;
  };
  return std::ranges::any_of(kTeacher, at) || std::ranges::any_of(kAlsoAt, at);
}

TEST(Ecosystem, EveryAnimalIsAskedWhereATeacherSaysItLivesAndOnItsPlacesCard) {
  const drive::AppDriver driver;
  const std::map<Ecosystem, std::string> cards{{DESERT, "UAC_RACDS"},
                                               {SAVANNA, "UAC_RACSA"},
                                               {JUNGLE, "UAC_RACSE"},
                                               {MARINE, "UAD_RACMA"},
                                               {POLAR, "UAC_RACPO"}};
  // The sizes must match, so an animal added to the quiz needs its entry in the table above too.
  ASSERT_EQ(AllOptions().size(), std::size(kTeacher));
  for (const EcosystemAnimal& animal : AllOptions()) {
    SCOPED_TRACE(animal.modelId);
    EXPECT_TRUE(TeacherSays(animal, animal.ecosystem));
    EXPECT_EQ(animal.acchievementId, cards.at(animal.ecosystem));
    // Tries all five places, so LivesIn must refuse the wrong ones as well as accept the right
    // ones.
    for (const Ecosystem other : {SAVANNA, POLAR, JUNGLE, MARINE, DESERT})
      EXPECT_EQ(LivesIn(animal, other), TeacherSays(animal, other));
  }
  // The cards expect one question for each animal of their place.
  const CardRows* rows = FindCardRows("NAT_VIS_1_Ecosystem");
  ASSERT_NE(rows, nullptr);
  for (const UniqueCardRow& card : rows->unique) {
    // Lizard, rabbit and camel share the desert card, for example, so that card must expect 3
    // questions.
    EXPECT_EQ(card.questions, std::ranges::count_if(AllOptions(),
                                                    [&](const EcosystemAnimal& animal) {
                                                      return animal.acchievementId == card.id;
                                                    }))
        << card.id;
  }
}

TEST(Ecosystem, AGameAsksNineAnimalsInTurnsOfPlaceAndEveryBoardHasExactlyOneRightAnimal) {
  drive::Driver driver;
  for (int game = 0; game < 200; ++game) {
    const std::vector<const EcosystemAnimal*> drawn = PrepareOptionsToPlay(9);
    ASSERT_EQ(drawn.size(), 9u);
    std::set<const EcosystemAnimal*> distinct(drawn.begin(), drawn.end());
    EXPECT_EQ(distinct.size(), 9u);
    // The nine questions fall into a first turn of five, which visits every place, and a second of
    // four, which visits four different ones.
    std::set<Ecosystem> first, second;
    for (int i = 0; i < 9; ++i) {
      (i < 5 ? first : second).insert(drawn[i]->ecosystem);
      if (i > 0) EXPECT_NE(drawn[i]->ecosystem, drawn[i - 1]->ecosystem);
    }
    EXPECT_EQ(first.size(), 5u);
    EXPECT_EQ(second.size(), 4u);
    // The one place left out of the second turn is that of the fifth question, so the same place
    // cannot come twice running where the turns meet.
    EXPECT_FALSE(second.contains(drawn[4]->ecosystem));

    for (int i = 0; i < 9; ++i) {
      // The board grows every three questions: 2 buttons for questions 0 to 2, 3 for 3 to 5, and 4
      // for 6 to 8.
      const int count = 2 + i / 3;
      const std::vector<const EcosystemAnimal*> buttons = DrawButtons(*drawn[i], drawn, count);
      ASSERT_EQ(Count(buttons), count);
      EXPECT_EQ(std::ranges::count(buttons, drawn[i]), 1);
      int right = 0;
      for (const EcosystemAnimal* button : buttons) {
        EXPECT_TRUE(distinct.contains(button));
        // Counts every button a teacher would accept, not just the animal asked. With a dolphin
        // asked at MARINE, a penguin on the board would be a second right answer, so it must not
        // be drawn.
        right += TeacherSays(*button, drawn[i]->ecosystem);
      }
      EXPECT_EQ(right, 1) << drawn[i]->modelId;
    }
  }
}

TEST(Ecosystem, ARightAndAWrongTapCountOnTheAskedAnimalsPlace) {
  drive::AppDriver driver;
  drive::Play play(driver, "NAT_VIS_1_Ecosystem", true);
  const std::vector<drive::LoggedAnswer> answers = drive::AnswerOnce(play);
  const auto& game = play.Find<Challenge_NAT_VIS_1_Ecosystem>();
  // The record carries the asked animal's card and model id, with two attempts and one success.
  EXPECT_THAT(answers, testing::ElementsAre(
                           drive::LoggedAnswer{std::string(game.currentOption->acchievementId),
                                               game.currentOption->modelId, 2, 1}));
  EXPECT_EQ(game.difficult, 1);
}

TEST(Ecosystem, AMissingClipCountsAsOneSecond) {
  EXPECT_EQ(ClipSeconds({}), 1);
}

}  // namespace
}  // namespace brinko::NAT_VIS_1_Ecosystem
