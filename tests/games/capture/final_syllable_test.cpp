/*
 * Answers one question in each final syllable activity, with a miss on the way, and checks the
 * word endings, the card and the attempts logged.
 */
#include "games/capture/final_syllable/final_syllable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "challenges/kit/phrases.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::capture {
namespace {

TEST(Capture, ObjectsEndAsTheirDefinitionSaysAndAMissCountsOnARightBubble) {
  for (const auto& [slug, card] : {std::pair{"LIN_VIS_Capture_Final_Syllable_1", "UAC_RSFJTS"},
                                   {"LIN_VIS_Capture_Final_Syllable_2", "UAC_RCSFP2"}}) {
    drive::AppDriver driver;
    drive::Play play(driver, slug, true);
    const auto answers = drive::AnswerOnce(play);
    const auto& game = play.Find<FinalSyllableGame>();
    // Accents are stripped from the word, so an ending written "on" also fits a word in "ón".
    for (const auto& [word, ending] : game.objectMatchings) {
      EXPECT_TRUE(kit::WordText(word).StripAccents().EndsWith(ending)) << word;
    }
    int attempts = 0;
    for (const drive::LoggedAnswer& answer : answers) {
      EXPECT_EQ(answer.card, card);
      // Endings are compared instead of ids, because the logged bubble may be another word with
      // the same ending as the current one.
      EXPECT_EQ(game.objectMatchings.at(answer.question),
                game.objectMatchings.at(game.current->id));
      attempts += answer.attempts;
    }
    // The miss and the capture make 2, summed over the entries because they need not share one.
    EXPECT_EQ(attempts, 2);
  }
}

}  // namespace
}  // namespace brinko::capture
