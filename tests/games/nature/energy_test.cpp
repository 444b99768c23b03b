/*
 * Tests both parts of the energy activity: pairing sources with their plants, then choosing a
 * plant for each place. The first tests check the tables and the choice of sources by direct
 * calls. The rest run the app, and several use NextPart to jump to part two or let the Player's
 * move play up to the state they need. They follow the answers recorded, the layout on two
 * screens, and the level bar that both parts share.
 */
#include <gmock/gmock.h>

#include "challenges/framework/answers.h"
#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/level_track.h"
#include "challenges/templates/parts/circle_handle.h"
#include "games/nature/energy/energy_pairing.h"
#include "games/nature/energy/power_plants.h"
#include "platform/scene/find.h"
#include "platform/scene/screen.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::NAT_VIS_Sources_Energy_1 {
namespace {

using testing::UnorderedElementsAre;

// What a teacher says suits each place best: the wind over the hills, the sun in the desert, the
// river in the canyon, and on the coast the wind or the waves.
const std::map<std::string, std::set<std::string>> kTeacher = {
    {"meadow_and_hills", {"wind"}},
    {"desert", {"solar"}},
    {"cannon_and_river", {"hydroelectric"}},
    {"beach_coast", {"wind", "wave"}},
};

TEST(EnergySources, EverySourceGoesToItsOwnPlantAndEveryPlaceWinsWithWhatATeacherWouldBuildThere) {
  // Cuts each prefix by its length and compares what is left, so "energy_source_wind" must pair
  // with "energy_plant_wind".
  for (const auto& [source, plant] : Matchings())
    EXPECT_EQ(source.substr(std::string_view("energy_source_").size()),
              plant.substr(std::string_view("energy_plant_").size()));

  for (const PowerPlantStage& stage : PowerPlantStages()) {
    SCOPED_TRACE(stage.enviroment);
    std::set<std::string> ideal;
    for (const EnergyPlant& plant : stage.plants) {
      if (plant.type == EnergyPlant::energyType::ideal) ideal.insert(plant.idRaw);
    }
    // The whole sets are compared, so an extra ideal plant fails as much as a missing one. A place
    // that is not in the table makes at() throw.
    EXPECT_EQ(ideal, kTeacher.at(stage.enviroment));
    // A place's best source gives at least as much as any other of its plants' sources there.
    const auto most = [&](const std::string& source) {
      const auto icon = std::ranges::find(stage.icons, source, &EnergyIcon::idRaw);
      // A source without an icon at this place counts as 0; otherwise the highest of its power
      // values is taken.
      return icon == stage.icons.end() ? 0 : std::ranges::max(icon->power);
    };
    // Where a place has two ideal plants, as the coast has wind and wave, each is also measured
    // against the other, so their highest values must be equal.
    for (const EnergyPlant& plant : stage.plants) {
      for (const std::string& best : ideal)
        EXPECT_GE(most(best), most(plant.idRaw)) << plant.idRaw;
    }
  }
}

TEST(EnergySources, TheThirdBoardShowsTheLastThreeSourcesAndOneThatCameBefore) {
  std::vector<std::string> sources;
  for (const auto& [source, plant] : Matchings())
    sources.push_back(source);
  // Carried through the three calls, so each choice knows what earlier boards showed. The calls
  // must stay in this order.
  std::set<std::string> used;
  const auto first = ChooseSources(sources, 2, 0, used);
  EXPECT_EQ(first, (std::vector<std::string>{sources[0], sources[1]}));
  const auto second = ChooseSources(sources, 3, 0, used);
  const auto third = ChooseSources(sources, 4, 0, used);
  EXPECT_EQ(std::set(third.begin(), third.end()).size(), 4u);
  // The first two boards use 2 + 3 = 5 sources. Of the four on the third, exactly one may be among
  // those five, which makes the other three new.
  int again = 0;
  for (const std::string& source : third) {
    again += std::ranges::count(first, source) + std::ranges::count(second, source);
  }
  EXPECT_EQ(again, 1);
}

TEST(EnergySources, AJoinCountsOnThePartOnesCardUnderTheSourceItStartedFrom) {
  drive::AppDriver driver;
  drive::Play play(driver, "NAT_VIS_Sources_Energy_1", true);
  const std::vector<drive::LoggedAnswer> answers = drive::AnswerOnce(play);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].card, "UAC_FEL1P1");
  // Which source was asked is left open; the prefix is enough to show that the record is under the
  // source and not the plant.
  EXPECT_TRUE(answers[0].question.starts_with("energy_source_"));
  EXPECT_EQ(answers[0].attempts, 2);
  EXPECT_EQ(answers[0].successes, 1);
}

