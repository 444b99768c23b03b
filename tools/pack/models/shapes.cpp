/*
 * Turns the first field of a part into a mesh: its key picks a maker from one of two tables. A
 * solid's maker gets the value and a number of sides and returns a mesh, while a flat shape's
 * maker gets the whole part and fills in the piece itself. Both paths then meet in MakeShape,
 * which refuses an empty mesh and passes the rest to Shape for bending, tapering and standing.
 */
#include "tools/pack/models/shapes.h"

#include "tools/pack/models/description.h"
#include "tools/pack/models/flat_shapes.h"
#include "tools/pack/models/solids.h"

namespace brinko::pack {
namespace {

using SolidMaker = MeshData (*)(const Source& value, const Source& part, int sides);
using FlatMaker = void (*)(Job&, const Source&, Figure::Piece&);

MeshData MakeSphere(const Source& value, const Source&, int sides) {
  return Ellipsoid(ReadVec3(value, {}), sides);
}

MeshData MakeBox(const Source& value, const Source& part, int) {
  const Vec3 size = ReadVec3(value, {});
  // Without `round`, the radius is 18% of the shortest side: 0.09 for a box of 1 x 2 x 0.5.
  // RoundedBox picks its own number of facets from the radius, so the sides are ignored here.
  return RoundedBox(size, part["round"].Number(std::min({size.x, size.y, size.z}) * 0.18f));
}

MeshData MakeCapsule(const Source& value, const Source&, int sides) {
  const Vec2 size = ReadVec2(value);
  return Capsule(size.x, size.y, sides);
}

MeshData MakeTapered(const Source& value, const Source& part, int sides, float topShare) {
  const Vec2 size = ReadVec2(value);
  // A cone of diameter 2 and height 3 gets a top of 0.2 and a rounding of 0.3, unless the part
  // gives its own.
  return Frustum(size.x, part["top"].Number(size.x * topShare), size.y,
                 part["round"].Number(std::min(size.x, size.y) * 0.15f), sides);
}

MeshData MakeCylinder(const Source& value, const Source& part, int sides) {
  return MakeTapered(value, part, sides, 1);
}

MeshData MakeCone(const Source& value, const Source& part, int sides) {
  return MakeTapered(value, part, sides, 0.1f);
}

MeshData MakeTorus(const Source& value, const Source&, int sides) {
  const Vec2 size = ReadVec2(value);
  return Torus(size.x, size.y, sides);
}

MeshData MakeLathe(const Source& value, const Source& part, int sides) {
  std::vector<Vec2> profile;
  for (const Source& point : value.Items())
    profile.push_back(ReadVec2(point));
  if (profile.size() < 2) value.Fail("a lathe needs two points or more");
  return Lathe(RoundCorners(profile, part["round"].Number(0.05f)), sides);
}

MeshData MakeTube(const Source& value, const Source& part, int) {
  std::vector<Vec3> points;
  for (const Source& point : value.Items())
    points.push_back(ReadVec3(point, {}));
  // Spline divides by the number of gaps between points, which is zero for a single point.
  if (points.size() < 2) value.Fail("a tube needs two points or more");
  std::vector<float> thickness;
  for (const Source& width : part["thick"].OneOrMany())
    thickness.push_back(width.Number());
  // This must come before std::ranges::max, which needs at least one element.
  if (thickness.empty()) thickness = {0.05f};
  return Tube(points, thickness,
              part["sides"].Integer(std::ranges::max(thickness) > 0.08f ? 14 : 8));
}

const std::map<std::string, SolidMaker> kSolids = {
    {"sphere", MakeSphere},     {"box", MakeBox},   {"capsule", MakeCapsule},
    {"cylinder", MakeCylinder}, {"cone", MakeCone}, {"torus", MakeTorus},
    {"lathe", MakeLathe},       {"tube", MakeTube}};
const std::map<std::string, FlatMaker> kFlats = {{"cutout", MakeCutOut},
                                                 {"outline", MakeOutline},
                                                 {"text", MakeText},
                                                 {"decal", MakeDecal},
                                                 {"shadow", MakeShadow}};

// Searches nested lists too, so a lathe profile of [[0, 0], [1, 2]] gives 2. Within a list the
// search starts at zero, so negative coordinates do not count.
float LargestNumber(const Source& value) {
  if (!value.IsList()) return value.Number();
  float largest = 0;
  for (const Source& item : value.Items())
    largest = std::max(largest, LargestNumber(item));
  return largest;
}

/// Larger things get more facets, in fours so that the outline is the same on every side. Fewer
/// facets never go below eight sides, nor below what a part asks for when it asks for fewer.
int SidesFor(const Source& part, float facets) {
  // A largest number of 0.5 gives 2 + 3 = 5, hence 20 sides. The clamp keeps the default between
  // 12 and 40.
  const int quarter =
      std::clamp(2 + CeilToInt(LargestNumber(part.Fields().front().second) * 6), 3, 10);
  const int sides = std::max(3, part["sides"].Integer(4 * quarter));
  // Facets of 1 or more change nothing. With 0.5, 32 sides become 16, while a part that asks for 6
  // keeps its 6.
  if (facets >= 1 || sides <= 8) return sides;
  return std::max(8, 4 * RoundToInt(sides * facets / 4));
}

void Shape(MeshData& mesh, const Source& part) {
  // The bounds are taken once, before any vertex moves, so `stand` puts the lowest point of the
  // unbent shape at y = 0.
  const Bounds bounds = Mesh(mesh).GetBounds();
  const float bend = part["bend"].Number(0);
  const float taper = part["taper"].Number(0);
  const float lift = part["stand"].Flag() ? -bounds.min.y : 0;
  if (bend == 0 && taper == 0 && lift == 0) return;
  Deform(mesh, [&](Vec3 point) {
    // Runs from -1 to 1 across the bounds. The lower limit on the size avoids a division by zero
    // for a sheet, which has no depth.
    const Vec3 share = 2.0f * (point - bounds.Center()) / glm::max(bounds.Size(), 1e-4f);
    // A taper of 0.2 narrows the top to 0.8 and widens the bottom to 1.2. The bend below lifts
    // both ends in x by its full amount and leaves the middle where it is.
    const float girth = 1 - taper * share.y;
    return Vec3(point.x * girth, point.y + bend * share.x * share.x + lift, point.z * girth);
  });
}

}  // namespace

Figure::Piece MakeShape(Job& job, const Source& part, const Source& measured, Finish finish,
                        float facets) {
  const auto& [kind, value] = part.Fields().front();
  Figure::Piece piece{std::move(finish)};
  if (kSolids.contains(kind)) {
    piece.mesh = kSolids.at(kind)(value, part, SidesFor(measured, facets));
  } else if (kFlats.contains(kind)) {
    kFlats.at(kind)(job, part, piece);
    // Done before Shape, so that a bend also moves the added vertices.
    if (part["stick"].Flag() && kind != "decal") Subdivide(piece.mesh);
  } else {
    part.Fail("a part begins with a shape, \"node\", \"into\", \"use\" or \"parts\", not \"" +
              kind + "\"");
  }
  // Weave drops triangles without area, so a solid of size zero arrives here with none.
  if (piece.mesh.triangles.empty()) part.Fail("this shape has no size");
  Shape(piece.mesh, part);
  return piece;
}

}  // namespace brinko::pack
