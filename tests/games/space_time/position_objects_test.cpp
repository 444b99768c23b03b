/*
 * Checks that the room's places suit this game, then plays one question and repeats the drop. The
 * played test compares the log before and after the second drop, so a drop counted twice would
 * show as a changed entry or an extra one.
 */
#include "games/space_time/position_objects/position_objects.h"

#include <gmock/gmock.h>

#include "tests/games/space_time/room_drops.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::space_time {
namespace {

using Game = Challenge_LIN_VIS_Position_Objects_1;
using drive::LoggedAnswer;
constexpr char kSlug[] = "LIN_VIS_Position_Objects_1";

TEST(PositionObjects, EveryPlaceHasAnUpperAndALowerLevelForFewerThingsThanThereAre) {
  int places = 0;
  for (const RoomPlace& place : RoomPlaces()) {
    // The toy box is skipped because its locations are inside and outside, not over and under.
    if (place.id == "toybox") continue;
    ++places;
    for (const std::string location : {"over", "under"}) {
      EXPECT_GE(place.StartOf(location).spots.size(), 2u) << place.id;
      EXPECT_LE(place.StartOf(location).spots.size(), PositionThings().size()) << place.id;
    }
  }
  // Fails if the skip left no place to check.
  EXPECT_GE(places, 1);
}

TEST(PositionObjects, TheThingAskedForIsOnTheBoardAndARightDropCountsOnce) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, kSlug);
  drive::Play play(driver, kSlug, true);
  const Game& game = play.Find<Game>();
  drive::PlayUntil(play, [&] { return game.IsAsking(); }, "a question");
  EXPECT_THAT(game.temporalObjects,
              testing::Contains(testing::Field(&RoomObject::id, game.question.objectId)));
  const std::vector<LoggedAnswer> first = drive::AnswerOnce(play);
  // One entry holds the whole question: two tries, one of them right.
  EXPECT_EQ(first, (std::vector<LoggedAnswer>{{"UAC_POSOBJ1", "UNIQUE_OPTION", 2, 1}}));
  DropAgain(driver, game);
  EXPECT_EQ(drive::LoggedAnswers(), first);
}

}  // namespace
}  // namespace brinko::space_time
