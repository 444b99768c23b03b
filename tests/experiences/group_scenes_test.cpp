/*
 * Drives the narrated scenes of the books: figures, clocks, legends, Tolvin's story and the
 * vocalized reading. A test brings up a scene by its target or places it on a page, finds its
 * controller with FindComponent, presses named buttons and compares the clip being spoken, the
 * written text and the active objects. Speech comes either from the scene's own source or from a
 * companion's Speak, so several tests have a small helper that returns the clip's name, or an
 * empty string in silence. The last test shows the legends on two screen shapes and compares
 * rectangles on the screen.
 */
#include "experiences/catalogue/group_scenes.h"

#include <gtest/gtest.h>

#include "book_page.h"
#include "core/texts.h"
#include "hubs/companions/companion_in_cube.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/text/text_3d.h"
#include "shell/speak.h"
#include "tests/covers/cover_fixture.h"

namespace brinko {
namespace {

/// The narrated scenes of the workbook pages, seen through the real tracker and tapped on the
/// screen.
class GroupScene : public BookPage {
 protected:
  /// Shows the page of the book and waits for its scene's controller.
  template <class T>
  T& ShowScene(TQMODE book, const char* target) {
    // FindComponent searches the scene and not just this page, so a controller of the same type
    // left from an earlier page would end the wait at once. The two frames afterwards let a
    // controller that has just appeared run before its fields are read.
    ShowInBook(book, target);
    app.Until([] { return FindComponent<T>() != nullptr; }, target, 10);
    app.Step(2);
    return *FindComponent<T>();
  }
  // A source that holds a clip but is not playing also gives an empty string, so comparing with a
  // name checks both the clip and that it sounds.
  static std::string Said(const Experience& scene) {
    const AudioSource& source = *scene.sounds.at(0);
    return source.clip && source.IsPlaying() ? source.clip->Name() : "";
  }
};

TEST_F(GroupScene, EachFigureButtonShowsOnlyItsFigureWritesItAndSaysIt) {
  Figures2d3d& scene = ShowScene<Figures2d3d>(TQMODE::KVY3, "marker_kvy3_54_yellow_america");
  app.Wait(1);
  EXPECT_EQ(Said(scene), "f23_intro");
  // A default Text means that nothing is written while the intro speaks.
  EXPECT_EQ(scene.tmp->text, Text());
  struct Press {
    const char* button;
    const char* clip;
    // One index over both lists: 0 to 3 are flat figures, 4 to 7 solid ones. Button_3D_1 has 4,
    // which is figures3D[0], and 4 % 4 = 0 picks text3D[0].
    int shown;
  };
  // Solid ones after flat ones, and a button pressed again while it speaks.
  for (const Press& press : {Press{"Button_2D_3", "2D_3", 2}, Press{"Button_3D_1", "3D_1", 4},
                             Press{"Button_3D_1", "3D_1", 4}, Press{"Button_2D_1", "2D_1", 0}}) {
    app.Tap(FindObject(press.button));
    app.Step(2);
    EXPECT_EQ(Said(scene), press.clip);
    // All eight are looked at after each press, so a figure left on by the button before is
    // caught, even in the other list.
    for (int k = 0; k < 8; ++k) {
      const Ref<Object>& figure = k < 4 ? scene.figures2D[k] : scene.figures3D[k - 4];
      EXPECT_EQ(figure->IsActiveSelf(), k == press.shown) << press.button << " " << k;
    }
    const bool flat = std::string_view(press.clip).starts_with("2D");
    EXPECT_EQ(scene.tmp->text, (flat ? scene.text2D : scene.text3D)[press.shown % 4]);
    app.Wait(1);
  }
  // The blank after the full stop belongs to the stored text, so the comparison needs it.
  EXPECT_TRUE(scene.text3D[0].Utf8().ends_with("No rueda. "));
}

TEST_F(GroupScene, AClockButtonCutsTheCompanionsTalkForGoodAndTheAlarmClockRingsInTurn) {
  TypesClocks& room = ShowScene<TypesClocks>(TQMODE::KVY3, "marker_kvy3_24_clock");
  const auto speaking = [&] {
    const Speak& voice = *room.companion->speakCompanion;
    return voice.IsSpeaking() ? voice.audioToSpeak->clip->Name() : "";
  };
  app.Wait(1.2f);
  EXPECT_EQ(speaking(), "types_clocks_1");
  EXPECT_TRUE(room.info_initial->IsActiveSelf());
  app.Tap(FindObject("Button_Dig"));
  app.Step(2);
  EXPECT_EQ(speaking(), "types_clocks_4");
  EXPECT_FALSE(room.info_initial->IsActiveSelf());
  EXPECT_FALSE(room.info_ana->IsActiveSelf());
  EXPECT_TRUE(room.info_dig->IsActiveSelf());
  // The narration does not come back.
  app.Wait(LengthOf(room.ai) + 8);
  EXPECT_EQ(speaking(), "");
  EXPECT_TRUE(room.info_dig->IsActiveSelf());
  app.Tap(FindObject("Button_Ana"));
  app.Step(2);
  EXPECT_EQ(speaking(), "types_clocks_3");
  EXPECT_TRUE(room.info_ana->IsActiveSelf());

  TypesClocksClock& clock = *FindComponent<TypesClocksClock>();
  // The middle tap plays the clip called clock_idle without ringing, so the animator must be in
  // clock_ring after the first and third taps but not after the second.
  for (const char* sound : {"clock_ring", "clock_idle", "clock_ring"}) {
    // A ring from the tap before must be over, or the state check could see the old ring in place
    // of the answer to this tap.
    app.Until([&] { return clock.anim->IsInState("clock_idle"); }, "a quiet clock", 5);
    app.Tap(clock.object);
    app.Step(10);
    EXPECT_EQ(clock.sounds.at(0)->clip->Name(), sound);
    EXPECT_TRUE(clock.sounds.at(0)->IsPlaying());
    EXPECT_EQ(clock.anim->IsInState("clock_ring"), std::string_view(sound) == "clock_ring");
  }
}

TEST_F(BookPage, ALegendButtonTellsItsLegendAndWritesItsTitleAndAgainFromTheStart) {
  PlaceOnPage("latin_legends", {"obj/prefabs/blackboard"});
  LatinLegends& legends = *FindComponent<LatinLegends>();
  app.Wait(0.6f);
  EXPECT_EQ(legends.sounds.at(0)->clip->Name(), "latin_legends_1");
  // B4 comes twice so that a button pressed while its own legend is sounding is covered as well.
  for (const auto& [button, legend] :
       {std::pair{"B2", "pavo"}, std::pair{"B4", "kamshout"}, std::pair{"B4", "kamshout"}}) {
    app.Tap(FindObject(button));
    app.Step(2);
    const AudioSource& voice = *legends.sounds.at(0);
    EXPECT_EQ(voice.clip->Name(), fmt::format("latin_legends_{}", legend));
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_EQ(legends.tmp->text, Texts::GetTextUI(fmt::format("latin_legends_{}", legend)));
    app.Wait(2);
  }
  // A name of none of them tells the last one again.
  legends.PlayLegend("other");
  EXPECT_EQ(legends.sounds.at(0)->clip->Name(), "latin_legends_kamshout");
  // Compared with the literal title, because a lookup on both sides would agree even if the stored
  // text were wrong.
  EXPECT_EQ(legends.tmp->text.Utf8(), "Kamshout y el otoño");
}

TEST_F(BookPage, TolvinRevealsEachElementsButtonAsHeNamesItAndEachExplainsItsElement) {
  PlaceOnPage("tolvin_story", {});
  TolvinStory& story = *FindComponent<TolvinStory>();
  ASSERT_EQ(story.buttons.size(), 4u);
  const auto said = [&] {
    const Speak& voice = *story.tolvin->speak;
    return voice.IsSpeaking() ? voice.audioToSpeak->clip->Name() : "";
  };
  app.Wait(0.7f);
  EXPECT_EQ(said(), "tolvin_story_1");
  for (const Ref<Object>& button : story.buttons)
    EXPECT_FALSE(button->IsActiveSelf());
  // In the same order as story.buttons, since k indexes both.
  const char* elements[] = {"narrador", "personajes", "tiempo", "ambiente"};
  for (size_t k = 0; k < 4; ++k) {
    app.Until([&] { return said() == elements[k]; }, elements[k], 20);
    // Buttons stay once they are revealed. When "tiempo" is spoken k is 2, so buttons 0 to 2 are
    // active and 3 is still hidden.
    for (size_t other = 0; other < 4; ++other)
      EXPECT_EQ(story.buttons[other]->IsActiveSelf(), other <= k) << elements[k];
  }
  // Silence first, so that the clip heard after the tap can only come from the button.
  app.Until([&] { return said().empty(); }, "the end of the narration", 20);
  app.Tap(story.buttons[2]);
  app.Step(2);
  EXPECT_EQ(said(), "tolvin_story_4_tiempo");
  EXPECT_EQ(story.tmp->text, Texts::GetTextUI("tolvin_story_4_tiempo"));
  // It reads to the child as it is written, from left to right and upright: seen from behind, as
  // it once was, its lines came out mirrored.
  {
    const Camera& eye = *Camera::Main();
    const Object& floor = *story.tmp->object;
    // Three nearby points are projected to the screen to find where the text's right and up
    // directions lead. Mirrored lines would make along.x negative; the factor 2 also limits their
    // tilt to about 26 degrees, and up.y must be positive for upright letters.
    const Vec3 at = eye.WorldToScreen(floor.Position());
    const Vec3 along = eye.WorldToScreen(floor.Position() + floor.Right() * 0.01f) - at;
    const Vec3 up = eye.WorldToScreen(floor.Position() + floor.Up() * 0.01f) - at;
    EXPECT_GT(along.x, 2 * std::abs(along.y));
    EXPECT_GT(up.y, 0);
  }

  // At rest he makes a gesture and talks; not while he is moving.
  Tolvin& tolvin = *story.tolvin;
  std::vector<int> ids;
  for (int tap = 0; tap < 3; ++tap) {
    app.Until([&] { return tolvin.anim->IsInState("Tolvin State.idle"); }, "rest", 20);
    app.Tap(tolvin.object);
    app.Step(10);
    ids.push_back(tolvin.anim->GetInteger("id"));
    EXPECT_TRUE(said().starts_with("tolvin_")) << said();
    // The voice is cut while the gesture goes on. Any speech after the next tap would then be a
    // new answer, which he must not give while moving.
    tolvin.speak->StopVoiceSeq();
    app.Tap(tolvin.object);
    app.Step(2);
    EXPECT_EQ(said(), "");
  }
  // Only neighbouring gestures must differ; the third may be the same as the first.
  EXPECT_NE(ids[0], ids[1]);
  EXPECT_NE(ids[1], ids[2]);
}

TEST_F(GroupScene, TheCompanionReadsItsPageWhichTheChildPausesGoesOnWithAndStartsAgain) {
  struct Page {
    TQMODE book;
    const char* target;
    const char* clip;
  };
  // The first two pages share a target and differ only in the book, so the clip must follow the
  // book and not the marker alone.
  for (const Page& page : {Page{TQMODE::VKT56, "marker_vkt56_vocalized_reading", "vkt56_pag4"},
                           Page{TQMODE::VKT45, "marker_vkt56_vocalized_reading", "vkt45_pag3"},
                           Page{TQMODE::VKT45, "marker_vkt45_vocalized_reading", "vkt45_pag9"}}) {
    VKTVocalizedReading& reading = ShowScene<VKTVocalizedReading>(page.book, page.target);
    AudioSource& voice = *reading.cic->speakCompanion->audioToSpeak;
    EXPECT_EQ(voice.clip->Name(), page.clip);
    EXPECT_TRUE(voice.IsPlaying());
    const Ref<Object> play = FindObject("ButtonPlay");
    const auto& button = *play->Get<VKTVocalizedReadingButton>();
    // Lets the voice get far enough in for a restart to show: after resuming, the position is at
    // least pausedAt, while two frames after a restart it is below it.
    app.Wait(1.5f);
    app.Tap(play);
    app.Step(2);
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_TRUE(button.iconPlay->IsActiveSelf());
    EXPECT_FALSE(button.iconPause->IsActiveSelf());
    const float pausedAt = voice.Position();
    app.Wait(1);
    EXPECT_EQ(voice.Position(), pausedAt);
    app.Tap(play);
    app.Step(2);
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_GE(voice.Position(), pausedAt);
    EXPECT_TRUE(button.iconPause->IsActiveSelf());
    // Paused again, the other button starts the page afresh and leaves the picture as it is.
    app.Tap(play);
    app.Step(2);
    app.Tap(FindObject("ButtonRestart"));
    app.Step(2);
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_LT(voice.Position(), pausedAt);
    EXPECT_TRUE(button.iconPlay->IsActiveSelf());
    // The page is taken away and given time to go, so that the next ShowScene does not find this
    // reading and take it for its own.
    drive::ShowTargets(app, {});
    app.Wait(3);
  }
}

/// The legends' page of Quelu's book, shown to the camera, on each screen.
class LegendsOnScreen : public CoverScene<LatinLegends>,
                        public testing::WithParamInterface<ScreenShape> {
 protected:
  LegendsOnScreen()
      : CoverScene("WYJ30", "marker_wyj30_p81", {.language = "ES", .screen = GetParam()}) {}
};

TEST_P(LegendsOnScreen, ItsButtonsStandWhollyOnTheScreenAndClearOfTheAppsButtons) {
  const std::vector<std::pair<std::string, Rect>> controls = ControlsSeen();
  // Makes sure that the app's own buttons were found. With an empty list the overlap loop below
  // would pass without comparing anything.
  ASSERT_TRUE(std::ranges::any_of(
      controls, [](const auto& control) { return control.first == "ButtonActivities"; }));
  const Vec2 screen = GetParam().pixels;
  for (const char* name : {"B1", "B2", "B3", "B4"}) {
    const std::optional<Rect> seen = drive::SeenRect(*FindObject(name));
    ASSERT_TRUE(seen) << name;
    EXPECT_GT(seen->min.x, 0) << name;
    EXPECT_LT(seen->Max().x, screen.x) << name;
    for (const auto& [control, rect] : controls)
      EXPECT_FALSE(seen->Overlaps(rect)) << name << " under " << control;
  }
}

// The names go by position: index 0 is the phone, so the order of the values and the naming
// function must change together.
INSTANTIATE_TEST_SUITE_P(Screens, LegendsOnScreen, testing::Values(kPhoneScreen, kTabletScreen),
                         [](const auto& info) { return info.index == 0 ? "Phone" : "Tablet"; });

}  // namespace
}  // namespace brinko