TEST(EnergySources, ATapOnASourceDuringANewTryStopsOnlyItsOwnSpeech) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "NAT_VIS_Sources_Energy_1");
  // Skips the pairing. The component of part two is dereferenced straight after, so NextPart must
  // have created it by the time it returns.
  FindComponent<Challenge_NAT_VIS_Sources_Energy_1>()->NextPart();
  auto& game = *FindComponent<Challenge_NAT_VIS_Sources_Energy_p2_1>();
  driver.Until([&] { return game.IsAsking() && game.iconsEnabled; }, "the first place");
  // Any plant that is not ideal will do, as dropping it is a miss and brings on a new try.
  const auto wrong = std::ranges::find_if(game.bpiList, [](const Ref<ButtonPlantIcon>& plant) {
    return plant->m_energyPlant->type != EnergyPlant::energyType::ideal;
  });
  driver.Drag((*wrong)->object, game.dropTarget);
  driver.Until([&] { return game.Retrying(); }, "a new try", 30);
  // Clicks a source while the new try is still running. That must not cut the new try short or
  // leave the icons locked, which the checks after the wait confirm.
  game.OnClickIcon(game.pps->icons.front());
  driver.Until([&] { return !game.Retrying(); }, "the end of the new try", 30);
  EXPECT_TRUE(game.iconsEnabled);
  EXPECT_FALSE(game.done);
  const auto& cards =
      ChallengeController::Instance().challengeInfoPlayed.challenge_attempt.options_data;
  // Searched by slug, so the test does not depend on how many cards are recorded or in which
  // order.
  const auto card =
      std::ranges::find(cards, "UAC_FEL1P2", &std::decay_t<decltype(cards[0])>::card_slug);
  ASSERT_NE(card, cards.end());
  ASSERT_EQ(card->options.size(), 1u);
  EXPECT_EQ(card->options[0].name, "LOCATE_POWER_PLANT");
  // Only the wrong drop counts: the click on the source adds neither an attempt nor a success.
  EXPECT_EQ(card->options[0].attempts, 1);
  EXPECT_EQ(card->options[0].success, 0);
}

