/*
 * Builds a tree of the active objects from each outermost canvas with a rectangle downwards, sorts
 * their components into slots, and keeps flat lists of the canvases and controls met on the way. A
 * request for either list rebuilds everything if the structure revision has moved since the last
 * one. Nodes and pointers taken before such a rebuild must not be used after it.
 */
#include "platform/ui/internal/ui_tree.h"

#include "platform/scene/find.h"
#include "platform/ui/canvas.h"
#include "platform/ui/effects.h"
#include "platform/ui/mask.h"
#include "platform/ui/selectable.h"

namespace brinko {
namespace {

// A second match does not replace the first, yet still counts as taken, so it is not offered to
// the slots after this one.
template <class T>
bool Take(Component& component, T*& slot) {
  T* match = dynamic_cast<T*>(&component);
  if (match && !slot) slot = match;
  return match != nullptr;
}

template <class T>
bool Take(Component& component, std::vector<T*>& list) {
  T* match = dynamic_cast<T*>(&component);
  if (match) list.push_back(match);
  return match != nullptr;
}

}  // namespace

bool UiNode::IsSortedApart() const {
  return canvas && canvas->overrideSorting;
}

CanvasGroup::Effect UiNode::EffectBelow(CanvasGroup::Effect above) const {
  return group ? group->AppliedTo(above) : above;
}

const std::vector<UiTree::CanvasEntry>& UiTree::Canvases() {
  Refresh();
  return canvases;
}

const std::vector<Selectable*>& UiTree::Controls() {
  Refresh();
  return controls;
}

void UiTree::Refresh() {
  if (std::exchange(revision, Object::StructureRevision()) == Object::StructureRevision()) return;
  roots.clear();
  canvases.clear();
  controls.clear();
  for (Object* object : RootObjects()) {
    FindRoots(*object);
  }
  // Waits until all roots are in place, since the entries point at nodes inside the vectors, and
  // growth would move those.
  for (const UiNode& root : roots) {
    ListCanvases(root, root);
  }
}

void UiTree::FindRoots(Object& object) {
  if (!object.IsActive()) return;
  if (object.HasRect() && object.As<Canvas>()) {
    AddNode(object, roots);
    return;
  }
  for (Object* child : object.ChildSpan()) {
    FindRoots(*child);
  }
}

void UiTree::AddNode(Object& object, std::vector<UiNode>& siblings) {
  if (!object.IsActive()) return;
  UiNode node{.object = &object, .canvas = object.As<Canvas>()};
  if (node.canvas && !node.canvas->IsLive()) return;

  for (const auto& component : object.ComponentSpan()) {
    if (!component->IsLive()) continue;
    if (Take(*component, node.graphic) || Take(*component, node.effects)) continue;
    if (Take(*component, node.group) || Take(*component, node.mask)) continue;
    Take(*component, controls);
  }
  // Painting a graphic or a mask needs the object's rectangle. The group and the children still
  // count without one.
  if (!object.HasRect()) {
    node.graphic = nullptr;
    node.mask = nullptr;
  }
  for (Object* child : object.ChildSpan()) {
    AddNode(*child, node.children);
  }
  siblings.push_back(std::move(node));
}

void UiTree::ListCanvases(const UiNode& node, const UiNode& root) {
  if (node.canvas) canvases.push_back({&node, &root});
  for (const UiNode& child : node.children) {
    ListCanvases(child, root);
  }
}

}  // namespace brinko
