#pragma once

#include <optional>
#include <vector>

#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"

namespace brinko {

class Canvas;
class Graphic;
class GraphicEffect;
class Mask;
class Selectable;

/// An object on an enabled canvas, with its live UI components.
struct UiNode {
  Object* object = nullptr;
  Canvas* canvas = nullptr;
  CanvasGroup* group = nullptr;
  Graphic* graphic = nullptr;
  Mask* mask = nullptr;
  std::vector<GraphicEffect*> effects;
  std::vector<UiNode> children;

  /// Whether it is a nested canvas that is drawn and touched apart from its parent.
  bool IsSortedApart() const;
  CanvasGroup::Effect EffectBelow(CanvasGroup::Effect above) const;
};

/// The UI as drawing and hit tests walk it, rebuilt on demand after the scene's tree has changed.
/// What it hands out is good until a script runs.
class UiTree final : public Service {
 public:
  struct CanvasEntry {
    const UiNode* node;
    const UiNode* root;
  };

  /// Every enabled canvas that is not below a disabled one, in tree order.
  const std::vector<CanvasEntry>& Canvases();
  /// The live controls on those canvases.
  const std::vector<Selectable*>& Controls();

 private:
  void Refresh();
  void FindRoots(Object& object);
  void AddNode(Object& object, std::vector<UiNode>& siblings);
  void ListCanvases(const UiNode& node, const UiNode& root);

  std::optional<uint64_t> revision;
  std::vector<UiNode> roots;
  std::vector<CanvasEntry> canvases;
  std::vector<Selectable*> controls;
};

}  // namespace brinko
