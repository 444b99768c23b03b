/*
 * Checks that each article phrase outside level 1 has as many underscores as Count gives for its
 * correct answer, so the gap matches the answer's size.
 */
#include "games/grammar/articles/definite_indefinite.h"

#include <gmock/gmock.h>

#include "challenges/kit/phrases.h"
#include "tools/drive/play/player.h"

namespace brinko {
namespace {

TEST(SentenceGames, EveryArticlePhraseHasOneGapForItsAnswer) {
  const drive::AppDriver driver;
  for (const articles::ArticleDefInf& item : articles::DefiniteItems()) {
    if (item.level == 1) continue;
    EXPECT_EQ(std::ranges::count(item.GetPhraseIncomplete().Utf8(), '_'), Count(item.correct))
        << item.id;
  }
}

}  // namespace
}  // namespace brinko
