/*
 * Checks the widgets' behaviour over simulated time, from text helpers and sound to motion,
 * cameras, dragging and materials. The fixture owns a world and one object, on which the tests
 * hang the widget in question. They set its fields, feed it input where needed, step the world by
 * hand and read the result, so nothing depends on the real clock.
 */
#include <gmock/gmock.h>

#include "challenges/widgets/cameras/sensor_cameras.h"
#include "challenges/widgets/cameras/space_guide.h"
#include "challenges/widgets/drag/drag_3d_simple.h"
#include "challenges/widgets/effects/material_alpha_controller.h"
#include "challenges/widgets/eyes/eye_look.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "challenges/widgets/helpers/string_utils.h"
#include "challenges/widgets/helpers/target_presence.h"
#include "challenges/widgets/layout/screen_fitting.h"
#include "challenges/widgets/motion/aiming.h"
#include "challenges/widgets/motion/animate_scale_up_down.h"
#include "challenges/widgets/motion/move_toward.h"
#include "challenges/widgets/props/pop_up_words.h"
#include "challenges/widgets/props/walk.h"
#include "challenges/widgets/sound/audio_player.h"
#include "challenges/widgets/sound/brinko_progressive_background_music.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/samples.h"
#include "platform/input/input_feed.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/screen.h"

namespace brinko {
namespace {

using testing::ElementsAre;

class Behaviours : public testing::Test {
 protected:
  static Object& At(Vec3 position) {
    Object& object = Object::Create("thing");
    object.SetPosition(position);
    return object;
  }
  static Camera& MainCamera(Vec3 position = Vec3(0)) {
    Object& object = At(position);
    // The tag is set before the camera is added, so the camera is the main one from its first
    // moment.
    object.tag = Camera::kMainTag;
    return object.Add<Camera>();
  }
  static Asset<AudioClip> Clip(std::string name, int seconds) {
    // The clip is silence at 100 samples a second, so 2 seconds means 200 samples. Only its length
    // matters to the tests.
    return MakeAsset<AudioClip>(std::move(name), Samples{std::vector<float>(100 * seconds), 100});
  }
  void Drag(Vec2 from, Vec2 to) {
    // The whole drag is fed before the world steps, so the widgets get press, move and lift within
    // the same stretch of 0.1 s.
    InputFeed::TouchDown(0, from);
    InputFeed::TouchMove(0, to);
    InputFeed::TouchUp(0);
    world.StepSeconds(0.1f);
  }

