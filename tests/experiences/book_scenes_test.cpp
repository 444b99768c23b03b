/*
 * Places book scenes on a tracked page one by one, taps their characters and checks the spoken
 * lines, gestures and timing. Place puts the content on the page and returns its scene component;
 * Said and Taps then turn what is heard and seen into names that can be compared. Since lines and
 * gestures are partly chosen at random, many tests check prefixes and that neighbours differ, not
 * exact sequences. Three further fixtures run on a phone and a tablet screen to check that things
 * fit.
 */
#include "experiences/catalogue/book_scenes.h"

#include <gtest/gtest.h>

#include "book_page.h"
#include "challenges/kit/words/character_look.h"
#include "experiences/catalogue/rainbow_pumbi.h"
#include "hubs/companions/book_character_hub.h"
#include "hubs/ring/hub_generation.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/render/mesh_renderer.h"
#include "platform/text/text_3d.h"
#include "tools/drive/driver/sight.h"

namespace brinko {
namespace {

/// A book character's scene on a page, seen through the real tracker and tapped on the screen.
class BookScene : public BookPage {
 protected:
  using BookPage::BookPage;

  // Finds the scene's component under "Group" once the content is built. It throws where an ASSERT
  // would be usual, because those return nothing and cannot be used in a function that returns a
  // reference. The reference belongs to the content on the page, so take a new one after placing
  // another slug.
  template <class T>
  T& Place(const char* slug, std::vector<std::string> bundles = {}) {
    PlaceOnPage(slug, std::move(bundles));
    T* found = FindObject("Group")->GetInChildren<T>().Get();
    if (!found) throw std::runtime_error(std::string("no scene in ") + slug);
    return *found;
  }

  // Gives the name of the clip only while it sounds. A line that has ended reads as "", the same
  // as silence, so callers must ask while it is being spoken.
  static std::string Said(const Experience& scene) {
    const AudioSource& source = *scene.sounds.at(0);
    return source.clip && source.IsPlaying() ? source.clip->Name() : "";
  }

  struct Tapped {
    std::string line;
    /// The gesture asked of the character's state machine, and the one that it then makes.
    int id;
    // Stays empty if none of the known gestures is seen in time.
    std::string gesture;
  };
  /// What each tap starts; `states` begins the names of the gestures.
  template <class T>
  std::vector<Tapped> Taps(T& scene, int count, const std::string& states) {
    std::vector<Tapped> seen;
    for (int tap = 0; tap < count; ++tap) {
      app.Tap(scene.character->object);
      app.Step(2);
      Tapped tapped{Said(scene), scene.character->anim->GetInteger("id"), ""};
      // Quelu's wave comes a second after the tap.
      for (int frame = 0; frame < 90 && tapped.gesture.empty(); ++frame) {
        app.Step();
        for (const char* name : {"hand_waving", "help_up", "explanation"}) {
          if (scene.character->anim->IsInState(states + name)) tapped.gesture = name;
        }
      }
      seen.push_back(tapped);
      app.Wait(3);
    }
    return seen;
  }

