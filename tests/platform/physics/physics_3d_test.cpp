/*
 * Builds small scenes of colliders, bodies and handlers, steps the world and compares the outcome
 * with values worked out by hand. It covers presses through a camera, ray and overlap queries,
 * falling and resting bodies, triggers and a walking character. The fixture places the shapes in a
 * world of its own for each test, and a recorder on an object notes which callbacks reach it and
 * in what order. Queries are asked directly, whereas contacts and presses show only after frames
 * have been stepped.
 */
#include <gmock/gmock.h>

#include "platform/input/input.h"
#include "platform/input/input_feed.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/handlers.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/screen.h"
#include "platform/scene/world.h"

namespace brinko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes callbacks down as short words in the order they come, with + and - before the name of
// what entered or left a trigger. Drags are counted apart, so the list of events doesn't depend on
// how many frames a press lasts.
struct Recorder final : Component, PressHandler, TriggerHandler, CollisionHandler {
  void OnPress() override { events.push_back("down"); }
  void OnPressDrag() override { ++drags; }
  void OnPressClick() override { events.push_back("click"); }
  void OnPressTap() override { events.push_back("tap"); }
  void OnRelease() override { events.push_back("up"); }
  void OnTriggerEnter(Collider& other) override { events.push_back("+" + other.object->name); }
  void OnTriggerExit(Collider& other) override { events.push_back("-" + other.object->name); }
  void OnCollisionEnter(const Collision& collision) override { impacts.push_back(collision); }

  std::vector<std::string> events;
  std::vector<Collision> impacts;
  int drags = 0;
};

class Physics3D : public testing::Test {
 protected:
  // Places and scales the object before adding the shape, so the shape never exists at another
  // pose. The caller reaches the object through the returned component.
  template <class Shape>
  Shape& Make(std::string name, Vec3 position, Vec3 scale = Vec3(1)) {
    Object& object = Object::Create(std::move(name));
    object.SetPosition(position);
    object.SetLocalScale(scale);
    return object.Add<Shape>();
  }
  /// Its top is at height 0.
  BoxCollider& Floor() { return Make<BoxCollider>("floor", {0, -0.5f, 0}, {40, 1, 40}); }

  World world;
};

TEST_F(Physics3D, APressGoesToTheNearestColliderAndItGetsTheRelease) {
  Camera& camera = Make<Camera>("camera", {0, 0, -10});
  Recorder& back = Make<BoxCollider>("back", {0, 0, 3}, {30, 30, 1}).object->Add<Recorder>();
  auto& ball = Make<SphereCollider>("ball", Vec3(0));
  // A trigger takes presses like a solid collider does.
  ball.isTrigger = true;
  Recorder& front = ball.object->Add<Recorder>();
  // Nearer to the camera than the ball, but in a layer that presses pass through.
  Make<BoxCollider>("glass", {0, 0, -3}).object->layer = kIgnoreRaycastLayer;

  const Vec2 middle = camera.WorldToScreen(Vec3(0));
  for (const Vec2& release : {middle, middle + Vec2(300, 0)}) {
    InputFeed::TouchDown(0, middle);
    InputFeed::TouchMove(0, release);
    world.StepFrames(4);
    InputFeed::TouchUp(0);
    world.StepFrames(3);
  }
  // The second press is released 300 pixels away: the ball still hears the release, but neither a
  // click nor a tap.
  EXPECT_THAT(front.events, ElementsAre("down", "click", "tap", "up", "down", "up"));
  // Two presses, each held for four frames, give three drags apiece, counted also in frames where
  // the finger rests.
  EXPECT_EQ(front.drags, 6);
  EXPECT_THAT(back.events, IsEmpty());
}

