/*
 * Checks how the rows of the catalogue turn animation states, taps and time into sounds and
 * animator parameters. Most tests build a bare animal from a row, force it into a state by name,
 * touch it, and read which clip its sources play. The rest run a row's creation callback under
 * different app modes, or let a word experience build its character and environment from small
 * templates. App modes and the AR controller are shared by the whole process, so tests set what
 * they depend on.
 */
#include "experiences/catalogue/word_behaviour.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ar/brinko_ar_controller.h"
#include "content/sounds_handler.h"
#include "core/app_modes.h"
#include "experiences/catalogue/catalogue.h"
#include "experiences/catalogue/word_experience.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/samples.h"
#include "platform/scene/object.h"
#include "platform/scene/object_template.h"
#include "platform/scene/world.h"
#include "tests/support/expected_errors.h"

namespace brinko {
namespace {

// Returns a copy, so a test may change the row without touching the catalogue. An unknown slug
// throws, which ends the test with the name that was missing.
WordRow RowOf(std::string_view slug) {
  std::vector<WordRow> rows = AllWordRows();
  const auto found = std::ranges::find(rows, slug, &WordRow::slug);
  if (found == rows.end()) throw std::runtime_error("no row for " + std::string(slug));
  return *found;
}

/// An animal of a row, with an animator of the row's states and three seconds of each sound.
class Animal : public testing::Test {
 protected:
  // Builds the animal in the order its parts need: the controller with its states, the animator,
  // the sounds, and last the behaviour that works with them. The controller gets states but no
  // transitions, so a parameter set by a tap moves nothing here; tests change state through Enter.
  // An experience would bring far more than the rules under test.
  void Make(std::string_view slug, std::vector<std::string> sounds) {
    row = RowOf(slug);
    const auto controller = MakeAsset<AnimatorController>();
    AnimatorLayer& layer = controller->AddLayer("Animal State").State("rest");
    for (const StateRule& state : row.behaviour.states) {
      // The layer already has its "rest" state from above, so a row that lists one too must not
      // add it twice.
      if (state.name != "rest") layer.State(state.name);
    }
    if (!row.behaviour.tap.idle.empty()) layer.State(row.behaviour.tap.idle);
    Object& animal = Object::Create(row.slug);
    animator = animal.Add<Animator>(controller);
    SoundsHandler& handler = animal.Add<SoundsHandler>();
    for (const std::string& name : sounds) {
      handler.sounds.push_back(
          MakeAsset<AudioClip>(name, Samples{std::vector<float>(3 * 8000, 0.2f), 8000}));
    }
    behaviour = animal.Add<WordBehaviour>(row.behaviour);
    world.Step();
    world.Step();
  }
  void Enter(const std::string& state) {
    animator->Play(state);
    world.Step();
    world.Step();
  }
  /// The clip that a source was last given, once it has started to sound.
  std::string Playing(int source) const {
    // A source that the behaviour has not made reads as silent, so a test can ask about it before
    // its first sound.
    if (Count(behaviour->sounds) <= source) return "";
    const AudioSource& playing = *behaviour->sounds[source];
    // A source that is set to play but still stands at position 0 counts as silent, which lets the
    // tests tell a delayed start from a sound.
    return playing.IsPlaying() && playing.Position() > 0 && playing.clip ? playing.clip->Name()
                                                                         : "";
  }
  // Clips last three seconds, longer than most waits here, so a test stops them before it checks
  // whether a later event starts a new one.
  void Silence() {
    for (const Ref<AudioSource>& source : behaviour->sounds)
      source->Stop();
  }

