#pragma once

#include "platform/scene/object.h"
#include "platform/ui/canvas_group.h"

namespace brinko {

/// The object and its descendants that have one of the tags, children before their parent.
std::vector<Ref<Object>> FindChildrenByTag(Object& root, const std::vector<std::string>& tags);

namespace GameObjectProps {

namespace CanvasGroups {
/// The touch switches change at once; an animated alpha takes one second.
void SetActive(Ref<CanvasGroup> group, bool active, float alpha, bool animated = false);
}  // namespace CanvasGroups

namespace GameObjects {
/// These deactivate the whole group, and then activate the chosen one.
void SetActiveGroup(const std::vector<Ref<Object>>& group);
void SetActiveGroup(int index, const std::vector<Ref<Object>>& group);
void SetActiveGroup(Ref<Object> chosen, const std::vector<Ref<Object>>& group);

/// These mix up the order of siblings, by sending them to the last place at random.
void Scramble(Object& object);
/// The last of the list is never sent.
void Scramble(const std::vector<Ref<Object>>& objects);
void ScrambleObjsInParent(Object& parent);
}  // namespace GameObjects

namespace Layers {
void SetLayerAllChildren(Object& root, int layer);
}  // namespace Layers

}  // namespace GameObjectProps

}  // namespace brinko
