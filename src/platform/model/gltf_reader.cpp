/*
 * Turns a glTF file into the nodes of a Model. The constructor parses, then Read chooses between a
 * file whose single root is marked in its extras and a foreign one, which gets two nodes put above
 * its own. AddNode walks the tree and appends parents before children, fetching meshes, materials
 * and textures through maps keyed by glTF index, so that nodes share them. Positions, normals and
 * turns are mirrored on the way, which also reverses the triangles.
 */
#include "platform/model/gltf_reader.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <numeric>

#include "platform/model/gltf_animation.h"

namespace brinko {
namespace {

using namespace gltf;

// Limits the recursion of AddNode, and with it that of CollectPaths, which runs on nodes AddNode
// has accepted.
constexpr int kDeepestNode = 200;

Vec4 ToVec4(const std::vector<double>& numbers, Vec4 fallback) {
  // A shorter list keeps the rest of the fallback: an emissive factor of three numbers keeps alpha
  // 1.
  for (int axis = 0; axis < std::min(Count(numbers), 4); ++axis)
    fallback[axis] = numbers[axis];
  return fallback;
}

Color FromLinear(Vec4 linear) {
  // Converts the colour channels and leaves alpha as it is.
  const Vec4 color = glm::convertLinearToSRGB(linear);
  return {color.r, color.g, color.b, color.a};
}

void ReadTransform(const tinygltf::Node& source, ModelNode& node) {
  const Vec4 turn = ToVec4(source.rotation, {0, 0, 0, 1});
  Vec3 position = ToVec4(source.translation, Vec4(0));
  // glTF stores x, y, z, w, but this constructor takes w first.
  Quat rotation(turn.w, turn.x, turn.y, turn.z);
  node.scale = ToVec4(source.scale, Vec4(1));
  // A matrix replaces the separate values read above. It is split into the same three parts, skew
  // and perspective being dropped, so that the mirroring below serves both forms.
  if (source.matrix.size() == 16) {
    Vec3 skew;
    Vec4 perspective;
    glm::decompose(Mat4(glm::make_mat4(source.matrix.data())), node.scale, rotation, position, skew,
                   perspective);
  }
  node.position = Mirrored(position);
  node.rotation = Mirrored(rotation);
}

class Reader final {
 public:
  Reader(std::string_view bytes, Model& model) : model(model) { Parse(bytes, file); }

  void Read() {
    // The default scene is -1 when the file names none; the first is taken then.
    const tinygltf::Scene& scene = At(file.scenes, std::max(file.defaultScene, 0));
    if (scene.nodes.size() == 1 && Flag(Member(At(file.nodes, scene.nodes[0]).extras, "root"))) {
      AddNode(scene.nodes[0], -1, 0);
    } else {
      AddForeignScene(scene);
    }
  }

 private:
  /// A file from elsewhere gets the usual shape of a word: a root, and an animator on its child.
  void AddForeignScene(const tinygltf::Scene& scene) {
    // These take places 0 and 1, so the file's own top nodes hang below place 1.
    model.nodes = {{.name = model.name}, {.name = "model", .parent = 0}};
    for (int index : scene.nodes)
      AddNode(index, 1, 0);
    if (file.animations.empty()) return;
    // Must follow AddNode, which throws on a cycle or a bad index. CollectPaths checks for no
    // cycle and would never return from one.
    NodePaths paths;
    for (int index : scene.nodes)
      CollectPaths(index, NodeName(index), paths);
    model.nodes[1].controller = GuessController(file, model.name, paths);
  }

  std::string NodeName(int index) const {
    std::string name = At(file.nodes, index).name;
    // A slash separates the levels of a path, so "arm/left" as a name would look like two nodes.
    std::ranges::replace(name, '/', '_');
    return name.empty() ? fmt::format("node_{}", index) : name;
  }

  void CollectPaths(int index, const std::string& path, NodePaths& paths) const {
    paths[index] = path;
    for (int child : file.nodes[index].children) {
      // Below an animator, whose own path is empty, a child gets "hip" and its child "hip/leg".
      CollectPaths(child, (path.empty() ? "" : path + "/") + NodeName(child), paths);
    }
  }

  void AddNode(int index, int parent, int depth) {
    const tinygltf::Node& source = At(file.nodes, index);
    // A node reached twice lies on a cycle or has two parents.
    if (!visited.insert(index).second || depth > kDeepestNode) {
      throw std::runtime_error("its nodes are not a tree");
    }
    ModelNode node{.name = NodeName(index), .parent = parent};
    node.active = !Flag(Member(source.extras, "hidden"));
    ReadTransform(source, node);
    if (source.mesh >= 0) AddMesh(source.mesh, node);
    // Kept as an index, because adding the children can move the vector's elements and would leave
    // a reference dangling.
    const int place = Count(model.nodes);
    model.nodes.push_back(std::move(node));
    for (int child : source.children)
      AddNode(child, place, depth + 1);

    if (source.extras.Has("animator")) {
      NodePaths paths;
      CollectPaths(index, "", paths);
      model.nodes[place].controller = ReadController(file, source.extras.Get("animator"), paths);
      model.nodes[place].controller->name = model.name;
    }
  }

