/*
 * Tests the game in which loose syllable pieces are dragged into slots to form a word. Its data is
 * checked first: enough words for each level, the picture and object of certain words, and the
 * shuffled order of the pieces. Layout tests then play whole sets on a phone or tablet and measure
 * the text and boxes. The drag tests use a small fixture that opens a set at its first question
 * and finds a piece by its syllable.
 */
#include "games/syllable_building/sort_syllables/sort_syllables.h"

#include <gmock/gmock.h>

#include <numeric>

#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/ui_companion_message.h"
#include "challenges/kit/board.h"
#include "challenges/kit/word_table/word_table.h"
#include "platform/base/random.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/screen.h"
#include "platform/ui/label.h"
#include "tests/games/syllables/syllable_games.h"
#include "theme/place.h"
#include "tools/drive/driver/sight.h"

namespace brinko::sort_syllables {
namespace {

using Game = Challenge_LIN_VIS_Form_Words_Contain_1;

TEST_F(SyllableGames, EachSetHasWordsEnoughForItsLevelsAndEachWordItsPictureAndObject) {
  for (const Variant& variant : Variants()) {
    SCOPED_TRACE(variant.slug);
    for (int level = 0; level < 3; ++level) {
      // A level must have at least as many words as it takes wins to pass it.
      EXPECT_GE(Count(variant.words[level]), variant.wins[level]);
      for (const std::string_view id : variant.words[level])
        EXPECT_GE(Count(kit::WordTable::SpanishSyllables(id)), 1) << id;
    }
  }
  // A word's picture and its object are looked up separately and may have different ids, neither
  // of them the word itself. The last of these lines also shows that the mark of a country is left
  // out of the object's id.
  EXPECT_EQ(PictureOf("smoke"), "volcano_1");
  EXPECT_EQ(ObjectOf("smoke"), "volcano");
  EXPECT_EQ(PictureOf("flour"), "flour_1");
  EXPECT_EQ(ObjectOf("flour"), "flour_2");
  EXPECT_EQ(PictureOf("sailboat"), "boat_1");
  EXPECT_EQ(ObjectOf("sailboat"), "sailboat");
  EXPECT_EQ(ObjectOf("hotdog_cl"), "hotdog");
  // The order is drawn at random, so many seeds are tried for each length.
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    Random::Seed(seed);
    for (const int syllables : {2, 3, 4}) {
      std::vector<int> order = PieceOrder(syllables);
      // Pieces dealt in reading order would give the word away. This is checked before the sort
      // below, which destroys the drawn order.
      EXPECT_FALSE(std::ranges::is_sorted(order)) << "never in reading order";
      std::ranges::sort(order);
      std::vector<int> all(syllables);
      std::iota(all.begin(), all.end(), 0);
      // Once sorted, the order must hold each index exactly once: for three syllables, {2, 0, 1}
      // becomes {0, 1, 2}. A lost or doubled piece would differ.
      EXPECT_EQ(order, all);
    }
  }
}

TEST(SortSyllablesOnThePhone, AWordOfFiveSyllablesKeepsToOneLineAndEachSyllableToOneSize) {
  drive::AppDriver driver{{.driver = {.screen = kPhoneScreen}}};
  // Counts turns with five syllables over both seeds, so that the layout checks are known to have
  // met the long words.
  int fives = 0;
  for (uint64_t seed = 1; seed <= 2; ++seed) {
    Random::Seed(seed);
    drive::Play play(driver, "LIN_VIS_Form_Words_Contain_4", false);
    drive::EnterActivity(driver, play.slug);
    const Game& game = play.Find<Game>();
    OnEachTurn(play, game, [&] {
      SCOPED_TRACE(game.current.id);
      if (Count(game.current.syllables) == 5) ++fives;
      // Slots and loose pieces are measured as separate rows. The first box of a row sets the size
      // and height for the rest, and the two rows need not agree with each other.
      for (const Ref<kit::Dealer>& row : {game.slots, game.pieces}) {
        const std::vector<Ref<Object>> dealt = row->Dealt();
        const float size = dealt[0]->Find("Text")->Get<Label>()->UsedFontSize();
        // Divided by one theme unit, so the limit does not depend on the scale of the screen.
        EXPECT_GE(size / theme::Units(1), 10.5f) << "a size that a child reads";
        for (const Ref<Object>& box : dealt) {
          const Rect seen = *drive::SeenRect(*box);
          // Centres within a pixel of the first box's mean that the row has not wrapped.
          EXPECT_NEAR(seen.Center().y, drive::SeenRect(*dealt[0])->Center().y, 1) << box->name;
          // The width seen is compared with the width laid out, turned into pixels. A box cut off
          // by the screen's edge would be seen narrower.
          EXPECT_NEAR(seen.size.x, box->Rect().Width() * Screen::PixelsPerUnit(), 1)
              << box->name << " off the screen";
          const Label& text = *box->Find("Text")->Get<Label>();
          EXPECT_FLOAT_EQ(text.UsedFontSize(), size) << box->name;
          // The text has to fit its box at the shared size; the small margin takes up rounding.
          EXPECT_LE(text.PreferredWidth(), text.object->Rect().Width() + 0.01f) << box->name;
        }
      }
    });
    drive::ReturnToMain(driver);
  }
  EXPECT_GE(fives, 2) << "experimento and extraterrestre";
}

TEST(SortSyllablesOnScreen, ThePictureStandsClearAboveTheSlotsOnBothScreens) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    SCOPED_TRACE(screen.pixels.x);
    drive::AppDriver driver{{.driver = {.screen = screen}}};
    drive::Play play(driver, "LIN_VIS_Form_Words_Contain_1", false);
    drive::EnterActivity(driver, play.slug);
    const Game& game = play.Find<Game>();
    OnEachTurn(play, game, [&] {
      SCOPED_TRACE(game.current.id);
      const std::optional<Rect> picture = drive::SeenRect(*game.card);
      // Checked before the picture's rectangle is read, as nothing is returned for what cannot be
      // seen.
      ASSERT_TRUE(picture);
      for (const Ref<Object>& slot : game.slots->Dealt()) {
        // Pixels count from the bottom: the picture's foot is above the slot's top.
        EXPECT_GT(picture->min.y, drive::SeenRect(*slot)->Max().y) << slot->name;
      }
    });
  }
}

