#include <gmock/gmock.h>

#include "challenges/kit/phrases.h"
#include "core/texts.h"
#include "games/grammar/articles/definite_indefinite.h"
#include "games/grammar/conjunctions/conjunctions.h"
#include "games/grammar/plurals/plurals.h"
#include "games/grammar/subject_predicate/subject_predicate.h"
#include "games/grammar/synonyms/synonyms.h"
#include "tools/drive/play/player.h"

namespace brinko {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;

TEST(SentenceGames, EveryPhraseHasOneGapForItsAnswer) {
  const drive::AppDriver driver;
  for (const articles::ArticleDefInf& item : articles::DefiniteItems()) {
    if (item.level == 1) continue;
    EXPECT_EQ(std::ranges::count(item.GetPhraseIncomplete().Utf8(), '_'), Count(item.correct))
        << item.id;
  }
  for (const conjunctions::WordConjunction& item : conjunctions::Sentences()) {
    const Text answer = Texts::GetTextActivities("conjuntion_" + item.correct);
    EXPECT_THAT(item.options, testing::Contains(item.correct));
    EXPECT_EQ(kit::WithMarkedGap(item.MarkedPhrase()).Replace(kit::Gap(answer), answer),
              kit::WithoutMarks(item.MarkedPhrase()));
  }
  const plurals::SPPhraseCompletion trees{"tree", "trees", "", "the-trees-gives-me-shade"};
  EXPECT_EQ(trees.GetTextToComplete("ár"), "Los ár_____ me dan sombra.");
}

TEST(SentenceGames, AWrongSynonymGoesOnTheQuestionThatWasAsked) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Identifies_Synonyms_1", true);
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  const auto& game = play.Find<synonyms::Challenge_LIN_VIS_Identifies_Synonyms_1>();
  EXPECT_THAT(answers, ElementsAre(LoggedAnswer{"UAC_ISYN1",
                                                game.synonymWord->object->Parent()->name, 2, 1}));
}

TEST(SentenceGames, AVerbGoesOnTheCardOfItsPhrasesTense) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Identify_Verb_Tenses_1", true);
  EXPECT_THAT(drive::AnswerOnce(play),
              ElementsAre(LoggedAnswer{"UAC_IVT1PR", "UNIQUE_OPTION", 2, 1}));
}

TEST(SentenceGames, TheThirdWrongConjunctionBringsAnotherSentence) {
  drive::AppDriver driver;
  driver.Open("LIN_VIS_Identify_Conjunctions");
  drive::Play play(driver, "LIN_VIS_Identify_Conjunctions", false);
  const auto& game = play.Find<conjunctions::Challenge_LIN_VIS_Identify_Conjunctions>();
  driver.Wait(1);
  driver.Until([&] { return game.IsAsking(); }, "the board");
  const std::string first = game.current.picture;
  for (int tries = 0; tries < 3; ++tries) {
    ASSERT_TRUE(game.IsAsking());
    driver.Drag(game.options->Find("para"), game.card);
    driver.Wait(0.5f);
  }
  EXPECT_FALSE(game.IsAsking());
  driver.Until([&] { return game.IsAsking(); }, "the next board");
  EXPECT_NE(game.current.picture, first);
}

TEST(SentenceGames, ASubjectCountsOnce) {
  drive::AppDriver driver;
  driver.Open("LIN_VIS_Identify_Subject_Predicate");
  drive::Play play(driver, "LIN_VIS_Identify_Subject_Predicate", false);
  const auto& game = play.Find<subject_predicate::Challenge_LIN_VIS_Identify_Subject_Predicate>();
  driver.Wait(1);
  driver.Until([&] { return game.IsAsking(); }, "the board");
  const auto& phrase = game.wordsInGame.front();
  for (int taps = 0; taps < 3; ++taps) {
    driver.Tap(game.rows->Find(phrase.id)->Find(fmt::format("Part{}", phrase.subjectPosition)));
  }
  EXPECT_EQ(game.correctCount, 1);
}

}  // namespace
}  // namespace brinko
