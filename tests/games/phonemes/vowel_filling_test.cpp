/*
 * Checks the words of the vowel painting game, then plays it by choosing a vowel button and
 * rubbing the blank circle until it is full. The fixture's helpers work from FirstBlank, the blank
 * that the game wants filled next, so each call follows the game's progress. Choosing the right
 * vowel turns paintMode on, and rubbing then raises progressFill to totalToFill. A word's success
 * is logged once its last blank is painted.
 */
#include "games/phonemes/vowel_filling/vowel_filling.h"

#include <gmock/gmock.h>

#include "content/word_objects.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/screen.h"
#include "platform/ui/label.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::vowel_filling {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_LIN_VIS_Vocal_Medial_Final_Filling_1;

TEST(VowelFillingContent, EveryWordIsOneWordWithBlanksThatOneVowelButtonFillsEach) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "LIN_VIS_Vocal_Medial_Final_Filling_1");
  for (const bool chile : {true, false}) {
    const std::vector<VocalWord> words = WordsOf(chile);
    ASSERT_EQ(words.size(), 12u);
    for (const VocalWord& word : words) {
      SCOPED_TRACE(word.id);
      EXPECT_FALSE(word.word.Contains(" "));
      // A blank is stored as a single space in letters, while charArray keeps the real letter.
      EXPECT_GE(std::ranges::count(word.letters, Text(" ")), 1);
    }
    // The two lists end in different entries for the caterpillar, which shows that the flag picks
    // the list.
    EXPECT_EQ(words.back().id, chile ? "caterpillar_cl" : "caterpillar");
  }
  for (const kit::WordRound& round : Rounds())
    EXPECT_EQ(round.right.size(), 1u) << round.label;
  // A vowel with an accent is a blank too, and its button is the plain one.
  const VocalWord lemon(2, "lemon");
  // The word is spelt l, i, m, ó, n, so the blanks fall at 1 and 3, and the ó at 3 is reduced to
  // o.
  EXPECT_THAT(lemon.letters, ElementsAre("l", " ", "m", " ", "n"));
  EXPECT_EQ(Plain(lemon.charArray[3]), "o");
}

class VowelFilling : public testing::Test {
 protected:
  void SetUp() override {
    play.emplace(driver, "LIN_VIS_Vocal_Medial_Final_Filling_1", false);
    drive::EnterActivity(driver, "LIN_VIS_Vocal_Medial_Final_Filling_1");
    driver.Until([&] { return game().IsAsking(); }, "the first word");
  }
  const Game& game() { return play->Find<Game>(); }
  Ref<Object> Button(std::string_view vowel) {
    // Buttons are matched by their exact text, so callers pass a capital without an accent. An
    // unknown vowel gives an empty reference.
    for (const Ref<Medial_Final_Filling_Vowel>& button : game().vowelsInGame) {
      if (button->vowel == Text(vowel)) return button->object;
    }
    return {};
  }
  // Turns the next blank's letter into the text on its button: ó becomes o and then O. A blank
  // must be left, because FirstBlank is dereferenced.
  std::string RightVowel() { return Plain(game().FirstBlank()->letter).ToUpper().Utf8(); }
  /// A vowel that the word does not have.
  std::string Absent() {
    for (const char* vowel : {"A", "E", "I", "O", "U"}) {
      if (!std::ranges::any_of(game().currentWord.charArray,
                               [&](const Text& c) { return Plain(c) == Plain(Text(vowel)); }))
        return vowel;
    }
    return {};
  }
  // Holds the pointer down and sweeps it right and left across the middle of the circle. The
  // number of strokes is an upper limit: the loop reads complete before each one and stops as soon
  // as the circle is full.
  void Rub(const Medial_Final_Filling_Letter& circle, int strokes) {
    const Vec2 middle = driver.PointOn(circle.object);
    // Strokes reach 30% of the width to either side, turned from units into pixels: 2 units wide
    // at 50 pixels per unit gives 30 pixels.
    const float reach = 0.3f * circle.object->Rect().Width() * Screen::PixelsPerUnit();
    driver.Press(middle);
    for (int stroke = 0; stroke < strokes && !circle.complete; ++stroke)
      driver.MoveTo(middle + Vec2(stroke % 2 == 0 ? reach : -reach, 0), 0.1f);
    driver.Release();
    driver.Wait(0.5f);
  }
  void FillNext() {
    // The blank is kept before the tap and the rubbing, since FirstBlank moves on once this circle
    // is complete.
    const Ref<Medial_Final_Filling_Letter> blank = game().FirstBlank();
    driver.Tap(Button(RightVowel()));
    driver.Wait(0.5f);
    Rub(*blank, 60);
  }

