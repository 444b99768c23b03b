/*
 * Checks the vowel painting game from its word table up to real strokes on the letter. The
 * Painting fixture runs its tests once for each of three activities: SetUp brings the game to its
 * first letter, Paint drags over a share of that letter's pixels, and the tests read the fill, the
 * log and the next turn. The last test enters two of the activities from their workbook pages
 * instead.
 */
#include "games/phonemes/initial_vowel/initial_vowel.h"

#include <gmock/gmock.h>

#include "challenges/kit/game.h"
#include "challenges/kit/session.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::initial_vowel {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(InitialVowelContent, EveryNameBeginsWithItsVowelAndEachActivityPlaysItsCount) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "LIN_KIN_Vocal_Initial_1");
  // The lookup below uses at(), which throws for a slug that is missing here, so a new variant
  // needs its count of turns in this map.
  const std::map<std::string_view, int> turns{{"LIN_KIN_Vocal_Initial_1", 4},
                                              {"LIN_KIN_Vocal_Initial_2", 5},
                                              {"LIN_VIS_Vocal_Initial_1", 4}};
  for (const Variant& variant : Variants()) {
    SCOPED_TRACE(variant.slug);
    EXPECT_EQ(variant.turns, turns.at(variant.slug));
    std::set<std::string_view> vowels;
    for (const Row& row : variant.words) {
      // Case and accents are dropped before the comparison, so a name such as Águila gives "a" and
      // matches a row whose vowel is "a".
      const Text first = kit::WordGame::Name(row.id).ToLower().StripAccents().Characters().front();
      EXPECT_EQ(first, Text(row.vocal)) << row.id;
      vowels.insert(row.vocal);
    }
    EXPECT_EQ(vowels.size(), 5u);
    for (const kit::WordRound& round : Rounds(variant.slug))
      EXPECT_EQ(round.right.size(), 1u) << round.label;
  }
}

class Painting : public testing::TestWithParam<std::string_view> {
 protected:
  void SetUp() override {
    play.emplace(driver, std::string(GetParam()), false);
    drive::EnterActivity(driver, std::string(GetParam()));
    driver.Until([&] { return game().IsAsking() && !game().blockInteraction; }, "the letter");
  }
  const VowelPainting& game() { return play->Find<VowelPainting>(); }
  /// Drags along the letter's own pixels, a brush apart, from `from` to `to` of them.
  void Paint(float from, float to) {
    const DrawInTexture& draw = *game().draw;
    std::vector<Vec2> path;
    // With a brush of 20 the rows lie at y = 10, 30, 50 and the points in a row at x = 10, 20, 30,
    // so neighbouring dabs overlap. Points off the letter are left out, but the finger stays down
    // while it crosses the gaps between them.
    for (int y = draw.brushSize / 2; y < draw.height; y += draw.brushSize) {
      for (int x = draw.brushSize / 2; x < draw.width; x += draw.brushSize / 2) {
        if (draw.paintMask->Pixels()[y * draw.width + x].a > 0)
          path.emplace_back(draw.object->ToWorld(
              Vec3(x - draw.width / 2.0f + 0.5f, y - draw.height / 2.0f + 0.5f, 0)));
      }
    }
    // Both shares index the same ordered path: of 200 points, 0 to 0.1 covers points 0 to 19, and
    // 0.1 to 1 goes on from point 20. The letter must give at least one point and `from` must be
    // below 1, as path[begin] is read at once.
    const auto begin = static_cast<size_t>(from * path.size());
    const auto end = static_cast<size_t>(to * path.size());
    driver.Press(path[begin]);
    for (size_t i = begin + 1; i < end; ++i)
      driver.MoveTo(path[i], 0.05f);
    driver.Release();
  }

  drive::AppDriver driver;
  // Optional because the slug is known only in SetUp. It stands after the driver it is built on,
  // so it is destroyed first.
  std::optional<drive::Play> play;
};

