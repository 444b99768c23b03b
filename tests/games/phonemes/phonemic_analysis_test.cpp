/*
 * Checks a game in which one extra letter is slipped into a word and has to be dragged to a bin.
 * The content tests compare the words of both countries with a fixed table and place letters by
 * index, while the rest play turns through the driver. A turn runs from waiting for IsAsking,
 * through reading the cards and currentWord, to dragging ExtraCard onto the bin. That drag brings
 * the next word, so what a test needs from a turn must be read before it.
 */
#include "games/phonemes/phonemic_analysis/phonemic_analysis.h"

#include <gmock/gmock.h>

#include "challenges/kit/word_pieces/char_card.h"
#include "platform/scene/screen.h"
#include "platform/ui/queries.h"
#include "theme/place.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::phonemic_analysis {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_LIN_VIS_Phonemic_Analysis_1;

TEST(PhonemicAnalysisContent, EachWordHasItsOneExtraLetterInEachCountry) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "LIN_VIS_Phonemic_Analysis_1");
  const struct {
    const char* id;
    const char* mixed;
    int extra;
  } rows[] = {{"wood_stick", "paloe", 4}, {"table", "mesea", 3},     {"mime", "maimo", 1},
              {"weight", "peusa", 2},     {"salt", "sali", 3},       {"hair", "puelo", 1},
              {"map", "mapea", 3},        {"mate_herb", "maote", 2}, {"monkey", "omono", 0},
              {"cougar", "puima", 2},     {"bear", "uoso", 0}};
  for (const bool chile : {true, false}) {
    const std::vector<WordMixed> words = WordsOf(chile);
    // A wrong count has to end the test here, because words[7] is read below.
    ASSERT_EQ(words.size(), 10u);
    for (const WordMixed& word : words) {
      const auto row = std::ranges::find_if(rows, [&](const auto& r) { return word.id == r.id; });
      ASSERT_NE(row, std::end(rows)) << word.id;
      EXPECT_EQ(word.GetMixed(), Text(row->mixed)) << word.id;
    }
    // The eighth word depends on the country, so the table holds eleven rows for lists of ten.
    EXPECT_EQ(words[7].id, chile ? "mate_herb" : "monkey");
    // Only the place where the letter was slipped in counts: the first e of "mesea" does not.
    for (const kit::WordRound& round : Rounds())
      EXPECT_EQ(round.right.size(), 1u) << round.label;
  }
  // With an e put in at index 3, mesa reads m-e-s-e-a: index 1 holds the word's own e and index 3
  // the extra one. The capital E shows that case is ignored.
  const WordMixed table(1, "table", {{3, Text("e")}});
  EXPECT_FALSE(table.IsMixedChar(1, Text("e")));
  EXPECT_TRUE(table.IsMixedChar(3, Text("E")));
}

TEST(PhonemicAnalysisContent, ALetterPlacedPastTheEndOfAWordGoesLast) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "LIN_VIS_Phonemic_Analysis_1");
  // The name has three letters, so index 3 is already its end; index 7 lies past it and must give
  // the same word.
  EXPECT_EQ(WordMixed(2, "salt", {{3, Text("i")}}).GetMixed(), Text("sali"));
  EXPECT_EQ(WordMixed(2, "salt", {{7, Text("i")}}).GetMixed(), Text("sali"));
}

TEST(PhonemicAnalysisOnThePhone, EachRowOfLettersKeepsClearOfTheEdges) {
  drive::AppDriver driver{{.driver = {.screen = kPhoneScreen}}};
  drive::Play play(driver, "LIN_VIS_Phonemic_Analysis_1", false);
  drive::EnterActivity(driver, "LIN_VIS_Phonemic_Analysis_1");
  const Game& game = play.Find<Game>();
  const float margin = theme::Units(8) * Screen::PixelsPerUnit();
  for (int turn = 0; turn < 6; ++turn) {
    driver.Until([&] { return game.IsAsking(); }, "the next turn");
    for (const Ref<kit::SimpleCharCard>& card : game.Cards()) {
      const Rect rect = Ui::ScreenRect(*card->object);
      EXPECT_GE(rect.min.x, margin) << game.currentWord->id;
      EXPECT_LE(rect.Max().x, static_cast<float>(Screen::Width()) - margin) << game.currentWord->id;
    }
    driver.Drag(game.ExtraCard()->object, game.bin);
  }
}

class PhonemicAnalysis : public testing::Test {
 protected:
  void SetUp() override {
    play.emplace(driver, "LIN_VIS_Phonemic_Analysis_1", false);
    drive::EnterActivity(driver, "LIN_VIS_Phonemic_Analysis_1");
    driver.Until([&] { return game().IsAsking(); }, "the first turn");
  }
  const Game& game() { return play->Find<Game>(); }
  Ref<Object> OtherCard() {
    for (const Ref<kit::SimpleCharCard>& card : game().Cards()) {
      if (!card->correctOption) return card->object;
    }
    return {};
  }

  drive::AppDriver driver;
  std::optional<drive::Play> play;
};

TEST_F(PhonemicAnalysis, EveryOtherReleaseIsWrongAndTheExtraLetterInTheBinShowsTheWordAndItsThing) {
  const std::string id = game().currentWord->id;
  const Ref<Object> other = OtherCard();
  const Vec3 home = other->Position();
  driver.Drag(other, game().bin);
  driver.Wait(1);
  EXPECT_LT(glm::distance(other->Position(), home), 0.1f);
  // The extra letter let go away from the bin.
  driver.Drag(game().ExtraCard()->object, game().picture);
  driver.Wait(1);
  driver.Drag(game().ExtraCard()->object, game().bin);
  driver.Step();
  // Three releases were made: a letter of the word in the bin, the extra letter on the picture,
  // the extra letter in the bin. They become one entry with the count 3 and a final 1 for right.
  EXPECT_THAT(drive::LoggedAnswers(), ElementsAre(LoggedAnswer{"UAC_PAPNS1", id, 3, 1}));
  EXPECT_FALSE(game().IsAsking());
  Text shown;
  // Joined in order, the cards must now spell the plain name, so the extra letter may add nothing
  // once it is in the bin.
  for (const Ref<kit::SimpleCharCard>& card : game().Cards()) {
    EXPECT_FALSE(card->Interactable());
    shown += card->charid;
  }
  EXPECT_EQ(shown, kit::WordGame::Name(id).ToLower());
  driver.Wait(2.5f);
  EXPECT_FALSE(game().picture->IsActive());
  EXPECT_TRUE(game().objectView->object->IsActive());
  EXPECT_EQ(game().objectView->Stage().ChildCount(), 1);
}

TEST_F(PhonemicAnalysis, DrawsEachWordOnceAndOnlyFromItsLevel) {
  std::vector<std::string> asked;
  for (int turn = 0; turn < 6; ++turn) {
    // A level lasts two turns: turns 0 and 1 give level 1, turns 2 and 3 level 2, turns 4 and 5
    // level 3.
    EXPECT_EQ(game().currentWord->level, turn / 2 + 1);
    asked.push_back(game().currentWord->id);
    if (turn == 5) break;
    driver.Drag(game().ExtraCard()->object, game().bin);
    driver.Until([&] { return game().IsAsking(); }, "the next turn");
  }
  std::ranges::sort(asked);
  EXPECT_EQ(std::ranges::adjacent_find(asked), asked.end());
}

}  // namespace
}  // namespace brinko::phonemic_analysis
