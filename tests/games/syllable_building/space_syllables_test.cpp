/*
 * Tests a game in which the child shoots the planet that shows the syllable missing from a name.
 * One test plays three targets and reads the logged answers, and another opens the game as from
 * the fair's stand. The rest check the recordings, the size of the 3D letters and the first view
 * on both screens. A target may be read once canShoot is true, so the tests wait for that first.
 */
#include "games/syllable_building/space/space_syllables.h"

#include <gmock/gmock.h>

#include <map>

#include "challenges/kit/stand_visit.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/screen.h"
#include "tests/games/syllables/syllable_games.h"
#include "theme/place.h"
#include "theme/view_3d.h"
#include "tools/drive/driver/sight.h"

namespace brinko::space_syllables {
namespace {

using drive::LoggedAnswer;
using Game = Challenge_LIN_VIS_Integration_Syllables_Space_1;

TEST_F(SyllableGames, OnlyTheTargetShowsTheMissingSyllableAndAHitCountsOnItsName) {
  play.emplace(driver, "LIN_VIS_Integration_Syllables_Space_1", true);
  drive::EnterActivity(driver, play->slug);
  const Game& game = play->Find<Game>();
  for (int target = 0; target < 3; ++target) {
    driver.Until([&] { return game.canShoot; }, "a target");
    const std::string missing = game.Target()->syllable->text;
    // Counts the planets whose text is the missing syllable. The target is among them, so a total
    // of one means that no other planet offers the same answer.
    int showing = 0;
    for (const Ref<Planet>& planet : game.planets)
      showing += planet->syllable->text == missing;
    EXPECT_EQ(showing, 1) << game.targetPlanet << " " << missing;
    // A copy, because the game changes its own target name and the wait below needs the old one to
    // compare with.
    const std::string name = game.targetPlanet;
    drive::PlayUntil(*play, [&] { return game.targetPlanet != name; }, "the next target");
  }
  const std::vector<LoggedAnswer> answers = drive::LoggedAnswers();
  int wrong = 0;
  for (const LoggedAnswer& answer : answers) {
    EXPECT_EQ(answer.card, "UAC_FPNP");
    EXPECT_EQ(answer.successes, 1) << "each target is hit once";
    // An entry with two attempts and one success adds one. The sum over the log must be one, so
    // the single wrong shot is not counted again on a later target.
    wrong += answer.attempts - answer.successes;
  }
  EXPECT_EQ(wrong, 1) << "the shot at another planet counts on the target";
  EXPECT_EQ(RemoveAccents("JÚ"), "JU");
}

// Every syllable that a planet shows, or that the name is read with, has the teacher's recording,
// said as it sounds in its name: Urano's r and Mercurio's are not trilled, Tierra's is.
TEST_F(SyllableGames, EverySyllableOfEveryNameIsSaidAsItSoundsThere) {
  drive::EnterActivity(driver, "LIN_VIS_Integration_Syllables_Space_1");
  std::map<std::string, std::string> said;
  for (const PlanetName& planet : PlanetSyllables()) {
    // Goes by index, as the sound depends on where the syllable stands in its name and not on its
    // spelling alone.
    for (int index = 0; index < Count(planet.syllables); ++index) {
      const Asset<AudioClip> clip = NameSyllableClip(planet, index);
      const std::string where = fmt::format("{} {}", planet.id, planet.syllables[index]);
      ASSERT_TRUE(clip) << where;
      // Keyed by planet and syllable, such as "uranus RA", so equal syllables of different planets
      // are kept apart.
      said[where] = clip->Name();
    }
  }
  // A key that was never stored would read as an empty string here, so a renamed planet or
  // syllable fails too.
  EXPECT_EQ(said["uranus RA"], "ra");
  EXPECT_EQ(said["mercury RIO"], "rio");
  EXPECT_EQ(said["earth RRA"], "rra");
  EXPECT_EQ(said["jupiter JÚ"], "ju");
  EXPECT_THAT(driver.Missing(), testing::IsEmpty());
}

TEST_F(SyllableGames, FromTheBookFairStandThreePlanetsArePlayed) {
  // Set before the activity is entered, because the game takes the flag over as it opens and
  // clears it, as checked at the end.
  kit::fromStandVORA = true;
  play.emplace(driver, "LIN_VIS_Integration_Syllables_Space_1", false);
  drive::EnterActivity(driver, play->slug);
  const Game& game = play->Find<Game>();
  EXPECT_EQ(game.targets.size(), 3u);
  EXPECT_TRUE(game.needShowCanvasPrize);
  EXPECT_FALSE(kit::fromStandVORA) << "the game clears the stand's flag";
}

// Each syllable is scaled to one width: a syllable of one letter, as Uranus's "U", must not be set
// twice as large as the letters of the others.
TEST_F(SyllableGames, ASyllableOfOneLetterIsSetAsLargeAsTheLettersOfTheOthers) {
  drive::EnterActivity(driver, "LIN_VIS_Integration_Syllables_Space_1");
  Syllable3D& syllable = Object::Create("Syllable").Add<Syllable3D>();
  // Rebuilds the same object for each text and returns the height of what is drawn, so the results
  // can be compared directly.
  const auto letterHeight = [&](std::string_view text) {
    syllable.BuildSyllable(text);
    return theme::DrawnBounds(*syllable.object)->Size().y;
  };
  const float two = letterHeight("MA");
  // With "MA" one unit high, "U" may be at most 1.2 high and "TUR" between 0.6 and 1.4.
  EXPECT_LE(letterHeight("U"), 1.2f * two);
  EXPECT_NEAR(letterHeight("TUR"), two, 0.4f * two) << "three letters are a little smaller";
  // Created by this test outside the game, so the test removes it too.
  syllable.object->Destroy();
}

TEST(SpaceBoard, TheFirstViewShowsEverySyllableClearOfTheNameAndTheNameClearOfTheSides) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    drive::AppDriver driver({.driver = {.screen = screen}});
    drive::EnterActivity(driver, "LIN_VIS_Integration_Syllables_Space_1");
    const Game& game = *FindComponent<Game>();
    driver.Until([&] { return game.canShoot; }, "the first target");
    const std::vector<Ref<Object>> pieces = game.syllablesContainer->Dealt();
    // Eight theme units, brought by the piece's world scale to the measure of the rectangles seen
    // on screen.
    const float margin = theme::Units(8) * pieces.front()->WorldScale().x;
    std::vector<Rect> name;
    for (const Ref<Object>& piece : pieces) {
      const std::optional<Rect> rect = drive::SeenRect(*piece);
      ASSERT_TRUE(rect) << piece->name;
      EXPECT_GE(rect->min.x, margin) << screen.units << " " << piece->name;
      EXPECT_LE(rect->Max().x, Screen::Size().x - margin) << screen.units << " " << piece->name;
      name.push_back(*rect);
    }
    int seen = 0;
    for (const Ref<Planet>& planet : game.planets) {
      const std::optional<Rect> syllable = drive::SeenRect(*planet->syllable->object);
      // A planet out of view has no rectangle and is passed over. The count of those seen keeps
      // the test from passing when there was nothing to compare.
      if (!syllable) continue;
      ++seen;
      // Compared with each piece of the name, not with one box around them all, so a gap between
      // pieces counts as free.
      for (const Rect& piece : name)
        EXPECT_FALSE(syllable->Overlaps(piece)) << screen.units << " " << planet->id;
    }
    EXPECT_GT(seen, 0) << screen.units << ": the first view shows a planet's syllable";
  }
}

}  // namespace
}  // namespace brinko::space_syllables
