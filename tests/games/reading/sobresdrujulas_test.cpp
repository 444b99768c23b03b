/*
 * Checks the game about words stressed before their third-last syllable. The data tests cover the
 * stress, accent and phrases of the word list, the board tests play the first and third levels by
 * tapping and typing, and the last two measure the layout of the syllables and the phrases on real
 * screen shapes. Layout tests start the app with several seeds, since one session need not bring
 * every word. Levels count from 1 in the word list and from 0 in the running game.
 */
#include "games/reading/sobresdrujulas/sobresdrujulas.h"

#include <gmock/gmock.h>

#include <set>

#include "challenges/framework/challenge_session.h"
#include "challenges/kit/syllables/syl_word.h"
#include "challenges/kit/word_table/spanish_syllables.h"
#include "core/texts.h"
#include "platform/input/input.h"
#include "platform/scene/rect_transform.h"
#include "platform/text/text_layout.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::sobresdrujulas {
namespace {

using Game = Challenge_LIN_VIS_Identify_Sobresdrujulas_Words;

TEST(Sobresdrujulas, EachWordIsStressedBeforeItsThirdLastSyllableWithItsAccentThere) {
  const drive::AppDriver driver;
  for (const SobreWord& word : Words()) {
    const std::vector<Text> syllables = SylWord(0, std::string(word.id), false).syllables;
    // The count starts at 1 with the last syllable: in ex-plí-ca-se-lo the stress is on plí, the
    // fourth from the end.
    EXPECT_EQ(kit::SpanishSyllables::StressFromEnd(syllables), 4) << word.id;
    // A syllable has an accent if stripping it changes the text.
    const int accented = std::ranges::count_if(
        syllables, [](const Text& syllable) { return syllable != syllable.StripAccents(); });
    EXPECT_EQ(accented, 1) << word.id;
    // What the first level shows: the word, or its misspelling without the accent.
    const Text shown = Texts::GetTextNameCharacter(word.ShownId());
    // A text equal to its stripped form has no accent, and that must be so exactly for the entries
    // marked as not correct.
    EXPECT_EQ(shown == shown.StripAccents(), !word.correct) << word.id;
    // The word's id stands once among the pieces of its phrase, which gives the phrase a single
    // gap.
    if (word.level == 3) EXPECT_EQ(std::ranges::count(word.phrase, word.id), 1) << word.id;
  }
}

TEST(Sobresdrujulas, APhraseShowsWhatIsTypedAndAGapForTheRestAndThenTheAccentInGreen) {
  const drive::AppDriver driver;
  const SobreWord& word = *std::ranges::find(Words(), "explicaselo", &SobreWord::id);
  ASSERT_EQ(word.level, 3);
  EXPECT_EQ(word.Completing(""), "___________ a tu amigo");
  // The gap keeps the word's full length: 5 typed letters and 6 underscores stand for the 11
  // letters of the word.
  EXPECT_EQ(word.Completing("expli"), "expli______ a tu amigo");
  EXPECT_EQ(word.PhraseExplained(), "ex<color=#12855B>plí</color>caselo a tu amigo");
}

class SobresdrujulasBoard : public testing::Test {
 protected:
  // Each board test starts with a question already open, so it can tap at once.
  void SetUp() override {
    drive::EnterActivity(driver, "LIN_VIS_Identify_Sobresdrujulas_Words");
    driver.Until([&] { return game().IsAsking(); }, "the first board");
  }
  const Game& game() { return play.Find<Game>(); }

