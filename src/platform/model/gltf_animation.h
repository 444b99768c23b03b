#pragma once

#include <map>

#include "platform/model/gltf_file.h"
#include "platform/model/model.h"

namespace brinko::gltf {

/// For each node of the file that lies at or below an animator, its path from there.
using NodePaths = std::map<int, std::string>;

/// The state machines that the pack wrote in a node's extras.
Asset<AnimatorController> ReadController(const tinygltf::Model& file,
                                         const tinygltf::Value& description,
                                         const NodePaths& paths);

/// For a file that has clips and no state machine: it rests in the clip with "idle" in its name, or
/// else the first, and plays the others by "id" and "go".
Asset<AnimatorController> GuessController(const tinygltf::Model& file, const std::string& modelName,
                                          const NodePaths& paths);

}  // namespace brinko::gltf
