/*
 * Builds a small world for each test and checks cameras, renderer materials and particle bursts
 * through their public calls, stepping the world where time matters.
 */
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "tests/platform/render/pixels.h"

namespace brinko {
namespace {

TEST(Camera, ConvertsBetweenScreenAndWorld) {
  World world;
  Object& eye = Object::Create("Eye");
  auto& camera = eye.Add<Camera>();
  eye.SetPosition({1, 2, 3});
  eye.SetEuler({0, 90, 0});
  eye.SetLocalScale(7);
  camera.fieldOfView = 90;
  camera.viewport = {{0, 0.5f}, {1, 0.5f}};
  // Turned to face +x, the camera has this point 5 ahead, 2.5 up and 2.5 to its right. At 90
  // degrees the view reaches 5 up at that depth, so the orthographic pass must reach 5 too to give
  // the same pixel.
  const Vec3 point(6, 4.5f, 0.5f);

  for (bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    const Vec3 onScreen = camera.WorldToScreen(point);
    EXPECT_LT(glm::distance(onScreen, Vec3(560, 1120, 5)), 0.01f);
    EXPECT_LT(glm::distance(camera.ScreenToWorld(onScreen), point), 0.001f);
    const Ray ray = camera.ScreenRay(onScreen);
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 0.001f);
  }
}

TEST(Renderer, OwnMaterialsAreNotSharedEvenWithCopies) {
  World world;
  const auto shared = Material::Lit(kRed);
  Object& toy = Object::Create("Toy");
  auto& renderer = toy.Add<MeshRenderer>(PrimitiveMesh(Primitive::Cube), shared);
  renderer.GetMaterial()->color = kGreen;
  const auto copy = toy.Copy().Get<MeshRenderer>();
  // The copy was made while the colour was green, so blue must not reach it.
  renderer.GetMaterial()->SetColor("_Color", kBlue);

  EXPECT_EQ(shared->color, kRed);
  EXPECT_EQ(copy->GetMaterial()->color, kGreen);
  EXPECT_EQ(renderer.SharedMaterial()->color, kBlue);
}

TEST(ParticleSystem, ABurstWaitsForPlayAndEndsWithItsLastParticle) {
  World world;
  auto& sparks = Object::Create("Sparks").Add<ParticleSystem>();
  sparks.playOnEnable = false;
  sparks.loop = false;
  sparks.duration = 0.1f;
  sparks.rate = 0;
  sparks.burst = 12;
  world.StepFrames(3);
  EXPECT_FALSE(sparks.IsPlaying());

  sparks.Play();
  world.StepSeconds(0.5f);
  EXPECT_FALSE(sparks.IsEmitting());
  // An assertion that ends the test, since the next line indexes the first particle.
  ASSERT_EQ(sparks.Particles().size(), 12u);
  // Outlives the other eleven: 0.3 is left after 0.7 seconds, and none after 0.5 more.
  sparks.Particles()[0].remainingLifetime = 1;
  world.StepSeconds(0.7f);
  EXPECT_EQ(sparks.Particles().size(), 1u);
  world.StepSeconds(0.5f);
  EXPECT_FALSE(sparks.IsPlaying());
}

}  // namespace
}  // namespace brinko