// A press that moved on is a drag, though it came back to lift over what it pressed.
TEST_F(Physics3D, ATapIsAPressThatNeverMovedFurtherThanAFingersWobble) {
  Camera& camera = Make<Camera>("camera", {0, 0, -10});
  Recorder& ball = Make<SphereCollider>("ball", Vec3(0)).object->Add<Recorder>();
  const Vec2 middle = camera.WorldToScreen(Vec3(0));
  // Off the ball, and well past a wobble.
  const Vec2 drag(300, 0);
  // Makes sure that 300 pixels is more than three times the wobble allowed on this screen, or the
  // cases below would prove nothing.
  ASSERT_LT(kTapWobble * Screen::PixelsPerUnit(), drag.x / 3);
  struct Case {
    const char* what;
    std::vector<Vec2> moves;
    std::vector<std::string> heard;
  };
  // A click depends on where the finger lifts, a tap also on how far it ever went. So the drag
  // that comes back earns a click without a tap.
  const Case cases[] = {
      {"still", {}, {"down", "click", "tap", "up"}},
      {"a wobble", {middle + Vec2(1, 1)}, {"down", "click", "tap", "up"}},
      {"a drag", {middle + drag}, {"down", "up"}},
      {"a drag back", {middle + drag, middle}, {"down", "click", "up"}},
  };
  for (const Case& each : cases) {
    ball.events.clear();
    InputFeed::TouchDown(0, middle);
    world.StepFrames(1);
    for (const Vec2& to : each.moves) {
      InputFeed::TouchMove(0, to);
      // Steps between the moves, as moves fed together merge into one frame and the drag back
      // would look like no move at all.
      world.StepFrames(2);
    }
    InputFeed::TouchUp(0);
    world.StepFrames(2);
    EXPECT_EQ(ball.events, each.heard) << each.what;
  }
}

TEST_F(Physics3D, RaysMeetEveryShapeAtAnyScale) {
  for (const float scale : {0.01f, 1.0f, 100.0f}) {
    SCOPED_TRACE(scale);
    // The height grows with the scale (0.1, 10, 1000), which keeps the shapes of earlier rounds,
    // still in the world, out of this round's way.
    const auto at = [&](float z) { return Vec3(0, scale * 10, z * scale); };
    Make<MeshCollider>("mesh", at(12), Vec3(scale)).mesh = PrimitiveMesh(Primitive::Cube);
    Make<CapsuleCollider>("capsule", at(9), Vec3(scale));
    // A negative scale mirrors the sphere, which must still be hit like any other.
    Make<SphereCollider>("sphere", at(6), Vec3(-scale)).object->layer = 5;
    Object& fitted = *Make<BoxCollider>("fitted", at(3), Vec3(scale)).object;
    // The box takes its size from this mesh, two units long. Turned by 90 degrees that length lies
    // along the ray, so the near face is at 3 - 1 = 2.
    fitted.Add<MeshRenderer>(PrimitiveMesh(Primitive::Capsule));
    fitted.SetEuler({90, 0, 0});

    const Ray ray{at(0), kForward * 2.0f};
    const std::vector<RayHit> hits = Physics::RaycastAll(ray);
    // Nearest first, although the shapes were made in the opposite order. The ray's direction has
    // length 2, yet distances are in world units: the sphere at 6 with radius 0.5 is met at 5.5.
    const float distances[] = {2, 5.5f, 8.5f, 11.5f};
    ASSERT_EQ(hits.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(hits[i].distance / scale, distances[i], 0.05) << hits[i].object->name;
      EXPECT_NEAR(hits[i].normal.z, -1, 0.02) << hits[i].object->name;
    }
    EXPECT_EQ(Physics::Raycast(ray, kEndlessRay, 1 << 5)->object->name, "sphere");
    // Starts inside the fitted box, which is not reported, so the sphere behind it is the first
    // hit.
    EXPECT_EQ(Physics::Raycast({at(3), kForward})->object->name, "sphere");
    EXPECT_FALSE(Physics::Raycast(ray, scale));
    // From 7.5 the sphere's surface at 6.5 and the capsule's at 8.5 are both 1 away: a radius of
    // 1.2 reaches the two, 0.8 neither.
    EXPECT_EQ(Physics::OverlapSphere(at(7.5f), 1.2f * scale).size(), 2u);
    EXPECT_THAT(Physics::OverlapSphere(at(7.5f), 0.8f * scale), IsEmpty());
  }
}