  // Must stay above thing: members are built in this order, and the object needs a world to be
  // created in.
  World world;
  Object& thing = At(Vec3(0));
};

TEST(Helpers, WorkOnCharactersAndCopeWithEmptyWords) {
  // Positions count characters, not bytes: the ñ takes two bytes in UTF-8, which would make the
  // last one 14. The "la" inside "sala" and "ñla" is no whole word.
  EXPECT_THAT(MathUtils::FindAllWords("la sala, ñla la", "la"), ElementsAre(0, 13));
  // An empty word is found nowhere, rather than at each position.
  EXPECT_THAT(MathUtils::FindAllWords("la sala", ""), ElementsAre());
  // Only the acute accent goes. The ñ and the ô stay.
  EXPECT_EQ(StringUtils::RemoveAccents("Ñandú avô"), "Ñandu avô");
  // The gap has one underscore for each character, four for "niño", and the full stop passed last
  // is dropped.
  EXPECT_EQ(StringUtils::GetToCompleteString("el niño sale.", "niño", "."), "el ____ sale");
  EXPECT_EQ(StringUtils::GetBetween("él [ñu] va", "[", "]"), "ñu");
  EXPECT_EQ(StringUtils::ReplaceFirst("ñu la la", "la", "el"), "ñu el la");
}

TEST(Helpers, ASequenceDealsEachNumberOnceInEveryRound) {
  MathUtils::RandomSequenceGenerator numbers;
  // Both limits are included, so a round is three numbers. A set of three draws holds all of them
  // only if none repeats.
  numbers.SetLimits(3, 5);
  for (int round = 0; round < 10; ++round) {
    EXPECT_THAT((std::set{numbers.GetNext(), numbers.GetNext(), numbers.GetNext()}),
                ElementsAre(3, 4, 5));
  }
}

TEST_F(Behaviours, ASoundSequenceCallsBackAfterItsDelaysUnlessStopped) {
  AudioPlayer& player = thing.Add<AudioPlayer>();
  AudioSource& source = thing.Add<AudioSource>();
  int ended = 0;
  // The result is the length of sound, 1 + 2 = 3, without the delays, and the null clip is passed
  // over. The callback comes after 3 s of sound and two delays of 0.5 s, at about 4 s, which the
  // checks at 3.9 and 4.1 s enclose.
  EXPECT_EQ(
      player.PlaySequence(source, {Clip("a", 1), nullptr, Clip("b", 2)}, 0.5f, [&] { ++ended; }),
      3);
  world.StepSeconds(3.9f);
  EXPECT_EQ(ended, 0);
  world.StepSeconds(0.2f);
  // An empty sequence calls back at once, before the world steps, so the count takes in both this
  // call and the first sequence's.
  player.PlaySequence(source, {}, 0, [&] { ++ended; });
  EXPECT_EQ(ended, 2);

  player.PlaySequence(source, {Clip("a", 1)}, 0, [&] { ++ended; });
  player.StopAllSounds();
  // StopAllSounds drops the pending callback but leaves the source playing.
  EXPECT_TRUE(source.IsPlaying());
  world.StepSeconds(2);
  EXPECT_EQ(ended, 2);
}

TEST_F(Behaviours, MusicAtFullVolumeDucksEveryTime) {
  AudioSource& music = thing.Add<AudioSource>();
  thing.Add<BrinkoProgressiveBackgroundMusic>();
  // Each state comes twice, to show that the music can duck again after it has returned to full
  // volume.
  for (const bool tracking : {true, false, true, false}) {
    World::Get<TargetPresence>().isTracking = tracking;
    world.StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(music.volume, tracking ? 0.4f : 1);
  }
}

TEST_F(Behaviours, AnEyeStaysWithinItsAngleWhereverItsTargetIs) {
  EyeLook& eye = thing.Add<EyeLook>();
  eye.target = At(Vec3(0));
  // A target behind the eye, or right on it where there is no direction, leaves it looking ahead.
  // One at 90 degrees is held at 30. The last lies within reach, at atan(1/10), about 5.7 degrees.
  const std::pair<Vec3, float> cases[] = {
      {kForward, 0}, {-kForward, 0}, {Vec3(0), 0}, {kRight, 30}, {{0, 1, 10}, 5.7f}};
  for (const auto& [position, degrees] : cases) {
    eye.target->SetPosition(position);
    world.StepSeconds(0.1f);
    EXPECT_NEAR(Angle(thing.Forward(), kForward), degrees, 0.1f);
  }
}

TEST_F(Behaviours, ARandomAnimationDiffersFromTheLastUnlessItIsTheOnlyOne) {
  BrinkoCharacter& crab = thing.Add<BrinkoCharacter>();
  EXPECT_EQ(crab.GetRandomAnimation(1), 0);
  EXPECT_EQ(crab.GetRandomAnimation(1), 0);
  // The last pick was 0, so of two choices only 1 is left, and after that only 0. This makes a
  // random method predictable here.
  EXPECT_EQ(crab.GetRandomAnimation(2), 1);
  EXPECT_EQ(crab.GetRandomAnimation(2), 0);
}

TEST_F(Behaviours, AWalkerKeepsItsFeetOnTheCube) {
  const Walk::Cube& cube = thing.Add<Walk::Cube>();
  Object& body = thing.AddChild("walker");
  body.SetPosition({0, 3.5f, 0});
  Object& foot = body.AddChild("down");
  // The foot starts at a height of 3.5 - 0.5 = 3, so a height below 2 later on shows that the
  // walker has come down.
  foot.SetLocalPosition({0, -0.5f, 0});
  body.Add<Walk::Walker>().walk_time = 10;
  world.StepSeconds(4);

  // FilterPosition gives the cube's surface point and normal for the foot. The foot must be on
  // that point, and the body must stand along that normal.
  const auto [point, normal] = cube.FilterPosition(foot.Position());
  EXPECT_LT(foot.Position().y, 2);
  EXPECT_LT(glm::distance(point, foot.Position()), 0.01f);
  EXPECT_LT(Angle(normal, body.Up()), 1);
}

TEST_F(Behaviours, ARouteWaitsForTheWalkAndEndsFacingItsView) {
  const auto controller = MakeAsset<AnimatorController>();
  controller->AddLayer().State("idle").State("walk");
  // Held as a Ref because the route removes itself when done, which the last check sees as an
  // empty Ref.
  const Ref<MoveToward> route = thing.Add<MoveToward>();
  route->animator = thing.Add<Animator>(controller);
  route->walk_animation = "walk";
  route->targets = {At({1, 0, 0}).Add<BoxCollider>(), At({1, 0, 1}).Add<BoxCollider>()};
  route->finishing_view_direction = At({1, 0, -5});
  std::vector<Vec3> stops;
  // Only the first target gets an event of its own, so the second stop is recorded by
  // onAllTargetsReached.
  route->eventByPoint.emplace_back().Connect([&] { stops.push_back(thing.Position()); });
  route->onAllTargetsReached.Connect([&] { stops.push_back(thing.Position()); });

  world.StepSeconds(1);
  // The animator is still in its first state, "idle", so a whole second brings no movement.
  EXPECT_EQ(thing.Position(), Vec3(0));
  route->animator->Play("walk");
  world.StepSeconds(8);
  EXPECT_THAT(stops, ElementsAre(Vec3(1, 0, 0), Vec3(1, 0, 1)));
  // From the last stop at (1, 0, 1), the view point (1, 0, -5) lies straight along -z.
  EXPECT_LT(Angle(thing.Forward(), -kForward), 0.2f);
  EXPECT_FALSE(route);
}

TEST_F(Behaviours, ScalingUpAndDownGoesAtItsPaceAndEndsAtRest) {
  AnimateScaleUpDown& scaler = thing.Add<AnimateScaleUpDown>();
  scaler.SetTargetScale(3);
  scaler.SetSecondsToTarget(1);
  scaler.SetAnimToTarget();
  world.StepSeconds(1);
  // One second in, the scale is halfway from 1 to 3.
  EXPECT_NEAR(thing.LocalScale().y, 2, 0.02f);
  world.StepSeconds(2);
  // Compared exactly, since the scale must settle on its target and not just near it.
  EXPECT_EQ(thing.LocalScale(), Vec3(3));
  scaler.SetAnimToOrigin();
  world.StepSeconds(0.1f);
  // The way back does not take the pace of the way out: the scale is at 1 within 0.1 s.
  EXPECT_EQ(thing.LocalScale(), Vec3(1));
}

TEST_F(Behaviours, ADeadGyroscopeLeavesDraggingWhichAimingSuspends) {
  // An empty reading plays the part of a gyroscope that gives nothing, while the compass and the
  // accelerometer still report.
  InputFeed::Gyroscope({});
  InputFeed::Compass(kUp);
  InputFeed::Acceleration(-kUp);
  world.Step();
  thing.Add<OrientationMan>();
  world.StepSeconds(0.1f);
  // The gyroscope camera is tried first. Dragging works only after it has been given up, hence the
  // further 0.4 s.
  EXPECT_TRUE(thing.Get<CameraGyroscope>());
  world.StepSeconds(0.4f);
  Drag({400, 400}, {320, 400});
  // 80 pixels to the left turn the view by 20 degrees, a quarter of a degree for each pixel.
  EXPECT_NEAR(thing.Euler().y, 20, 0.1f);

  thing.Add<RotateTowardsTarget>();
  Drag({400, 400}, {320, 400});
  // Still 20 and not 40, so the second drag had no effect while the aiming component was there.
  EXPECT_NEAR(thing.Euler().y, 20, 0.1f);
}

TEST_F(Behaviours, TheGuidePointsToWhatIsOutOfView) {
  const Camera& camera = MainCamera();
  SpaceGuide& guide = thing.Add<SpaceGuide>();
  guide.anim = thing.Add<Animator>();
  // The point is behind the camera and above it, so the guide shows and turns to 90 degrees, which
  // is up.
  guide.PointAt(camera, Vec3(0, 5, -1));
  EXPECT_TRUE(guide.anim->GetBool("show"));
  EXPECT_NEAR(thing.Euler().z, 90, 0.1f);
  // About 11 degrees above the line of sight, this point is in view, so the guide hides.
  guide.PointAt(camera, Vec3(0, 1, 5));
  EXPECT_FALSE(guide.anim->GetBool("show"));
}

TEST_F(Behaviours, ANarrowScreenWidensTheViewOnlyOnce) {
  Screen::SetShape(kPhoneScreen);
  Camera& camera = MainCamera();
  camera.orthographic = true;
  camera.object->Add<CameraSizeFixer>(kDesignAspect).animatedSize = true;
  world.StepSeconds(0.1f);
  // The width must be worked out from the first size, 5, in each frame. Starting from the last
  // result would go from 6.09 to about 7.4 on the next step and keep growing.
  EXPECT_NEAR(camera.orthographicSize, 6.09f, 0.01f);
  Screen::SetShape(kTabletScreen);
  world.Step();
  // The wider tablet view needs no correction, so the first size returns exactly.
  EXPECT_EQ(camera.orthographicSize, 5);
}

TEST_F(Behaviours, ADraggedSolidFollowsTheFingerAndReportsWhatLiesBelow) {
  const Camera& camera = MainCamera({0, 0, -10});
  const Ref<Collider2D> mouth = At({2, 1, 0}).Add<BoxCollider2D>();
  thing.Add<BoxCollider>();
  Drag3DSimple& drag = thing.Add<Drag3DSimple>();
  world.StepSeconds(1.1f);
  // The finger's path is projected from world points, so the expected place holds for whatever
  // screen is in use.
  Drag(camera.WorldToScreen(Vec3(0)), camera.WorldToScreen({2, 1, 0}));
  EXPECT_LT(glm::distance(thing.Position(), {2, 1, 0}), 0.01f);
  // The solid has a 3D collider and the mouth a 2D one, so what lies below is looked for among the
  // 2D colliders.
  EXPECT_THAT(drag.lastHits2D, ElementsAre(mouth));
  drag.ReturnToInitialPosition();
  world.StepSeconds(0.2f);
  EXPECT_EQ(thing.Position(), Vec3(0));
}

TEST_F(Behaviours, FadingMaterialsLeavesSharedOnesAlone) {
  const Asset<Material> shared = Material::Lit();
  MeshRenderer& renderer = thing.Add<MeshRenderer>(PrimitiveMesh(Primitive::Cube), shared);
  auto& fader = thing.Add<MaterialAlphaController>();
  fader.delay = 0.5f;
  fader.FadeInMaterials();
  world.StepSeconds(1);
  // After 1 s, 0.5 s has gone on the delay and the rest has brought the alpha halfway.
  EXPECT_NEAR(renderer.GetMaterial()->color.a, 0.5f, 0.05f);
  // The fade must work on the renderer's own copy, or other objects with the same material would
  // fade along.
  EXPECT_EQ(shared->color.a, 1);
  world.StepSeconds(1);
  // Once fully shown, the material goes back to opaque instead of staying blended.
  EXPECT_EQ(renderer.GetMaterial()->blend, BlendMode::Opaque);
}

}  // namespace
}  // namespace brinko
