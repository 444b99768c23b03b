/*
 * Checks how a word's object is built from a template, fitted to its container, tapped and
 * animated. The fixture makes a game and hangs a ball under it, and a tap on the ball comes back
 * to the game through the touch handler. Flashes, pulses and shakes are started through the game
 * and move on as the test steps the world, so the seconds stepped between two calls are part of
 * what is checked.
 */
#include "content/word_objects.h"

#include "behaviours/scene_utils.h"
#include "content/experience.h"
#include "content/experience_raycaster.h"
#include "content/sounds_handler.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/samples.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object_template.h"
#include "tests/core/core_fixture.h"
#include "tests/support/expected_errors.h"

namespace brinko {
namespace {

using testing::ElementsAre;

constexpr Color kBlue{0, 0, 1};

// Keeps the ids it is told of, in order, so that a test can see both which taps arrived and how
// many.
class Game final : public Experience, public ExperienceTouchHandler {
 public:
  std::vector<std::string> touched;
  void OnTouchExperience(const std::string& wordId) override { touched.push_back(wordId); }
};

// The length is samples over rate: 7 seconds are 700 zeros at 100 a second. The low rate keeps the
// buffer small.
Asset<AudioClip> Silence(int seconds) {
  constexpr int kRate = 100;
  return MakeAsset<AudioClip>("silence", Samples{std::vector<float>(seconds * kRate), kRate});
}

class Words : public CoreFixture {
 protected:
  // The templates are registered first because the object is made from them: ball_pelota has none
  // of its own name and is found as ball. The body sits 5 units up, so a fit that forgot to centre
  // it would show.
  static Object& CreateBall(Object& container) {
    for (const char* path : {"Prefabs/Cube 3/ball", "Prefabs/Cube 1/alarm_clock"}) {
      Templates::Register(path, [](Object& root) {
        Object& body = root.AddChild("body");
        body.SetLocalPosition({0, 5, 0});
        body.Add<MeshRenderer>(PrimitiveMesh(Primitive::Cube), Material::Lit(kBlue));
        root.AddChild("body_parts");
      });
    }
    return WordObjects::CreateExperience(
        "ball_pelota", {.container = container, .fitSphereRadio = 2, .touch3dCallback = container});
  }

  static Color ColorOf(Object& word) {
    return word.GetInChildren<MeshRenderer>()->GetMaterial()->color;
  }

