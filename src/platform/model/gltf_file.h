#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace tinygltf {
class Model;
class Value;
}  // namespace tinygltf

// Checked access to a parsed file, for this folder alone. Each function throws on damaged input.
namespace brinko::gltf {

/// Opens no other file, and leaves pictures encoded.
void Parse(std::string_view bytes, tinygltf::Model& file);

/// Any accessor, widened to four floats an element.
std::vector<Vec4> ReadAccessor(const tinygltf::Model& file, int index);
std::string ReadImage(const tinygltf::Model& file, int index);

/// Extras are optional throughout: what is absent, or of another type, reads as empty.
const tinygltf::Value& Member(const tinygltf::Value& object, const std::string& key);
const std::vector<tinygltf::Value>& Items(const tinygltf::Value& object, const std::string& key);
std::string Text(const tinygltf::Value& value);
float Number(const tinygltf::Value& value, float fallback = 0);
bool Flag(const tinygltf::Value& value);

/// glTF is right-handed. Negating x keeps both up and the front.
inline Vec3 Mirrored(Vec3 point) {
  return {-point.x, point.y, point.z};
}
inline Quat Mirrored(Quat turn) {
  return glm::normalize(Quat(turn.w, turn.x, -turn.y, -turn.z));
}

}  // namespace brinko::gltf
