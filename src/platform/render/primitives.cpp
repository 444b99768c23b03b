/*
 * Builds the vertex data of the basic shapes and hands out one shared mesh for each. Round shapes
 * are outlines that Lathe turns about the y axis: Capsule, which also makes the sphere, and
 * Cylinder only supply the profile. The flat-sided ones all start from Quad, which Cube places six
 * times and Plane lays down and enlarges. PrimitiveMesh builds the whole set on its first call and
 * afterwards only looks up.
 */
#include "platform/render/mesh.h"

namespace brinko {
namespace {

constexpr int kSegments = 32;
constexpr int kQuarterRings = 8;

/// A point of an outline that is turned about the y axis: x is the distance from the axis.
struct ProfilePoint {
  Vec2 position;
  // Kept apart from the position, so that two points at one place with different normals make a
  // hard edge.
  Vec2 normal;
};

/// The profile runs from the bottom up.
MeshData Lathe(const std::vector<ProfilePoint>& profile, bool latitudeUvs = false) {
  MeshData mesh;
  const float bottom = profile.front().position.y;
  const float top = profile.back().position.y;
  for (int ring = 0; ring < Count(profile); ++ring) {
    const auto [position, normal] = profile[ring];
    // By ring number for a sphere, whose rings are evenly spaced in angle; otherwise by height,
    // which gives a cylinder's caps a single v of 0 or 1.
    const float v =
        latitudeUvs ? ring / (Count(profile) - 1.0f) : InverseLerp(bottom, top, position.y);
    // One vertex more than there are segments: the first and last share a place, but have u 0 and
    // 1, so that the texture closes at the seam.
    for (int segment = 0; segment <= kSegments; ++segment) {
      const float u = static_cast<float>(segment) / kSegments;
      const Vec3 outwards(-std::sin(2 * kPi * u), 0, std::cos(2 * kPi * u));
      mesh.vertices.push_back(outwards * position.x + kUp * position.y);
      mesh.normals.push_back(outwards * normal.x + kUp * normal.y);
      mesh.uvs.emplace_back(u, v);
      // No band joins a ring to one at the same place, as at a cylinder's rim, where only the
      // normal changes.
      if (ring == 0 || segment == 0 || profile[ring - 1].position == position) continue;
      const uint32_t here = mesh.vertices.size() - 1;
      // Each ring adds kSegments + 1 vertices, so this is the same segment one ring down.
      const uint32_t below = here - kSegments - 1;
      mesh.triangles.insert(mesh.triangles.end(),
                            {below - 1, here - 1, here, below - 1, here, below});
    }
  }
  return mesh;
}

/// Two half spheres whose centres lie `reach` below and above the origin.
MeshData Capsule(float reach) {
  std::vector<ProfilePoint> profile;
  for (int ring = -kQuarterRings; ring <= kQuarterRings; ++ring) {
    const float angle = kPi / 2 * ring / kQuarterRings;
    const Vec2 normal(std::cos(angle), std::sin(angle));
    if (ring <= 0) profile.push_back({normal * 0.5f - Vec2(0, reach), normal});
    // With a reach, ring 0 is added twice, once for each half, and the band between the two is the
    // straight side. A sphere needs it just once.
    if (ring > 0 || (ring == 0 && reach > 0))
      profile.push_back({normal * 0.5f + Vec2(0, reach), normal});
  }
  return Lathe(profile, reach == 0);
}

MeshData Cylinder() {
  // Each rim point appears twice, with the cap's normal and with the side's. The result is 2 high
  // and 1 wide.
  return Lathe({{{0, -1}, {0, -1}},
                {{0.5f, -1}, {0, -1}},
                {{0.5f, -1}, {1, 0}},
                {{0.5f, 1}, {1, 0}},
                {{0.5f, 1}, {0, 1}},
                {{0, 1}, {0, 1}}});
}

MeshData Quad() {
  return {.vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}},
          .normals = std::vector(4, -kForward),
          .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
          .triangles = {0, 1, 2, 0, 2, 3}};
}

MeshData Cube() {
  MeshData mesh;
  for (Vec3 turn : {Vec3(0), {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}}) {
    const Quat rotation = FromEuler(turn);
    // A quad faces against its forward axis, so it is moved half a unit that way, and each face
    // looks outwards.
    mesh.Append(Quad(), ComposeMatrix(rotation * kForward * -0.5f, rotation, Vec3(1)));
  }
  // Neighbouring faces must meet exactly, which rotated corners miss by a rounding error.
  for (Vec3& vertex : mesh.vertices)
    vertex = glm::sign(vertex) * 0.5f;
  return mesh;
}

MeshData Plane() {
  MeshData mesh = Quad();
  // The quad's y becomes z, which amounts to a rotation, so the triangles keep facing the way of
  // the new normals. Corner (-0.5, 0.5) lands at (-5, 0, 5).
  for (Vec3& vertex : mesh.vertices)
    vertex = Vec3(vertex.x, 0, vertex.y) * 10.0f;
  mesh.normals.assign(4, kUp);
  return mesh;
}

}  // namespace

Asset<Mesh> PrimitiveMesh(Primitive primitive) {
  // The order must match the values of Primitive, which serve as indices.
  static const std::array meshes{
      MakeAsset<Mesh>(Cube(), "Cube"),         MakeAsset<Mesh>(Capsule(0), "Sphere"),
      MakeAsset<Mesh>(Cylinder(), "Cylinder"), MakeAsset<Mesh>(Capsule(0.5f), "Capsule"),
      MakeAsset<Mesh>(Quad(), "Quad"),         MakeAsset<Mesh>(Plane(), "Plane")};
  return At(meshes, static_cast<int>(primitive));
}

}  // namespace brinko
