/*
 * Plays the sticker activities through a driven app: taps, pinches and waits go in by the driver,
 * and the checks read the game's state, its scene objects and the log of answers. The usual path
 * is to enter an activity, tap one of its places, open the sticker panel, place stickers and then
 * try a tool or the show. OpenStoryPlace covers the first part for the fixture and for the pet
 * tests alike. The order matters, since the tools are tapped only once a place is open, and the
 * stickers only while the panel is shown.
 */
#include "games/art/stickers/stickers.h"

#include <gmock/gmock.h>

#include "challenges/framework/challenge_controller.h"
#include "games/art/painting/tool_bar.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "platform/scene/screen.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/queries.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/roads.h"

namespace brinko::art {
namespace {

using Game = Challenge_VIS_NAT_Stickers_Histories_1;
using enum Game::ActivitySlug;

TEST(Stickers, EachStickerAndPlaceHasItsPictureAndItsNameInEveryLanguage) {
  for (const std::string language : {"ES", "EN", "PT"}) {
    // The language is given when the driver is made, so each language gets an app of its own,
    // while the three activities share it.
    drive::AppDriver driver({.language = language});
    for (const std::string slug : {"VIS_NAT_Stickers_Histories_1", "VIS_NAT_Stickers_Histories_2",
                                   "VIS_NAT_Stickers_Histories_3"}) {
      SCOPED_TRACE(slug + " " + language);
      drive::EnterActivity(driver, slug);
      driver.Wait(0.5f);
      const Game& game = *FindComponent<Game>();
      // The last digit of the slug picks the expected count: 30 stickers for the first activity,
      // 26 for the second and 28 for the third.
      EXPECT_EQ(Count(game.stickers), slug.ends_with('1') ? 30 : slug.ends_with('2') ? 26 : 28);
      for (const std::string& sticker : game.stickers) {
        EXPECT_TRUE(game.vfs.Get<Sprite>(sticker)) << sticker;
        EXPECT_TRUE(game.soundsVfs.Get<AudioClip>(Game::NameOf(sticker))) << sticker;
      }
      EXPECT_EQ(Count(game.templateInfoInitial), 6);
      for (const TemplateInfo& place : game.templateInfoInitial) {
        EXPECT_TRUE(game.vfs.Get<Sprite>("Images/" + place.idImg)) << place.idImg;
        // Cuts the last two characters, the underscore and the digit: from park_1 it leaves park,
        // whose ambience is then looked for as ambient_park.
        const std::string name = place.slugEnvironment.substr(0, place.slugEnvironment.size() - 2);
        EXPECT_TRUE(game.soundsVfs.Get<AudioClip>(name)) << name;
        // The first activity is left out, as only the other two are expected to have an ambience
        // for each place.
        if (game.slug != VIS_NAT_Stickers_Histories_1)
          EXPECT_TRUE(game.soundsVfs.Get<AudioClip>("ambient_" + name)) << name;
      }
      // The next slug is entered from the main scene, so each round has to end there.
      drive::ReturnToMain(driver);
    }
    // Looked at once for the three activities together. The trace above has ended with the inner
    // loop, so a failure here does not print the slug.
    EXPECT_THAT(driver.Missing(), testing::IsEmpty());
    EXPECT_THAT(driver.Errors(), testing::IsEmpty());
  }
}

// A closing number is dropped, but a closing word stays, as in ball_music, and so does a single
// letter in the middle, as in dog_g_retriever. The bed and the bowl are exceptions: the plain rule
// would give pet_bed and milk_bowl.
TEST(Stickers, AStickerIsNamedWithoutItsPoseAndTheBedAndBowlShortly) {
  const std::pair<const char*, const char*> cases[] = {
      {"sticker_cat_calico_2", "cat_calico"},
      {"sticker_ball_music", "ball_music"},
      {"sticker_pet_bed_1", "bed"},
      {"sticker_milk_bowl_1", "milk"},
      {"sticker_dog_g_retriever_3", "dog_g_retriever"}};
  for (const auto& [sticker, name] : cases)
    EXPECT_EQ(Game::NameOf(sticker), name);
}

/// Opens a sticker story on one of its places, past the place's first second.
Game& OpenStoryPlace(drive::AppDriver& driver, const std::string& slug, std::string_view place) {
  drive::EnterActivity(driver, slug);
  driver.Wait(0.5f);
  // The game belongs to the scene, so the reference handed back holds only while this activity
  // stays open.
  Game& game = *FindComponent<Game>();
  driver.Tap(game.contentInitial->FindDeep(place));
  driver.Wait(1.2f);
  return game;
}

// GoogleTest builds a new fixture for each test, so each starts with its own driver and no
// stickers left from another.
class StickerStory : public testing::Test {
 protected:
  Game& OpenPlace(std::string_view place) {
    return OpenStoryPlace(driver, "VIS_NAT_Stickers_Histories_1", place);
  }
  // Places the sticker at this position in the panel, counted from 0. The panel is opened only
  // when it is hidden, so calls can follow one another whether or not it stayed open.
  void Place(Game& game, int index) {
    if (!game.PanelShown()) driver.Tap(game.stickerToolbarButtonAlt);
    const Ref<Object> sticker(&game.stickersScroll->content->Child(index));
    // The button may lie outside the visible part of the list, where a tap would not reach it.
    driver.ScrollTo(sticker);
    driver.Tap(sticker);
  }
  // Reads the attempts logged for a place under the card UAC_PMSH, or 0 if there are none. It
  // takes the short name, such as meadow_1, not the path of the object that is tapped.
  int Recorded(std::string_view place) const {
    for (const auto& card :
         ChallengeController::Instance().challengeInfoPlayed.challenge_attempt.options_data) {
      for (const auto& question : card.options) {
        if (card.card_slug == "UAC_PMSH" && question.name == place) return question.attempts;
      }
    }
    return 0;
  }
  drive::AppDriver driver;
};

TEST_F(StickerStory, TheFifthStickerCallsForTheShowAndTheEraserTakesOneAway) {
  Game& game = OpenPlace("enviroments/template_meadow_1");
  // Opening the place is what counts as the attempt: no sticker has been placed yet.
  EXPECT_EQ(Recorded("meadow_1"), 1);
  // 1 stands for the canvas; the tests that leave it expect 0 on the choice of places.
  EXPECT_EQ(game.location, 1);
  driver.Tap(game.toolBar->Find("stickers")->object);
  ASSERT_TRUE(game.PanelShown());
  // Indices 0 to 3 make four stickers, one short of the show, so the next one alone must set it
  // off.
  for (int index = 0; index < 4; ++index)
    Place(game, index);
  EXPECT_FALSE(game.firstAnim) << "four stickers";
  Place(game, 4);
  EXPECT_TRUE(game.firstAnim);
  ASSERT_EQ(Count(game.stickersUsed), 5);

  driver.Tap(game.toolBar->Find("eraser")->object);
  // The one on top, placed last.
  const Ref<Object> erased = game.stickersUsed.back()->object;
  driver.Tap(erased);
  EXPECT_EQ(Count(game.stickersUsed), 4);
  // The erased sticker leaves the list but its object is only switched off, which is why it can
  // still be asked here.
  EXPECT_FALSE(erased->IsActiveSelf());
  EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

TEST_F(StickerStory, BackOnTheCanvasAsksFirstAndLeavingItClearsTheCollage) {
  Game& game = OpenPlace("enviroments/template_island_1");
  driver.Tap(game.toolBar->Find("stickers")->object);
  Place(game, 0);
  driver.Tap("ButtonExitChallenge");
  // The first tap only opens the window: the scene is the same and the collage is still there.
  EXPECT_EQ(game.exitWindowContainer->alpha, 1);
  EXPECT_EQ(Scenes::Current(), "Challenge_VIS_NAT_Stickers_Histories_1");
  // Its veil dims the whole screen, the banner and the exit button under it too.
  const Rect veil = Ui::ScreenRect(*game.exitWindowContainer->object);
  EXPECT_EQ(veil.min, Vec2(0));
  EXPECT_EQ(veil.size, Screen::Size());
  // No point of the button can be touched while the veil lies over it.
  EXPECT_FALSE(drive::TouchPoint(*drive::FindSeen("ButtonExitChallenge").front()));
  driver.Tap(game.exitWindowContainer->object->FindDeep("ButtonStay"));
  EXPECT_EQ(game.exitWindowContainer->alpha, 0);
  // With the window closed the button can be reached again, and it asks once more instead of
  // leaving.
  driver.Tap("ButtonExitChallenge");
  driver.Tap(game.exitWindowContainer->object->FindDeep("ButtonLeave"));
  EXPECT_EQ(game.location, 0);
  EXPECT_TRUE(game.stickersUsed.empty());
  // The same place again is recorded again.
  driver.Tap(game.contentInitial->FindDeep("enviroments/template_island_1"));
  // One attempt from the first opening and one from this, so leaving the canvas does not wipe the
  // log.
  EXPECT_EQ(Recorded("island_1"), 2);
  EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

TEST_F(StickerStory, TwoFingersPinchAndTurnAStickerWhichComesBackWithinItsLimitsWhenLetGo) {
  Game& game = OpenPlace("enviroments/template_meadow_1");
  driver.Tap(game.toolBar->Find("stickers")->object);
  Place(game, 0);
  Object& sticker = *game.stickersUsed.back()->object;
  // Kept to show later that two fingers change the size and the angle but not the place.
  const Vec3 placed = sticker.Position();
  const auto pinch = [&](float scale, float twist) {
    // The first finger comes down on the middle of the sticker, the second beside it.
    constexpr float kGap = 60;
    // The pinch is given the middle between the fingers. Moved 30 to the right with a gap of 60,
    // it puts one finger at 0 and the other at 60 from the sticker's point.
    driver.Pinch(drive::Driver::PointOn(sticker) + Vec2(kGap / 2, 0), kGap, scale, twist);
  };
  pinch(2, 30);
  EXPECT_NEAR(sticker.LocalScale().x, 2, 0.05f);
  EXPECT_NEAR(sticker.LocalScale().y, 2, 0.05f);
  EXPECT_NEAR(sticker.LocalEuler().z, 30, 1);
  EXPECT_EQ(sticker.Position(), placed) << "a pinch does not drag it";

  // Past its limits while the fingers are down, and a little inside them once they are lifted.
  pinch(2.5f, 0);
  // From 2 the fingers ask for 2 × 2.5 = 5, and once they are lifted the sticker settles at 3.4.
  EXPECT_FLOAT_EQ(sticker.LocalScale().x, 3.4f);
  pinch(0.05f, 0);
  // Each pinch starts from the size the last one left: 3.4 × 0.05 = 0.17 is too small, so it comes
  // back up to 0.3.
  EXPECT_FLOAT_EQ(sticker.LocalScale().x, 0.3f);

  // With a pencil the fingers are on the painting, not the sticker.
  driver.Tap(game.toolBar->Find("pencil")->object);
  pinch(2, -40);
  // Had the pinch reached the sticker, 0.3 would have doubled to 0.6 and the angle gone from 30 to
  // -10.
  EXPECT_FLOAT_EQ(sticker.LocalScale().x, 0.3f);
  EXPECT_NEAR(sticker.LocalEuler().z, 30, 1);
  EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

TEST_F(StickerStory, APictureTakenInStickerModeIsSavedAndLeavesStickerModeOn) {
  Game& game = OpenPlace("enviroments/template_jungle_1");
  driver.Tap(game.toolBar->Find("stickers")->object);
  Place(game, 0);
  ASSERT_TRUE(game.stickerMode);
  driver.Tap(game.toolBar->Find("camera")->object);
  // Short enough to fall while the picture is being taken. The full second further down lets it
  // finish, and only then is sticker mode expected back.
  driver.Wait(0.3f);
  EXPECT_FALSE(game.stickerMode) << "while the picture is taken";
  EXPECT_FALSE(game.buttonSound->IsActiveSelf()) << "kept out of the picture";
  driver.Wait(1);
  EXPECT_EQ(game.picturesTaken, 1);
  EXPECT_TRUE(game.stickerMode);
  // The mode alone is not enough: the stickers already placed must answer to touches again too.
  EXPECT_TRUE(game.stickersUsed.back()->takesTouches);
  EXPECT_TRUE(game.buttonSound->IsActiveSelf());

  // Saving from the exit window saves, then leaves for the places.
  driver.Tap("ButtonExitChallenge");
  driver.Tap(game.exitWindowContainer->object->FindDeep("ButtonSaveAndLeave"));
  driver.Wait(1.2f);
  // The picture taken earlier still counts, so this save brings the total to 2.
  EXPECT_EQ(game.picturesTaken, 2);
  EXPECT_EQ(game.location, 0);
  EXPECT_TRUE(game.stickersUsed.empty());
  EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

TEST_F(StickerStory, TheShowBringsAHeartGrownPastTwoAndAHalfBackAndEndsWithItsMusic) {
  Game& game = OpenPlace("enviroments/template_meadow_1");
  driver.Tap(game.toolBar->Find("stickers")->object);
  const Ref<Object> button = game.stickersScroll->content->FindDeep("sticker_heart_1");
  driver.ScrollTo(button);
  driver.Tap(button);
  Object& heart = *game.stickersUsed.back()->object;
  driver.Pinch(drive::Driver::PointOn(heart) + Vec2(30, 0), 60, 3, 0);
  // Without a heart above 2.5 the show would have nothing to bring back, and the checks below
  // would prove nothing.
  ASSERT_GT(heart.LocalScale().x, 2.5f);

  driver.Tap(game.buttonPlayStickers);
  EXPECT_TRUE(game.animating);
  driver.Wait(0.3f);
  // Within 0.3 seconds the heart has come down from about 3 to somewhere above 1 and no more than
  // 1.5.
  EXPECT_GT(heart.LocalScale().x, 1);
  EXPECT_LE(heart.LocalScale().x, 1.5f);
  // The source stays the same throughout while its clip changes, so the name is read anew after
  // the show.
  const AudioSource& music = *game.sounds.at(0);
  EXPECT_EQ(music.clip->Name(), "POL-magical-sun-short");
  driver.Wait(6);
  EXPECT_FALSE(game.animating);
  EXPECT_EQ(music.clip->Name(), "Insert-Quarter");
  EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

TEST(StickerPets, EachPlaceLoopsItsOwnSoundWhichMutingAndLeavingStop) {
  drive::AppDriver driver;
  Game& game =
      OpenStoryPlace(driver, "VIS_NAT_Stickers_Histories_2", "enviroments/template_park_1");
  // Source 0 plays the music and source 1 the ambience. Both references are used again after
  // moving to another place, where only the clip is different.
  const AudioSource& music = *game.sounds.at(0);
  const AudioSource& ambience = *game.sounds.at(1);
  ASSERT_TRUE(ambience.clip);
  EXPECT_EQ(ambience.clip->Name(), "ambient_park");
  EXPECT_TRUE(ambience.IsPlaying() && ambience.loop);

  driver.Tap(game.buttonSound);
  // The silence is checked a frame after the tap. On the way back the ambience must sound before
  // any step, and the music after one.
  driver.Step();
  EXPECT_FALSE(ambience.IsPlaying());
  EXPECT_FALSE(music.IsPlaying());
  driver.Tap(game.buttonSound);
  EXPECT_TRUE(ambience.IsPlaying()) << "at once";
  driver.Step();
  EXPECT_TRUE(music.IsPlaying());

  driver.Tap("ButtonExitChallenge");
  driver.Tap(game.exitWindowContainer->object->FindDeep("ButtonLeave"));
  // The sound was turned on again before leaving, so this silence comes from leaving and not from
  // the mute.
  EXPECT_FALSE(ambience.IsPlaying());
  driver.Tap(game.contentInitial->FindDeep("enviroments/template_backyard_1"));
  driver.Wait(1.2f);
  EXPECT_EQ(ambience.clip->Name(), "ambient_backyard");
  EXPECT_TRUE(ambience.IsPlaying());
  EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

TEST(StickerPets, ACatCallsNowAndThenButNotTheOnePlacedLastNorABowl) {
  drive::AppDriver driver;
  Game& game =
      OpenStoryPlace(driver, "VIS_NAT_Stickers_Histories_3", "enviroments/template_living_1");
  driver.Tap(game.toolBar->Find("stickers")->object);
  // Finds the sticker by name instead of by position, and hands back the object last added to the
  // list, which is the one just placed.
  const auto place = [&](std::string_view sticker) {
    if (!game.PanelShown()) driver.Tap(game.stickerToolbarButtonAlt);
    const Ref<Object> button = game.stickersScroll->content->FindDeep(sticker);
    driver.ScrollTo(button);
    driver.Tap(button);
    return game.stickersUsed.back()->object;
  };
  // How much each grows, at the most, over a while.
  const auto pulses = [&](const std::vector<Ref<Object>>& stickers) {
    std::vector<float> most(stickers.size(), 0);
    // Looks after each of 720 frames and keeps the largest width, since a pulse that rises and
    // falls between two looks would be missed.
    for (int frame = 0; frame < 12 * 60; ++frame) {
      driver.Step();
      for (size_t at = 0; at < stickers.size(); ++at)
        most[at] = std::max(most[at], stickers[at]->LocalScale().x);
    }
    return most;
  };
  // The two are placed from left to right, so the tabby is the last one, which must keep still
  // while the black cat calls.
  const Ref<Object> first = place("sticker_cat_black_1"), second = place("sticker_cat_tabby_1");
  const std::vector<float> grown = pulses({first, second});
  EXPECT_GT(grown[0], 1.1f);
  EXPECT_FLOAT_EQ(grown[1], 1);

  driver.Tap(game.buttonReset);
  ASSERT_TRUE(game.stickersUsed.empty());
  const Ref<Object> bowl = place("sticker_milk_bowl_1");
  EXPECT_EQ(bowl->name, "milk");
  // Exactly 1 means that the bowl did not grow in any of the frames.
  EXPECT_FLOAT_EQ(pulses({bowl})[0], 1);
  EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace brinko::art
