/*
 * Checks that each row's two nouns read differently and that the gap is as long as the word it
 * hides.
 */
#include "games/grammar/noun_gender/noun_gender.h"

#include <gtest/gtest.h>

#include "challenges/kit/phrases.h"
#include "tools/drive/app_driver.h"

namespace brinko::noun_gender {
namespace {

TEST(NounGender, EveryRowHasTwoDifferentNounsAndOnlyANameKeepsItsCapital) {
  const drive::AppDriver driver;
  for (const NounPhrase& phrase : Phrases()) {
    EXPECT_NE(kit::WordText(phrase.targetWord), kit::WordText(phrase.distractor));
    EXPECT_EQ(phrase.GetPhraseToSolve().Length(), phrase.GetPhraseCompleted().Length());
  }
  // Six underscores stand for a six-letter word, and "Ana" keeps its capital.
  EXPECT_EQ(Phrases()[0].GetPhraseToSolve(), "La ______ Ana.");
  EXPECT_EQ(Phrases()[3].GetPhraseCompleted(), "La niña canta.");
}

}  // namespace
}  // namespace brinko::noun_gender
