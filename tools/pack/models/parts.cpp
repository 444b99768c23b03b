/*
 * Builds a figure's nodes and meshes from a nested list of parts. `Builder` walks the list
 * recursively and passes a `Context` by value, so a matrix, finish or suffix set by one part
 * reaches its contents but not its neighbours. `AddCopies` handles mirroring and repetition, `Add`
 * tells groups from shapes, and `AddNode` and `AddShape` write to the figure. Shapes that are
 * stuck on look for the surface gathered so far, so the order of the parts matters.
 */
#include "tools/pack/models/parts.h"

#include <glm/gtx/matrix_decompose.hpp>
#include <span>

#include "tools/pack/models/description.h"
#include "tools/pack/models/shapes.h"

namespace brinko::pack {
namespace {

constexpr int kDeepestPart = 64;
const Mat4 kMirror = ComposeMatrix(Vec3(0), kNoRotation, {-1, 1, 1});

/// What a part takes over from those around it.
struct Context {
  int node = 0;
  /// Into the node's space.
  Mat4 matrix{1};
  Finish finish;
  /// Tells apart the nodes of mirrored and repeated parts.
  std::string suffix;
  /// Tells apart the copies of a model used more than once, such as two children side by side.
  /// It ends every name, after the copy's own suffixes, so that its clips find "arm_right_2".
  std::string copy;
  int depth = 0;
};

struct SurfacePoint {
  float z = 0;
  Vec3 normal = kForward;
};

/// The front of a mesh, seen along z.
SurfacePoint FrontOf(const MeshData& mesh, Vec2 point, const Source& part) {
  // For each triangle, these products are the weights of its corners at the point. For (0,0),
  // (1,0), (0,1) and the point (0.25,0.25) they are 0.5, 0.25 and 0.25.
  const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
  std::optional<SurfacePoint> front;
  for (size_t first = 0; first < mesh.triangles.size(); first += 3) {
    const uint32_t* corners = &mesh.triangles[first];
    const auto flat = [&](int corner) { return Vec2(mesh.vertices[corners[corner]]) - point; };
    Vec3 shares(cross(flat(1), flat(2)), cross(flat(2), flat(0)), cross(flat(0), flat(1)));
    const float area = shares.x + shares.y + shares.z;
    // A negative area means that the triangle faces away, and one near zero that it is seen
    // edge-on. The small tolerance keeps a point on the seam of two triangles from slipping
    // between them.
    if (area < 1e-9f || std::min({shares.x, shares.y, shares.z}) < -1e-4f * area) continue;
    shares /= area;
    const auto mixed = [&](const std::vector<Vec3>& values) {
      return glm::mat3(values[corners[0]], values[corners[1]], values[corners[2]]) * shares;
    };
    const float z = mixed(mesh.vertices).z;
    // Where several triangles cover the point, the one furthest forward counts.
    if (!front || z > front->z) front = {z, Normalized(mixed(mesh.normals))};
  }
  if (!front) part.Fail("this is stuck on, but reaches beyond the shapes behind it");
  return *front;
}

Mat4 MatrixOf(const Source& part) {
  return ComposeMatrix(ReadUpright(part["at"]), FromEuler(ReadUpright(part["turn"])),
                       ReadVec3(part["scale"], Vec3(1)));
}

MeshData Moved(const MeshData& mesh, const Mat4& matrix) {
  MeshData moved;
  moved.Append(mesh, matrix);
  return moved;
}

/// The back of a stuck shape is never seen. `facing` holds its normals from before it was placed.
void DropBack(MeshData& mesh, const std::vector<Vec3>& facing) {
  constexpr uint32_t kUnused = UINT32_MAX;
  const MeshData whole = std::exchange(mesh, {});
  // From old vertex numbers to new ones, so that vertices shared by the kept triangles stay
  // shared.
  std::vector<uint32_t> places(whole.vertices.size(), kUnused);
  for (size_t first = 0; first < whole.triangles.size(); first += 3) {
    const std::span corners(&whole.triangles[first], 3);
    // One corner that faces forward is enough to keep a triangle, so the rim survives.
    if (std::ranges::all_of(corners, [&](uint32_t index) { return facing[index].z < 0.01f; }))
      continue;
    for (uint32_t index : corners) {
      if (places[index] == kUnused) {
        places[index] = mesh.vertices.size();
        mesh.vertices.push_back(whole.vertices[index]);
        mesh.normals.push_back(whole.normals[index]);
        if (!whole.uvs.empty()) mesh.uvs.push_back(whole.uvs[index]);
        if (!whole.blendShape.empty()) mesh.blendShape.push_back(whole.blendShape[index]);
      }
      mesh.triangles.push_back(places[index]);
    }
  }
}

class Builder final {
 public:
  Builder(Job& job, Figure& figure, float facets) : job(job), figure(figure), facets(facets) {}

