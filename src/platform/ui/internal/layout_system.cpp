/*
 * Keeps lists of the canvases and layout components and, in each call of Layout, brings them up to
 * date before it measures anything. A change of structure rebuilds the lists, changed settings or
 * shapes call for passes, and a pass walks the components by depth, from the top down. Other code
 * can ask for a pass by marking the system dirty.
 */
#include "platform/ui/internal/layout_system.h"

#include "platform/ui/canvas.h"

namespace brinko {
namespace {

/// A pass goes from parents to children, and sizes can depend the other way (a text's height on its
/// width, a panel on its text), so passes repeat until nothing changes.
constexpr int kMaxPasses = 6;

int DepthOf(const Object& object) {
  return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

}  // namespace

void LayoutSystem::Add(Canvas& canvas) {
  canvases.emplace_back(canvas);
  membersChanged = true;
}

void LayoutSystem::Add(LayoutComponent& component) {
  const Ref<LayoutComponent> added = component;
  if (std::ranges::find(entries, added, &Entry::component) == entries.end())
    entries.push_back({added});
  membersChanged = true;
}

void LayoutSystem::Layout() {
  if (membersChanged || structureRevision != Object::StructureRevision()) FollowStructure();
  for (const Ref<Canvas>& root : roots) {
    root->Fit();
  }
  NoticeSettings();
  for (int pass = 0; pass < kMaxPasses && (dirty || shapeRevision != Object::ShapeRevision());
       ++pass) {
    dirty = false;
    // Noted before the pass, so a shape that the pass itself changes leads to another one, up to
    // the limit.
    shapeRevision = Object::ShapeRevision();
    RunPass();
  }
}

void LayoutSystem::FollowStructure() {
  structureRevision = Object::StructureRevision();
  membersChanged = false;
  dirty = true;

  std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
  roots = canvases;
  std::erase_if(roots, [](const Ref<Canvas>& canvas) { return !canvas->IsRoot(); });

  // A component that is not live is forgotten here and must be added again to take part.
  std::erase_if(entries,
                [](const Entry& entry) { return !entry.component || !entry.component->IsLive(); });
  for (Entry& entry : entries) {
    entry.depth = DepthOf(*entry.component->object);
  }
  std::ranges::stable_sort(entries, {}, &Entry::depth);
}

void LayoutSystem::NoticeSettings() {
  for (Entry& entry : entries) {
    const size_t fingerprint = entry.component->Fingerprint();
    if (std::exchange(entry.fingerprint, fingerprint) != fingerprint) dirty = true;
  }
}

void LayoutSystem::RunPass() {
  for (auto first = entries.begin(); first != entries.end();) {
    // Entries of one depth form a run: depths 0, 1, 1, 3 give three runs, and in each all fit
    // themselves before the first arranges its children.
    const auto last = std::ranges::upper_bound(entries, first->depth, {}, &Entry::depth);
    std::for_each(first, last, [](const Entry& entry) { entry.component->FitSelf(); });
    std::for_each(first, last, [](const Entry& entry) { entry.component->ArrangeChildren(); });
    first = last;
  }
}

}  // namespace brinko
