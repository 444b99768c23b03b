/*
 * Drives the folding robot through its buttons and its own pieces, comparing flags, animator
 * states and sounds. The robot keeps its pieces and flags in static members, which the tests read
 * directly. The top button flips one overall toggle and the pieces follow it, while the left
 * button and taps on single pieces change piece flags without that toggle. Much therefore depends
 * on whether a piece's flag already agrees with the toggle, and on letting one move finish before
 * the next tap.
 */
#include "experiences/catalogue/robot.h"

#include <gtest/gtest.h>

#include "ar/brinko_trackable_event_handler.h"
#include "core/setting_keys.h"
#include "experiences/brinko_generation.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/find.h"
#include "platform/storage/settings.h"
#include "platform/tracking/tracker.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/tracking/camera_stage.h"

namespace brinko {
namespace {

BrinkoGeneration& Gen() {
  return BrinkoGeneration::Of(*BrinkoTrackableEventHandler::Shared().generation);
}

/// The robot of the R on its face, folded, played by real taps.
class RobotOnItsFace : public testing::Test {
 protected:
  RobotOnItsFace() {
    // The app member already exists when this body runs, but the setting is written before the app
    // is taken on to its main scene.
    Settings::SetInt(SettingKeys::NOTIFICATION_FIRST_TIME, 1);
    app.UntilScene("Main");
    app.Until([] { return !Tracker::Instance().ActiveDatabases().empty(); }, "the databases");
    drive::ShowTargets(app, {"cube_04_letter_r"});
    // Waits for the static references to be filled, because the tests use them without looking the
    // robot up again.
    app.Until([] { return Gen().wordFinish && Robot::head && Robot::buttons; }, "the robot", 10);
    app.Step(2);
  }
  ~RobotOnItsFace() override {
    // Runs at the end of each test while the app member is still alive, since members are
    // destroyed after this body.
    EXPECT_EQ(app.Errors(), std::vector<std::string>());
    EXPECT_EQ(app.Missing(), std::set<std::string>());
  }

  /// Each piece: its behaviour, its flag and the state it should be in.
  struct Piece {
    // A plain pointer, good only while this robot exists; call Pieces() again once another robot
    // has replaced it.
    Robot* behaviour;
    // Points at the static flag itself, so it shows the current value and not the one from when
    // the list was made.
    bool* displayed;
    std::string folded;
  };
  static std::vector<Piece> Pieces() {
    return {{Robot::head.Get(), &Robot::displayHead, Robot_Head::kInitial},
            {Robot::armLeft.Get(), &Robot::displayArmLeft, "robot_arm_left_mode_initial"},
            {Robot::armRight.Get(), &Robot::displayArmRight, "robot_arm_right_mode_initial"},
            {Robot::legLeft.Get(), &Robot::displayLegLeft, "robot_leg_left_mode_initial"},
            {Robot::legRight.Get(), &Robot::displayLegRight, "robot_leg_right_mode_initial"}};
  }
  static bool AnyVoice() {
    return std::ranges::any_of(Robot::buttons->sounds,
                               [](const Ref<AudioSource>& voice) { return voice->IsPlaying(); });
  }

