/*
 * Tests the two halves of the gender game, sorting words into buckets and touching correct
 * phrases, first as data and then as played. The data tests judge phrases and words by their
 * Spanish articles and endings, apart from the flags that the game stores. The played tests share
 * a fixture that has entered the activity, and check the logged answers after drags and taps, with
 * short waits for the game to respond.
 */
#include "games/agreement/gender_words/gender_words.h"

#include <gmock/gmock.h>

#include <map>

#include "core/texts.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::gender_words {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_LIN_VIS_Use_Gender_Words_1;

/// Whether the first word, an article, and the last, an adjective, agree in gender and number.
bool Agree(const Text& phrase) {
  // The full stop goes first, or the last word would end in it: "Las casas rojas." becomes las,
  // casas, rojas.
  const std::vector<Text> words = phrase.ToLower().Replace(".", "").Split(" ");
  const Text& article = words.front();
  const Text& adjective = words.back();
  const bool feminine = article == "la" || article == "las";
  const bool plural = article.EndsWith("s");
  // "las" asks for "as" and "el" for "o", since whatever is not "la" or "las" counts as masculine.
  // An adjective with one form for both genders, such as "grande", would agree with neither.
  const Text ending = Text(feminine ? "a" : "o") + (plural ? "s" : "");
  return adjective.EndsWith(ending);
}

TEST(GenderWords, APhraseIsCorrectExactlyWhenItsArticleAndAdjectiveAgreeWithTheGenderGiven) {
  const drive::AppDriver driver;
  for (const GenderPhrase& phrase : Phrases()) {
    const Text text = Texts::GetTextActivities(phrase.phrase);
    EXPECT_EQ(Agree(text), phrase.correct) << text.Utf8();
    if (!phrase.correct) continue;
    // This takes in "las" too. Wrong phrases have been skipped, as their article need not tell the
    // gender.
    const bool feminine = text.ToLower().StartsWith("la");
    EXPECT_EQ(phrase.gender, feminine ? "f" : "m") << text.Utf8();
  }
  // Each level offers at least the two right and the two wrong phrases that a turn takes.
  for (const int level : {3, 4}) {
    EXPECT_GE(std::ranges::count_if(
                  Phrases(),
                  [&](const GenderPhrase& each) { return each.level == level && each.correct; }),
              2);
    EXPECT_GE(std::ranges::count_if(
                  Phrases(),
                  [&](const GenderPhrase& each) { return each.level == level && !each.correct; }),
              2);
  }
}

TEST(GenderWords, EveryWordToSortTakesTheArticleOfItsGender) {
  const drive::AppDriver driver;
  const std::map<std::string, std::string> articles = {
      {"duck", "el pato"},       {"roster", "el gallo"}, {"desk", "el escritorio"},
      {"chicken", "la gallina"}, {"paw", "la pata"},     {"planet", "el planeta"},
      {"car", "el auto"},        {"wheel", "la rueda"},  {"star", "la estrella"},
      {"chair", "la silla"}};
  for (const GenderWord& word : Words()) {
    const Text name = Texts::GetTextNameCharacter(word.word).ToLower();
    EXPECT_EQ((Text(word.gender == "f" ? "la " : "el ") + name).Utf8(), articles.at(word.word));
  }
}

class GenderWordsPlay : public testing::Test {
 protected:
  void SetUp() override { drive::EnterActivity(driver, "LIN_VIS_Use_Gender_Words_1"); }
  const Game& TheGame() { return play.Find<Game>(); }
  void Ready() {
    driver.Until([&] { return TheGame().IsAsking(); }, "the board");
  }

  // Stands before play, which is built with it and so must be destroyed first.
  drive::AppDriver driver;
  drive::Play play{driver, "LIN_VIS_Use_Gender_Words_1", false};
};

TEST_F(GenderWordsPlay, AWordInTheWrongBucketIsRecordedOnTheCardOfItsOwnGender) {
  Ready();
  const std::string word = TheGame().wordCards->Dealt()[0]->name;
  const std::string gender = TheGame().GenderOf(word);
  for (const Ref<Object>& bucket : TheGame().buckets) {
    // The card goes to the bucket of the other gender; the single attempt expected below needs
    // exactly one such bucket.
    if (bucket->name != gender) driver.Drag(TheGame().wordCards->Find(word), bucket);
  }
  driver.Wait(0.5f);
  EXPECT_THAT(drive::LoggedAnswers(),
              ElementsAre(LoggedAnswer{gender == "f" ? "UAC_UGW1F" : "UAC_UGW1M", word, 1, 0}));
}

TEST_F(GenderWordsPlay, APhraseTouchedRightCountsOnceAndTheSecondOneLocksTheBoard) {
  drive::PlayUntil(
      play, [&] { return !TheGame().IsSorting() && TheGame().IsAsking(); }, "the phrases");
  std::vector<Ref<UGW_Pill>> right;
  for (const Ref<Object>& pill : TheGame().pills->Dealt()) {
    if (pill->Get<UGW_Pill>()->isCorrect) right.push_back(pill->Get<UGW_Pill>());
  }
  ASSERT_EQ(right.size(), 2u);
  // Playing through the sorting may have logged answers already, so only the growth is compared.
  const size_t answersBefore = drive::LoggedAnswers().size();
  driver.Tap(right[0]->circle);
  driver.Wait(0.5f);
  // The same pill again must add neither an answer nor an attempt, and the board stays open for
  // the second right phrase.
  driver.Tap(right[0]->circle);
  driver.Wait(0.5f);
  EXPECT_TRUE(TheGame().IsAsking());
  const std::vector<LoggedAnswer> answers = drive::LoggedAnswers();
  ASSERT_EQ(answers.size(), answersBefore + 1);
  const auto phrase = std::ranges::find(answers, right[0]->id, &LoggedAnswer::question);
  ASSERT_NE(phrase, answers.end());
  EXPECT_EQ(phrase->attempts, 1);
  driver.Tap(right[1]->circle);
  driver.Wait(0.5f);
  EXPECT_FALSE(TheGame().IsAsking());
}

}  // namespace
}  // namespace brinko::gender_words
