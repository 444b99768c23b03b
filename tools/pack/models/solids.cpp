/*
 * Builds meshes as rows of vertices that Weave joins into triangles. Round solids draw a flat
 * profile, often with AddArc or RoundCorners, and hand it to Lathe, which spins it about the y
 * axis. RoundedBox and Tube lay their own rings, and Sheet lays an open grid. Builders must append
 * their vertices row by row, from the bottom up for closed shapes, since the order decides which
 * way the triangles face. Deform and Subdivide change a finished mesh in place.
 */
#include "tools/pack/models/solids.h"

#include <glm/gtx/spline.hpp>
#include <map>

namespace brinko::pack {
namespace {

/// Joins the last `rows` x `columns` vertices, leaving out the triangles that have no area.
void Weave(MeshData& mesh, int rows, int columns, bool closed) {
  // Counts back from the end, so the caller must have just appended exactly these rows.
  const int first = Count(mesh.vertices) - rows * columns;
  const auto add = [&](uint32_t a, uint32_t b, uint32_t c) {
    const auto apart = [&](uint32_t from, uint32_t to) {
      return glm::distance(mesh.vertices[from], mesh.vertices[to]) > 1e-6f;
    };
    // At a pole a whole row shares one point. One triangle of each cell collapses there and is
    // left out, the other closes the cap.
    if (apart(a, b) && apart(b, c) && apart(c, a)) {
      mesh.triangles.insert(mesh.triangles.end(), {a, b, c});
    }
  };
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column < (closed ? columns : columns - 1); ++column) {
      const int left = first + row * columns + column;
      // In a closed ring the last column joins the first again, so no seam vertices are needed.
      const int right = first + row * columns + (column + 1) % columns;
      add(left, right, right + columns);
      add(left, right + columns, left + columns);
    }
  }
}

// Angles are in whole turns, anticlockwise from +x: 0.25 gives (0, 1).
Vec2 OnCircle(float turns) {
  return {std::cos(turns * 2 * kPi), std::sin(turns * 2 * kPi)};
}

void AddArc(std::vector<Vec2>& profile, Vec2 centre, float radius, float from, float to,
            int steps) {
  for (int step = 0; step <= steps; ++step) {
    profile.push_back(centre + radius * OnCircle(Lerp(from, to, 1.0f * step / steps)));
  }
}

// A Catmull-Rom curve through all the points. It needs a neighbour beyond each end, which `at`
// makes by mirroring the second point through the first, and likewise at the other end. Two points
// therefore give a straight line.
std::vector<Vec3> Spline(const std::vector<Vec3>& points) {
  const int last = Count(points) - 1;
  const auto at = [&](int index) {
    if (index < 0) return 2.0f * points[0] - points[1];
    return index > last ? 2.0f * points[last] - points[last - 1] : points[index];
  };
  // Fewer steps for longer lists: 2 points give 4 steps per gap, 6 points give 3, and 9 or more
  // give 2.
  const int steps = std::clamp(16 / last, 2, 4);
  std::vector<Vec3> path;
  for (int index = 0; index < last; ++index) {
    for (int step = 0; step < steps; ++step) {
      path.push_back(glm::catmullRom(at(index - 1), at(index), at(index + 1), at(index + 2),
                                     1.0f * step / steps));
    }
  }
  // The steps stop short of the end of each gap, so the final point is added by hand.
  path.push_back(points.back());
  return path;
}

float Spread(const std::vector<float>& values, float share) {
  // With values 0.1 and 0.3, a share of 0.25 gives 0.15. The index is capped below so that a share
  // of 1, or a single value, does not read past the end.
  const float place = share * (Count(values) - 1);
  const int index = FloorToInt(place);
  return Lerp(values[index], values[std::min(index + 1, Count(values) - 1)], place - index);
}

}  // namespace

MeshData Lathe(const std::vector<Vec2>& profile, int sides) {
  MeshData mesh;
  const int last = Count(profile) - 1;
  for (int index = 0; index <= last; ++index) {
    // The longer neighbour weighs more, so a flat stretch between two curves stays flat.
    const Vec2 along = profile[std::min(index + 1, last)] - profile[std::max(index - 1, 0)];
    // A right turn from the direction of travel. It points outwards only because the profile runs
    // from the bottom up.
    Vec2 normal = Normalized(Vec2(along.y, -along.x));
    // All vertices of a ring on the axis lie at one point, so they share a normal straight up or
    // down, or the pole would look creased.
    if (std::abs(profile[index].x) < 1e-5f) normal = {0, normal.y < 0 ? -1 : 1};
    for (int side = 0; side < sides; ++side) {
      const Vec2 around = OnCircle(1.0f * side / sides);
      const auto turned = [&](Vec2 flat) {
        return Vec3(flat.x * around.y, flat.y, flat.x * around.x);
      };
      mesh.vertices.push_back(turned(profile[index]));
      mesh.normals.push_back(turned(normal));
    }
  }
  Weave(mesh, Count(profile), sides, true);
  return mesh;
}

