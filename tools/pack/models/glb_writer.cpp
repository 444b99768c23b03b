/*
 * Writes a figure as one binary glTF string: a JSON chunk that describes it and a binary chunk
 * with its numbers and images. `Write` walks the nodes and then the clips, and the helpers it
 * calls append to the shared `file` and `buffer` and hand back indices into the JSON lists. Equal
 * number lists and equal finishes are written once. Nodes keep their index from the figure, so
 * parents, channels and controllers can refer to them directly. The header and chunks are put
 * together last, when all sizes are known.
 */
#include "tools/pack/models/glb_writer.h"

#include <fmt/ranges.h>

#include <glm/gtc/color_space.hpp>
#include <nlohmann/json.hpp>

namespace brinko::pack {
namespace {

/// With floats, not doubles, numbers are written short.
using Json =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, int64_t, uint64_t, float>;

constexpr int kUnsignedShort = 5123;
constexpr int kUnsignedInt = 5125;
constexpr int kFloat = 5126;
constexpr int kClampToEdge = 33071;

template <int N>
Json ToJson(glm::vec<N, float> vector) {
  return std::vector<float>(&vector.x, &vector.x + N);
}

template <class T>
std::string_view BytesOf(const std::vector<T>& values) {
  return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

// glTF wants chunks to be a multiple of 4 bytes long, so 5 bytes are padded to 8, and the length
// written in front includes the padding. JSON is padded with spaces, which a parser skips, and
// binary data with zeros.
std::string Chunk(std::string_view type, std::string bytes, char padding) {
  bytes.resize((bytes.size() + 3) / 4 * 4, padding);
  return fmt::format("{}{}{}", BytesOf(std::vector<uint32_t>{uint32_t(bytes.size())}), type, bytes);
}

std::string ConditionsText(const std::vector<AnimatorCondition>& conditions) {
  // Indexed by the numeric value of `test`, so the order must match that enum. Value 0 writes the
  // bare parameter. For "speed", value 3 and 0.5 the text is "speed > 0.5", and several conditions
  // are joined by commas.
  constexpr std::string_view kSigns[] = {"", "==", "!=", ">", "<"};
  std::vector<std::string> texts;
  for (const auto& [parameter, test, value] : conditions) {
    const std::string_view sign = kSigns[static_cast<int>(test)];
    texts.push_back(sign.empty() ? parameter : fmt::format("{} {} {}", parameter, sign, value));
  }
  return fmt::format("{}", fmt::join(texts, ","));
}

Json ControllerJson(const AnimatorController& controller) {
  Json json = {{"defaults", controller.defaults}, {"aliases", controller.aliases}};
  for (const AnimatorLayer& layer : controller.layers) {
    Json& written = json["layers"].emplace_back(Json{{"name", layer.name}});
    for (const AnimatorState& state : layer.states) {
      Json& entry = written["states"].emplace_back(Json{{"name", state.name}});
      // Values equal to their default, such as a speed of 1, are left out, so a reader has to
      // supply them.
      if (state.clip) entry["clip"] = state.clip->name;
      if (state.speed != 1) entry["speed"] = state.speed;
      if (!state.speedParameter.empty()) entry["speedParameter"] = state.speedParameter;
    }
    for (const AnimatorTransition& way : layer.transitions) {
      Json& entry = written["transitions"].emplace_back(
          Json{{"from", way.from}, {"to", way.to}, {"fade", way.duration}});
      if (!way.conditions.empty()) entry["when"] = ConditionsText(way.conditions);
      if (way.exitTime) entry["after"] = *way.exitTime;
    }
  }
  return json;
}

class Writer final {
 public:
  std::string Write(const Figure& figure) {
    file["asset"] = {{"version", "2.0"}};
    file["scene"] = 0;
    file["scenes"][0]["nodes"][0] = 0;
    // Nodes go first, as the controllers below add to entries that must already exist. A machine
    // on the animator's node replaces the controller written there.
    for (const Figure::Node& node : figure.nodes)
      AddNode(node);
    for (const Figure::Clip& clip : figure.clips)
      AddClip(clip);
    if (!figure.controller.layers.empty()) {
      file["nodes"][figure.animatorNode]["extras"]["animator"] = ControllerJson(figure.controller);
    }
    for (const Figure::Machine& machine : figure.machines)
      file["nodes"][machine.node]["extras"]["animator"] = ControllerJson(machine.controller);
    // Has to wait until nodes and clips have added their bytes, and has to come before `dump`. A
    // figure without any binary data gets neither a buffer nor a second chunk.
    if (!buffer.empty()) file["buffers"][0]["byteLength"] = buffer.size();

    std::string chunks = Chunk("JSON", file.dump(), ' ');
    if (!buffer.empty()) chunks += Chunk({"BIN\0", 4}, buffer, 0);
    // The version and the length of the whole file, where 12 is the header itself: the magic word
    // and these two numbers.
    const std::vector<uint32_t> header = {2, static_cast<uint32_t>(12 + chunks.size())};
    return fmt::format("glTF{}{}", BytesOf(header), chunks);
  }

 private:
  int Push(const char* list, Json item) {
    file[list].push_back(std::move(item));
    return Count(file[list]) - 1;
  }

  int AddView(std::string_view bytes) {
    // Starts each view at a multiple of 4, as floats and 32-bit indices need. After three 16-bit
    // indices, which take 6 bytes, the next view begins at 8.
    buffer.resize((buffer.size() + 3) / 4 * 4);
    const size_t offset = buffer.size();
    buffer += bytes;
    return Push("bufferViews",
                {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", bytes.size()}});
  }

  /// Equal lists, such as the times of two tracks, are stored once.
  template <class T>
  int AddAccessor(const std::vector<T>& values, const char* type, int componentType = kFloat) {
    // The key holds the raw bytes together with both types, so equal bytes of different types stay
    // apart. The view is added only for a new key.
    const auto [known, added] =
        accessors.try_emplace(fmt::format("{}{}{}", type, componentType, BytesOf(values)));
    if (added) {
      known->second = Push("accessors", {{"bufferView", AddView(BytesOf(values))},
                                         {"componentType", componentType},
                                         {"count", values.size()},
                                         {"type", type}});
    }
    return known->second;
  }

  int AddPoints(const std::vector<Vec3>& points) {
    const int index = AddAccessor(points, "VEC3");
    const Bounds bounds = Mesh({.vertices = points}).GetBounds();
    // glTF demands these bounds for positions. If the accessor is shared, its values are equal and
    // so are the bounds, and writing them again changes nothing.
    file["accessors"][index].update({{"min", ToJson(bounds.min)}, {"max", ToJson(bounds.max)}});
    return index;
  }

  // A finish and its material have the same index, because both lists grow by one together.
  // Nothing else may push to "materials".
  int AddMaterial(const Finish& finish) {
    const auto known = std::ranges::find(finishes, finish);
    if (known != finishes.end()) return known - finishes.begin();
    finishes.push_back(finish);

    const Color color = finish.color;
    // glTF takes its factors in linear light, while the figure's colours are sRGB. The alpha is
    // not converted.
    const Vec4 linear = glm::convertSRGBToLinear(Vec4(color.r, color.g, color.b, color.a));
    Json paint = {{"baseColorFactor", ToJson(linear)},
                  {"metallicFactor", 0},
                  {"roughnessFactor", 1 - finish.gloss}};
    if (!finish.texture.empty()) {
      // Textured materials share sampler 0, so this merely writes the same entry again. Clamping
      // keeps the opposite edge of a picture from bleeding in.
      file["samplers"][0] = {{"wrapS", kClampToEdge}, {"wrapT", kClampToEdge}};
      const int image =
          Push("images", {{"bufferView", AddView(finish.texture)}, {"mimeType", "image/png"}});
      paint["baseColorTexture"]["index"] = Push("textures", {{"source", image}, {"sampler", 0}});
    }
    Json material = {{"pbrMetallicRoughness", paint}};
    if (!finish.name.empty()) material["name"] = finish.name;
    if (finish.sheer || color.a < 1) material["alphaMode"] = "BLEND";
    if (finish.glow > 0) {
      // The glow scales the sRGB colour before the conversion: white with a glow of 0.5 gives
      // about 0.21, not 0.5.
      material["emissiveFactor"] =
          ToJson(glm::convertSRGBToLinear(Vec3(color.r, color.g, color.b) * finish.glow));
    }
    if (!finish.lit) {
      file["extensionsUsed"][0] = "KHR_materials_unlit";
      material["extensions"]["KHR_materials_unlit"] = Json::object();
    }
    return Push("materials", std::move(material));
  }

  Json Primitive(const Figure::Piece& piece, bool blends) {
    // A copy, since the texture coordinates and the blend shape are changed below.
    MeshData mesh = piece.mesh;
    Json primitive = {{"material", AddMaterial(piece.finish)}};
    primitive["attributes"] = {{"POSITION", AddPoints(mesh.vertices)},
                               {"NORMAL", AddAccessor(mesh.normals, "VEC3")}};
    if (!mesh.uvs.empty()) {
      // glTF counts v from the top of the image, the figure from the bottom.
      for (Vec2& uv : mesh.uvs)
        uv.y = 1 - uv.y;
      primitive["attributes"]["TEXCOORD_0"] = AddAccessor(mesh.uvs, "VEC2");
    }
    if (blends) {
      // Primitives of one mesh must have the same number of targets in glTF. A piece that does not
      // blend therefore gets offsets of zero.
      mesh.blendShape.resize(mesh.vertices.size());
      primitive["targets"][0]["POSITION"] = AddPoints(mesh.blendShape);
    }
    primitive["indices"] =
        mesh.vertices.size() < UINT16_MAX
            ? AddAccessor(std::vector<uint16_t>(mesh.triangles.begin(), mesh.triangles.end()),
                          "SCALAR", kUnsignedShort)
            : AddAccessor(mesh.triangles, "SCALAR", kUnsignedInt);
    return primitive;
  }

  void AddNode(const Figure::Node& node) {
    Json json = {{"name", node.name}};
    if (node.position != Vec3(0)) json["translation"] = ToJson(node.position);
    if (node.rotation != kNoRotation) json["rotation"] = ToJson(AsKey(node.rotation));
    if (node.scale != Vec3(1)) json["scale"] = ToJson(node.scale);
    if (node.hidden) json["extras"]["hidden"] = true;
    if (node.parent < 0) json["extras"]["root"] = true;
    const bool blends = std::ranges::any_of(
        node.pieces, [](const Figure::Piece& piece) { return !piece.mesh.blendShape.empty(); });
    Json mesh = {{"name", node.name}};
    for (const Figure::Piece& piece : node.pieces)
      mesh["primitives"].push_back(Primitive(piece, blends));
    if (!node.pieces.empty()) json["mesh"] = Push("meshes", std::move(mesh));
    const int index = Push("nodes", std::move(json));
    // The parent must already be written, so parents come before their children in `figure.nodes`.
    if (node.parent >= 0) file["nodes"][node.parent]["children"].push_back(index);
  }

  void AddChannel(const Figure::Channel& channel, Json& animation) {
    std::vector<float> times;
    std::vector<Vec4> values;
    std::vector<float> weights;
    for (const auto& [time, value] : channel.keys) {
      times.push_back(time);
      values.push_back(value);
      weights.push_back(value.x);
    }
    // Needs at least one key, as the first and last times are read below. They serve as the bounds
    // glTF demands for an input, which holds only if the keys are in order of time.
    const int input = AddAccessor(times, "SCALAR");
    file["accessors"][input]["min"][0] = times.front();
    file["accessors"][input]["max"][0] = times.back();
    const auto add = [&](const char* path, int output) {
      // The channel takes the number of samplers before its own is added, so it points at the one
      // pushed next. A list that does not exist yet counts as 0.
      animation["channels"].push_back({{"sampler", animation["samplers"].size()},
                                       {"target", {{"node", channel.node}, {"path", path}}}});
      animation["samplers"].push_back({{"input", input}, {"output", output}});
    };
    if (channel.property == AnimatedProperty::Rotation)
      return add("rotation", AddAccessor(values, "VEC4"));
    if (channel.property == AnimatedProperty::Custom)
      return add("weights", AddAccessor(weights, "SCALAR"));
    add(channel.property == AnimatedProperty::Scale ? "scale" : "translation",
        AddAccessor(std::vector<Vec3>(values.begin(), values.end()), "VEC3"));
  }

  void AddClip(const Figure::Clip& clip) {
    Json animation = {{"name", clip.name}};
    Json extras = {{"length", clip.length}, {"loop", clip.loop}};
    for (const Figure::Channel& channel : clip.channels) {
      // Core glTF cannot animate whether a node is shown, so these channels go to the extras as
      // times with true or false.
      if (channel.property != AnimatedProperty::Active) {
        AddChannel(channel, animation);
        continue;
      }
      Json& shown = extras["shown"].emplace_back(Json{{"node", channel.node}});
      for (const auto& [time, value] : channel.keys)
        shown["keys"].push_back({{"time", time}, {"value", value.x != 0}});
    }
    for (const auto& [time, name] : clip.events)
      extras["events"].push_back({{"time", time}, {"name", name}});
    animation["extras"] = std::move(extras);
    Push("animations", std::move(animation));
  }

  Json file;
  // The contents of the binary chunk. Views hold offsets into it, so bytes are only ever appended.
  std::string buffer;
  // From the type and bytes of a list to its index in "accessors".
  std::map<std::string, int> accessors;
  std::vector<Finish> finishes;
};

}  // namespace

std::string WriteGlb(const Figure& figure) {
  return Writer().Write(figure);
}

}  // namespace brinko::pack
