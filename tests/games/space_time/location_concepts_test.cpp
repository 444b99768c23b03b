#include "games/space_time/location_concepts/location_concepts.h"

#include <gmock/gmock.h>

#include <set>

#include "challenges/widgets/helpers/math_utils.h"
#include "platform/render/camera.h"
#include "platform/scene/screen.h"
#include "tests/games/space_time/room_drops.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::space_time {
namespace {

using Game = Challenge_MAT_VIS_Identify_Location_Concepts;
using drive::LoggedAnswer;
constexpr char kSlug[] = "MAT_VIS_Identify_Location_Concepts";

bool Overlap(const Bounds& a, const Bounds& b) {
  return glm::all(glm::lessThan(a.min, b.max)) && glm::all(glm::lessThan(b.min, a.max));
}

std::vector<std::string> LocationsAt(const RoomPlace& place) {
  if (place.id == "toybox") return {"inside", "outside"};
  return {"over", "under"};
}

/// The things in table order, as a game holds them before shuffling.
std::vector<RoomObject> Things() {
  std::vector<RoomObject> things;
  for (const RoomThing& thing : RoomThings())
    things.push_back({thing.id, {}, 180, thing.isToy});
  return things;
}

TEST(LocationConcepts, EveryQuestionAtEveryPlaceHasItsThingAndAFullBoardOfTheRightKind) {
  const std::vector<RoomObject> things = Things();
  for (const RoomPlace& place : RoomPlaces()) {
    for (const int draw : {0, 50, 51, 99}) {
      const LocationQuestion question = ChooseQuestion(place, draw, things);
      EXPECT_THAT(LocationsAt(place), testing::Contains(question.location)) << place.id;
      const std::vector<RoomObject> board = BoardOf(question, place, things);
      ASSERT_EQ(board.size(), place.StartOf(question.location).spots.size()) << place.id;
      EXPECT_EQ(board.front().id, question.objectId);
      // Inside the toy box asks for a toy among things that are not; outside for a thing that is
      // not among toys; elsewhere only things that are not toys.
      const bool askedToy = question.location == "inside";
      const bool othersToys = question.location == "outside";
      EXPECT_EQ(board.front().isToy, askedToy) << place.id << " " << question.location;
      for (size_t i = 1; i < board.size(); ++i)
        EXPECT_EQ(board[i].isToy, othersToys);
    }
  }
}

TEST(LocationConcepts, NoThingWhereItStartsLiesInTheDropBoxOfTheLevelAsked) {
  for (const RoomPlace& place : RoomPlaces()) {
    for (const std::string& location : LocationsAt(place)) {
      const Bounds box = DropBoxOf(place.LevelOf(location), place.camera);
      for (const Vec3& spot : place.StartOf(location).spots) {
        EXPECT_FALSE(Overlap(ThingAt(spot), box)) << place.id << " " << location;
      }
      // The box spans the level asked, so a thing let go over any of its spots counts.
      for (const Vec3& spot : place.LevelOf(location).spots) {
        EXPECT_TRUE(spot.x > box.min.x && spot.x < box.max.x) << place.id << " " << location;
      }
    }
  }
}

// On the phone too, where three things stand across its narrow width, each is plainly more than
// a finger wide.
TEST(LocationConcepts, TheThingsToMoveAreWellAFingerWideInSightAtEveryPlaceOnBothScreens) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    drive::AppDriver driver({.driver = {.screen = screen}});
    drive::EnterActivity(driver, kSlug);
    drive::Play play(driver, kSlug, false);
    const Game& game = play.Find<Game>();
    std::set<std::string> places;
    while (places.size() < RoomPlaces().size()) {
      SCOPED_TRACE(screen.pixels.x);
      ExpectThingsAFingerWide(driver, game, 36);
      places.insert(game.CurrentPlace().id);
      drive::AnswerOnce(play);
    }
  }
}

// At the shelf the camera looks down onto the upper board, on both screens: a child sees the top
// of the board, not its edge, and each thing that may stand on it whole under the shelf's top.
TEST(LocationConcepts, AtTheShelfTheTopOfTheUpperBoardAndWhatStandsOnItAreInSight) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    SCOPED_TRACE(screen.pixels.x);
    drive::AppDriver driver({.driver = {.screen = screen}});
    drive::EnterActivity(driver, kSlug);
    drive::Play play(driver, kSlug, false);
    const Game& game = play.Find<Game>();
    const Camera& camera = *Camera::Main();
    drive::PlayUntil(
        play,
        [&] {
          return game.IsAsking() && game.CurrentPlace().id == "shelf" &&
                 glm::distance(camera.object->Position(), game.CameraAt(game.CurrentPlace())) <
                     0.01f;
        },
        "the shelf");
    const Bounds board = MathUtils::ComputeBounds(*game.room.root->FindDeep("shelf_board"));
    const Bounds top = MathUtils::ComputeBounds(*game.room.root->FindDeep("shelf_top"));
    const auto seen = [&](Vec3 point) {
      return Vec2(camera.WorldToScreen(point)) / Screen::PixelsPerUnit();
    };
    const float x = board.Center().x;
    const float front = seen({x, board.max.y, board.min.z}).y;
    const float back = seen({x, board.max.y, board.max.z}).y;
    // The underside of the shelf's top, at its front edge, hides what lies beyond it.
    const float under = seen({x, top.min.y, top.min.z}).y;
    const float across = std::abs(seen({board.max.x, board.max.y, board.min.z}).x -
                                  seen({board.min.x, board.max.y, board.min.z}).x);
    const float shown = std::min(std::abs(back - front), std::abs(under - front));
    EXPECT_GT(shown, 0.12f * across) << "the board's top shows " << shown << " of " << across;
    for (const RoomObject& thing : game.room.objects) {
      const Bounds stood = MathUtils::ComputeBounds(*thing.obj);
      const Vec3 lift = game.CurrentPlace().over.rest - thing.obj->Position();
      const float head = seen({x, stood.max.y + lift.y, stood.Center().z + lift.z}).y;
      EXPECT_LT(std::abs(head - front), std::abs(under - front)) << thing.id << " reaches the top";
    }
  }
}

TEST(LocationConcepts, ARightDropCountsOnceThoughTheThingIsDroppedAgainAndAWrongOneOnItsConcept) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, kSlug);
  drive::Play play(driver, kSlug, true);
  const Game& game = play.Find<Game>();
  const std::vector<LoggedAnswer> first = drive::AnswerOnce(play);
  ASSERT_EQ(first.size(), 1u);
  const std::string card = CardOfLocation(game.question.location);
  EXPECT_EQ(first[0], (LoggedAnswer{card, "ROOM_OBJECT", 2, 1}));

  // The thing asked for, put there, is dragged onto the drop box once more before the next
  // question.
  DropAgain(driver, game);
  EXPECT_EQ(drive::LoggedAnswers(), first);
}

}  // namespace
}  // namespace brinko::space_time