TEST_F(Physics3D, APenetrationQueryTellsHowToSeparateTwoCollidersWhereverTheyArePlaced) {
  // Every object stands at the origin unturned: the query places them where it is told.
  auto& ball = Make<SphereCollider>("ball", Vec3(0));
  ball.radius = 0.5f;
  auto& big = Make<SphereCollider>("big ball", Vec3(0), Vec3(2));
  big.radius = 0.5f;
  auto& bar = Make<BoxCollider>("bar", Vec3(0));
  bar.size = Vec3(4, 1, 1);
  bar.center = {1, 0, 0};
  // The query answers for a disabled collider too.
  bar.SetEnabled(false);
  const Quat upright = glm::angleAxis(glm::half_pi<float>(), kForward);
  struct Case {
    const char* what;
    const Collider& a;
    Vec3 atA;
    const Collider& b;
    Vec3 atB;
    Quat turnB;
    // The shift that takes a out of b, or nothing where they don't overlap.
    std::optional<Vec3> move;
  };
  const Quat flat = kNoRotation;
  // Overlap of the first pair: the scaled radius is 0.5 * 2 = 1, so 0.5 + 1 - 1.2 = 0.3, away from
  // the other ball. Deep in the bar's end, at 2.8 of 3, the ball must travel the 0.2 to the end
  // and its own radius: 0.7.
  for (const Case& each : std::vector<Case>{
           {"two balls, one scaled", ball, {}, big, {1.2f, 0, 0}, flat, Vec3(-0.3f, 0, 0)},
           {"the other way round", big, {1.2f, 0, 0}, ball, {}, flat, Vec3(0.3f, 0, 0)},
           {"apart", ball, {0, 5, 0}, big, {0, 6.6f, 0}, flat, std::nullopt},
           {"only touching", ball, {}, ball, {0, 0, 1.001f}, flat, std::nullopt},
           // Stood up, the bar's middle is at (0, 1) and it is one unit thick across x.
           {"by a turned bar", ball, {0.7f, 1.5f, 0}, bar, {}, upright, Vec3(0.3f, 0, 0)},
           {"deep in its end", ball, {0, 2.8f, 0}, bar, {}, upright, Vec3(0, 0.7f, 0)},
           {"by it unturned", ball, {0.7f, 1.5f, 0}, bar, {}, flat, std::nullopt},
       }) {
    SCOPED_TRACE(each.what);
    const std::optional<Physics::Penetration> found =
        Physics::ComputePenetration(each.a, each.atA, kNoRotation, each.b, each.atB, each.turnB);
    ASSERT_EQ(found.has_value(), each.move.has_value());
    if (!found) continue;
    EXPECT_NEAR(glm::length(found->direction), 1, 1e-4);
    const Vec3 move = found->direction * found->distance;
    EXPECT_NEAR(glm::distance(move, *each.move), 0, 0.01) << move.x << " " << move.y;
  }
}

TEST_F(Physics3D, BodiesFallReportTheirImpactAndComeToRest) {
  Floor();
  // The floor reaches only to x = 20, so the box at x = 50 lands on this mesh and nothing else.
  Make<MeshCollider>("ground", {50, 0, 0}).mesh = PrimitiveMesh(Primitive::Plane);
  auto& hull = Make<MeshCollider>("hull", {6, 5.5f, 0});
  hull.mesh = PrimitiveMesh(Primitive::Cube);
  const std::vector<Collider*> falling{&Make<SphereCollider>("ball", {0, 5.5f, 0}),
                                       &Make<BoxCollider>("box", {3, 5.5f, 0}), &hull,
                                       &Make<BoxCollider>("box on mesh", {50, 5.5f, 0})};
  for (Collider* each : falling) {
    each->object->Add<Rigidbody>();
    each->object->Add<Recorder>();
  }
  world.StepSeconds(0.5f);
  // Half a second of free fall is 9.81 * 0.5 * 0.5 / 2, about 1.23. The tolerance leaves room for
  // moving in steps.
  EXPECT_NEAR(falling[0]->object->Position().y, 5.5f - 9.81f / 8, 0.1);
  world.StepSeconds(4);
  for (Collider* each : falling) {
    SCOPED_TRACE(each->object->name);
    EXPECT_NEAR(each->object->Position().y, 0.5f, 0.03);
    EXPECT_LT(glm::length(each->Body()->velocity), 0.05);
    const auto& impacts = each->object->Get<Recorder>()->impacts;
    // One impact per body, though it lies on the ground for seconds: a lasting contact isn't
    // reported again.
    ASSERT_EQ(impacts.size(), 1u);
    // Each lower side starts 5 above the ground, which gives about 9.9 on landing.
    EXPECT_NEAR(impacts[0].ImpactSpeed(), std::sqrt(2 * 9.81f * 5), 0.4);
    EXPECT_NEAR(impacts[0].normal.y, 1, 0.01);
  }
}