class SortSyllablesPlay : public SyllableGames {
 protected:
  const Game& Open(std::string slug = "LIN_VIS_Form_Words_Contain_2") {
    play.emplace(driver, std::move(slug), false);
    // Reads the slug back from the play, because the parameter was moved from on the line before.
    drive::EnterActivity(driver, play->slug);
    const Game& game = play->Find<Game>();
    UntilNextTurn(game);
    return game;
  }
  static Ref<Object> Loose(const Game& game, const std::string& name) {
    // Inactive pieces are skipped, so when a syllable was dealt twice this finds a twin still on
    // show. The result is empty when none is left.
    for (const Ref<Object>& piece : game.pieces->Dealt()) {
      if (piece->name == name && piece->IsActiveSelf()) return piece;
    }
    return {};
  }
};

TEST_F(SortSyllablesPlay, EachDropIsRecordedUnderTheWordAsStoredOnItsActivitysCard) {
  const struct {
    const char* slug;
    const char* card;
  } kCards[] = {
      {"LIN_VIS_Form_Words_Contain_1", "UAC_FOWC1"}, {"LIN_VIS_Form_Words_Contain_2", "UAC_FOWC2"},
      {"LIN_VIS_Form_Words_Contain_3", "UAC_FOWC3"}, {"LIN_VIS_Form_Words_Contain_4", "UAC_FOWC4"},
      {"LIN_VIS_Form_Words_Contain_5", "UAC_FOWC5"},
  };
  for (const auto& [slug, card] : kCards) {
    SCOPED_TRACE(slug);
    const Game& game = Open(slug);
    const std::vector<Ref<Object>> slots = game.slots->Dealt();
    ASSERT_GE(Count(slots), 2);
    const std::string first = slots[0]->name;
    // Looks for a slot with a different syllable, not just the next one. In a word with a syllable
    // twice, a drop on the twin's slot would be right and no mistake would be made.
    const auto other =
        std::ranges::find_if(slots, [&](const Ref<Object>& slot) { return slot->name != first; });
    ASSERT_NE(other, slots.end());
    // The wrong drop comes first and the piece must still be loose after it, since the next line
    // looks it up again. Both drops end in one entry under the word: two attempts, one success.
    driver.Drag(Loose(game, first), *other);
    driver.Drag(Loose(game, first), slots[0]);
    EXPECT_THAT(drive::LoggedAnswers(),
                testing::ElementsAre(drive::LoggedAnswer{card, game.current.id, 2, 1}));
    drive::ReturnToMain(driver);
  }
}

TEST_F(SortSyllablesPlay, AFilledSlotTakesNoTwinSyllableAndAWordFormedSaysNoMoreTryAgain) {
  const Game& game = Open();
  const std::vector<Ref<Object>> slots = game.slots->Dealt();
  ASSERT_GE(Count(slots), 2);
  const std::string first = slots[0]->name;
  // A wrong drop first, whose try again will bring the instruction back a little later.
  driver.Drag(Loose(game, first), slots[1]);
  driver.Drag(Loose(game, first), slots[0]);
  // One slot is filled after two drops, so the wrong drop has not counted.
  ASSERT_EQ(game.syllableCount, 1);
  // A word with a syllable twice, such as "ba-na-na", deals a twin piece.
  Object& twin = game.pieces->Deal(first, [&](Object& piece) { kit::SetText(piece, Text(first)); });
  game.pieces->Freeze();
  driver.Drag(twin, slots[0]);
  EXPECT_EQ(game.syllableCount, 1) << "the filled slot refuses the twin";
  EXPECT_TRUE(twin.IsActiveSelf());
  // Hidden so that Loose cannot pick this extra piece for one of the slots still to fill.
  twin.SetActive(false);

  // The word formed before the instruction comes back: it never does.
  for (int i = 1; i < Count(slots); ++i)
    driver.Drag(Loose(game, slots[i]->name), slots[i]);
  ASSERT_FALSE(game.IsAsking()) << "the word is formed";
  driver.Wait(0.2f);
  EXPECT_TRUE(IsBursting(*game.burst)) << "stars fly as the word is formed";
  bool shown = false;
  // The banner is looked at on each poll and the flag stays set once it was seen, so showing
  // briefly is enough to fail. The wait also ends with the challenge, in case this was the last
  // word.
  driver.Until(
      [&] {
        shown = shown || UICompanionMessage::Instance().IsDisplayed();
        return game.IsAsking() || ChallengeController::Instance().finishChallenge;
      },
      "the next word");
  EXPECT_FALSE(shown) << "the banner stays down while the word formed is celebrated";
}

}  // namespace
}  // namespace brinko::sort_syllables
