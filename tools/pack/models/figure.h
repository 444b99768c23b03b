#pragma once

#include "platform/animation/animator_controller.h"
#include "platform/render/mesh.h"

namespace brinko::pack {

struct Finish {
  Color color = kWhite;
  float gloss = 0.35f;
  float glow = 0;
  bool lit = true;
  /// The texture has clear parts.
  bool sheer = false;
  /// A PNG, or empty.
  std::string texture;
  /// The material's name, for code that looks for it; empty for none.
  std::string name;

  bool operator==(const Finish&) const = default;
};

/// A model in the making. Its space is that of glTF: seen from the front, x runs to the right, y up
/// and z towards the viewer.
struct Figure {
  struct Piece {
    Finish finish;
    MeshData mesh;
  };

  struct Node {
    std::string name;
    /// A second name, which only the description knows.
    std::string role;
    int parent = -1;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    bool hidden = false;
    /// One for each finish.
    std::vector<Piece> pieces;
    /// What other shapes can be stuck on.
    MeshData surface;
  };

  /// Keys of a node's own values, to be joined by straight lines.
  struct Channel {
    int node = 0;
    AnimatedProperty property;
    std::vector<Keyframe<Vec4>> keys;
  };

  struct Clip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Channel> channels;
    std::vector<AnimationEvent> events;
  };

  /// The first node of that name or role, or -1.
  int Find(std::string_view name) const;
  /// Makes `pivot` the origin, then turns and scales everything, leaving the root as it is.
  void Place(Vec3 pivot, Quat turn, float size);

  /// The root comes first, and parents before their children.
  std::vector<Node> nodes;
  std::vector<Clip> clips;
  /// Its states hold empty clips that only name those above.
  AnimatorController controller;
  int animatorNode = 0;
  /// Further state machines, each on a node of its own below the first.
  struct Machine {
    int node = 0;
    AnimatorController controller;
  };
  std::vector<Machine> machines;
};

inline Vec4 AsKey(Quat turn) {
  return {turn.x, turn.y, turn.z, turn.w};
}

}  // namespace brinko::pack