  void AddMesh(int index, ModelNode& node) {
    const tinygltf::Mesh& source = At(file.meshes, index);
    Asset<Mesh>& mesh = meshes[index];
    MeshData data;
    for (const tinygltf::Primitive& primitive : source.primitives) {
      // Skips the material along with the geometry, so that materials and submeshes stay matched
      // by position.
      if (primitive.mode != TINYGLTF_MODE_TRIANGLES) continue;
      node.materials.push_back(MaterialAt(primitive.material));
      // The geometry is read on the first use of a mesh, but the list of materials is filled for
      // each node.
      if (mesh) continue;
      const MeshData piece = ReadPrimitive(primitive);
      // Has to come before Append, while the count still marks where this piece begins: pieces of
      // 300 and 60 indices give {0, 300} and {300, 60}.
      data.submeshes.push_back({Count(data.triangles), Count(piece.triangles)});
      data.Append(piece);
    }
    if (!mesh) mesh = MakeAsset<Mesh>(std::move(data), source.name);
    node.mesh = mesh;
    // Only the first weight is used, as with the keys of a clip: 0.5 becomes 50.
    if (!source.weights.empty()) node.blendShapeWeight = source.weights[0] * 100;
  }

  MeshData ReadPrimitive(const tinygltf::Primitive& primitive) const {
    MeshData data;
    const auto attribute = [&](const std::map<std::string, int>& attributes, const char* name) {
      if (!attributes.contains(name)) return std::vector<Vec4>();
      std::vector<Vec4> values = ReadAccessor(file, attributes.at(name));
      // Positions are read first, and the other lists are measured against them. An absent list is
      // empty and passes.
      if (!data.vertices.empty() && values.size() != data.vertices.size()) {
        throw std::runtime_error("the lists of a mesh differ in length");
      }
      return values;
    };
    const auto& own = primitive.attributes;
    for (Vec3 point : attribute(own, "POSITION"))
      data.vertices.push_back(Mirrored(point));
    // The empty piece still gets a submesh in AddMesh, which keeps the later materials in step.
    if (data.vertices.empty()) return data;
    for (Vec3 normal : attribute(own, "NORMAL"))
      data.normals.push_back(Mirrored(normal));
    for (Vec4 uv : attribute(own, "TEXCOORD_0"))
      data.uvs.emplace_back(uv.x, 1 - uv.y);
    for (Vec4 color : attribute(own, "COLOR_0"))
      data.colors.push_back(FromLinear(color));
    if (!primitive.targets.empty()) {
      for (Vec3 move : attribute(primitive.targets[0], "POSITION")) {
        data.blendShape.push_back(Mirrored(move));
      }
    }

    if (primitive.indices < 0) {
      data.triangles.resize(data.vertices.size());
      std::iota(data.triangles.begin(), data.triangles.end(), 0);
    } else {
      for (Vec4 index : ReadAccessor(file, primitive.indices)) {
        if (index.x < 0 || index.x >= data.vertices.size()) {
          throw std::runtime_error("a triangle has no such vertex");
        }
        data.triangles.push_back(index.x);
      }
    }
    // The loop below takes three indices at a time, so an incomplete last triangle is cut off: 8
    // indices become 6.
    data.triangles.resize(data.triangles.size() / 3 * 3);
    for (size_t first = 0; first < data.triangles.size(); first += 3) {
      // Negating x turns each triangle's front to the back; 0, 1, 2 becomes 0, 2, 1 to turn it
      // round again.
      std::swap(data.triangles[first + 1], data.triangles[first + 2]);
    }
    // Comes after the swap, because the direction of a computed normal depends on the order of the
    // corners.
    if (data.normals.empty()) data.RecalculateNormals();
    return data;
  }

  Asset<Material> MaterialAt(int index) {
    Asset<Material>& material = materials[index];
    if (material) return material;
    material = Material::Lit();
    // Primitives without a material come with -1 and share one plain material, kept under that
    // key.
    if (index < 0) return material;

    const tinygltf::Material& source = At(file.materials, index);
    const tinygltf::PbrMetallicRoughness& paint = source.pbrMetallicRoughness;
    material->name = source.name;
    material->color = FromLinear(ToVec4(paint.baseColorFactor, Vec4(1)));
    material->emission = FromLinear(ToVec4(source.emissiveFactor, {0, 0, 0, 1}));
    // Gloss is the opposite of roughness: 0.3 becomes 0.7.
    material->gloss = Clamp01(1 - paint.roughnessFactor);
    material->lit = !source.extensions.contains("KHR_materials_unlit");
    material->doubleSided = source.doubleSided;
    material->cutoff = source.alphaCutoff;
    if (source.alphaMode == "MASK") material->blend = BlendMode::Cutout;
    if (source.alphaMode == "BLEND") material->blend = BlendMode::Fade;
    if (paint.baseColorTexture.index >= 0)
      material->texture = TextureAt(paint.baseColorTexture.index);
    return material;
  }

  Asset<Texture> TextureAt(int index) {
    Asset<Texture>& texture = textures[index];
    if (texture) return texture;
    const tinygltf::Texture& source = At(file.textures, index);
    texture = Texture::Decode(ReadImage(file, source.source), model.name);
    if (!texture) throw std::runtime_error("one of its pictures cannot be read");
    // The horizontal wrap decides for both directions, and a texture without a sampler repeats.
    const bool clamped = source.sampler >= 0 && At(file.samplers, source.sampler).wrapS ==
                                                    TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
    texture->wrap = clamped ? Texture::Wrap::Clamp : Texture::Wrap::Repeat;
    return texture;
  }

  Model& model;
  tinygltf::Model file;
  // Spans the whole scene, so a node listed under two of its top nodes is caught as well.
  std::set<int> visited;
  std::map<int, Asset<Mesh>> meshes;
  std::map<int, Asset<Material>> materials;
  std::map<int, Asset<Texture>> textures;
};

}  // namespace

void ReadGltf(std::string_view bytes, Model& model) {
  Reader(bytes, model).Read();
}

}  // namespace brinko
