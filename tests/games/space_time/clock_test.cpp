/*
 * Checks the clock game at two depths. The plain tests call the angle, hour and pair functions
 * directly, while the others start the app through a driver, enter the activity and let a player
 * work through it until level 2 asks for the hour hand to be set. From there they drag, tap or
 * watch the screen and compare what shows with the game's own state. The game is reached through a
 * const reference, so its state changes through the driven input.
 */
#include "games/space_time/clock/clock.h"

#include <gmock/gmock.h>

#include <set>

#include "challenges/kit/dealer.h"
#include "games/space_time/clock/analog_clock.h"
#include "platform/scene/screen.h"
#include "platform/ui/queries.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::space_time {
namespace {

using Game = Challenge_MAT_VIS_Time_Orientation_Clock;
using PairedTerms::PairedColumn;

TEST(Clock, AFingerTurnsTheHourHandToTheNearestHourAndHalfwayToTheEvenStep) {
  struct Row {
    float degrees;  // from the right, anticlockwise
    int hour;
  };
  // Hours lie 30 degrees apart with 0 at the top, so 60 is hour 1 and 30 is hour 2. The halfway
  // angles pin the tie rule: 75 lies between hours 0 and 1 and goes to 0, while 45 lies between 1
  // and 2 and goes to 2. The half turn is given with both signs because both must land on 9.
  const Row rows[] = {{90, 0},   {0, 3},  {-90, 6}, {180, 9}, {-180, 9}, {60, 1},
                      {120, 11}, {30, 2}, {75, 0},  {105, 0}, {45, 2},   {-45, 4}};
  for (const Row& row : rows) {
    EXPECT_EQ(AnalogClock::HourOfStep(AnalogClock::StepOf(row.degrees)), row.hour) << row.degrees;
  }
}

TEST(Clock, EveryHourToSetCanBeShownAndEveryFaceHasItsDigitalTime) {
  // A set drops repeats, so equal sizes show that no hour is listed twice.
  const std::set<int> hours(HoursToSet().begin(), HoursToSet().end());
  EXPECT_EQ(hours.size(), HoursToSet().size());
  // Twelve o'clock reads 0, so it is never asked.
  for (const int hour : hours)
    EXPECT_TRUE(hour >= 1 && hour <= 11) << hour;

  std::map<std::string, std::string> times;
  std::set<std::string> faces;
  for (const PairedTerms::PairedTermsItem& item : ClockPairs()) {
    if (item.column == PairedColumn::LEFT) {
      EXPECT_TRUE(faces.insert(item.id).second) << item.id;
    } else {
      // Keyed by the id shared with the face, so the loop at the end can look up the time of each
      // face.
      times[item.id] = item.value.Utf8();
    }
  }
  EXPECT_EQ(faces.size(), 12u);
  EXPECT_EQ(times.size(), 12u);
  EXPECT_EQ(times["7"], "07:00");
  EXPECT_EQ(times["12"], "12:00");
  for (const std::string& face : faces)
    EXPECT_TRUE(times.contains(face)) << face;
}

/// Opens the game and plays it up to the board of the hand.
struct ClockAtTheHand : testing::Test {
  void SetUp() override {
    drive::EnterActivity(driver, kSlug);
    game = &play.Find<Game>();
    drive::PlayUntil(
        play, [&] { return game->CurrentLevel() == 2 && game->IsAsking(); }, "the hand to set");
  }
  // The angle runs clockwise from the top, hence sine for x and cosine for y: hour 3 gives 90
  // degrees and a point straight to the right. Hours 0 and 12 give the same point, up to rounding.
  Vec2 PixelOf(int hour) const {
    const Rect face = Ui::ScreenRect(*game->analogClock->object);
    const float angle = glm::radians(30.0f * static_cast<float>(hour));
    return face.Center() + 0.3f * face.size.x * Vec2(std::sin(angle), std::cos(angle));
  }

  static constexpr char kSlug[] = "MAT_VIS_Time_Orientation_Clock";
  drive::AppDriver driver;
  // Built from the driver, so it must stay declared after it.
  drive::Play play{driver, kSlug, false};
  const Game* game = nullptr;
};

TEST_F(ClockAtTheHand, TheHandLetGoAtTwelveIsWrongAndTheRightHourWinsRecordingOnNoCard) {
  const int target = game->targetHour;
  driver.DragAt(PixelOf(0), PixelOf(12));
  driver.Wait(0.2f);
  EXPECT_EQ(game->analogClock->currentHour, 0);
  EXPECT_TRUE(game->IsAsking());
  // A tap alone turns the hand, and is judged as it is lifted.
  driver.TapAt(PixelOf(target));
  driver.Wait(0.2f);
  EXPECT_EQ(game->analogClock->currentHour, target);
  EXPECT_FALSE(game->IsAsking());
  EXPECT_THAT(drive::LoggedAnswers(), testing::IsEmpty());
}

TEST_F(ClockAtTheHand, TheHintsHandLeavesTheDigitalTimeInSight) {
  const std::optional<Rect> time =
      drive::SeenRect(*game->digitalClocks->Dealt().front()->FindDeep("Text"));
  ASSERT_TRUE(time);
  const drive::HandWatch watch = drive::WatchHintHand(driver, *time, 120);
  // Without this the next check would also hold if the hand had never appeared.
  EXPECT_GT(watch.seen, 10);
  EXPECT_EQ(watch.covering, 0);
}

// On the phone the speaker and the digital clock beside it stand as a pair in the middle, as far
// from either side, not with the speaker against the edge.
TEST(Clock, OnThePhoneTheSpeakerAndItsClockStandCentredAsAPair) {
  drive::AppDriver driver({.driver = {.screen = kPhoneScreen}});
  drive::Play play(driver, "MAT_VIS_Time_Orientation_Clock", false);
  drive::EnterActivity(driver, play.slug);
  const Game& game = play.Find<Game>();
  drive::PlayUntil(
      play, [&] { return game.CurrentLevel() == 2 && game.IsAsking(); }, "the hand to set");
  const Rect speaker = Ui::ScreenRect(*game.uiButtonClockDigitalPhrase);
  const Rect clock = Ui::ScreenRect(*game.digitalClocks->Dealt().front());
  const float width = static_cast<float>(Screen::Width());
  const float left = clock.min.x;
  const float right = width - speaker.Max().x;
  // Both gaps are measured outwards, from the clock's left edge and the speaker's right edge, and
  // may differ by 2% of the width.
  EXPECT_NEAR(left, right, width * 0.02f);
  EXPECT_GT(right, width * 0.1f) << "the speaker is against the side";
  EXPECT_LT(clock.Max().x, speaker.min.x);
}

}  // namespace
}  // namespace brinko::space_time
