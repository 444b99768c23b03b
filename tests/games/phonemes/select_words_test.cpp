/*
 * Checks two games that share SelectWordsGame, one about words with a j and one about pairs that
 * differ in r and rr. The Words tests hold the option and question lists to spelling and, through
 * Said, to the phonemes of a Spanish voice. The SelectWords tests play both games with the app set
 * to English and enter the activity themselves, since the fixture only prepares the player. A card
 * is touched once to hear its word and again to answer.
 */
#include "games/phonemes/select_words/select_words.h"

#include <gmock/gmock.h>

#include <set>

#include "challenges/framework/challenge_session.h"
#include "core/language.h"
#include "platform/audio/speech.h"
#include "platform/base/strings.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::select_words {
namespace {

using drive::LoggedAnswer;

// Case matters here: a capital R counts as the trill, while Taps looks for a small r or an
// asterisk.
bool Trills(std::string_view phonemes) {
  return phonemes.find('R') != phonemes.npos;
}

bool Taps(std::string_view phonemes) {
  return phonemes.find_first_of("*r") != phonemes.npos;
}

/// What the voice of the word cards says for a word's Spanish name.
std::string Said(std::string_view id) {
  // The result is empty when there are no phonemes. Callers must rule that out first, since Trills
  // and Taps would then both be false.
  return Phonemes({.voice = "es-419", .text = SelectWordsGame::Name(id).Utf8()}).value_or("");
}

/// The word book, as the app reads it.
class Words : public testing::Test {
 protected:
  drive::AppDriver driver;
};

TEST_F(Words, EachLevelOfTheJGameShowsOneCardNamingThePictureAndAsksWordsWithAJ) {
  for (int level = 0; level < 3; ++level) {
    std::set<std::string> names;
    int asked = 0;
    for (const Option& option : Options()) {
      if (option.level != level) continue;
      const std::string name = SelectWordsGame::Name(option.id).ToLower().Utf8();
      // Names are compared in lower case and include the options that are not asked, so no two
      // cards of a level can read the same.
      EXPECT_TRUE(names.insert(name).second) << name << " twice in level " << level + 1;
      if (!option.use) continue;
      ++asked;
      EXPECT_TRUE(Contains(name, "j")) << option.id;
    }
    EXPECT_GE(names.size(), 3u) << "level " << level + 1;
    EXPECT_GE(asked, 2) << "level " << level + 1;
  }
}

TEST_F(Words, EachPairOfTheRrGameDiffersByItsROnlyAndTheRrTrillsWhereTheRTaps) {
  for (const Question& question : Questions()) {
    const std::string right = SelectWordsGame::Name(question.id).Utf8();
    const std::string wrong = SelectWordsGame::Name(question.wrongId).Utf8();
    const bool rightHasRr = Contains(right, "rr");
    // Exactly one of the two may have rr, and with rr shortened to r both must be equal, as perro
    // and pero are.
    EXPECT_NE(rightHasRr, Contains(wrong, "rr")) << right << " " << wrong;
    EXPECT_EQ(ReplaceAll(right, "rr", "r"), ReplaceAll(wrong, "rr", "r")) << right << " " << wrong;
    // The first level asks the rr, the second the r.
    if (question.level < 2) EXPECT_EQ(rightHasRr, question.level == 0) << right;
    for (const std::string& word : {right, wrong}) {
      const std::string said = Said(word == right ? question.id : question.wrongId);
      ASSERT_FALSE(said.empty()) << word;
      EXPECT_EQ(Trills(said), Contains(word, "rr")) << word << " is said [[" << said << "]]";
      EXPECT_EQ(Taps(said), !Contains(word, "rr")) << word << " is said [[" << said << "]]";
    }
  }
}

class SelectWords : public testing::TestWithParam<const char*> {
 protected:
  // Starting in English lets a test see both the switch to Spanish and the return to EN on
  // leaving.
  drive::AppDriver driver{{.language = "EN"}};
  drive::Play play{driver, GetParam(), false};

  Ref<Object> CardOf(bool right) {
    for (const Ref<ChallengeCard>& card : play.Find<SelectWordsGame>().Cards()) {
      if (card->IsCorrect() == right) return card->object;
    }
    return {};
  }
};

INSTANTIATE_TEST_SUITE_P(Games, SelectWords,
                         testing::Values("LIN_VIS_Select_Words_J_1", "LIN_VIS_Select_Words_RR_1"));

TEST_P(SelectWords, PlaysInSpanishAndRecordsEveryAnswerUnderOneQuestion) {
  drive::EnterActivity(driver, GetParam());
  EXPECT_TRUE(Language::Is(LANGUAGE::ES));
  const std::string card = Contains(GetParam(), "_J_") ? "UAC_SEWJ1" : "UAC_SEWRR1";
  drive::Play mistaken{driver, GetParam(), true};
  // The mistaken player gives one wrong answer before the right one, which makes the count 2.
  EXPECT_THAT(drive::AnswerOnce(mistaken),
              testing::ElementsAre(LoggedAnswer{card, "STATIC_OPT", 2, 1}));
  drive::ReturnToMain(driver);
  EXPECT_EQ(Language::Code(), "EN");
}

TEST_P(SelectWords, AFirstTouchOnlySaysTheWordAndNothingIsTakenAfterTheRightOne) {
  drive::EnterActivity(driver, GetParam());
  const auto& game = play.Find<SelectWordsGame>();
  driver.Until([&] { return game.IsAsking(); }, "the first question");
  driver.Tap(CardOf(false));
  driver.Wait(0.3f);
  driver.Tap(CardOf(true));
  driver.Wait(0.3f);
  // Both cards have been touched once by now, which says their words but answers nothing.
  EXPECT_THAT(drive::LoggedAnswers(), testing::IsEmpty());
  driver.Tap(CardOf(true));
  driver.Wait(0.1f);
  const Ref<Object> wrong = CardOf(false);
  driver.Tap(wrong);
  driver.Wait(0.1f);
  // A second touch would answer if the game were still listening, so the log below must hold the
  // right answer alone.
  driver.Tap(wrong);
  driver.Wait(0.1f);
  const std::string card = Contains(GetParam(), "_J_") ? "UAC_SEWJ1" : "UAC_SEWRR1";
  EXPECT_THAT(drive::LoggedAnswers(), testing::ElementsAre(LoggedAnswer{card, "STATIC_OPT", 1, 1}));
}

}  // namespace
}  // namespace brinko::select_words