TEST_P(Painting, ALiftBelowTheShareKeepsThePaintAndTheTurnEndsOnceEnoughIsPainted) {
  // Copied, because `current` has moved on to another word by the time the two are compared at the
  // end.
  const std::string id = game().current.id;
  Paint(0, 0.1f);
  driver.Wait(0.2f);
  const float first = game().draw->GetFillingPercent();
  EXPECT_GT(first, 0);
  EXPECT_LT(first, game().Threshold());
  EXPECT_TRUE(game().IsAsking()) << "the turn stays open";
  EXPECT_THAT(drive::LoggedAnswers(), IsEmpty());

  Paint(0.1f, 1);
  driver.Wait(0.2f);
  EXPECT_GE(game().draw->GetFillingPercent(), game().Threshold());
  EXPECT_TRUE(game().blockInteraction);
  // Only paint on the letter counts: the area around it stays as it was.
  const DrawInTexture& draw = *game().draw;
  for (int i = 0; i < draw.width * draw.height; ++i) {
    if (draw.paintMask->Pixels()[i].a == 0) ASSERT_EQ(draw.t2D->Pixels()[i].a, 0) << i;
  }
  if (GetParam() == "LIN_VIS_Vocal_Initial_1") {
    // This activity logs no answer for a finished letter, while the other two log one right
    // attempt on their own cards.
    EXPECT_THAT(drive::LoggedAnswers(), IsEmpty());
  } else {
    const std::string card = GetParam() == "LIN_KIN_Vocal_Initial_1" ? "UAC_RVIP1" : "UAC_RVIP2";
    EXPECT_THAT(drive::LoggedAnswers(), ElementsAre(LoggedAnswer{card, id, 1, 1}));
  }
  driver.Until([&] { return game().IsAsking() && !game().blockInteraction; }, "the next letter");
  EXPECT_NE(game().current.id, id);
  EXPECT_EQ(game().draw->GetFillingPercent(), 0) << "each letter starts clean";
}

TEST_P(Painting, EachTurnTakesAnotherVowelWhosePictureALetterFillsInPart) {
  std::set<std::string> vowels;
  while (true) {
    const DrawInTexture& draw = *game().draw;
    const auto letter =
        std::ranges::count_if(draw.paintMask->Pixels(), [](Pixel p) { return p.a > 0; });
    // The letter's share of the whole picture in percent: 13,107 letter pixels in a picture of 256
    // by 256 give 20.0.
    const float share =
        100.0f * static_cast<float>(letter) / static_cast<float>(draw.width * draw.height);
    RecordProperty("cover_" + game().current.vocal, fmt::format("{:.1f}", share));
    EXPECT_GT(share, 8) << game().current.vocal;
    EXPECT_LT(share, 60) << game().current.vocal;
    EXPECT_TRUE(vowels.insert(game().current.vocal).second) << game().current.vocal;
    Paint(0, 1);
    // After the last turn no other letter comes, so the loop must end before it waits for one.
    if (Count(vowels) == game().Rows().turns) break;
    driver.Until([&] { return game().IsAsking() && !game().blockInteraction; }, "the next letter");
  }
  driver.Until([] { return kit::BaseGame::Controller().finishChallenge; }, "the results");
}

INSTANTIATE_TEST_SUITE_P(EachActivity, Painting,
                         testing::Values("LIN_KIN_Vocal_Initial_1", "LIN_KIN_Vocal_Initial_2",
                                         "LIN_VIS_Vocal_Initial_1"));

TEST(InitialVowelPage, ThePagesOfTheFirstVowelOpenTheGames) {
  // The same marker name is used in both books, so the book decides which activity opens. Both
  // activities run the same game class.
  for (const auto& [book, slug] : {std::pair{TQMODE::ZUQ1, "LIN_KIN_Vocal_Initial_1"},
                                   std::pair{TQMODE::ZUQ2, "LIN_KIN_Vocal_Initial_2"}}) {
    drive::AppDriver driver;
    drive::EnterActivityFromPage(driver, book, "marker_zuq1_62_initial_vowel_1", slug);
    EXPECT_NO_THROW(drive::Play(driver, slug, false).Find<Challenge_LIN_KIN_Vocal_Initial_1>());
  }
}

}  // namespace
}  // namespace brinko::initial_vowel