  void AddList(const Source& parts, Context context) {
    // The depth is counted per branch, so long lists are fine. The 65th list inside another fails,
    // which stops a model that leads back to itself through "use".
    if (++context.depth > kDeepestPart) parts.Fail("this model uses itself");
    for (const Source& part : parts.OneOrMany())
      AddCopies(part, context);
  }

 private:
  void AddCopies(const Source& part, Context context) {
    if (part.Fields().empty()) part.Fail("expected a part, such as {sphere: 0.5}");
    part.AllowKeys(
        {"sphere",  "box",   "capsule", "cylinder", "cone",  "torus", "lathe", "tube",  "cutout",
         "outline", "text",  "decal",   "shadow",   "node",  "as",    "flip",  "into",  "use",
         "with",    "parts", "at",      "turn",     "scale", "color", "gloss", "glow",  "mirror",
         "repeat",  "step",  "spin",    "hidden",   "stick", "stand", "bend",  "taper", "blend",
         "round",   "top",   "thick",   "sides",    "size",  "depth", "edge",  "font",  "paint"});
    if (part["color"]) context.finish.color = ReadColor(job, part["color"]);
    context.finish.gloss = part["gloss"].Number(context.finish.gloss);
    context.finish.glow = part["glow"].Number(context.finish.glow);
    if (part["paint"]) context.finish.name = part["paint"].Text();

    const int sides = part["mirror"].Flag() ? 2 : 1;
    for (int side = 0; side < sides; ++side) {
      for (int index = 0; index < part["repeat"].Integer(1); ++index) {
        Context copy = context;
        // With "mirror" and "repeat: 2" the suffixes are "_left_1", "_left_2", "_right_1" and
        // "_right_2".
        std::string& suffix = part["use"] ? copy.copy : copy.suffix;
        if (sides == 2) suffix += side == 0 ? "_left" : "_right";
        // Comes before the step and the part's own place, so both are mirrored as well: an `at` of
        // x 0.3 lands at -0.3.
        if (side == 1) copy.matrix *= kMirror;
        if (part["repeat"]) suffix += "_" + std::to_string(index + 1);
        const float steps = index;
        // The first copy has zero steps and stays put. As the part's `at` is applied later, inside
        // this turn, a quarter turn repeated 4 times gives a ring.
        copy.matrix *= ComposeMatrix(ReadUpright(part["step"]) * steps,
                                     FromEuler(ReadUpright(part["spin"]) * steps), Vec3(1));
        Add(part, std::move(copy));
      }
    }
  }

  void Add(const Source& part, Context context) {
    // The first key decides the kind, so the order of the keys in a part matters.
    const std::string& kind = part.Fields().front().first;
    if (kind != "node" && kind != "into" && kind != "use" && kind != "parts")
      return AddShape(part, context);

    if (kind == "into") {
      // Into this copy's own node, where it has one.
      context.node = figure.Find(part["into"].Text() + context.copy);
      if (context.node < 0) context.node = figure.Find(part["into"].Text());
      // Places are now relative to the node found, so the matrix of the surrounding parts no
      // longer applies.
      context.matrix = Mat4(1);
      if (context.node < 0) part.Fail("there is no node \"" + part["into"].Text() + "\" yet");
    }
    context.matrix *= MatrixOf(part);
    // The order matters from here on. Perching needs the part's matrix, `AddNode` moves that
    // matrix into the node and points the context at it, and only then can contents be added. What
    // "use" brings in comes before the part's own parts, which can therefore stick to it.
    if (part["stick"].Flag()) context.matrix = Perched(context, part);
    if (kind == "node") AddNode(part, context);
    if (part["use"]) AddList(ResolveDescription(job, part["use"], part["with"])["parts"], context);
    AddList(part["parts"], context);
  }

  /// A node is never mirrored itself, so that it turns like any other; its contents are.
  void AddNode(const Source& part, Context& context) {
    // A mirrored matrix has a negative determinant. A second mirroring makes it a plain turn and
    // scale for the node, and the contents get the mirroring back, unless "flip" is false.
    const Mat4 contents = glm::determinant(context.matrix) < 0 ? kMirror : Mat4(1);
    Figure::Node node{.name = part["node"].Text() + context.suffix + context.copy,
                      .parent = context.node,
                      .hidden = part["hidden"].Flag()};
    if (part["as"]) node.role = part["as"].Text() + context.suffix + context.copy;
    Vec3 skew;
    Vec4 perspective;
    if (!glm::decompose(context.matrix * contents, node.scale, node.rotation, node.position, skew,
                        perspective)) {
      part.Fail("a node's scale cannot be 0; hide it");
    }
    context.node = Count(figure.nodes);
    context.matrix = part["flip"].Flag(true) ? contents : Mat4(1);
    figure.nodes.push_back(std::move(node));
  }

