/*
 * Keeps a mesh's vertex and index buffers on the GPU and binds them for drawing. Bind comes first:
 * it makes the store, uploads again when the mesh's version has changed, and leaves the whole
 * index buffer bound. BindSimplified or BindFlatFirst may then put another index buffer over the
 * same vertices, made on first use and kept until the next upload. Both read mesh.store without a
 * check, so they rely on that earlier Bind.
 */
#include "platform/render/gl/mesh_store.h"

#include "platform/base/game_thread.h"
#include "platform/base/log.h"
#include "platform/render/gl/attributes.h"
#include "platform/render/mesh_simplifier.h"

namespace brinko::gl {
namespace {

constexpr std::array kSimplifiedSizes{24, 40, 64, 100};
constexpr float kTolerancePixels = 1;

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  Color color;
  Vec3 blendOffset;
};

bool IsSound(const MeshData& data) {
  const auto isVertex = [&](uint32_t index) { return index < data.vertices.size(); };
  const auto isRun = [&](Submesh run) {
    // Subtracting firstIndex, already known not to be negative, avoids the overflow that
    // firstIndex + indexCount could meet.
    return run.firstIndex >= 0 && run.indexCount >= 0 &&
           run.indexCount <= Count(data.triangles) - run.firstIndex;
  };
  return std::ranges::all_of(data.triangles, isVertex) &&
         std::ranges::all_of(data.submeshes, isRun);
}

/// Corners whose normals differ by less than this light alike to well under a step of colour.
constexpr float kSameNormal = 1e-5f;

// Takes normals of unit length, whose dot product is the cosine between them: the limit allows
// about a quarter of a degree from the first corner's normal.
bool IsFlat(const MeshData& data, std::span<const uint32_t, 3> corners) {
  const Vec3 first = data.normals[corners[0]];
  return glm::dot(first, data.normals[corners[1]]) > 1 - kSameNormal &&
         glm::dot(first, data.normals[corners[2]]) > 1 - kSameNormal;
}

template <class T>
T ValueOr(const std::vector<T>& channel, size_t index, T fallback) {
  return index < channel.size() ? channel[index] : fallback;
}

}  // namespace

bool MeshStore::Holds(const Mesh& mesh) {
  return mesh.store && mesh.store->vertexArray;
}

bool MeshStore::Bind(const Mesh& mesh) {
  if (!mesh.store || !mesh.store->vertexArray) {
    mesh.store = std::make_shared<MeshStore>();
    mesh.store->vertexArray = Handle(Handle::Kind::VertexArray);
    mesh.store->vertices = Handle(Handle::Kind::Buffer);
    mesh.store->indices = Handle(Handle::Kind::Buffer);
    GameThread::Count(GameThread::Cost::FirstUpload, "mesh " + mesh.name);
  }
  MeshStore& store = *mesh.store;
  // Bound before any upload, since the vertex array records the attributes and index buffer set
  // while it is bound.
  glBindVertexArray(store.vertexArray.Id());
  // The version is recorded even when the check fails, so a bad mesh is checked and logged once
  // per version, while later calls still return false through sound.
  if (std::exchange(store.version, mesh.Version()) != mesh.Version()) {
    store.sound = IsSound(mesh.Data());
    if (store.sound) {
      store.Upload(mesh.Data());
    } else {
      LogError("The mesh \"{}\" has an index out of range", mesh.name);
    }
  }
  // The vertex array remembers its index buffer, and an earlier draw may have left a simplified or
  // sorted one there.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, store.indices.Id());
  return store.sound;
}

int MeshStore::SimplifiedSize(float pixels) {
  // Finds the first size not below pixels: 30 and 40 both give 40, and 101 gives 0.
  const auto size = std::ranges::lower_bound(kSimplifiedSizes, pixels);
  return size == kSimplifiedSizes.end() ? 0 : *size;
}

Submesh MeshStore::BindSimplified(const Mesh& mesh, int submesh, float pixels) {
  const auto size = std::ranges::lower_bound(kSimplifiedSizes, pixels);
  if (size == kSimplifiedSizes.end() || !mesh.Data().blendShape.empty())
    return mesh.GetSubmesh(submesh);
  Simplified& level = mesh.store->simplified[{submesh, *size}];
  if (!level.indices) {
    // One pixel in the mesh's own units: a diagonal of 2 served at size 40 allows 0.05.
    const float tolerance = glm::length(mesh.GetBounds().Size()) * kTolerancePixels / *size;
    const auto triangles = SimplifiedTriangles(mesh.Data(), mesh.GetSubmesh(submesh), tolerance);
    level = {Handle(Handle::Kind::Buffer), Count(triangles)};
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, level.indices, triangles, GL_STATIC_DRAW);
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, level.indices.Id());
  return {0, level.count};
}

std::optional<MeshStore::FlatFirst> MeshStore::BindFlatFirst(const Mesh& mesh, int submesh) {
  const MeshData& data = mesh.Data();
  if (data.normals.size() != data.vertices.size()) return std::nullopt;
  // An empty entry stays for a submesh without flat triangles, so its triangles are not searched
  // again.
  auto [entry, fresh] = mesh.store->flatFirst.try_emplace(submesh);
  std::optional<Sorted>& sorted = entry->second;
  if (fresh) {
    const Submesh run = mesh.GetSubmesh(submesh);
    std::vector<uint32_t> flat;
    std::vector<uint32_t> curved;
    for (int first = run.firstIndex; first + 3 <= run.firstIndex + run.indexCount; first += 3) {
      const std::span<const uint32_t, 3> corners(&data.triangles[first], 3);
      std::vector<uint32_t>& into = IsFlat(data, corners) ? flat : curved;
      into.insert(into.end(), corners.begin(), corners.end());
    }
    if (!flat.empty()) {
      // The runs are counted before the curved corners join flat: two flat and three curved
      // triangles give {0, 6} and {6, 9}.
      sorted.emplace(
          Sorted{Handle(Handle::Kind::Buffer), {{0, Count(flat)}, {Count(flat), Count(curved)}}});
      flat.insert(flat.end(), curved.begin(), curved.end());
      FillBuffer(GL_ELEMENT_ARRAY_BUFFER, sorted->indices, flat, GL_STATIC_DRAW);
    }
  }
  if (!sorted) return std::nullopt;
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, sorted->indices.Id());
  return sorted->runs;
}

void MeshStore::Upload(const MeshData& data) {
  // Neither map's key holds the version, so index buffers made from the old data must go here.
  simplified.clear();
  flatFirst.clear();
  std::vector<Vertex> packed;
  packed.reserve(data.vertices.size());
  for (size_t index = 0; index < data.vertices.size(); ++index) {
    packed.push_back({data.vertices[index], ValueOr(data.normals, index, kUp),
                      ValueOr(data.uvs, index, Vec2(0)), ValueOr(data.colors, index, kWhite),
                      ValueOr(data.blendShape, index, Vec3(0))});
  }
  FillBuffer(GL_ARRAY_BUFFER, vertices, packed, GL_STATIC_DRAW);
  FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices, data.triangles, GL_STATIC_DRAW);
  // These counts follow Vertex's fields in order, so a change to either needs the other.
  SetAttributes(0, {3, 3, 2, 4, 3});
}

}  // namespace brinko::gl
