#include <gmock/gmock.h>

#include "challenges/kit/phrases.h"
#include "core/texts.h"
#include "games/grammar/articles/associate_articles.h"
#include "games/grammar/articles/definite_indefinite.h"
#include "games/grammar/conjunctions/conjunctions.h"
#include "games/grammar/diminutives/diminutives.h"
#include "games/grammar/plurals/plurals.h"
#include "games/grammar/subject_predicate/subject_predicate.h"
#include "games/grammar/synonyms/synonyms.h"
#include "games/grammar/verbs/verb_tenses.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"
#include "tools/drive/play/runs.h"

namespace brinko {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(SentenceGames, EveryPhraseHasOneGapForItsAnswer) {
  const drive::AppDriver driver;
  for (const articles::ArticleDefInf& item : articles::DefiniteItems()) {
    if (item.level == 1) continue;
    EXPECT_EQ(std::ranges::count(item.GetPhraseIncomplete().Utf8(), '_'), Count(item.correct))
        << item.id;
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

TEST(SentenceGames, AWrongVerbOrTenseWobblesAsAWrongCardDoes) {
  drive::AppDriver driver;
  driver.Open("LIN_VIS_Identify_Verb_Tenses_1");
  drive::Play play(driver, "LIN_VIS_Identify_Verb_Tenses_1", false);
  const auto& game = play.Find<verbs::Challenge_LIN_VIS_Identify_Verb_Tenses_1>();
  driver.Wait(1);
  driver.Until([&] { return game.IsAsking(); }, "the board");
  const auto wobbles = [&](Ref<Object> chosen, const std::function<void()>& answer) {
    answer();
    driver.Wait(0.1f);
    EXPECT_GT(std::abs(chosen->LocalEuler().z), 2) << chosen->name;
    driver.Wait(0.5f);
    EXPECT_NEAR(chosen->LocalEuler().z, 0, 0.01f) << chosen->name;
    EXPECT_TRUE(game.IsAsking()) << "the board stays as it was";
  };
  const auto wrongOf = [](const std::vector<Ref<Object>>& dealt, const std::string& right) {
    const auto found =
        std::ranges::find_if(dealt, [&](const Ref<Object>& o) { return o->name != right; });
    return found == dealt.end() ? Ref<Object>() : *found;
  };
  const Ref<Object> verb = wrongOf(game.options->Dealt(), game.currentPhrase.correctAnswer);
  ASSERT_TRUE(verb);
  wobbles(verb, [&] { driver.Drag(verb, game.phraseText->object); });

  // The last level asks for the tense of a whole phrase, with buttons.
  while (!game.currentPhrase.options.empty()) {
    const Ref<Object> right = game.options->Find(game.currentPhrase.correctAnswer);
    ASSERT_TRUE(right) << game.currentPhrase.correctAnswer;
    driver.Drag(right, game.phraseText->object);
    driver.Until([&] { return game.IsAsking(); }, "the next board");
  }
  const Ref<Object> tense = wrongOf(game.buttons->Dealt(), game.currentPhrase.ttime);
  ASSERT_TRUE(tense);
  wobbles(tense, [&] { driver.Tap(tense); });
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

TEST(SentenceGames, EitherArticleIsRecordedUnderItself) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Associate_Articles_1", true);
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  const std::string right =
      play.Find<articles::Challenge_LIN_VIS_Associate_Articles_1>().current.correct;
  EXPECT_THAT(answers,
              UnorderedElementsAre(LoggedAnswer{"UAC_LCEO1", right == "el" ? "la" : "el", 1, 0},
                                   LoggedAnswer{"UAC_LCEO1", right, 1, 1}));
}

TEST(SentenceGames, ADiminutiveIsRecordedUnderTheDraggedWord) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Identify_Diminutive_Words_1", true);
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].successes, 0);
  EXPECT_THAT(diminutives::Objects(), testing::Contains(answers[0].question));
  EXPECT_EQ(answers[1], (LoggedAnswer{"UAC_IDW1", answers[0].question + "_tiny", 1, 1}));
}

TEST(SentenceGames, ATypedPluralIsClearedForTheNextPhraseAndAWrongOneAtOnce) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "LIN_VIS_Apply_Plural_Words_3");
  drive::Play play(driver, "LIN_VIS_Apply_Plural_Words_3", false);
  const auto& game = play.Find<plurals::Challenge_LIN_VIS_Apply_Plural_Words_3>();
  const drive::Move& move = drive::Player::For(play.slug);
  driver.Until(
      [&] {
        if (game.CurrentLevel() < 2) {
          move(play);
          driver.Step(6);
        }
        return game.CurrentLevel() == 2 && game.IsAsking();
      },
      "the phrases");
  const Text first = game.current.GetPluralWord();
  driver.Tap(game.pluralCard);
  driver.Type(first.Reversed());
  EXPECT_EQ(game.uiInput->GetText(), "");
  EXPECT_TRUE(game.IsAsking());
  driver.Type(first);
  driver.Until([&] { return game.IsAsking() && game.current.GetPluralWord() != first; },
               "the next phrase");
  EXPECT_EQ(game.uiInput->GetText(), "");
  EXPECT_EQ(game.pluralCard->FindDeep("Text")->Get<Label>()->text,
            game.current.GetTextToComplete());
}

class RecordingNothing : public testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(SentenceGames, RecordingNothing,
                         testing::Values("LIN_VIS_Article_Definite_Indefinite",
                                         "LIN_VIS_Apply_Plural_Words_3",
                                         "LIN_VIS_Identify_Verb_Time",
                                         "LIN_VIS_Identify_Subject_Predicate",
                                         "LIN_VIS_Identify_Conjunctions"));

TEST_P(RecordingNothing, AWholePlayWithMistakesRecordsNoAnswer) {
  drive::AppDriver driver;
  const drive::RunReport report = drive::PlayActivity(driver, GetParam(), true);
  EXPECT_TRUE(report.succeeded) << report.json.Dump();
  EXPECT_EQ(report.json["right"].AsInt(-1), 0);
  EXPECT_EQ(report.json["wrong"].AsInt(-1), 0);
}

}  // namespace
}  // namespace brinko