  // Must stay above ball: members are initialised in the order they are declared, and CreateBall
  // needs the game's object.
  Game& game = Object::Create("game").Add<Game>();
  Object& ball = CreateBall(*game.object);
};

TEST_F(Words, AreFoundWithoutTheirVariantAndFittedAroundTheContainer) {
  EXPECT_EQ(ball.name, "ball_pelota");
  // The layer goes to the body, while the empty body_parts beside it keeps layer 0.
  EXPECT_EQ(ball.Child(0).layer, WordObjects::kLayer);
  EXPECT_EQ(ball.Child(1).layer, 0);
  const Bounds bounds = SceneUtils::ComputeBounds(ball);
  EXPECT_NEAR(glm::length(bounds.Center()), 0, 1e-3);
  // Half the diagonal of the box is the radius asked for. For a cube that gives a side of 4/√3,
  // about 2.31, so its faces lie about 1.15 from the centre.
  EXPECT_NEAR(glm::length(bounds.Size()) / 2, 2, 1e-3);

  EXPECT_EQ(WordObjects::CreateExperience("alarm_clock").ChildCount(), 2);
  const ExpectedErrors missing;
  // A word without a template still gives an object, under the name without its variant, while the
  // error names the full id.
  EXPECT_EQ(WordObjects::CreateExperience("nothing_cl").name, "nothing");
  EXPECT_THAT(missing.messages, ElementsAre("Objects/nothing_cl"));
}

TEST_F(Words, ReportATapOnlyWhenEnabledAndAtRest) {
  // The ray passes 0.9 from the axis both ways, inside the 1.15 of the fitted cube, so the
  // collider has to follow the fitted size.
  EXPECT_TRUE(ball.Get<Collider>()->Raycast({{0.9f, 0.9f, -10}, kForward}));
  // Of three presses one counts: this one comes before interaction is enabled, and the last comes
  // with no time stepped since the second, so the ball is not yet at rest.
  ball.Send(&PressHandler::OnPress);
  ball.Get<ExperienceRaycaster>()->EnableInteraction();
  ball.Send(&PressHandler::OnPress);
  ball.Send(&PressHandler::OnPress);
  EXPECT_THAT(game.touched, ElementsAre("ball"));
}

TEST_F(Words, OverlappingFlashesEndInTheTrueColour) {
  game.AnimateExperienceError(ball);
  world->StepSeconds(0.6f);
  game.AnimateExperienceError(ball);
  world->StepSeconds(0.6f);
  // At 1.2 seconds the second flash is 0.6 old and still red, so the end of the first must not cut
  // it short. Nor may the second take a red left by the first for the true colour, or the ball
  // would end red.
  EXPECT_EQ(ColorOf(ball), (Color{1, 0, 0}));
  world->StepSeconds(0.6f);
  EXPECT_EQ(ColorOf(ball), kBlue);

  game.AnimateExperienceError(ball);
  // Switched off in the middle of a flash, the object must have its colour back with no further
  // step of the world.
  ball.SetActive(false);
  ball.SetActive(true);
  EXPECT_EQ(ColorOf(ball), kBlue);
}

TEST_F(Words, APulseAndAShakeLeaveTheObjectAsItWas) {
  const Mat4 before = ball.WorldMatrix();
  game.ShakeExperience(ball);
  game.PinExperience(ball);
  world->StepSeconds(0.3f);
  EXPECT_NE(ball.WorldMatrix(), before);
  // Starts again while the first pulse is under way, so the size to return to cannot be the one
  // found at this moment. The comparison below has no tolerance.
  game.PinExperience(ball);
  world->StepSeconds(1);
  EXPECT_EQ(ball.WorldMatrix(), before);

  game.PinExperience(ball);
  // The target goes away during its pulse. The game has to notice, or it would count as pinning
  // for ever.
  ball.Destroy();
  world->StepFrames(2);
  EXPECT_FALSE(game.IsPinning());
}

TEST_F(Words, AnAnimationLastsAsLongAsItsSoundOrItsFirstClip) {
  // Without an object the wait is 1, and for the ball, which has neither animator nor sounds, it
  // is 3.
  EXPECT_EQ(WordObjects::AnimateExperience(nullptr), 1);
  EXPECT_EQ(WordObjects::AnimateExperience(ball), 3);
  struct Case {
    const char* clip;
    float clipSeconds;
    int soundSeconds;
    float wait;
  };
  // A sound decides when there is one: 7 seconds are cut to 5 and 1 is raised to 2. Without a
  // sound the clip's 2.5 stands, but 10 is cut to 6, or to 4 for cow_idle.
  for (const Case& each : {Case{"run", 2.5f, 7, 5},
                           {"run", 2.5f, 1, 2},
                           {"run", 2.5f, 0, 2.5f},
                           {"cow_idle", 10, 0, 4},
                           {"run", 10, 0, 6}}) {
    const auto clip = MakeAsset<AnimationClip>(each.clip);
    clip->length = each.clipSeconds;
    const auto controller = MakeAsset<AnimatorController>();
    // The call below passes 1, and the third state is reached just when the animator gets id 3
    // together with go.
    controller->AddLayer()
        .State("first", clip)
        .State("third")
        .When("id == 3, go", "first", "third");
    Object& nest = Object::Create("nest");
    // The animator sits on a child and the sounds on the nest itself, so the call has to look
    // below the object it is given.
    const Animator& animator = nest.AddChild("model").Add<Animator>(controller);
    if (each.soundSeconds > 0) nest.Add<SoundsHandler>().sounds = {Silence(each.soundSeconds)};

    EXPECT_EQ(WordObjects::AnimateExperience(nest, 1), each.wait);
    world->StepFrames(2);
    EXPECT_TRUE(animator.IsInState("third"));
    // The silent rows read an AudioSource too, though the test adds none: it has to be there and
    // not be playing.
    EXPECT_EQ(nest.Get<AudioSource>()->IsPlaying(), each.soundSeconds > 0);
  }
}

TEST_F(Words, ARandomAnimationNeverRepeats) {
  std::vector<int> drawn(50);
  std::ranges::generate(drawn, [&] { return game.GetRandomAnimation(3); });
  // Neighbours must differ, but a value may come back later, as in 0, 1, 0. The set then shows
  // that all three values are drawn.
  EXPECT_EQ(std::ranges::adjacent_find(drawn), drawn.end());
  EXPECT_THAT(std::set(drawn.begin(), drawn.end()), ElementsAre(0, 1, 2));
}

}  // namespace
}  // namespace brinko
