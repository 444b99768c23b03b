/*
 * Exercises a trigger sensor that filters by layer, a mover that flies its object between two
 * points while growing it, and a component that swaps materials. They run in a bare World with no
 * cover loaded. Time passes only through StepFrames, so frame counts place each check before,
 * during or after an effect.
 */
#include "covers/pieces/small_behaviours.h"

#include <gtest/gtest.h>

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/world.h"

namespace brinko {
namespace {

class SmallBehaviours : public testing::Test {
 protected:
  World world;
};

TEST_F(SmallBehaviours, ASensorCountsOnlyItsLayersAndForgetsWhatLeaves) {
  Object& sensor = Object::Create("sensor");
  sensor.Add<BoxCollider>(Vec3(2)).isTrigger = true;
  sensor.Add<Rigidbody>().isKinematic = true;
  PhysicsSensor& counted = sensor.Add<PhysicsSensor>();
  // One bit for each layer: 1u << 8 admits layer 8, the chest's, and leaves out the stranger,
  // which keeps its default layer.
  counted.mask = 1u << 8;
  Object& chest = Object::Create("chest");
  chest.layer = 8;
  chest.Add<SphereCollider>(0.2f);
  Object& stranger = Object::Create("stranger");
  stranger.Add<SphereCollider>(0.2f);
  // Both spheres sit at the origin inside the box, so only the mask can tell them apart.
  world.StepFrames(3);
  ASSERT_EQ(counted.objects.size(), 1u);
  EXPECT_EQ(counted.objects.front()->object->name, "chest");
  for (Object* leaving : {&stranger, &chest})
    leaving->SetPosition({10, 0, 0});
  world.StepFrames(3);
  EXPECT_TRUE(counted.objects.empty());
}

// A scene built after the frame's updates is drawn before the mover's first update.
TEST_F(SmallBehaviours, AMoverHidesItsObjectFromTheMomentItIsSet) {
  Object& from = Object::Create("from");
  from.SetPosition({-3, 1, 0});
  Object& to = Object::Create("to");
  to.SetPosition({4, 2, 0});
  Object& star = Object::Create("star");
  star.SetPosition(to.Position());
  star.SetLocalScale(0.5f);
  world.StepFrames(1);
  MoveAndScale& mover = star.Add<MoveAndScale>();
  mover.Set(from, to);
  // No frame has run since Set, so Set itself must have zeroed the scale. The star already stands
  // at its end and would otherwise be drawn there at full size.
  EXPECT_EQ(star.LocalScale(), Vec3(0));
  world.StepFrames(1);
  // The path runs from x = -3 to 4, so after one frame less than 0.2 of its 7 units may be
  // covered.
  EXPECT_LT(star.Position().x, -2.8f);
  world.StepFrames(120);
  // The mover has removed itself on landing, so the reference taken above must not be used from
  // here on.
  EXPECT_FALSE(star.Get<MoveAndScale>());
  EXPECT_EQ(star.LocalScale(), Vec3(0.5f));
  EXPECT_EQ(star.Position(), to.Position());
}

TEST_F(SmallBehaviours, AMoverLandsExactlyAtItsEndAtFullSizeAndThenLetsGo) {
  Object& from = Object::Create("from");
  Object& to = Object::Create("to");
  to.SetPosition({4, 2, 0});
  Object& star = Object::Create("star");
  star.SetLocalScale(0.5f);
  MoveAndScale& mover = star.Add<MoveAndScale>();
  mover.Set(from, to);
  world.StepFrames(1);
  EXPECT_LT(star.LocalScale().x, 0.05f);
  EXPECT_LT(star.Position().x, 0.2f);
  world.StepFrames(60);
  // After 1 + 60 frames the star is about halfway along the 4 units of x; 62 more frames bring it
  // to its end.
  EXPECT_NEAR(star.Position().x, 2, 0.1f);
  world.StepFrames(62);
  EXPECT_FALSE(star.Get<MoveAndScale>());
  EXPECT_EQ(star.Position(), to.Position());
  EXPECT_EQ(star.LocalScale(), Vec3(0.5f));
  // Moving the end point after the landing shows that the star no longer follows it.
  to.SetPosition({9, 9, 9});
  world.StepFrames(2);
  EXPECT_EQ(star.Position(), Vec3(4, 2, 0));
}

TEST_F(SmallBehaviours, AMaterialSwapPicksFromItsListAndIgnoresAnIndexOutsideIt) {
  Object& elephant = Object::Create("elephant");
  MeshRenderer& skin = elephant.Add<MeshRenderer>(PrimitiveMesh(Primitive::Cube));
  MatSwap& swap = elephant.Add<MatSwap>();
  swap.m_skinnedMeshRenderer = skin;
  swap.materials = {Material::Lit(kWhite), Material::Lit(Color::Hex(0x8d81c9))};
  swap.SetMaterial(1);
  EXPECT_EQ(skin.SharedMaterial(), swap.materials[1]);
  // The list holds two materials, so 2 is one past its end and -1 is before its start. Both calls
  // must leave material 1 in place.
  swap.SetMaterial(2);
  swap.SetMaterial(-1);
  EXPECT_EQ(skin.SharedMaterial(), swap.materials[1]);
}

}  // namespace
}  // namespace brinko