std::vector<Vec2> RoundCorners(const std::vector<Vec2>& profile, float radius) {
  constexpr int kSteps = 4;
  std::vector<Vec2> rounded = {profile.front()};
  for (int index = 1; index + 1 < Count(profile); ++index) {
    const Vec2 corner = profile[index];
    const auto towards = [&](Vec2 other) {
      // Staying under half of each edge keeps the cuts at its two ends from overlapping, whatever
      // the radius.
      return MoveTowards(corner, other, std::min(radius, glm::distance(corner, other) * 0.49f));
    };
    const Vec2 from = towards(profile[index - 1]);
    const Vec2 to = towards(profile[index + 1]);
    for (int step = 0; step <= kSteps; ++step) {
      const float t = 1.0f * step / kSteps;
      // A quadratic curve that the corner pulls on without being reached. Each inner corner
      // becomes five points, so a profile of 4 becomes 12.
      rounded.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
    }
  }
  rounded.push_back(profile.back());
  return rounded;
}

MeshData Ellipsoid(Vec3 size, int sides) {
  std::vector<Vec2> profile;
  // Half a circle of diameter 1 from the lower pole to the upper one; the size is applied
  // afterwards.
  AddArc(profile, Vec2(0), 0.5f, -0.25f, 0.25f, sides / 2);
  // The poles lie along the thinnest axis, so that a flattened one has its finest outline.
  const bool flatAlongZ = size.z < size.y && size.z < size.x;
  const Quat poles = flatAlongZ ? AngleAxis(90, kRight) : kNoRotation;
  MeshData mesh = Lathe(profile, sides);
  // The turn comes before the scaling, so `size` still refers to the final axes. Turning instead
  // of swapping axes also avoids mirroring, which Deform does not allow.
  Deform(mesh, [&](Vec3 point) { return poles * point * size; });
  return mesh;
}

MeshData RoundedBox(Vec3 size, float radius) {
  radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
  // The centres of the corner spheres: a side of 1 with radius 0.1 puts them 0.4 from the middle.
  const Vec3 core = size * 0.5f - radius;
  // An eighth of a sphere at each corner; weaving the gaps between them makes edges and faces.
  const int steps = radius > 0.12f ? 6 : 3;
  MeshData mesh;
  const auto addRing = [&](float latitude, float up, float width) {
    for (int quarter = 0; quarter < 4; ++quarter) {
      // The signs follow the quarters of OnCircle, with x from its sine and z from its cosine: (+,
      // +), (+, -), (-, -), (-, +).
      const Vec3 corner =
          core * Vec3(quarter < 2 ? width : -width, up, quarter % 3 ? -width : width);
      for (int step = 0; step <= steps; ++step) {
        const Vec2 around = OnCircle((quarter + 1.0f * step / steps) / 4);
        const Vec2 lift = OnCircle(latitude);
        const Vec3 normal(lift.x * around.y, lift.y, lift.x * around.x);
        mesh.vertices.push_back(corner + normal * radius);
        mesh.normals.push_back(normal);
      }
    }
  };
  // A width of 0 draws the whole ring into the middle of the bottom face, which closes it. The
  // last ring does the same for the top.
  addRing(-0.25f, -1, 0);
  for (int step = -steps; step <= 0; ++step)
    addRing(0.25f * step / steps, -1, 1);
  for (int step = 0; step <= steps; ++step)
    addRing(0.25f * step / steps, 1, 1);
  addRing(0.25f, 1, 0);
  // Two closing rings and two sets of steps + 1 make 2 * steps + 4 rows. Any change to the rings
  // above must be matched here.
  Weave(mesh, 2 * steps + 4, 4 * (steps + 1), true);
  return mesh;
}

MeshData Capsule(float diameter, float height, int sides) {
  // The height includes the round ends: height 2 and diameter 1 put their centres at -0.5 and 0.5.
  // A height below the diameter gives a sphere.
  const float half = std::max(height - diameter, 0.0f) / 2;
  std::vector<Vec2> profile;
  AddArc(profile, {0, -half}, diameter / 2, -0.25f, 0, sides / 4);
  AddArc(profile, {0, half}, diameter / 2, 0, 0.25f, sides / 4);
  return Lathe(profile, sides);
}

MeshData Frustum(float bottom, float top, float height, float radius, int sides) {
  const float half = height / 2;
  // The end points lie on the axis, so both caps are closed. RoundCorners leaves end points alone
  // and rounds just the two rims.
  return Lathe(RoundCorners({{0, -half}, {bottom / 2, -half}, {top / 2, half}, {0, half}}, radius),
               sides);
}

MeshData Torus(float diameter, float thickness, int sides) {
  std::vector<Vec2> profile;
  // A full circle that starts and ends on the inner side and passes the bottom first, so that the
  // outer side runs upwards as Lathe expects. First and last ring coincide.
  AddArc(profile, {diameter / 2, 0}, thickness / 2, -0.5f, 0.5f, std::max(sides / 3, 8));
  return Lathe(profile, sides);
}