  drive::AppDriver driver;
  drive::Play play{driver, "LIN_VIS_Identify_Sobresdrujulas_Words", false};
};

TEST_F(SobresdrujulasBoard, AWrongJudgementShowsTheRightSpellingAndBringsAnotherWordWithoutAWin) {
  // This is a copy, because current changes when the next word comes and the old id is still
  // compared then.
  const SobreWord first = game().current;
  // The judgement is made wrong on purpose: a correct spelling is called bad, and a misspelling
  // good.
  driver.Tap(first.correct ? "ButtonBad" : "ButtonGood");
  driver.Wait(0.2f);
  EXPECT_FALSE(game().IsAsking());
  EXPECT_TRUE(game().wordText->text.Contains("<color="));
  driver.Until([&] { return game().IsAsking(); }, "the next word");
  EXPECT_NE(game().current.id, first.id);
  // The wrong answer has brought a new word but has not moved the game on from the first level.
  EXPECT_EQ(game().CurrentLevel(), 0);
}

TEST_F(SobresdrujulasBoard, TheWordTypedIntoThePhraseMustHaveItsAccent) {
  drive::PlayUntil(
      play, [&] { return game().CurrentLevel() == 2 && game().IsAsking(); }, "the third level");
  const Text name = kit::WordGame::Name(game().current.id);
  driver.Tap(game().input->object);
  // The letters are typed without the accent, the first three alone, to see the phrase fill up
  // while the game still waits.
  driver.Type(name.StripAccents().Substring(0, 3).Utf8());
  EXPECT_TRUE(game().IsAsking()) << "nothing is judged before the word is whole";
  EXPECT_TRUE(game().phraseText->text.Contains(name.StripAccents().Substring(0, 3) + "_"));
  // The last letter completes the length and the word is judged with no further key. The accent is
  // missing, so the phrase comes back with the stressed syllable in colour.
  driver.Type(name.StripAccents().Substring(3).Utf8());
  driver.Wait(0.1f);
  EXPECT_FALSE(game().IsAsking());
  EXPECT_TRUE(game().phraseText->text.Contains("<color="));
  driver.Until([&] { return game().IsAsking(); }, "the next phrase");
  driver.Tap(game().input->object);
  // The three extra letters must be dropped: the field ends up with just the word, accent
  // included.
  driver.Type(kit::WordGame::Name(game().current.id).Utf8() + "xyz");
  driver.Wait(0.1f);
  EXPECT_EQ(game().input->GetText(), kit::WordGame::Name(game().current.id));
  EXPECT_FALSE(game().IsAsking());
  drive::PlayUntil(play, [] { return kit::BaseGame::Controller().finishChallenge; }, "the end");
  // Nothing was logged in the whole game, neither for the typed words nor for the rest of the
  // play.
  EXPECT_TRUE(drive::LoggedAnswers().empty());
}

// On the phone the syllables of a word share the paper out, a gap apart, all at one size.
TEST(SobresdrujulasOnThePhone, TheSyllablesStandApartOnThePaperAtOneSize) {
  // Three seeds with two words each give six layouts to measure.
  for (uint64_t seed = 1; seed <= 3; ++seed) {
    drive::AppDriver driver{{.driver = {.screen = kPhoneScreen, .seed = seed}}};
    drive::EnterActivity(driver, "LIN_VIS_Identify_Sobresdrujulas_Words");
    drive::Play play{driver, "LIN_VIS_Identify_Sobresdrujulas_Words", false};
    const Game& game = play.Find<Game>();
    // Seen rectangles are in pixels while the margins are meant in layout units, so this is the
    // number of pixels in one unit.
    const float unit = kPhoneScreen.pixels.x / kPhoneScreen.units;
    for (int round = 0; round < 2; ++round) {
      std::string asked;
      drive::PlayUntil(
          play,
          [&] { return game.CurrentLevel() == 1 && game.IsAsking() && game.current.id != asked; },
          "a word of the second level");
      asked = game.current.id;
      const std::optional<Rect> paper = drive::SeenRect(*game.stages[1]->Find("Paper"));
      ASSERT_TRUE(paper);
      std::optional<Rect> before;
      std::vector<float> sizes;
      for (const Ref<Object>& syllable : game.syllables->Dealt()) {
        const std::optional<Rect> seen = drive::SeenRect(*syllable);
        ASSERT_TRUE(seen) << asked;
        // The syllables keep 2 units from each edge of the paper, and below, 3 units from the
        // syllable to their left.
        EXPECT_GE(seen->min.x, paper->min.x + 2 * unit) << asked;
        EXPECT_LE(seen->Max().x, paper->Max().x - 2 * unit) << asked;
        if (before) EXPECT_GE(seen->min.x - before->Max().x, 3 * unit) << asked;
        before = seen;
        const Label& label = *syllable->Find("Text")->Get<Label>();
        // The text must fit its own box at the size used; the 0.01 allows for rounding.
        EXPECT_LE(label.PreferredWidth(), label.object->Rect().Width() + 0.01f) << asked;
        sizes.push_back(label.UsedFontSize());
      }
      EXPECT_THAT(sizes, testing::Each(testing::FloatEq(sizes.front()))) << asked;
    }
  }
}

// A phrase that takes two lines leaves no word alone on either, on the phone as on the tablet,
// whether it shows the gap to type into or the word explained.
TEST(SobresdrujulasPhrases, NoLineOfAPhraseHoldsAWordAlone) {
  const auto wordsOf = [](const Label& label, TextSpan line) {
    int words = 0;
    // Two spaces in a row, or one at a line's end, leave an empty piece, which is not a word.
    for (const Text& piece : Text(label.Layout().TextOf(line)).Split(" "))
      words += piece.Trim().Length() > 0 ? 1 : 0;
    return words;
  };
  const auto check = [&](const Label& label, const std::string& what) {
    const std::span<const TextSpan> lines = label.Layout().Lines();
    // A phrase on one line has nothing to split, so the rule starts at two lines, and a third line
    // is already a failure.
    if (lines.size() < 2) return;
    EXPECT_EQ(lines.size(), 2u) << what;
    for (const TextSpan line : lines)
      EXPECT_GE(wordsOf(label, line), 2) << what << ": " << label.PlainText().Utf8();
  };
  const auto phrases = std::ranges::count(Words(), 3, &SobreWord::level);
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    std::set<std::string> seen;
    // Each seed brings some of the phrases, so new sessions are started until all have been seen,
    // 20 at most.
    for (uint64_t seed = 1; seed <= 20 && std::ssize(seen) < phrases; ++seed) {
      drive::AppDriver driver{{.driver = {.screen = screen, .seed = seed}}};
      drive::EnterActivity(driver, "LIN_VIS_Identify_Sobresdrujulas_Words");
      drive::Play play{driver, "LIN_VIS_Identify_Sobresdrujulas_Words", false};
      const Game& game = play.Find<Game>();
      std::string asked;
      // One session gives several phrases. The loop ends when the game does, and asked keeps a
      // phrase from being taken twice in a row.
      while (true) {
        drive::PlayUntil(
            play,
            [&] {
              return kit::BaseGame::Controller().finishChallenge ||
                     (game.CurrentLevel() == 2 && game.IsAsking() && game.current.id != asked);
            },
            "a phrase or the end");
        if (kit::BaseGame::Controller().finishChallenge) break;
        asked = game.current.id;
        seen.insert(asked);
        check(*game.phraseText, asked);
        // Typed wrong, the phrase shows the word explained on the same lines.
        driver.Tap(game.input->object);
        // As many letters as the word has are needed for it to be judged: an 11-letter word gets
        // 11 times x, which is wrong for certain.
        driver.Type(std::string(kit::WordGame::Name(asked).Length(), 'x'));
        driver.Wait(0.1f);
        check(*game.phraseText, asked + " explained");
      }
    }
    // Without this a phrase that never came up would go unmeasured and the test would still pass.
    EXPECT_EQ(std::ssize(seen), phrases) << "the seeds brought too few phrases";
  }
}

}  // namespace
}  // namespace brinko::sobresdrujulas