  /// The character keeps quiet: the scene's voice moves its mouth.
  static void ExpectTheSceneSpeaksForIt(const CharacterScene& scene) {
    for (const Ref<AudioSource>& own : scene.character->sounds)
      EXPECT_FALSE(own->IsPlaying());
    EXPECT_GT(scene.character->object->FindDeep("mouth")->Get<MeshRenderer>()->blendShapeWeight,
              0.f);
  }
};

TEST_F(BookScene, PumbiSaysAFriendshipLineAtOnceAfterTwoSecondsAndAnotherAtEachTap) {
  FriendshipPumbi& scene = Place<FriendshipPumbi>("friendship_pumbi");
  ASSERT_TRUE(scene.character);
  EXPECT_EQ(Said(scene), "");
  // Place has already waited half a second, so this makes 2.1 s, just past the two after which the
  // line starts.
  app.Wait(1.6f);
  EXPECT_EQ(Said(scene), fmt::format("friendship_pumbi_{}", scene.lastNS));
  // A few frames for the mouth to open before its weight is read.
  app.Step(6);
  ExpectTheSceneSpeaksForIt(scene);
  app.Wait(4);
  // The hearts round Pumbi take the taps.
  const auto taps = Taps(scene, 6, "Pumbi State.pumbi_");
  for (size_t k = 0; k < taps.size(); ++k) {
    EXPECT_TRUE(taps[k].line.starts_with("friendship_pumbi_")) << taps[k].line;
    EXPECT_NE(taps[k].gesture, "");
    // The first tap has no earlier one to be compared with; from the second on, neither line nor
    // gesture may repeat the one before.
    if (k == 0) continue;
    EXPECT_NE(taps[k].line, taps[k - 1].line);
    EXPECT_NE(taps[k].id, taps[k - 1].id);
  }
}

TEST_F(BookScene, TheRobotLiesInPiecesAndBeepsBesidePumbiWithoutCuttingItsLine) {
  PumbiRobot& scene = Place<PumbiRobot>("pumbi_robot");
  const Ref<Object> robot = FindObject("Group")->Find("robot(Clone)");
  ASSERT_TRUE(robot);
  // Below its parent's origin, the head is lying on the ground and not sitting on a body.
  EXPECT_LT(robot->FindDeep("robot_head")->LocalPosition().y, 0.f);
  EXPECT_TRUE(scene.character->object->FindDeep("nut_wrench(Clone)"));
  // Past Pumbi's greeting.
  app.Wait(3);
  const auto taps = Taps(scene, 4, "Pumbi State.pumbi_");
  for (size_t k = 1; k < taps.size(); ++k) {
    EXPECT_NE(taps[k].line, taps[k - 1].line);
    EXPECT_NE(taps[k].id, taps[k - 1].id);
  }
  // Pumbi is set talking first, and the robot is tapped two frames later. The beeps have a source
  // of their own, so both must sound at once and the line must still be the same.
  app.Tap(scene.character->object);
  app.Step(2);
  const std::string line = Said(scene);
  EXPECT_TRUE(line.starts_with("pumbi_robot_")) << line;
  app.Tap(robot);
  app.Step(2);
  const AudioSource& beeps = *robot->Get<PumbiRobotRobot>()->sounds.at(0);
  EXPECT_TRUE(beeps.IsPlaying());
  EXPECT_TRUE(beeps.clip->Name().starts_with("robot_voice_pumbi_"));
  EXPECT_EQ(Said(scene), line);
}

TEST_F(BookScene, QueluPaintsWithABrushAndAPaletteAndNeverRepeatsItsOpeningLineOnATap) {
  QueluPaint& scene = Place<QueluPaint>("quelu_paint", {"obj/prefabs/brush"});
  const Ref<Object> hand = scene.character->object->FindDeep("hands");
  EXPECT_TRUE(hand->Find("brush(Clone)"));
  EXPECT_TRUE(hand->Find("PlanePalette"));
  app.Wait(1.6f);
  EXPECT_EQ(Said(scene), "quelu_paint_1");
  // 0.5 + 1.6 + 1.5 = 3.6 s after the scene was built; the line began at about two seconds and the
  // wave follows a second later.
  app.Wait(1.5f);
  EXPECT_TRUE(scene.character->anim->IsInState("Quelu State.quelu_hand_waving"));
  ExpectTheSceneSpeaksForIt(scene);
  app.Wait(5);
  const auto taps = Taps(scene, 6, "Quelu State.quelu_");
  for (size_t k = 0; k < taps.size(); ++k) {
    EXPECT_TRUE(taps[k].line.starts_with("quelu_paint_")) << taps[k].line;
    // The first line is kept for the opening, so taps draw from the others only.
    EXPECT_NE(taps[k].line, "quelu_paint_1");
    EXPECT_TRUE(taps[k].gesture == "hand_waving" || taps[k].gesture == "help_up");
    if (k > 0) EXPECT_NE(taps[k].line, taps[k - 1].line);
  }
}

TEST_F(BookScene, PumbiShowsAPictureInItsCloudThenSaysAndWritesItsWordAndAsksAgainAtATap) {
  for (const char* slug : {"pumbi_diphthong", "pumbi_hiatus"}) {
    PumbiPictureWord& scene = Place<PumbiPictureWord>(slug);
    // The cloud's machine opens and closes what it holds.
    const Ref<Object> cloud = scene.cloud->object->FindDeep("body");
    ASSERT_TRUE(cloud);
    EXPECT_LT(cloud->LocalScale().x, 0.01f);
    std::vector<std::string> pictures;
    // The first turn starts by itself and the later ones by the tap at the end of this loop. The
    // tap just below therefore always falls into a running turn and must change nothing.
    for (int turn = 0; turn < 4; ++turn) {
      // Asked for nothing while a turn runs, the first one too.
      app.Tap(scene.character->object);
      app.Step();
      EXPECT_FALSE(scene.canTouch);
      EXPECT_FALSE(scene.currentPlaneOption->IsActiveSelf());
      app.Until([&] { return scene.currentPlaneOption->IsActiveSelf(); }, "the picture", 20);
      EXPECT_GT(cloud->LocalScale().x, 0.5f);
      EXPECT_TRUE(scene.cloud->anim->IsInState("cloud_comic_opened") ||
                  scene.cloud->anim->IsInState("cloud_comic_open"));
      // The picture comes first and the word stays hidden, while the clip ending in "_1" asks for
      // it. The answer is spoken and written within the 5.2 s that follow.
      EXPECT_FALSE(scene.currentWord->IsActiveSelf());
      EXPECT_TRUE(scene.ai->Name().ends_with("_1")) << scene.ai->Name();
      pictures.push_back(scene.currentOption);
      app.Wait(5.2f);
      EXPECT_EQ(Said(scene), fmt::format("{}_correct_{}", slug, scene.currentOption));
      EXPECT_TRUE(scene.currentWord->IsActive());
      app.Until([&] { return scene.canTouch; }, "the end of the turn", 20);
      app.Wait(0.5f);
      // With the turn over, the picture is put away and the cloud is shut again, as it was before
      // the first turn.
      EXPECT_FALSE(scene.currentPlaneOption->IsActiveSelf());
      EXPECT_LT(cloud->LocalScale().x, 0.01f);
      app.Tap(scene.character->object);
      app.Step();
    }
    // A picture may come back later, but not in two turns running.
    for (size_t k = 1; k < pictures.size(); ++k)
      EXPECT_NE(pictures[k], pictures[k - 1]);
  }
}

/// Pumbi's speech cloud on each screen, with the picture and the word that it holds.
class PumbiCloudOnScreen : public BookScene, public testing::WithParamInterface<ScreenShape> {
 protected:
  // Hands the screen to the base, which starts the app with it, so each shape gets a fresh app.
  PumbiCloudOnScreen() : BookScene(GetParam()) {}
};

TEST_P(PumbiCloudOnScreen, StaysOnTheScreenAndHoldsItsWord) {
  for (const char* slug : {"pumbi_diphthong", "pumbi_hiatus"}) {
    SCOPED_TRACE(slug);
    PumbiPictureWord& scene = Place<PumbiPictureWord>(slug);
    // The first turn runs without a tap, so waiting is enough to have the word written.
    app.Until([&] { return scene.currentWord && scene.currentWord->IsActive(); }, "the word", 20);
    app.Wait(0.5f);
    const Rect cloud = *drive::SeenRect(*scene.cloud->object);
    const Rect word = *drive::SeenRect(*scene.currentWord);
    const Vec2 screen = GetParam().pixels;
    EXPECT_GT(cloud.min.x, 0);
    EXPECT_LT(cloud.Max().x, screen.x);
    // The word is written inside the cloud, not under it over Pumbi's head.
    EXPECT_GT(word.min.y, cloud.min.y + cloud.size.y * 0.2f);
    // The word must lie between the cloud's left and right edges, as the cloud must between those
    // of the screen.
    EXPECT_LT(word.Max().x, cloud.Max().x);
    EXPECT_GT(word.min.x, cloud.min.x);
  }
}

// The names go by position: index 0 is the phone only because it is listed first, so keep the two
// in step.
INSTANTIATE_TEST_SUITE_P(Screens, PumbiCloudOnScreen, testing::Values(kPhoneScreen, kTabletScreen),
                         [](const auto& info) { return info.index == 0 ? "Phone" : "Tablet"; });

/// Quelu's pronouns scene on each screen.
class QueluFriendsOnScreen : public BookScene, public testing::WithParamInterface<ScreenShape> {
 protected:
  QueluFriendsOnScreen() : BookScene(GetParam()) {}
};

TEST_P(QueluFriendsOnScreen, WennaAndKupoPaintNothingAtTheScreensSidesEarsAndAll) {
  Place<QueluPronouns>("quelu_pronouns");
  app.Wait(2);
  for (const char* name : {"wenna", "kupo"}) {
    const Ref<Object> sprite = FindObject(fmt::format("tq_wyj30_{}_quelu(Clone)", name));
    // Being seen at all is checked first, since a sprite that is not drawn would also paint
    // nothing at the sides.
    ASSERT_TRUE(sprite && drive::SeenRect(*sprite)) << name;
    EXPECT_EQ(drive::PaintedAtTheSides(*sprite), 0u) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, QueluFriendsOnScreen,
                         testing::Values(kPhoneScreen, kTabletScreen),
                         [](const auto& info) { return info.index == 0 ? "Phone" : "Tablet"; });

/// Pumbi's flight on each screen.
class PumbiRocketOnScreen : public BookScene, public testing::WithParamInterface<ScreenShape> {
 protected:
  PumbiRocketOnScreen() : BookScene(GetParam()) {}
};

TEST_P(PumbiRocketOnScreen, ItsSignPaintsNothingAtTheScreensSides) {
  PumbiRocket& scene = Place<PumbiRocket>("pumbi_rocket");
  // The sign is hidden at first and appears by itself while Pumbi talks; the second after that
  // lets it come to its place.
  app.Until([&] { return scene.planeText->IsActiveSelf(); }, "the sign", 10);
  app.Wait(1);
  ASSERT_TRUE(drive::SeenRect(*scene.planeText));
  EXPECT_EQ(drive::PaintedAtTheSides(*scene.planeText), 0u);
}

INSTANTIATE_TEST_SUITE_P(Screens, PumbiRocketOnScreen, testing::Values(kPhoneScreen, kTabletScreen),
                         [](const auto& info) { return info.index == 0 ? "Phone" : "Tablet"; });

TEST_F(BookScene, QueluSaysThePronounsAtEachTapAndItsFriendsPopAndJumpInTurnFromRest) {
  QueluPronouns& scene = Place<QueluPronouns>("quelu_pronouns");
  app.Wait(1.6f);
  EXPECT_EQ(Said(scene), "quelu_pronouns_1");
  // Waits out the opening clip, whatever its length, and a little more, by which time the
  // companion line has followed.
  app.Wait(LengthOf(scene.ai) + 1.2f);
  EXPECT_EQ(Said(scene), "quelu_pronouns_companion_1");
  for (int tap = 0; tap < 2; ++tap) {
    app.Tap(scene.object);
    app.Step(2);
    // Each tap starts again from the first line, not from the companion line that was heard last.
    EXPECT_EQ(Said(scene), "quelu_pronouns_1");
    app.Wait(1);
  }
  for (const char* name : {"kupo", "wenna"}) {
    WordBehaviour& sprite =
        *FindObject(fmt::format("tq_wyj30_{}_quelu(Clone)", name))->Get<WordBehaviour>();
    std::vector<std::string> moves;
    for (int tap = 0; tap < 4; ++tap) {
      // A sprite answers a tap only at rest, so without this wait the tap could be ignored and the
      // order of moves would be lost.
      app.Until([&] { return sprite.anim->IsInState(fmt::format("{}_idle", name)); }, "rest", 10);
      app.Tap(sprite.object);
      app.Step(10);
      EXPECT_TRUE(sprite.sounds.at(0)->clip->Name().starts_with("effect_squeaky_"));
      // Whatever is not the popup is written down as a jump; the comparisons after the loop show
      // that there are two different moves.
      moves.push_back(sprite.anim->IsInState(fmt::format("{}_popup", name)) ? "popup" : "jumps");
      // Away from rest it does nothing, not even squeak.
      sprite.sounds.at(0)->Stop();
      app.Tap(sprite.object);
      app.Step(2);
      EXPECT_FALSE(sprite.sounds.at(0)->IsPlaying());
    }
    // The two moves take turns, for example popup, jumps, popup, jumps. Either may come first, so
    // moves are compared with each other and not with fixed names.
    EXPECT_NE(moves[0], moves[1]);
    EXPECT_EQ(moves[0], moves[2]);
    EXPECT_EQ(moves[1], moves[3]);
  }
}

TEST_F(BookScene, PumbiIntroducesDrabexWhoSqueaksAtEveryTapAndFliesOnlyFromItsRest) {
  PumbiDrabex& scene = Place<PumbiDrabex>("pumbi_drabex");
  // The three lines must be heard in this order, as each wait starts only when the one before has
  // been met.
  for (const char* line : {"pumbi_drabex_1", "pumbi_drabex_2", "pumbi_drabex_3"})
    app.Until([&] { return Said(scene) == line; }, line, 20);
  const auto taps = Taps(scene, 4, "Pumbi State.pumbi_");
  for (size_t k = 0; k < taps.size(); ++k) {
    EXPECT_TRUE(taps[k].line.starts_with("pumbi_above_drabex_")) << taps[k].line;
    if (k == 0) continue;
    EXPECT_NE(taps[k].line, taps[k - 1].line);
    EXPECT_NE(taps[k].id, taps[k - 1].id);
  }
  Drabex& drabex = *FindComponent<Drabex>();
  const AudioSource& squeak = *drabex.sounds.at(0);
  std::vector<int> ids;
  for (int tap = 0; tap < 3; ++tap) {
    app.Until([&] { return drabex.anim->IsInState("Drabex State.drabex_fly_idle"); }, "rest", 10);
    // The cat's body carries the tap to Drabex.
    app.Tap(drabex.object->Child(0).Child(0));
    app.Step();
    EXPECT_TRUE(squeak.IsPlaying());
    EXPECT_TRUE(squeak.clip->Name().starts_with("effect_squeaky_"));
    ids.push_back(drabex.anim->GetInteger("id"));
    // Ids from 2 up are the flights that a tap may ask for, and no two in a row may be the same.
    EXPECT_GE(ids.back(), 2);
    if (tap > 0) EXPECT_NE(ids[tap], ids[tap - 1]);
    // Time to leave the rest state. Without it the next wait for rest could end at once, on the
    // rest from before this flight.
    app.Step(20);
  }
}

TEST_F(BookScene, PumbiFliesOnlyOnceItHasToldWhatItKnowsOfRocketsAndNeverTheSameFlightTwice) {
  PumbiRocket& scene = Place<PumbiRocket>("pumbi_rocket");
  ASSERT_TRUE(scene.brj && scene.planeText);
  EXPECT_FALSE(scene.planeText->IsActiveSelf());
  EXPECT_TRUE(scene.brj->sounds.at(1)->loop);
  // This Pumbi flies as its pack takes it, not turning to the camera.
  EXPECT_FALSE(scene.character->object->Get<CharacterLook>());
  app.Until([&] { return Said(scene) == "pumbi_rocket_0"; }, "its hello", 5);
  // A tap during the hello must not cut it short, so the same line is expected two frames later.
  app.Tap(scene.character->object);
  app.Step(2);
  EXPECT_EQ(Said(scene), "pumbi_rocket_0");
  app.Until([&] { return Said(scene) == "pumbi_rocket_you_know"; }, "what it knows", 10);
  EXPECT_TRUE(scene.planeText->IsActiveSelf());
  // Still telling it, it takes no tap.
  app.Tap(scene.character->object);
  app.Step(2);
  EXPECT_EQ(Said(scene), "pumbi_rocket_you_know");
  app.Until([&] { return scene.canTouch; }, "the end of its telling", 10);
  std::vector<int> flights;
  for (int tap = 0; tap < 4; ++tap) {
    app.Tap(scene.character->object);
    app.Step(2);
    EXPECT_TRUE(Said(scene).starts_with("pumbi_rocket_")) << Said(scene);
    EXPECT_TRUE(scene.brj->sounds.at(0)->clip->Name().starts_with("jetpack_effect_"));
    // The flight is read from the animator of brj, which carries Pumbi, and not from Pumbi's own.
    flights.push_back(scene.brj->anim->GetInteger("id"));
    if (tap > 0) EXPECT_NE(flights[tap], flights[tap - 1]);
    // Leaves time for the flight to end before the next tap asks for another.
    app.Wait(3.5f);
  }
}

TEST_F(BookScene, UnderTheRainbowPumbiWavesAndSaysHelloInItsOwnVoiceAndTheRainbowChimes) {
  RainbowPumbi& meadow = Place<RainbowPumbi>("rainbow_pumbi");
  ASSERT_TRUE(meadow.aEnv);
  const AudioSource& birds = *meadow.aEnv;
  EXPECT_TRUE(birds.IsPlaying() && birds.loop);
  EXPECT_EQ(birds.clip->Name(), "rainbow_pumbi_env");
  BookCharacterHub& pumbi = *FindObject("Group")->GetInChildren<BookCharacterHub>();
  // No ring of activities round it.
  EXPECT_FALSE(pumbi.object->GetInChildren<HubGeneration>());
  // The wave comes without a tap; two frames more and the greeting must be sounding from Pumbi's
  // own source.
  app.Until([&] { return pumbi.anim->IsInState("Pumbi State.pumbi_hand_waving"); }, "the wave", 3);
  app.Step(2);
  const AudioSource& voice = *pumbi.sounds.at(0);
  ASSERT_TRUE(voice.IsPlaying() && voice.clip);
  EXPECT_TRUE(voice.clip->Name().starts_with("pumbi_hello_")) << voice.clip->Name();
  app.Wait(4);
  const Ref<Object> rainbow = FindObject("Rainbow");
  ASSERT_TRUE(rainbow);
  const WordBehaviour& chimes = *rainbow->Get<WordBehaviour>();
  for (int tap = 0; tap < 2; ++tap) {
    app.Tap(rainbow);
    app.Step(2);
    const AudioSource& chime = *chimes.sounds.at(0);
    ASSERT_TRUE(chime.IsPlaying() && chime.clip);
    EXPECT_EQ(chime.clip->Name(), "rainbow_touch");
    // Gives the first chime time to fade, so that the second tap has to start one of its own.
    app.Wait(3);
  }
}

}  // namespace
}  // namespace brinko