MeshData Tube(const std::vector<Vec3>& points, const std::vector<float>& thickness, int sides) {
  constexpr int kEndSteps = 3;
  const std::vector<Vec3> path = Spline(points);
  const int last = Count(path) - 1;
  MeshData mesh;
  Quat frame = kNoRotation;
  for (int index = 0; index <= last; ++index) {
    const Vec3 along = Normalized(path[std::min(index + 1, last)] - path[std::max(index - 1, 0)]);
    // Each ring turns on from the one before by the smallest rotation that follows the path.
    // Building every frame afresh from `along` could twist the hose between rings.
    frame = FromToRotation(frame * kUp, along) * frame;
    const float radius = Spread(thickness, 1.0f * index / last) / 2;
    // The first and last points each get four rings, from a pole to the full width, which form the
    // round ends. Other points get one.
    for (int step = index == 0 ? -kEndSteps : 0; step <= (index == last ? kEndSteps : 0); ++step) {
      const Vec2 lift = OnCircle(0.25f * step / kEndSteps);
      for (int side = 0; side < sides; ++side) {
        const Vec2 around = OnCircle(1.0f * side / sides);
        const Vec3 normal = frame * Vec3(lift.x * around.y, lift.y, lift.x * around.x);
        mesh.vertices.push_back(path[index] + normal * radius);
        mesh.normals.push_back(normal);
      }
    }
  }
  Weave(mesh, Count(mesh.vertices) / sides, sides, true);
  return mesh;
}

MeshData Sheet(Vec2 size, int cells) {
  MeshData mesh;
  for (int row = 0; row <= cells; ++row) {
    for (int column = 0; column <= cells; ++column) {
      const Vec2 uv = Vec2(column, row) / static_cast<float>(cells);
      mesh.vertices.emplace_back((uv - 0.5f) * size, 0);
      mesh.normals.push_back(kForward);
      mesh.uvs.push_back(uv);
    }
  }
  // Not closed, so the last column is not joined to the first.
  Weave(mesh, cells + 1, cells + 1, false);
  return mesh;
}

void Deform(MeshData& mesh, const std::function<Vec3(Vec3)>& move) {
  constexpr float kStep = 1e-3f;
  for (size_t index = 0; index < mesh.vertices.size(); ++index) {
    const Vec3 point = mesh.vertices[index];
    const auto slope = [&](Vec3 axis) {
      // How the surface around the point stretches, by central differences. The move is therefore
      // also called slightly off each vertex and must be defined there.
      return (move(point + axis * kStep) - move(point - axis * kStep)) / (2 * kStep);
    };
    const Vec3 x = slope(kRight);
    const Vec3 y = slope(kUp);
    const Vec3 z = slope(kForward);
    // The cross products turn normals correctly under uneven scaling, with no matrix to invert.
    // Doubling x turns a normal along (1, 1, 0) to one along (1, 2, 0). Mirroring would flip the
    // sign.
    const Vec3 normal =
        glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * mesh.normals[index];
    // Where the move squashes the surface to nothing there is no new normal, so the old one stays.
    if (glm::length(normal) > 0) mesh.normals[index] = glm::normalize(normal);
    mesh.vertices[index] = move(point);
  }
}

void Subdivide(MeshData& mesh) {
  std::map<std::pair<uint32_t, uint32_t>, uint32_t> middles;
  const auto middle = [&](uint32_t a, uint32_t b) {
    // The sorted pair makes both triangles at an edge find the same middle, so no cracks open. Two
    // triangles that share an edge go from 4 vertices to 9. The index is read before the vertex is
    // added.
    const auto [known, added] = middles.try_emplace(std::minmax(a, b), mesh.vertices.size());
    if (added) {
      mesh.vertices.push_back((mesh.vertices[a] + mesh.vertices[b]) * 0.5f);
      mesh.normals.push_back(Normalized(mesh.normals[a] + mesh.normals[b]));
      if (!mesh.uvs.empty()) mesh.uvs.push_back((mesh.uvs[a] + mesh.uvs[b]) * 0.5f);
    }
    return known->second;
  };
  const std::vector<uint32_t> coarse = std::exchange(mesh.triangles, {});
  for (size_t first = 0; first < coarse.size(); first += 3) {
    const uint32_t a = coarse[first];
    const uint32_t b = coarse[first + 1];
    const uint32_t c = coarse[first + 2];
    const uint32_t ab = middle(a, b);
    const uint32_t bc = middle(b, c);
    const uint32_t ca = middle(c, a);
    // Three corner triangles and the middle one, all wound like the original.
    mesh.triangles.insert(mesh.triangles.end(), {a, ab, ca, ab, b, bc, ca, bc, c, ab, bc, ca});
  }
}

}  // namespace brinko::pack