  drive::AppDriver driver;
  std::optional<drive::Play> play;
};

TEST_F(VowelFilling, AWrongChoiceCountsAgainstTheWordAndItsBlanksOnlyOnceItIsWhole) {
  const std::string question = WordObjects::NormalizeId(game().currentWord.id);
  driver.Tap(Button(Absent()));
  driver.Wait(0.5f);
  // A wrong vowel is logged at once, as one attempt without success.
  EXPECT_THAT(drive::LoggedAnswers(), ElementsAre(LoggedAnswer{"UAC_CPISV1", question, 1, 0}));
  // Filling every blank but the last records nothing more.
  while (std::ranges::count_if(game().charsInGame, [](const auto& c) { return c->IsBlank(); }) > 1)
    FillNext();
  EXPECT_THAT(drive::LoggedAnswers(), ElementsAre(LoggedAnswer{"UAC_CPISV1", question, 1, 0}));
  // Painting the last blank adds the second attempt and the word's single success.
  FillNext();
  EXPECT_THAT(drive::LoggedAnswers(), ElementsAre(LoggedAnswer{"UAC_CPISV1", question, 2, 1}));
}

TEST_F(VowelFilling, OnlyTheChosenCircleTakesPaintAndAVowelOfALaterBlankIsWrong) {
  const Ref<Medial_Final_Filling_Letter> blank = game().FirstBlank();
  // The vowel of a later blank, when it is another one.
  for (const Ref<Medial_Final_Filling_Letter>& circle : game().charsInGame) {
    // A word whose blanks all share one vowel has no such circle. The loop then ends without a
    // tap, and the test goes on from an untouched word.
    if (circle->IsBlank() && Plain(circle->letter) != Plain(blank->letter)) {
      driver.Tap(Button(Plain(circle->letter).ToUpper().Utf8()));
      driver.Wait(0.3f);
      // The wrong vowel shows a hint on the blank that is due, and painting stays off.
      EXPECT_TRUE(blank->hint->IsActive());
      EXPECT_FALSE(game().paintMode);
      break;
    }
  }
  driver.Tap(Button(RightVowel()));
  driver.Wait(0.3f);
  EXPECT_TRUE(game().paintMode);
  // Another vowel now does nothing, and rubbing another circle paints nothing.
  const int recorded = drive::LoggedAnswers().empty() ? 0 : drive::LoggedAnswers()[0].attempts;
  driver.Tap(Button(Absent()));
  for (const Ref<Medial_Final_Filling_Letter>& circle : game().charsInGame) {
    if (circle != blank) {
      // One circle other than the chosen one is enough: ten strokes over it must leave its fill at
      // zero.
      Rub(*circle, 10);
      EXPECT_EQ(circle->progressFill, 0);
      break;
    }
  }
  EXPECT_EQ(drive::LoggedAnswers()[0].attempts, recorded + 1);
  Rub(*blank, 60);
  EXPECT_TRUE(blank->complete);
  // The circle shows its own letter in capitals, accent included, and not the plain vowel of the
  // button.
  EXPECT_EQ(blank->uiText->text, blank->letter.ToUpper());
  EXPECT_EQ(blank->progressFill, blank->totalToFill);
  // The amount to fill depends on the word's length: a word of five letters needs 59 per blank,
  // one of six or more needs 10.
  EXPECT_EQ(blank->totalToFill, Count(game().currentWord.charArray) >= 6 ? 10 : 59);
}

TEST_F(VowelFilling, TheThingSaysItsWordWhenTapped) {
  const AudioSource& word = *game().sounds[1];
  driver.Wait(1);
  // The source must be silent first, or the check after the tap could pass on a word that was
  // already being spoken.
  ASSERT_FALSE(word.IsPlaying());
  driver.Tap(game().objectView->object->Parent());
  EXPECT_TRUE(word.IsPlaying());
}

TEST(VowelFillingPage, ThePageOfTheVowelsToPaintOpensTheGame) {
  drive::AppDriver driver;
  drive::EnterActivityFromPage(driver, TQMODE::ZUQ3, "marker_zuq3_55_vocal_medial_final_filling_1",
                               "LIN_VIS_Vocal_Medial_Final_Filling_1");
  // The activity was reached through its page and not by its slug, so finding the game's component
  // shows that the page leads to it.
  EXPECT_NO_THROW(drive::Play(driver, "LIN_VIS_Vocal_Medial_Final_Filling_1", false).Find<Game>());
}

}  // namespace
}  // namespace brinko::vowel_filling
