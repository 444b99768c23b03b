/*
 * Looks up nodes and moves a whole figure, with its clips, into a new frame. Place changes meshes,
 * nodes and baked keys by the same rule, so the animation still fits the model afterwards.
 */
#include "tools/pack/models/figure.h"

namespace brinko::pack {

int Figure::Find(std::string_view name) const {
  const auto found = std::ranges::find_if(
      nodes, [&](const Node& node) { return node.name == name || node.role == name; });
  return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
}

void Figure::Place(Vec3 pivot, Quat turn, float size) {
  const auto placed = [&](const Node& node, Vec3 position) {
    // Only the root's children are moved and turned; deeper nodes inherit that and are just
    // scaled. With pivot 0, 1, 0 and size 2, a child at 0, 3, 0 lands at 0, 4, 0 if there is no
    // turn.
    return size * (node.parent == 0 ? turn * (position - pivot) : position);
  };
  for (Node& node : nodes) {
    const Mat4 matrix = node.parent < 0 ? ComposeMatrix(turn * pivot * -size, turn, Vec3(size))
                                        : ComposeMatrix(Vec3(0), kNoRotation, Vec3(size));
    for (Piece& piece : node.pieces)
      piece.mesh.Append(std::exchange(piece.mesh, {}), matrix);
    node.position = placed(node, node.position);
    if (node.parent == 0) node.rotation = turn * node.rotation;
  }
  for (Clip& clip : clips) {
    for (Channel& channel : clip.channels) {
      const Node& node = nodes[channel.node];
      for (auto& [time, key] : channel.keys) {
        if (channel.property == AnimatedProperty::Position) key = {placed(node, key), 0};
        if (channel.property == AnimatedProperty::Rotation && node.parent == 0) {
          // Keys store x, y, z, w, but the constructor takes w first.
          key = AsKey(turn * Quat(key.w, key.x, key.y, key.z));
        }
      }
    }
  }
}

}  // namespace brinko::pack
