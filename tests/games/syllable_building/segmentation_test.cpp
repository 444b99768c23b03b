/*
 * Plays a game whose circles stand for the syllables of a word and are filled in order by rubbing
 * them. The fixture opens the activity, waits for its first turn and keeps the circles dealt then.
 * The tests press, move and lift a simulated finger, and read both how full a circle is and what
 * was logged. A separate test plays all turns on a phone and a tablet to compare the places of
 * picture and word.
 */
#include "games/syllable_building/segmentation/segmentation.h"

#include <gmock/gmock.h>

#include "platform/scene/screen.h"
#include "platform/ui/image.h"
#include "tests/games/syllables/syllable_games.h"

namespace brinko::segmentation {
namespace {

using drive::LoggedAnswer;
using syllable_building::TouchImageFill;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Game = Challenge_LIN_VIS_Identifying_Syllabic_Segmentation;

// The constructor brings the game to its first question, so a test can touch circles at once. The
// list of circles is read once and is not refreshed if a test plays on to another word.
class Segmentation : public SyllableGames {
 protected:
  Segmentation() {
    play.emplace(driver, "LIN_VIS_Identifying_Syllabic_Segmentation", false);
    drive::EnterActivity(driver, play->slug);
    UntilNextTurn(Playing());
    circles = Playing().circles->Dealt();
  }

  float Fill(int circle) const {
    return circles[circle]->Get<TouchImageFill>()->m_image->fillAmount;
  }
  /// Presses the circle and moves on it for that long, then lifts the finger.
  void Rub(int circle, float seconds, bool lift = true) {
    const Vec2 centre = drive::Driver::PointOn(circles[circle]);
    driver.Press(centre);
    // Each step takes a tenth of a second. The finger sweeps sideways from the centre and jumps
    // back about every half second: at 0.4 the offset is 16, at 0.6 it is 24 - 20 = 4. It so keeps
    // moving without travelling away from the circle.
    for (float moved = 0; moved < seconds; moved += 0.1f)
      driver.MoveTo(centre + Vec2(moved * 40 - 20 * std::floor(moved * 2), 6), 0.1f);
    // Passing false keeps the finger down, which lets a test look at a full circle before it
    // counts.
    if (lift) driver.Release();
  }

  static const Game& Playing() { return *FindComponent<Game>(); }
  std::vector<Ref<Object>> circles;
};

TEST_F(Segmentation, ACircleOutOfTurnStaysEmptyAndIsWrongUnderItsSyllableOrABlank) {
  const std::string second = Game::SyllableOf(*circles[1]);
  Rub(1, 0.5f);
  EXPECT_EQ(Fill(1), 0);
  EXPECT_TRUE(circles[0]->Find("Hint")->IsActiveSelf()) << "the first circle blinks";
  // Index 4 is a circle beyond the word's syllables, so its mistake is logged under a single
  // space.
  Rub(4, 0.2f);
  EXPECT_THAT(drive::LoggedAnswers(), UnorderedElementsAre(LoggedAnswer{"UAC_IDSS", second, 1, 0},
                                                           LoggedAnswer{"UAC_IDSS", " ", 1, 0}))
      << "the fifth circle of a short word has no syllable";
}

TEST_F(Segmentation, ACircleFillsOnlyWhileTheFingerMovesAndCountsOnlyOnceFullAndLifted) {
  const Vec2 centre = drive::Driver::PointOn(circles[0]);
  driver.Press(centre);
  driver.Wait(1);
  // A second of pressing without movement adds nothing, so the fill depends on movement and not on
  // time alone.
  EXPECT_EQ(Fill(0), 0) << "a finger held still";
  driver.Release();

  Rub(0, 0.6f);
  // Lifting early takes back what was filled, and the log stays empty: an unfinished rub is not a
  // mistake.
  EXPECT_EQ(Fill(0), 0) << "lifted before it was full";
  EXPECT_THAT(drive::LoggedAnswers(), testing::IsEmpty());

  // Long enough to fill the circle, where 0.6 seconds was not.
  Rub(0, 1.3f, false);
  EXPECT_EQ(Fill(0), 1);
  EXPECT_THAT(drive::LoggedAnswers(), testing::IsEmpty()) << "it counts when the finger lifts";
  driver.Release();
  const std::string first = Game::SyllableOf(*circles[0]);
  EXPECT_THAT(drive::LoggedAnswers(), ElementsAre(LoggedAnswer{"UAC_IDSS", first, 1, 1}));
  // The turn moves on to the second circle once the first has counted.
  EXPECT_EQ(Playing().currentIndex, 1);

  // The log must still hold one entry with one attempt, so rubbing a finished circle is neither a
  // new success nor a mistake.
  Rub(0, 1.3f);
  EXPECT_THAT(drive::LoggedAnswers(), ElementsAre(LoggedAnswer{"UAC_IDSS", first, 1, 1}))
      << "a full circle takes no more touches";
}

// Every word's 3D object stands clear above the written word on either screen: on the tablet's
// shorter board the rabbit and the unicorn stood on it.
TEST(SegmentationBoards, EveryWordsPictureStandsClearAboveTheWordOnEitherScreen) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    drive::AppDriver driver({.driver = {.screen = screen}});
    drive::Play play(driver, "LIN_VIS_Identifying_Syllabic_Segmentation", false);
    drive::EnterActivity(driver, play.slug);
    const Game& game = play.Find<Game>();
    // Played to the end rather than checked on one word, because the room needed depends on the
    // object shown.
    OnEachTurn(play, game, [&] {
      ExpectThePictureAboveTheWord(*game.objectView, *game.uiTextExperience->object->Parent(),
                                   fmt::format("on {} units, {}", screen.units, game.Current().id));
    });
  }
}

}  // namespace
}  // namespace brinko::segmentation
