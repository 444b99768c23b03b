/*
 * Checks how sentences lose and regain their word, then what the child sees while playing them.
 * The first test works on texts: the gap, the typed word and the full phrase must fit together.
 * The others play on to the typing rounds, which follow those with tiles, and measure on the
 * screen what covers what. There the rectangles from SeenRect stand for what is in sight.
 */
#include "games/reading/correct_use_aha/correct_use_aha.h"

#include <gmock/gmock.h>

#include "challenges/kit/dealer.h"
#include "challenges/kit/phrases.h"
#include "challenges/widgets/keyboard/screen_keyboard.h"
#include "core/texts.h"
#include "platform/scene/find.h"
#include "platform/ui/input_field.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::correct_use_aha {
namespace {

// Looks a sentence up by its id. An unknown id throws, so a mistyped one fails the test with a
// message.
const AHAWord& Sentence(std::string_view id) {
  for (const AHAWord& sentence : Words()) {
    if (sentence.id == id) return sentence;
  }
  throw std::runtime_error("no such sentence");
}

TEST(CorrectUseAHA, EachSentenceHasOneGapForItsWordAndTheWordIsTypedWithACapitalWhereItOpens) {
  const drive::AppDriver driver;
  for (const AHAWord& sentence : Words()) {
    SCOPED_TRACE(sentence.id);
    const Text word = Texts::GetTextNameCharacter(sentence.correct);
    const Text blanked = sentence.GetPhraseToComplete();
    const Text gap = kit::Gap(word);
    ASSERT_GE(blanked.IndexOf(gap), 0);
    // Searches again from just behind the first gap. In "¡__, se cayó mi helado!" the gap is at 1
    // and two long, so the search goes on from 3, and a negative index means that there is no
    // other.
    EXPECT_LT(blanked.IndexOf(gap, blanked.IndexOf(gap) + gap.Length()), 0) << "one gap";
    // Ties the three texts together: the typed word, with its capital or without, must give back
    // the very phrase when put in the gap.
    EXPECT_EQ(blanked.Replace(gap, sentence.GetAHA()), sentence.GetPhrase());
  }
  struct Case {
    std::string_view id;
    const char* blanked;
    const char* typed;
  };
  // "Ay" has its capital although "¡" stands before it, "Hay" opens its sentence directly, and
  // "ahí" comes later and stays small.
  const Case cases[] = {
      // "cayó" holds "ay", but only the whole word is taken out.
      {"aha_sad", "¡__, se cayó mi helado!", "Ay"},
      {"aha_apples", "___ tres manzanas en la canasta.", "Hay"},
      {"aha_house", "Mi casa está ___.", "ahí"},
  };
  for (const Case& row : cases) {
    EXPECT_EQ(Sentence(row.id).GetPhraseToComplete(), Text(row.blanked));
    EXPECT_EQ(Sentence(row.id).GetAHA(), Text(row.typed));
  }
}

TEST(CorrectUseAHA, EveryRoundOfTypingShowsAHandOnTheSentenceUntilTheFirstKey) {
  drive::AppDriver driver;
  drive::Play play{driver, "LIN_VIS_Correct_Use_AHA", false};
  drive::EnterActivity(driver, "LIN_VIS_Correct_Use_AHA");
  const Challenge_LIN_VIS_Correct_Use_AHA& game = play.Find<Challenge_LIN_VIS_Correct_Use_AHA>();
  drive::PlayUntil(play, [&] { return game.IsTyping(); }, "the rounds of typing");
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(driver.WaitFor([&] { return game.IsTyping() && game.IsAsking(); }, 30));
    // The hand may take a while to come, so it is waited for.
    EXPECT_TRUE(
        driver.WaitFor([] { return static_cast<bool>(FindObject("BrinkoCanvasHandHint")); }, 10));
    // All the way, the hand leaves the words to read in sight.
    const std::optional<Rect> words = drive::SeenRect(*game.uiPhraseToInput->object);
    ASSERT_TRUE(words);
    const drive::HandWatch watch = drive::WatchHintHand(driver, *words);
    // Without enough sightings, the zero below would prove nothing.
    EXPECT_GT(watch.seen, 10);
    EXPECT_EQ(watch.covering, 0);
    // The capital key, which types nothing yet, leaves it.
    size_t k = 0;
    // The keys in the order to be tapped, with the capital key among them where the word needs it.
    // The index k runs on through both loops, so no key is tapped twice.
    const std::vector<std::string> keys = ScreenKeyboard::KeysFor(game.current.GetAHA());
    // Goes by the field and not by a count of keys, since a capital key leaves the field empty and
    // the letter after it does not.
    while (game.uiInput->GetText().IsEmpty())
      driver.Tap(game.keyboard->Key(keys[k++]));
    driver.Step(2);
    EXPECT_FALSE(FindObject("BrinkoCanvasHandHint")) << "gone at the first letter";
    while (k < keys.size())
      driver.Tap(game.keyboard->Key(keys[k++]));
    // Lets this round close first. Otherwise the wait at the top of the loop could be met by the
    // same round again.
    driver.WaitFor([&] { return !game.IsAsking(); }, 10);
  }
}

// Of the board under the picture, nothing shows round it: neither the tiles nor the keys.
TEST(CorrectUseAHA, ThePictureOfTheSentenceStandsAloneOverTheBoard) {
  drive::AppDriver driver{{.driver = {.screen = kPhoneScreen}}};
  drive::Play play{driver, "LIN_VIS_Correct_Use_AHA", false};
  drive::EnterActivity(driver, "LIN_VIS_Correct_Use_AHA");
  const Challenge_LIN_VIS_Correct_Use_AHA& game = play.Find<Challenge_LIN_VIS_Correct_Use_AHA>();
  // Tiles come before typing in the activity, so one run can be played through both in this order.
  for (const bool typing : {false, true}) {
    SCOPED_TRACE(typing);
    drive::PlayUntil(
        play, [&] { return game.IsTyping() == typing && game.uiImageOfContainer->IsActive(); },
        "a sentence's picture");
    driver.Step(2);
    const std::optional<Rect> card = drive::SeenRect(*game.uiImageOfContainer);
    ASSERT_TRUE(card);
    // Takes the tiles and the keyboard in both phases. Those that are gone or out of sight are
    // passed over, as they cannot stick out.
    std::vector<Ref<Object>> under = game.tiles->Dealt();
    under.push_back(game.keyboard->object);
    for (const Ref<Object>& each : under) {
      if (!each) continue;
      const std::optional<Rect> seen = drive::SeenRect(*each);
      if (!seen) continue;
      // Two opposite corners inside the picture's rectangle put the whole piece inside it.
      EXPECT_TRUE(card->Contains(seen->min) && card->Contains(seen->Max())) << each->name;
    }
  }
}

}  // namespace
}  // namespace brinko::correct_use_aha
