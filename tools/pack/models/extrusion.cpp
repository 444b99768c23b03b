/*
 * Builds a slab from flat contours. Triangulate fills them with GLU's tessellator, and Extrude
 * repeats the vertices of that face as rings from front to back, uses the first and last for the
 * faces and joins neighbours with walls. All of it relies on one order of vertices: the contours'
 * points first, in order, then those that the tessellator adds. Outer contours must run
 * counter-clockwise and holes clockwise, or the rim leans inwards.
 */
#include "tools/pack/models/extrusion.h"

#include <GL/glu.h>

#include <memory>

namespace brinko::pack {
namespace {

/// The tessellator carries a pointer for each vertex, and takes null for "none".
void* Tag(size_t index) {
  return reinterpret_cast<void*>(index + 1);
}

void OnVertex(void* tag, MeshData* face) {
  face->triangles.push_back(reinterpret_cast<size_t>(tag) - 1);
}

// The new vertex goes to the end, so the indices of the contours' points still hold.
void OnCrossing(const GLdouble* place, void**, GLfloat*, void** tag, MeshData* face) {
  *tag = Tag(face->vertices.size());
  face->vertices.emplace_back(place[0], place[1], 0);
}

/// Listening for edges makes the tessellator give plain triangles, not fans and strips.
void OnEdge(GLboolean) {}

/// Its first vertices are the points of the contours, in order.
MeshData Triangulate(const std::vector<Contour>& contours) {
  const std::unique_ptr<GLUtesselator, decltype(&gluDeleteTess)> owner(gluNewTess(), gluDeleteTess);
  GLUtesselator* tessellator = owner.get();
  gluTessCallback(tessellator, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(OnVertex));
  gluTessCallback(tessellator, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(OnCrossing));
  gluTessCallback(tessellator, GLU_TESS_EDGE_FLAG, reinterpret_cast<_GLUfuncptr>(OnEdge));
  // The fixed normal spares the tessellator from guessing a plane, and makes the triangles
  // counter-clockwise as seen from the front.
  gluTessNormal(tessellator, 0, 0, 1);

  MeshData face;
  gluTessBeginPolygon(tessellator, &face);
  for (const Contour& contour : contours) {
    gluTessBeginContour(tessellator);
    for (Vec2 point : contour) {
      GLdouble place[] = {point.x, point.y, 0};
      gluTessVertex(tessellator, place, Tag(face.vertices.size()));
      face.vertices.emplace_back(point, 0);
    }
    gluTessEndContour(tessellator);
  }
  gluTessEndPolygon(tessellator);
  return face;
}

/// The way out at each point of the contours.
std::vector<Vec2> Outwards(const std::vector<Contour>& contours) {
  std::vector<Vec2> directions;
  for (const Contour& contour : contours) {
    const size_t count = contour.size();
    for (size_t index = 0; index < count; ++index) {
      const Vec2 along = Normalized(contour[(index + 1) % count] - contour[index]) +
                         Normalized(contour[index] - contour[(index + count - 1) % count]);
      // A quarter turn clockwise: along the bottom edge, 1, 0 becomes 0, -1, which points down and
      // out.
      directions.push_back(Normalized(Vec2(along.y, -along.x)));
    }
  }
  return directions;
}

}  // namespace

MeshData Extrude(const std::vector<Contour>& contours, float depth, float bevel, Rim rim) {
  const MeshData face = Triangulate(contours);
  std::vector<Vec2> outwards = Outwards(contours);
  // Added vertices get a filler direction. It never shows, since the faces use only the rings that
  // stand out by 0 and the walls only the contours' points.
  outwards.resize(face.vertices.size(), kRight);
  const uint32_t ring = face.vertices.size();

  // For each ring of vertices from the front to the back: how far out it is, and its z.
  const float wall = std::max(depth / 2 - bevel, depth / 8);
  // Depth 1 and bevel 0.1 put the wall between 0.4 and -0.4; a bevel of 0.6 would turn it over, so
  // an eighth of the depth on each side is kept.
  const std::vector<Vec2> rings =
      rim == Rim::Flat ? std::vector<Vec2>{{0, depth / 2}, {1, wall}, {1, -wall}, {0, -depth / 2}}
                       : std::vector<Vec2>{{0, depth / 2}, {1, 0}, {0, -depth / 2}};
  const uint32_t bands = rings.size() - 1;
  MeshData mesh;
  for (const Vec2& step : rings) {
    for (uint32_t index = 0; index < ring; ++index) {
      const Vec2 point = Vec2(face.vertices[index]) + outwards[index] * (step.x * bevel);
      mesh.vertices.emplace_back(point, step.y);
      mesh.normals.push_back(
          glm::normalize(Vec3(outwards[index] * step.x, glm::sign(step.y) * 0.3f)));
      mesh.uvs.push_back(point);
    }
  }

  mesh.triangles = face.triangles;
  // Reading the triangles backwards turns 0, 1, 2 into 2, 1, 0, so that the back face looks the
  // other way.
  for (auto index = face.triangles.rbegin(); index != face.triangles.rend(); ++index) {
    mesh.triangles.push_back(*index + bands * ring);
  }
  uint32_t first = 0;
  for (const Contour& contour : contours) {
    for (uint32_t band = 0; band < bands; ++band) {
      for (uint32_t index = 0; index < contour.size(); ++index) {
        const uint32_t a = band * ring + first + index;
        const uint32_t b = band * ring + first + (index + 1) % contour.size();
        mesh.triangles.insert(mesh.triangles.end(), {a, a + ring, b + ring, a, b + ring, b});
      }
    }
    first += contour.size();
  }
  return mesh;
}

}  // namespace brinko::pack
