/*
 * Searches, shows, reorders and relabels objects of the scene tree, changing them in place and
 * keeping no state. The index form of `SetActiveGroup` ends in the form that takes an object,
 * which first calls the one that hides the whole group. The scrambles rely on many random moves to
 * the last place.
 */
#include "challenges/widgets/helpers/game_object_props.h"

#include "platform/base/random.h"
#include "platform/ui/tweens.h"

namespace brinko {
namespace {

constexpr int kScramblePasses = 100;

bool Toss() {
  // `Range` leaves out 100, so 51 to 99 count, which is 49 values of 100.
  return Random::Range(0, 100) > 50;
}

}  // namespace

std::vector<Ref<Object>> FindChildrenByTag(Object& root, const std::vector<std::string>& tags) {
  std::vector<Ref<Object>> found;
  for (Object* child : root.ChildSpan()) {
    std::ranges::copy(FindChildrenByTag(*child, tags), std::back_inserter(found));
  }
  if (std::ranges::count(tags, root.tag) > 0) found.emplace_back(root);
  return found;
}

namespace GameObjectProps {

void CanvasGroups::SetActive(Ref<CanvasGroup> group, bool active, float alpha, bool animated) {
  group->blocksTouches = active;
  group->interactable = active;
  if (animated) {
    Ui::FadeGroup(group, alpha, 1);
  } else {
    group->alpha = alpha;
  }
}

void GameObjects::SetActiveGroup(const std::vector<Ref<Object>>& group) {
  for (const Ref<Object>& member : group) {
    member->SetActive(false);
  }
}

void GameObjects::SetActiveGroup(int index, const std::vector<Ref<Object>>& group) {
  SetActiveGroup(At(group, index), group);
}

void GameObjects::SetActiveGroup(Ref<Object> chosen, const std::vector<Ref<Object>>& group) {
  SetActiveGroup(group);
  // A chosen object outside the group is left as it is, and the whole group stays hidden.
  if (std::ranges::count(group, chosen) > 0) chosen->SetActive(true);
}

void GameObjects::Scramble(Object& object) {
  for (int pass = 0; pass < kScramblePasses; ++pass) {
    if (Toss()) object.SetAsLastSibling();
  }
}

void GameObjects::Scramble(const std::vector<Ref<Object>>& objects) {
  for (int pass = 0; pass < kScramblePasses && !objects.empty(); ++pass) {
    if (Toss()) objects[Random::Range(0, Count(objects) - 1)]->SetAsLastSibling();
  }
}

void GameObjects::ScrambleObjsInParent(Object& parent) {
  for (int pass = 0; pass < kScramblePasses; ++pass) {
    for (int index = 0; index < parent.ChildCount(); ++index) {
      // Sending a child away moves the next one into its index: A B C becomes B C A, so index 1
      // then meets C, and B waits for another pass.
      if (Toss()) parent.Child(index).SetAsLastSibling();
    }
  }
}

void Layers::SetLayerAllChildren(Object& root, int layer) {
  for (Object* each : root.Subtree()) {
    each->layer = layer;
  }
}

}  // namespace GameObjectProps

}  // namespace brinko