// On either screen, nothing of what a board teaches lies under another piece of it: the headings
// over the pairing's columns clear of the cards, and each source's gauge clear of the next source.
TEST(EnergySources, TheHeadingsAndEachSourcesGaugeStayInSightOnBothScreens) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    SCOPED_TRACE(screen.pixels.x);
    drive::AppDriver driver({.driver = {.screen = screen}});
    drive::Play play(driver, "NAT_VIS_Sources_Energy_1", false);
    drive::EnterActivity(driver, "NAT_VIS_Sources_Energy_1");
    // The last board of the pairing, of four rows, comes nearest the headings.
    const Challenge_NAT_VIS_Sources_Energy_1& pairing =
        *FindComponent<Challenge_NAT_VIS_Sources_Energy_1>();
    const drive::Move& move = drive::Player::For(play.slug);
    driver.Until(
        [&] {
          // Each pair has two handles, so eight handles mean the board of four pairs. This is
          // tested before the move, so that nothing on that board is answered yet.
          if (pairing.handles.size() == 8 && pairing.IsAsking()) return true;
          move(play);
          return false;
        },
        "the board of four pairs", 240);
    for (const Ref<Object>& header : drive::FindSeen("Header")) {
      for (const Ref<CircleHandle>& handle : pairing.handles)
        EXPECT_FALSE(drive::SeenRect(*header)->Overlaps(*drive::SeenRect(*handle->object)))
            << handle->object->name;
    }

    FindComponent<Challenge_NAT_VIS_Sources_Energy_1>()->NextPart();
    // Looked up on every call, because part two may not be there yet when the waiting starts; the
    // wait below tests for null first.
    const auto placing = [] { return FindComponent<Challenge_NAT_VIS_Sources_Energy_p2_1>(); };
    driver.Until([&] { return placing() && placing()->iconsEnabled; }, "the sources");
    const std::vector<Ref<ButtonEnergyIcon>>& sources = placing()->beiList;
    ASSERT_EQ(sources.size(), 3u);
    for (const Ref<ButtonEnergyIcon>& source : sources) {
      const std::optional<Rect> gauge = drive::SeenRect(*source->gauge);
      // Must hold a value before it is dereferenced in the loop below.
      ASSERT_TRUE(gauge);
      for (const Ref<ButtonEnergyIcon>& other : sources) {
        // A gauge is compared with the other sources only, not with the source it belongs to.
        if (other != source)
          EXPECT_FALSE(gauge->Overlaps(*drive::SeenRect(*other->object))) << source->object->name;
      }
    }
  }
}

// One bar of two levels runs over both parts: the nine pairs of the first, then the four places
// of the second, whose last one ends the game on the results. Part two finds the bar where it
// goes on, whether part one was played through or skipped.
TEST(EnergySources, BothPartsFillOneBarOfTwoLevels) {
  // Each way of leaving part one gets its own app, so no progress carries over from one round to
  // the next.
  for (const bool skipped : {false, true}) {
    SCOPED_TRACE(skipped ? "part one skipped" : "part one played");
    drive::AppDriver driver;
    drive::Play play(driver, "NAT_VIS_Sources_Energy_1", false);
    drive::EnterActivity(driver, "NAT_VIS_Sources_Energy_1");
    ChallengeController& controller = ChallengeController::Instance();
    LevelBarChallenge& bar = *controller.leverBar;
    ASSERT_EQ(bar.infoLevels.Count(), 2);
    // Nine is the sum of the three pairing boards, 2 + 3 + 4, and the four below is one for each
    // place.
    EXPECT_EQ(bar.infoLevels[0].timesToWin, 9);
    EXPECT_EQ(bar.infoLevels[1].timesToWin, 4);
    if (skipped) FindComponent<Challenge_NAT_VIS_Sources_Energy_1>()->NextPart();

    const drive::Move& move = drive::Player::For(play.slug);
    const auto placing = [] { return FindComponent<Challenge_NAT_VIS_Sources_Energy_p2_1>(); };
    driver.Until(
        [&] {
          // The component alone is not enough: its object must be active and its icons enabled.
          // Returning before the move keeps part two unplayed for the checks that follow.
          if (placing() && placing()->object->IsActive() && placing()->iconsEnabled) return true;
          move(play);
          return false;
        },
        "the second part", 240);
    // Part two must go on with the same two levels, not add its own. Levels count from 0, so 1 is
    // the second: the first is lit and the second is not, even when part one was skipped.
    EXPECT_EQ(bar.infoLevels.Count(), 2);
    EXPECT_EQ(controller.currentLevel, 1);
    EXPECT_TRUE(bar.track->IsLit(0));
    EXPECT_FALSE(bar.track->IsLit(1));

    driver.Until(
        [&] {
          move(play);
          return controller.finishChallenge && placing()->CurrentLevel() == 1;
        },
        "the last place", 240);
    driver.Wait(1);
    // After the last place the level stands at 2, one past the last index and equal to the number
    // of levels.
    EXPECT_EQ(controller.currentLevel, 2);
    EXPECT_EQ(Level::levelsInChallenge, 2);
    EXPECT_TRUE(bar.track->IsLit(1));
  }
}

}  // namespace
}  // namespace brinko::NAT_VIS_Sources_Energy_1
