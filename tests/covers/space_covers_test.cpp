/*
 * Touches the figures of two covers and checks that each answers with the right clip, animation
 * state or change of scale, touch after touch. Cover_JQV has a companion, stars and a rocket;
 * Cover_QZTMX_2024 has numbers, Tovi and book characters. Touches are repeated because the first
 * alone would not show that phrases take turns or that a figure comes back to rest. Sounds are
 * compared by clip name through one helper, which the companion's checks share.
 */
#include <gtest/gtest.h>

#include "challenges/widgets/motion/animate_scale_up_down.h"
#include "covers/family/cover_space.h"
#include "covers/pieces/tap_to_hear.h"
#include "hubs/companions/book_character_hub.h"
#include "hubs/companions/companion_in_cube.h"
#include "hubs/companions/tovi_in_cube.h"
#include "hubs/ring/hub_generation.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/find.h"
#include "shell/speak.h"
#include "tests/covers/cover_fixture.h"

namespace brinko {
namespace {

// Accepts a null source and treats it as silent, so a figure without a voice fails the comparison
// rather than crashing.
std::string Playing(const Ref<AudioSource>& source) {
  return source && source->IsPlaying() && source->clip ? source->clip->Name() : "";
}

std::string Said(const Companion_In_Cube& companion) {
  return Playing(companion.speakCompanion->audioToSpeak);
}

/// Taps the companion once for each phrase, and gives what it said each time.
std::vector<std::string> PhrasesOf(drive::AppDriver& app, int taps) {
  // Looked up once and kept for all the taps, so the companion must exist and stay in the scene
  // throughout.
  const Ref<Companion_In_Cube> companion = FindObject("Companion")->Get<Companion_In_Cube>();
  std::vector<std::string> said;
  for (int i = 0; i < taps; ++i) {
    app.Tap("Companion");
    app.Step(3);
    said.push_back(Said(*companion));
    // Leaves time for the phrase to end, so that the next reading belongs to the next tap.
    app.Wait(4);
  }
  return said;
}

class JqvCover : public CoverScene<Cover_JQV> {
 protected:
  JqvCover() : CoverScene("JQV1", "cover_jqv_1_marker") {}
};

TEST_F(JqvCover, TheHelmetedCompanionSaysTheCoversThreePhrasesInTurn) {
  const Ref<Object> companion = FindObject("Companion");
  ASSERT_TRUE(companion);
  EXPECT_TRUE(companion->FindDeep("spacehelmet(Clone)"));
  const Object& group = *companion->Parent();
  int stars = 0;
  int faces = 0;
  for (int i = 0; i < group.ChildCount(); ++i) {
    // Only the companion's siblings are counted; a star nested deeper would be missed.
    if (group.Child(i).name != "star(Clone)") continue;
    ++stars;
    // Hidden behind the star as it stands, its face would still be drawn in every frame.
    faces += static_cast<bool>(group.Child(i).FindDeep("skull"));
  }
  EXPECT_EQ(stars, 8);
  EXPECT_EQ(faces, 0);
  EXPECT_TRUE(FindObject("moon(Clone)"));
  // Four taps on three phrases show the wrap: the fourth gives phrase_1 again.
  EXPECT_EQ(PhrasesOf(app, 4),
            (std::vector<std::string>{"phrase_1", "phrase_2", "phrase_3", "phrase_1"}));
}

TEST_F(JqvCover, EachTouchOfTheRocketBlastsItOffWithItsRoar) {
  const Ref<Object> rocket = FindObject("rocket_jqv(Clone)");
  ASSERT_TRUE(rocket);
  const Ref<Animator> anim = rocket->GetInChildren<Animator>();
  // Searches all the sources under the rocket at each call, so the test need not know which one
  // carries the roar.
  const auto roars = [&] {
    for (const Ref<AudioSource>& source : rocket->GetAllInChildren<AudioSource>()) {
      if (Playing(source) == "rocket_jqv_launch") return true;
    }
    return false;
  };
  // The second round proves that the rocket can launch again once it has returned to idle.
  for (int launch = 0; launch < 2; ++launch) {
    app.Tap(rocket);
    app.Wait(0.3f);
    EXPECT_TRUE(anim->IsInState("Rocket Jqv State.rocket_launch"));
    EXPECT_TRUE(roars());
    app.Until([&] { return anim->IsInState("Rocket Jqv State.rocket_idle"); }, "the rocket back",
              6);
    app.Wait(0.5f);
  }
}

class QztmxCover : public CoverScene<Cover_QZTMX_2024> {
 protected:
  QztmxCover() : CoverScene("QZTMX", "marker_cover_catalog_2024", {.language = "ES"}) {}
};

TEST_F(QztmxCover, ATouchedNumberSaysItselfAndPulsesEachTime) {
  const Ref<Cover_QZTMX_Number> three = FindObject("number_3")->Get<Cover_QZTMX_Number>();
  ASSERT_TRUE(three);
  // Taken once, before any touch. Comparing both rounds with it would reveal a pulse that left the
  // number slightly larger each time.
  const float rest = three->object->LocalScale().x;
  for (int touch = 0; touch < 2; ++touch) {
    app.Tap("number_3");
    // Ten frames in, the clip must be playing while the scale is above rest; two seconds later the
    // scale must be back within 0.001.
    app.Step(10);
    EXPECT_EQ(Playing(three->audioLetter), "3");
    EXPECT_GT(three->object->LocalScale().x, rest);
    app.Wait(2);
    EXPECT_NEAR(three->object->LocalScale().x, rest, 1e-3f);
  }
}

TEST_F(QztmxCover, ToviGreetsInTurnAndTheBookCharactersStandWithoutARing) {
  const Ref<Tovi_In_Cube> tovi = FindComponent<Tovi_In_Cube>();
  ASSERT_TRUE(tovi);
  EXPECT_TRUE(tovi->toviQZTMX);
  std::vector<std::string> greetings;
  // Three touches on two greetings, so the third must repeat the first.
  for (int touch = 0; touch < 3; ++touch) {
    app.Tap(tovi->object);
    app.Step(3);
    greetings.push_back(Playing(tovi->comp->audioTovi));
    app.Wait(3);
  }
  EXPECT_EQ(greetings,
            (std::vector<std::string>{"tovi_iam_tovi", "tovi_see_you", "tovi_iam_tovi"}));
  EXPECT_EQ(FindComponents<BookCharacterHub>().size(), 2u);
  // The characters carry their hub behaviour, yet no HubGeneration may exist anywhere in the
  // scene.
  EXPECT_TRUE(FindComponents<HubGeneration>().empty());
}

}  // namespace
}  // namespace brinko
