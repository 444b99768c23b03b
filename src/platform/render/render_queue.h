#pragma once

#include <array>
#include <deque>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/mesh.h"

namespace brinko {

class Camera;

/// Opaque things (queues up to 2500) draw first. The rest go by sorting order, then by queue, then
/// from far to near, then in the order in which they were added.
struct DrawOrder {
  int sortingOrder = 0;
  int queue = kTransparentQueue;
  /// The world point whose distance counts. An overlay ignores it.
  Vec3 position{0};
  /// Whether opaque things in front hide it.
  bool depthTest = true;
};

/// What one camera, or the overlay, is about to draw.
class RenderQueue final {
 public:
  struct MeshItem {
    const Mesh* mesh = nullptr;
    int submesh = 0;
    const Material* material = nullptr;
    Mat4 localToWorld{1};
    int sortingOrder = 0;
    /// In 0..1.
    float blendWeight = 0;

    /// Of the mesh's box.
    std::array<Vec3, 8> WorldCorners() const;
    /// Of the mesh's box, grown by as far as its blend shape, if it has one in use, moves its
    /// vertices beyond it.
    std::array<Vec3, 8> ReachedCorners() const;
  };
  struct ListItem {
    DrawOrder order;
    DrawList list;
  };

  /// `hiddenToo` asks for what is see-through too, as under a group of alpha 0: a queue drawn
  /// aside, to make ready what a hidden board is drawn with.
  explicit RenderQueue(const Camera* camera, bool hiddenToo = false)
      : camera(camera), hiddenToo(hiddenToo) {}

  /// Null for the overlay.
  const Camera* GetCamera() const { return camera; }
  bool HiddenToo() const { return hiddenToo; }

  /// A new list to fill. It stays valid while more are added.
  DrawList& AddList(const DrawOrder& order);
  /// The mesh and the material must last until the frame is drawn. An overlay draws no meshes.
  void AddMesh(const MeshItem& item) { meshes.push_back(item); }
  /// Leaves out the meshes for which `leftOut` holds.
  template <typename Predicate>
  void LeaveOutMeshes(Predicate leftOut) {
    std::erase_if(meshes, leftOut);
  }

  const std::deque<ListItem>& Lists() const { return lists; }
  const std::vector<MeshItem>& Meshes() const { return meshes; }

 private:
  const Camera* camera;
  bool hiddenToo = false;
  std::deque<ListItem> lists;
  std::vector<MeshItem> meshes;
};

}  // namespace brinko
