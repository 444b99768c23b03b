#pragma once

#include <vector>

#include "platform/scene/world.h"
#include "platform/ui/layout.h"

namespace brinko {

class Canvas;

/// Fits the root canvases in every frame, and runs the layouts in a frame that changed something.
class LayoutSystem final : public Service {
 public:
  void Add(Canvas& canvas);
  void Add(LayoutComponent& component);
  void MarkDirty() { dirty = true; }

  void Layout() override;

 private:
  struct Entry {
    Ref<LayoutComponent> component;
    size_t fingerprint = 0;
    int depth = 0;
  };

  void FollowStructure();
  void NoticeSettings();
  void RunPass();

  std::vector<Ref<Canvas>> canvases;
  std::vector<Ref<Canvas>> roots;
  /// The live ones, parents first.
  std::vector<Entry> entries;
  uint64_t structureRevision = 0;
  uint64_t shapeRevision = 0;
  bool membersChanged = false;
  bool dirty = false;
};

}  // namespace brinko