  drive::AppDriver app;
};

TEST_F(RobotOnItsFace, TheTopButtonUnfoldsEveryPieceThenFoldsItWithTheirSoundsAndAVoice) {
  for (const Piece& piece : Pieces()) {
    ASSERT_TRUE(piece.behaviour);
    EXPECT_TRUE(piece.behaviour->anim->IsInState(piece.folded)) << piece.folded;
  }
  app.Tap(Robot::controller_button_top);
  app.Step();
  EXPECT_TRUE(Robot::display);
  for (const Piece& piece : Pieces()) {
    EXPECT_TRUE(*piece.displayed) << piece.folded;
    // The first sound of a piece goes with unfolding and the second with folding, as the second
    // press below shows.
    EXPECT_TRUE(piece.behaviour->sounds[0]->IsPlaying()) << piece.folded;
  }
  // The voice waits a second and a half.
  app.Wait(1.4f);
  // Looks at the position instead of whether a voice is playing: none may have begun to sound yet.
  // The wait of 1.4 ends just short of the second and a half, and 0.2 more passes it.
  EXPECT_FALSE(std::ranges::any_of(
      Robot::buttons->sounds, [](const Ref<AudioSource>& voice) { return voice->Position() > 0; }));
  app.Wait(0.2f);
  EXPECT_TRUE(AnyVoice());
  app.Wait(1);
  EXPECT_TRUE(Robot::head->anim->IsInState(Robot_Head::kDisplay));
  EXPECT_TRUE(Robot::legLeft->anim->IsInState("robot_leg_left_mode_display"));

  app.Tap(Robot::controller_button_top);
  app.Step();
  EXPECT_FALSE(Robot::display);
  for (const Piece& piece : Pieces()) {
    EXPECT_FALSE(*piece.displayed) << piece.folded;
    EXPECT_TRUE(piece.behaviour->sounds[1]->IsPlaying()) << piece.folded;
  }
  app.Wait(1.5f);
  for (const Piece& piece : Pieces())
    EXPECT_TRUE(piece.behaviour->anim->IsInState(piece.folded)) << piece.folded;
}

TEST_F(RobotOnItsFace,
       TheLeftButtonStandsAndRollsWithoutTheTopButtonsToggleWhichThenFoldsOnItsSecond) {
  app.Tap(Robot::controller_button_left);
  app.Step();
  // The toggle stays off although the flags of all the pieces come on; the later presses of the
  // top button rest on this mismatch.
  EXPECT_FALSE(Robot::display);
  EXPECT_TRUE(Robot::displayLegs && Robot::displayLegLeftOn && Robot::displayLegRightOn);
  for (const Piece& piece : Pieces())
    EXPECT_TRUE(*piece.displayed) << piece.folded;
  EXPECT_TRUE(Robot::armLeft->sounds[2]->IsPlaying());
  // The buttons' own move plays, and meanwhile no button does anything.
  app.Wait(0.5f);
  app.Tap(Robot::controller_button_right);
  app.Step();
  // The right button is tapped only half a second into the move, so the right arm must not sound.
  EXPECT_FALSE(Robot::armRight->sounds[3]->IsPlaying());
  // Brings the time since the left button to about four seconds, by which the pieces must have
  // reached the states below.
  app.Wait(3.5f);
  EXPECT_TRUE(Robot::legLeft->anim->IsInState("robot_leg_left_stand_up_on"));
  EXPECT_TRUE(Robot::legRight->anim->IsInState("robot_leg_right_stand_up_on"));
  EXPECT_TRUE(Robot::armLeft->anim->IsInState("robot_arm_left_stay"));
  EXPECT_TRUE(Robot::head->anim->IsInState(Robot_Head::kModeOff));

  // Every flag already agrees with the toggle that it turns on.
  app.Tap(Robot::controller_button_top);
  app.Step();
  EXPECT_TRUE(Robot::display);
  // The press turns the toggle on, but the flags are on already, so no piece has to move and
  // neither its unfolding nor its folding sound may play.
  for (const Piece& piece : Pieces()) {
    EXPECT_TRUE(*piece.displayed) << piece.folded;
    EXPECT_FALSE(piece.behaviour->sounds[0]->IsPlaying() || piece.behaviour->sounds[1]->IsPlaying())
        << piece.folded;
  }
  app.Wait(0.5f);
  // Now the toggle goes off while the flags are on, so this press folds the pieces and clears the
  // leg flags too.
  app.Tap(Robot::controller_button_top);
  app.Wait(1.5f);
  EXPECT_FALSE(Robot::displayLegs || Robot::displayLegLeftOn || Robot::displayLegRightOn);
  for (const Piece& piece : Pieces())
    EXPECT_TRUE(piece.behaviour->anim->IsInState(piece.folded)) << piece.folded;
}

TEST_F(RobotOnItsFace, APieceTappedWhileItMovesIsIgnoredAndAnUnfoldedLegStandsWithItsOffSound) {
  Robot_Head& head = *Robot::head;
  app.Tap(Robot::controller_head);
  // Few enough steps that the head is still in transition, which is the condition under which the
  // next tap must be ignored.
  app.Step(3);
  EXPECT_TRUE(head.anim->IsInTransition());
  app.Tap(Robot::controller_head);
  app.Wait(1.2f);
  // The second tap fired nothing: the head came up and stays unfolded, and says nothing.
  EXPECT_TRUE(head.anim->IsInState(Robot_Head::kDisplay));
  EXPECT_FALSE(head.anim->GetBool("head_mode_on"));
  EXPECT_FALSE(Robot::buttons->sounds[0]->IsPlaying() || Robot::buttons->sounds[1]->IsPlaying() ||
               Robot::buttons->sounds[2]->IsPlaying());

  for (RobotLeg* leg : {static_cast<RobotLeg*>(Robot::legLeft.Get()),
                        static_cast<RobotLeg*>(Robot::legRight.Get())}) {
    app.Tap(leg->object);
    // Lets the leg finish unfolding; a tap during the move would be ignored and the leg would not
    // stand.
    app.Wait(1);
    EXPECT_TRUE(leg->Displayed());
    app.Tap(leg->object);
    app.Step();
    EXPECT_TRUE(leg->Standing());
    // Standing replaces the displayed state: once the leg stands, its displayed flag is off, and
    // it plays the second sound, not the first.
    EXPECT_FALSE(leg->Displayed());
    EXPECT_TRUE(leg->sounds[1]->IsPlaying());
    EXPECT_FALSE(leg->sounds[0]->IsPlaying());
  }
}

TEST_F(RobotOnItsFace, TheNextRobotStartsFoldedWhateverTheLastOneLeft) {
  app.Tap(Robot::controller_button_left);
  app.Wait(0.5f);
  // Makes sure that flags really are set before the robot goes, or the check on the next one would
  // prove nothing.
  ASSERT_TRUE(Robot::displayHead && Robot::displayLegs);
  drive::ShowTargets(app, {"cube_04_letter_t"});
  // The old head must be gone first, otherwise the wait for the next robot could be met by the
  // last one.
  app.Until([] { return !Robot::head; }, "the robot gone", 10);
  drive::ShowTargets(app, {"cube_04_letter_r"});
  app.Until([] { return Gen().wordFinish && Robot::head; }, "the next robot", 10);
  // The flags are static and can outlive a robot, so a new one has to start with them cleared.
  // They are read before any further step is run.
  EXPECT_FALSE(Robot::display || Robot::displayHead || Robot::displayArmLeft ||
               Robot::displayLegLeft || Robot::displayLegLeftOn || Robot::displayLegs);
  app.Step(2);
  EXPECT_TRUE(Robot::head->anim->IsInState(Robot_Head::kInitial));
}

}  // namespace
}  // namespace brinko
