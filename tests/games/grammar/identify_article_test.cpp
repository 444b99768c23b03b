/*
 * Checks the article tables of every variant without playing, then plays one variant to see how
 * its answers are logged and counted.
 */
#include "games/grammar/identify_article/identify_article.h"

#include <gmock/gmock.h>

#include "challenges/framework/answers.h"
#include "platform/ui/label.h"
#include "tools/drive/play/player.h"

namespace brinko::identify_article {
namespace {

TEST(IdentifyArticle, EveryRowOffersItsArticleAndHasOneGapForIt) {
  const drive::AppDriver driver;
  for (const Variant& variant : Variants()) {
    // Levels count from 1 in the rows but from 0 in the vector. Each needs at least as many rows
    // as the wins it asks for.
    for (int level = 1; level <= Count(variant.levels); ++level) {
      EXPECT_GE(std::ranges::count(variant.words, level, &WordArticle::level),
                variant.levels[level - 1].timesToWin);
    }
    for (const WordArticle& word : variant.words) {
      SCOPED_TRACE(variant.slug + " " + word.wordId);
      EXPECT_THAT(variant.levels[word.level - 1].tiles, testing::Contains(word.article));
      const Text hidden = variant.HiddenPhrase(word);
      const Text article = NameOf(word.article);
      // The gap has one underscore for each character of the article.
      EXPECT_EQ(std::ranges::count(hidden.Utf8(), '_'), article.Length());

      // The noun after the article is plural exactly when the article is.
      const std::vector<Text> pieces =
          variant.CompletedPhrase(word).ToUpper().Replace(".", "").Split(" ");
      // "Los gatos juegan." would split into LOS, GATOS and JUEGAN: the article is at 0, and the
      // piece after it ends in S as well. Dropping the full stop lets a noun at the end of the
      // phrase be compared too.
      const long at = std::ranges::find(pieces, article) - pieces.begin();
      EXPECT_EQ(At(pieces, at + 1).EndsWith("S"), article.EndsWith("S"));
    }
  }
}

TEST(IdentifyArticle, BothAnswersGoOnTheRightArticlesCardAndARightOneCountsOnce) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Identify_Article_2", true);
  const std::vector<drive::LoggedAnswer> answers = drive::AnswerOnce(play);
  const auto& game = play.Find<Challenge_LIN_VIS_Identify_Article_1>();
  const std::string article = NameOf(game.current.article);
  EXPECT_THAT(answers, testing::ElementsAre(
                           drive::LoggedAnswer{"UAC_IDA2" + article, game.current.wordId, 2, 1}));

  // Drags the right tile onto the phrase again after it was answered; the count must stay at 1.
  driver.Wait(0.5f);
  driver.DragAt(drive::SeenRect(*game.tiles->Find(article))->Center(),
                drive::SeenRect(*game.phraseText->object)->Center());
  EXPECT_EQ(Answers::Instance().moduleSuccess, 1);
}

}  // namespace
}  // namespace brinko::identify_article