TEST_F(Physics3D, BoxesStayStillOnceTheyHaveLanded) {
  // Where a box lands decides the rounding of its contacts, so a row of them, large and small.
  Floor();
  std::vector<Rigidbody*> boxes;
  for (int i = 0; i < 12; ++i) {
    // Spaced 2.7 apart along x so that they don't touch, at varied heights; every fourth box is a
    // tenth of the size.
    const Vec3 at(-15 + 2.7f * i, 1 + 0.37f * (i % 5), 3.1f * (i % 3) - 3);
    boxes.push_back(&Make<BoxCollider>(fmt::format("box {}", i), at, Vec3(i % 4 == 3 ? 0.1f : 1))
                         .object->Add<Rigidbody>());
  }
  world.StepSeconds(3);
  std::vector<Quat> landed;
  for (const Rigidbody* box : boxes)
    landed.push_back(box->object->Rotation());
  for (int frame = 0; frame < 120; ++frame) {
    world.StepFrames(1);
    for (size_t i = 0; i < boxes.size(); ++i) {
      ASSERT_LT(glm::length(boxes[i]->velocity), 1e-3) << boxes[i]->object->name << " " << frame;
    }
  }
  for (size_t i = 0; i < boxes.size(); ++i) {
    // A rotation and its negated quaternion are the same turn, hence the absolute value. This
    // catches a slow creep that stays under the speed limit above.
    EXPECT_GT(std::abs(glm::dot(boxes[i]->object->Rotation(), landed[i])), 1 - 1e-6)
        << boxes[i]->object->name;
  }
}

TEST_F(Physics3D, ABouncyBallComesBackAlongItsFreeAxes) {
  Floor();
  auto& ball = Make<SphereCollider>("ball", {0, 2.5f, 0});
  ball.bounciness = 0.8f;
  auto& body = ball.object->Add<Rigidbody>();
  body.mass = 2;
  body.freezePosition.z = true;
  // An impulse of 2 on a mass of 2 gives a speed of 1, so x is 0.5 after half a second. The push
  // along z is lost to the frozen axis.
  body.AddForce({2, 0, 2}, ForceMode::Impulse);
  world.StepSeconds(0.5f);
  EXPECT_NEAR(ball.object->Position().x, 0.5f, 0.03);
  world.StepSeconds(0.65f);
  // The ball falls 2 units in about 0.64 seconds and leaves with 0.8 of its speed, so it rises to
  // 0.64 of the height. It takes about 0.51 seconds more to get there, which is when this looks.
  EXPECT_NEAR(ball.object->Position().y, 0.5f + 2 * 0.64f, 0.2);
  EXPECT_EQ(ball.object->Position().z, 0);
}

TEST_F(Physics3D, ABodyWithNothingSolidFliesThroughAllAndOthersStillLandOnOneAnother) {
  Floor();
  Object& ghost = Object::Create("ghost");
  ghost.SetPosition({0, 1, 0});
  Rigidbody& thrown = ghost.Add<Rigidbody>();
  thrown.velocity = {1, 5, 0};
  thrown.angularVelocity = {0, 2, 0};
  // Drag would slow the spin, and the turn after one second would fall short of 2 radians.
  thrown.angularDrag = 0;
  Make<BoxCollider>("lower", {5, 0.5f, 0}).object->Add<Rigidbody>();
  Rigidbody& upper = Make<BoxCollider>("upper", {5, 3, 0}).object->Add<Rigidbody>();

  world.StepSeconds(1);
  const Vec3 flown = ghost.Position() - Vec3(0, 1, 0);
  EXPECT_NEAR(flown.x, 1, 0.01);
  EXPECT_NEAR(flown.y, 5 - 9.81f / 2, 0.15);
  EXPECT_NEAR(glm::angle(ghost.Rotation()), 2, 0.05);
  world.StepSeconds(1);
  // Well below the floor, which a body without a collider passes through.
  EXPECT_LT(ghost.Position().y, -5);
  // Lying on the lower box, whose top is at 1.
  EXPECT_NEAR(upper.object->Position().y, 1.5f, 0.03);
  EXPECT_LT(glm::length(upper.velocity), 0.05);
}