  World world;
  WordRow row;
  Ref<Animator> animator;
  Ref<WordBehaviour> behaviour;
};

TEST_F(Animal, TheDragonBreathesOnItsFirstIdleOnlyAndATapFiresGoAlone) {
  Make("dragon", {"dragon_idle_1", "dragon_roar_1", "dragon_roar_2"});
  Enter("dragon_idle");
  EXPECT_EQ(Playing(0), "dragon_idle_1");
  Silence();
  // Passing through another state makes the next line a fresh entry into the idle, not a stay in
  // it.
  Enter("rest");
  Enter("dragon_idle");
  EXPECT_EQ(Playing(0), "");
  behaviour->Touch();
  world.Step();
  EXPECT_TRUE(Playing(0).starts_with("dragon_roar_"));
  EXPECT_EQ(animator->GetInteger("id"), 0);
}

TEST_F(Animal, TheGorillaCallsOutASecondAfterATapAndNeverUntapped) {
  Make("gorilla", {"gorilla_rage", "gorilla_sound_1", "gorilla_sound_2"});
  Enter("gorilla_idle");
  world.StepSeconds(2);
  EXPECT_EQ(Playing(1), "");
  behaviour->Touch();
  // The two checks bracket the second's delay: silent 0.5 s after the tap, sounding at 1.2 s.
  world.StepSeconds(0.5f);
  EXPECT_EQ(Playing(1), "");
  world.StepSeconds(0.7f);
  EXPECT_TRUE(Playing(1).starts_with("gorilla_sound_"));
  Silence();
  Enter("gorilla_rage");
  Enter("gorilla_idle");
  // Longer than the one-second delay, so a call armed by the rage would have begun by now.
  world.StepSeconds(1.5f);
  EXPECT_EQ(Playing(1), "") << "a rage alone does not arm it";
}

TEST_F(Animal, TheCrocodilesTalkIsNotCutOffByAWalkNorAddedToAnOpenMouth) {
  Make("crocodile", {"crocodile_walk_effect", "crocodile_run_effect", "crocodile_open_mouth_effect",
                     "crocodile_talk_effect_1", "crocodile_talk_effect_2"});
  // No state is entered first: the talk has already begun during the two steps in Make.
  const std::string talk = Playing(3);
  ASSERT_TRUE(talk.starts_with("crocodile_talk_effect_"));
  const Asset<AudioClip> first = behaviour->sounds[3]->clip;
  Enter("crocodile_walk");
  EXPECT_EQ(Playing(0), "crocodile_walk_effect");
  // The walk sounds on source 0 while the talk keeps its clip on source 3, so neither replaces the
  // other.
  EXPECT_EQ(behaviour->sounds[3]->clip, first);
  Silence();
  Enter("crocodile_open_mouth");
  EXPECT_EQ(Playing(2), "crocodile_open_mouth_effect");
  // Silence stopped the earlier talk, so a clip on this source would have to be a new one.
  EXPECT_EQ(Playing(3), "");
}

TEST_F(Animal, TheRheaCallsHalfASecondAfterASecondInIdleAndTakesTapsThereOnly) {
  Make("nnandu", {"nnandu_1", "nnandu_2", "nnandu_3", "nnandu_4"});
  Enter("nnandu_eat");
  behaviour->Touch();
  EXPECT_EQ(animator->GetInteger("id"), 0);
  Enter("nnandu_idle");
  // One second in idle and a half-second delay put the call at about 1.5 s, between the checks at
  // 1.3 s and 1.7 s.
  world.StepSeconds(1.3f);
  EXPECT_EQ(Playing(0), "");
  world.StepSeconds(0.4f);
  EXPECT_TRUE(Playing(0).starts_with("nnandu_"));
}

TEST_F(Animal, TheElephantRaisesItsTrunkOncePerTapAndLowersTheWishAsItDoes) {
  Make("elephant", {"elephant_idle_1", "elephant_idle_2", "elephant_idle_3", "elephant_trumpet_1",
                    "elephant_trumpet_2", "elephant_trumpet_3"});
  Enter("elephant_idle");
  behaviour->Touch();
  // The wish is raised within Touch itself, before any step; entering elephant_up then takes it
  // back.
  EXPECT_TRUE(animator->GetBool("up"));
  Enter("elephant_up");
  EXPECT_FALSE(animator->GetBool("up"));
  EXPECT_TRUE(Playing(0).starts_with("elephant_trumpet_"));
  Silence();
  Enter("elephant_idle");
  Enter("elephant_up");
  // Only trumpet clips are ruled out, so another clip on this source does not fail the check.
  EXPECT_FALSE(Playing(0).starts_with("elephant_trumpet_")) << "only a tap arms it again";
}

TEST_F(Animal, TapsDrawANewAnimationEachTime) {
  Make("fox", {"fox_idle", "fox_effect_1", "fox_effect_2", "fox_effect_3"});
  // No drawn id is -1, so the first tap passes whatever it draws. After a 2, say, the next tap
  // must give 0 or 1.
  int last = -1;
  for (int tap = 0; tap < 12; ++tap) {
    Enter("fox_idle");
    behaviour->Touch();
    const int id = animator->GetInteger("id");
    EXPECT_NE(id, last);
    EXPECT_TRUE(id >= 0 && id <= 2);
    last = id;
  }
}

TEST(AnimalRows, TheLionRoarsAtOnceInTheValuesBookOnly) {
  World world;
  AppModes& modes = AppModes::Instance();
  modes.appType = APPTYPE::TQ;
  modes.ARDisplay = ARDISPLAY::BOOKS;
  modes.tqMode = TQMODE::JQV1;
  WordRow lion = RowOf("lion");
  // The row is handed to its own callback, which writes the first animation into this copy.
  lion.onCreated(lion);
  EXPECT_EQ(lion.behaviour.firstAnimation, 2);
  modes.tqMode = TQMODE::WYJ11;
  // A fresh copy is needed, or the 2 written above would still be there.
  lion = RowOf("lion");
  lion.onCreated(lion);
  EXPECT_FALSE(lion.behaviour.firstAnimation);
}

/// A word experience over a template of a few nodes.
class WordOnTarget : public testing::Test {
 protected:
  static Asset<ObjectTemplate> Model(std::string name) {
    return MakeAsset<ObjectTemplate>(name, [](Object& root) {
      Object::Create("SightWordController (1)", root);
      Object::Create("SightWordController (2)", root);
    });
  }

  World world;
};

TEST_F(WordOnTarget, TheLadybugIsHeldInAContainerOutsideAnActivity) {
  for (const bool inChallenge : {false, true}) {
    BrinkoARController::Shared().arInChallenge = inChallenge;
    WordExperience& ladybug = Object::Create("target").Add<WordExperience>(RowOf("ladybug"));
    const Ref<Object> character = ladybug.GetCharacter(Model("ladybug"));
    ASSERT_TRUE(character);
    EXPECT_EQ(character->name, inChallenge ? "ladybug(Clone)" : "ladybug_containe");
    EXPECT_EQ(character->LocalScale().x, inChallenge ? 1 : 0.6f);
  }
  // The controller is shared, so the flag is put back for the tests that run after this one.
  BrinkoARController::Shared().arInChallenge = false;
}

TEST_F(WordOnTarget, AMissingPartOfTheSceneIsLoggedAndTheRestIsBuilt) {
  ExpectedErrors errors;
  WordRow pond = RowOf("worm");
  // The path names no node of the model. With the null template below, that makes two things
  // missing and two messages expected.
  pond.setting.extra = "Nothing/here";
  WordExperience& worm = Object::Create("target").Add<WordExperience>(pond);
  EXPECT_TRUE(worm.GetEnvironment(Model("hippopotamus_environment")));
  EXPECT_FALSE(worm.GetCharacter(nullptr));
  EXPECT_EQ(errors.messages.size(), 2u);
}

}  // namespace
}  // namespace brinko
