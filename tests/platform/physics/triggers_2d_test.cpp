/*
 * Checks 2D triggers and point queries on rectangles under an overlay canvas. A recorder on the
 * dragged card logs each enter as "+name" and each exit as "-name", so a test moves or resizes
 * objects, steps the world, then compares the log. Events come only from stepped frames; the point
 * query is asked directly, with no step before it.
 */
#include <gmock/gmock.h>

#include "platform/physics/collider_2d.h"
#include "platform/physics/handlers.h"
#include "platform/physics/physics.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/linear_layout.h"

namespace brinko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Recorder final : Component, TriggerHandler2D {
  void OnTriggerEnter2D(Collider2D& other) override { events.push_back("+" + other.object->name); }
  void OnTriggerStay2D(Collider2D&) override { ++stays; }
  void OnTriggerExit2D(Collider2D& other) override { events.push_back("-" + other.object->name); }

  std::vector<std::string> events;
  int stays = 0;
};

class Triggers2D : public testing::Test {
 protected:
  Object& Box(Object& parent, std::string name, Vec2 position) {
    Object& box = parent.AddRectChild(std::move(name));
    box.Rect().SetSize(Vec2(20)).SetAnchoredPosition(position);
    box.Add<BoxCollider2D>();
    return box;
  }
  Recorder& Card(Object& parent) {
    Object& card = Box(parent, "card", {0, -100});
    card.Add<Body2D>();
    return card.Add<Recorder>();
  }

  // Members initialise in declaration order, so the world exists before the canvas is created.
  World world;
  Object& canvas = *Canvas::CreateOverlay("Canvas").object;
};

TEST_F(Triggers2D, ADropIsJudgedByTheRectanglesItMeets) {
  Object& cow = Box(canvas, "cow", {-50, 0});
  Object& hen = Box(canvas, "hen", {50, 0});
  Recorder& card = Card(canvas);
  const auto dragTo = [&](Vec3 position) {
    card.object->SetPosition(position);
    // Not every frame runs a physics step, so several frames pass before the log is read.
    world.StepFrames(5);
  };
  dragTo(cow.Position());
  EXPECT_GT(card.stays, 0);
  dragTo(hen.Position());
  EXPECT_THAT(card.events, ElementsAre("+cow", "-cow", "+hen"));

  card.events.clear();
  // Both boxes are 20 high, so centres 21 apart leave a gap of 1.
  dragTo(hen.ToWorld({0, 21, 0}));
  EXPECT_THAT(card.events, ElementsAre("-hen"));
  // Half of 24 plus the card's 10 is 22, more than 21, so they meet without the card moving.
  hen.Rect().SetSize({20, 24});
  world.StepFrames(2);
  hen.Get<Collider2D>()->SetEnabled(false);
  world.StepFrames(2);
  EXPECT_THAT(card.events, ElementsAre("-hen", "+hen", "-hen"));

  dragTo(cow.Position());
  cow.Destroy();
  world.StepFrames(3);
  // Destroying the cow logs no exit, unlike disabling the hen's collider above.
  EXPECT_EQ(card.events.back(), "+cow");
}

TEST_F(Triggers2D, FreshCopiesDoNotTouchBeforeTheirLayoutHasRun) {
  Object& row = canvas.AddRectChild("row");
  row.Add<RowLayout>().spacing = 5;
  Recorder& original = Card(row);
  // Over six frames, so that some copies are followed at once by a physics step.
  for (int copy = 0; copy < 6; ++copy) {
    world.Step();
    original.object->Copy(row);
  }
  world.StepFrames(10);
  for (const Ref<Recorder>& card : row.GetAllInChildren<Recorder>())
    EXPECT_THAT(card->events, IsEmpty());
}

TEST_F(Triggers2D, APointFindsEveryShapeThatCoversIt) {
  Object& bar = Box(canvas, "bar", {0, 0});
  bar.Get<BoxCollider2D>()->size = Vec2(60, 4);
  bar.SetLocalEuler({0, 0, 45});
  bar.SetLocalScale({-1, 1, 0});
  Object& disc = canvas.AddRectChild("disc");
  disc.Add<CircleCollider2D>(10);
  // Scaled to nothing, it must not be found even at its own centre.
  Box(canvas, "gone", {0, 0}).SetLocalScale(0);

  const auto namesAt = [&](Vec2 point) {
    std::vector<std::string> names;
    for (const auto& hit : Physics::OverlapPoint2D(canvas.ToWorld(Vec3(point, 0)))) {
      names.push_back(hit->object->name);
    }
    return names;
  };
  EXPECT_THAT(namesAt({0, 0}), ElementsAre("bar", "disc"));
  // About 21.2 from the centre: within the tilted bar's half length of 30, beyond the disc's
  // radius of 10.
  EXPECT_THAT(namesAt({15, 15}), ElementsAre("bar"));
  EXPECT_THAT(namesAt({9, 0}), ElementsAre("disc"));
  // About 11.3 out, across the bar: outside both.
  EXPECT_THAT(namesAt({8, -8}), IsEmpty());
}

}  // namespace
}  // namespace brinko