// Contacts are looked for only where someone hears them, so one that comes to a touching pair
// hears it begin.
TEST_F(Physics3D, AHandlerThatComesWhileTwoTouchHearsTheContactBegin) {
  Floor();
  Object& box = *Make<BoxCollider>("box", {0, 0.5f, 0}).object;
  box.Add<Rigidbody>();
  world.StepSeconds(0.5f);
  const Recorder& late = box.Add<Recorder>();
  world.StepFrames(3);
  ASSERT_EQ(late.impacts.size(), 1u);
  EXPECT_EQ(late.impacts[0].other->object->name, "floor");
}

TEST_F(Physics3D, BodiesMovedByTheirTransformReportContacts) {
  Make<BoxCollider>("zone", {5, 0, 0}).isTrigger = true;
  Make<BoxCollider>("wall", {10, 0, 0});
  Object& dog = Object::Create("dog");
  // The collider sits on a child, while the body and the recorder are on the parent, which is
  // where the events must arrive.
  dog.AddChild("paw").Add<SphereCollider>();
  auto& body = dog.Add<Rigidbody>();
  body.isKinematic = true;
  Recorder& recorder = dog.Add<Recorder>();
  // At 5.5 the paw overlaps the zone; at 9.5 it has left the zone and overlaps the wall.
  for (const float x : {5.5f, 9.5f}) {
    dog.SetPosition({x, 0, 0});
    world.StepFrames(3);
  }
  EXPECT_THAT(recorder.events, ElementsAre("+zone", "-zone"));
  // While kinematic, the body hears triggers but no collision with the fixed wall.
  EXPECT_THAT(recorder.impacts, IsEmpty());

  body.isKinematic = false;
  // Now a dynamic body, it hears the collision, but being frozen it isn't pushed out of the wall,
  // so its position below is exactly the same.
  body.Freeze();
  world.StepFrames(10);
  ASSERT_EQ(recorder.impacts.size(), 1u);
  EXPECT_EQ(recorder.impacts[0].other->object->name, "wall");
  EXPECT_EQ(dog.Position(), Vec3(9.5f, 0, 0));
}

TEST_F(Physics3D, ACharacterLandsCrossesATriggerAndSlidesAlongAWall) {
  Floor();
  Make<BoxCollider>("wall", {4, 1, 0}, {0.1f, 4, 40});
  // Lies on the walker's way: at a velocity of (2, 0, 1) it passes x = 1.5 and z = 0.75 together.
  Make<BoxCollider>("coin", {1.5f, 1, 0.75f}).isTrigger = true;
  auto& walker = Make<CharacterController>("walker", {0, 1.5f, 0});
  Recorder& recorder = walker.object->Add<Recorder>();
  for (int frame = 0; frame < 180; ++frame) {
    // The velocity has no downward part, yet the walker lands from 1.5 to 1, so the move brings
    // its own fall.
    walker.SimpleMove({2, 0, 1}, Time::kFrame);
    world.Step();
  }
  EXPECT_TRUE(walker.IsGrounded());
  // The wall's near face is at 3.95 and the walker's radius takes 0.5, hence 3.45 instead of the 6
  // it would reach freely. The way along z isn't slowed: 3 is the full distance.
  EXPECT_LT(glm::distance(walker.object->Position(), Vec3(3.45f, 1, 3)), 0.05);
  EXPECT_THAT(recorder.events, ElementsAre("+coin", "-coin"));
}

}  // namespace
}  // namespace brinko
