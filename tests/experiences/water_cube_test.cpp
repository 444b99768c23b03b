/*
 * Drives one water cube, made from its registered template in a live world, and checks its mesh,
 * its waves and how it answers a diving obstacle. The world is stepped once before a test reads
 * the cube. One vertex number indexes the mesh, the heights in u and, times four, the neighbours
 * in ady.
 */
#include "experiences/effects/water_cube.h"

#include <gtest/gtest.h>

#include <numeric>

#include "platform/physics/collider.h"
#include "platform/scene/find.h"
#include "platform/scene/world.h"

namespace brinko {
namespace {

class Water : public testing::Test {
 protected:
  Water() {
    RegisterWaterCube();
    cube = Templates::Find(WaterCube::kTemplate)->Instantiate().Get<WaterCube>();
    world.Step();
  }
  static float Volume(const WaterCube& water) {
    return std::accumulate(water.u.begin(), water.u.end(), 0.0f);
  }

  World world;
  Ref<WaterCube> cube;
};

TEST_F(Water, TheSurfaceIsClosedFacesOutwardsAndKnowsItsNeighboursRoundTheEdges) {
  const MeshData& mesh = cube->m_mesh->Data();
  // A grid of 16 cells along an edge has 17^3 - 15^3 = 1538 points on its surface, so faces share
  // the points of their edges. Six faces of 16 * 16 cells, at two triangles a cell, make 3072.
  ASSERT_EQ(mesh.vertices.size(), 1538u);
  ASSERT_EQ(mesh.triangles.size(), 3u * 3072);
  for (size_t t = 0; t < mesh.triangles.size(); t += 3) {
    const Vec3 a = mesh.vertices[mesh.triangles[t]];
    const Vec3 b = mesh.vertices[mesh.triangles[t + 1]];
    const Vec3 c = mesh.vertices[mesh.triangles[t + 2]];
    // The sum a + b + c points from the origin to the triangle's middle, so a positive product
    // means that its winding faces away from the centre.
    ASSERT_GT(glm::dot(glm::cross(b - a, c - a), a + b + c), 0) << "triangle " << t / 3;
  }
  // The top face's triangles come first, then the bottom's, then the sides'.
  const uint32_t faceVertices = 17 * 17;
  const size_t faceIndices = 6 * 16 * 16;
  // Index 1535 ends the top and must name a vertex below 289; index 1536 opens the bottom, whose
  // vertices are 289 to 577.
  for (size_t at = 0; at < 2 * faceIndices; ++at)
    ASSERT_EQ(mesh.triangles[at] / faceVertices, at / faceIndices) << "index " << at;
  // A neighbour lies about one step of the grid away, also round an edge.
  const float step = 2.0f / 16;
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    for (int slot = 0; slot < 4; ++slot) {
      const float apart = glm::length(mesh.vertices[cube->ady[4 * i + slot]] - mesh.vertices[i]);
      ASSERT_LT(apart, 3 * step) << "vertex " << i;
    }
  }
  // The corner of a face meets the ring once, from both of its edges.
  std::vector<int> corner(cube->ady.begin(), cube->ady.begin() + 4);
  // Sorting comes first because unique drops only repeats that stand side by side.
  std::ranges::sort(corner);
  EXPECT_EQ(std::ranges::unique(corner).begin() - corner.begin(), 3);
}

TEST_F(Water, WavesAndTapsKeepTheHeightsBoundedAndTheVolumeNearItsMark) {
  const float rest = Volume(*cube);
  for (int tap = 0; tap < 20; ++tap)
    cube->TapAt(cube->object->ToWorld({0, 1, 0}), {0, 1, 0});
  EXPECT_TRUE(FindObject("water_splash(Clone)"));
  world.StepSeconds(3);
  for (const float height : cube->u) {
    ASSERT_GE(height, -1);
    ASSERT_LE(height, 1);
  }
  EXPECT_NEAR(Volume(*cube), rest, rest * 0.2f);

  cube->launchSplah = false;
  // No step follows this copy, so a changed height could come only from the tap.
  const std::vector<float> before = cube->u;
  cube->TapAt(cube->object->ToWorld({0, 1, 0}), {0, 1, 0});
  EXPECT_EQ(cube->u, before);
}

TEST_F(Water, AnObstacleThatDivesInLowersTheWaterItCrossesAndSplashes) {
  Object& dolphin = Object::Create("dolphin");
  dolphin.Add<CapsuleCollider>().radius = 0.3f;
  dolphin.SetPosition({0, 1.6f, 0});
  cube->obstacles = {dolphin};
  cube->updateObstacles();
  world.StepSeconds(0.5f);
  const std::vector<float> calm = cube->u;
  // The first of the highest vertices is the probe: its index reads the same spot in calm and in
  // u.
  const int top = static_cast<int>(
      std::ranges::max_element(cube->m_mesh->Data().vertices, {}, [](Vec3 p) { return p.y; }) -
      cube->m_mesh->Data().vertices.begin());
  dolphin.SetPosition({0, 0.6f, 0});
  world.StepSeconds(1.0f / 50);
  EXPECT_LT(cube->u[top], calm[top] - 0.05f);
  EXPECT_TRUE(FindObject("water_splash(Clone)"));
}

}  // namespace
}  // namespace brinko