  void AddShape(const Source& part, const Context& context) {
    if (part["parts"] || part["hidden"]) part.Fail("only a node has \"parts\" or is \"hidden\"");
    Figure::Piece piece = Placed(part, part, context);
    if (part["blend"]) {
      // Measured by the original part, like the piece itself. Vertices are paired by index, so
      // both shapes must have equally many, and the offsets are in the node's space.
      const MeshData target = Placed(Overlaid(part, part["blend"]), part, context).mesh;
      if (target.vertices.size() != piece.mesh.vertices.size())
        part.Fail("this cannot blend into that shape");
      for (size_t index = 0; index < target.vertices.size(); ++index) {
        piece.mesh.blendShape.push_back(target.vertices[index] - piece.mesh.vertices[index]);
      }
    }

    Figure::Node& node = figure.nodes[context.node];
    if (part["stick"].Flag()) {
      // Makes the shape once more, unplaced, for its original normals, whose order must match the
      // piece. It follows the blending, so offsets are dropped along with their vertices.
      DropBack(piece.mesh, MakeShape(job, part, part, {}, facets).mesh.normals);
    } else {
      // Stuck shapes do not join the surface, so later ones lie on the shape beneath and not on
      // each other.
      node.surface.Append(piece.mesh);
    }
    // Pieces with an equal finish are merged, which leaves one piece for each finish in a node.
    const auto alike = std::ranges::find(node.pieces, piece.finish, &Figure::Piece::finish);
    if (alike == node.pieces.end()) {
      node.pieces.push_back(std::move(piece));
    } else {
      alike->mesh.Append(piece.mesh);
    }
  }

  Figure::Piece Placed(const Source& part, const Source& measured, const Context& context) {
    Figure::Piece piece = MakeShape(job, part, measured, context.finish, facets);
    piece.mesh = Moved(piece.mesh, context.matrix * MatrixOf(part));
    if (!part["stick"].Flag()) return piece;

    const auto [surface, toSurface] = SurfaceFor(context.node, part);
    MeshData mesh = Moved(piece.mesh, toSurface);
    // The height of the surroundings without the part's own `at`, which thus remains as height
    // above the surface. With ground at 0 and a front at 0.5, a vertex at 0.02 goes to 0.52.
    const float ground = (toSurface * context.matrix)[3].z;
    for (size_t index = 0; index < mesh.vertices.size(); ++index) {
      // Each vertex is moved by the surface in front of it, so the shape bends along. One vertex
      // beyond the surface fails the whole part.
      const SurfacePoint front = FrontOf(*surface, mesh.vertices[index], part);
      mesh.vertices[index].z += front.z - ground;
      mesh.normals[index] = FromToRotation(kForward, front.normal) * mesh.normals[index];
    }
    piece.mesh = Moved(mesh, glm::inverse(toSurface));
    return piece;
  }

  /// Moves the origin onto the surface, raised by the part's own z, and faces it outwards.
  Mat4 Perched(const Context& context, const Source& part) const {
    const auto [surface, toSurface] = SurfaceFor(context.node, part);
    // Unlike a stuck shape, a group keeps its form and is placed by one point. The origin is
    // cleared from the matrix to leave only turn and scale, and then set anew: a front at 0.5 that
    // faces +z and an `at` of z 0.1 give 0.6.
    Mat4 matrix = toSurface * context.matrix;
    const Vec2 place = matrix[3];
    const SurfacePoint front = FrontOf(*surface, place, part);
    matrix[3] = {0, 0, 0, 1};
    const Vec3 origin = Vec3(place, front.z) + front.normal * ReadUpright(part["at"]).z;
    return glm::inverse(toSurface) * ComposeMatrix(origin, LookRotation(front.normal), Vec3(1)) *
           matrix;
  }

  /// That of the nearest node that has one, and the way into its space.
  std::pair<const MeshData*, Mat4> SurfaceFor(int index, const Source& part) const {
    Mat4 matrix(1);
    // Starts at the node itself and puts each parent's side of the transform in front. The pointer
    // leads into `figure.nodes`, so no node may be added while it is in use.
    for (; index >= 0; index = figure.nodes[index].parent) {
      const Figure::Node& node = figure.nodes[index];
      if (!node.surface.vertices.empty()) return {&node.surface, matrix};
      matrix = ComposeMatrix(node.position, node.rotation, node.scale) * matrix;
    }
    part.Fail("there is no earlier shape to stick this on");
  }

  Job& job;
  Figure& figure;
  const float facets;
};

}  // namespace

// The node must already be in the figure. Its index is where parts go until one of them opens or
// names another node.
void AddParts(Job& job, const Source& parts, int node, Figure& figure, float facets) {
  Builder(job, figure, facets).AddList(parts, {.node = node});
}

}  // namespace brinko::pack
