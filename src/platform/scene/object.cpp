/*
 * Implements the scene tree: creating, switching, moving, finding and copying objects, while
 * Lifecycle owns them and calls the component hooks. Each object keeps its own switch, activeSelf,
 * apart from active, which also needs every ancestor to be active. SetActive and SetParent
 * recompute active down the subtree and then refresh the affected components. Changes to the tree
 * raise structureRevision, so that caches can notice them.
 */
#include "platform/scene/object.h"

#include "platform/scene/copy_map.h"
#include "platform/scene/guarded.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/rect_transform.h"

namespace brinko {
namespace {

// The starting object is taken even when inactive. In an Active search, a child that is switched
// off hides its whole subtree.
void Collect(Object& object, Search search, std::vector<Object*>& found) {
  found.push_back(&object);
  for (Object* child : object.ChildSpan()) {
    if (search == Search::All || child->IsActiveSelf()) Collect(*child, search, found);
  }
}

Task DestroyLater(Ref<Object> object, float seconds) {
  co_await Seconds(seconds);
  // The object may have gone during the wait.
  if (object) object->Destroy();
}

}  // namespace

BuildScope::BuildScope() {
  World::Get<Lifecycle>().HoldWaking();
}

BuildScope::~BuildScope() {
  World::Get<Lifecycle>().ReleaseWaking();
}

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() = default;

void Object::ReportThrown(const Component& component, const std::exception& error) {
  ReportException(typeid(component), error);
}

Object& Object::Create(std::string name, Ref<Object> parent) {
  return World::Get<Lifecycle>().NewObject(std::move(name), parent.Get());
}

Object& Object::AddChild(std::string childName) {
  return Create(std::move(childName), this);
}

Object& Object::AddRectChild(std::string childName) {
  Object& child = AddChild(std::move(childName));
  child.rect = std::make_unique<RectTransform>(child);
  return child;
}

void Object::SetActive(bool value) {
  if (std::exchange(activeSelf, value) == value) return;
  ++structureRevision;
  RefreshActive();
}

void Object::RefreshActive() {
  // Every flag is right before the first hook runs.
  std::vector<Component*> affected;
  SpreadActive(affected);
  for (Component* component : affected) {
    World::Get<Lifecycle>().Refresh(*component);
  }
}

void Object::SpreadActive(std::vector<Component*>& affected) {
  const bool now = activeSelf && (!parent || parent->active);
  // Stops where nothing changes: a child that is switched off itself stays inactive whatever its
  // parent does, so nothing below it needs a visit.
  if (std::exchange(active, now) == now) return;
  for (const auto& component : components) {
    // Tasks stop here, before RefreshActive runs the first OnDisable.
    if (!active) component->StopAllTasks();
    affected.push_back(component.get());
  }
  for (Object* child : children) {
    child->SpreadActive(affected);
  }
}

void Object::Destroy() {
  World::Get<Lifecycle>().Doom(*this);
}

void Object::DestroyAfter(float seconds) {
  if (seconds > 0) {
    RunDetached(DestroyLater(this, seconds));
  } else {
    Destroy();
  }
}

void Object::DestroyChildren() {
  // Destroy only queues, so the list does not change during this walk.
  for (Object* child : children) {
    child->Destroy();
  }
}

bool Object::IsDoomed() const {
  // Only the object passed to Destroy carries the mark; those below it find it by walking up.
  return doomed || (parent && parent->IsDoomed());
}

void Object::KeepAcrossScenes() {
  Root().keptAcrossScenes = true;
}

Object& Object::Copy(Ref<Object> newParent) const {
  const BuildScope scope;
  std::vector<std::pair<const Object*, Object*>> pairs;
  // Built apart from the tree: the new parent may lie inside what is being copied.
  Object& root = CopyNodes(nullptr, pairs);
  root.name += "(Clone)";
  // The local values stay as copied, so under another parent the copy may stand elsewhere in the
  // world.
  root.SetParent(newParent, Keep::Local);
  {
    CopyMap map;
    // Every object is added and every component reserved before the first component is copied, so
    // the map covers the whole subtree by then.
    for (const auto& [original, copy] : pairs) {
      map.Add(*original, *copy);
      for (const auto& component : original->components) {
        map.Reserve(*component);
      }
    }
    for (const auto& [original, copy] : pairs) {
      for (const auto& component : original->components) {
        copy->components.push_back(component->type->copy(*component));
      }
    }
  }
  // Refreshed once all copies have their components. The open scope queues those of active
  // objects, so none wakes before the whole copy is built.
  for (const auto& [original, copy] : pairs) {
    for (const auto& component : copy->components) {
      World::Get<Lifecycle>().Refresh(*component);
    }
  }
  return root;
}

Object& Object::CopyNodes(Object* newParent,
                          std::vector<std::pair<const Object*, Object*>>& pairs) const {
  Object& copy = Create(name, newParent);
  copy.tag = tag;
  copy.layer = layer;
  copy.activeSelf = activeSelf;
  // Create took the state from the new parent, and the copied switch can only narrow it. There are
  // no components yet, so nothing needs a refresh.
  copy.active = copy.active && activeSelf;
  copy.localPosition = localPosition;
  copy.localRotation = localRotation;
  copy.localScale = localScale;
  // MakeRect recomputes the anchored position, so the original's place is assigned after it.
  if (rect) copy.MakeRect().place = rect->place;
  pairs.emplace_back(this, &copy);
  for (const Object* child : children) {
    child->CopyNodes(&copy, pairs);
  }
  return copy;
}

Object& Object::Root() {
  return parent ? parent->Root() : *this;
}

std::vector<Object*>& Object::Siblings() const {
  return parent ? parent->children : World::Get<Lifecycle>().roots;
}

void Object::SetParent(Ref<Object> newParent, Keep keep) {
  if (newParent.Get() == parent) return;
  // Moving under itself or a descendant would make a cycle, and walks up the parents would never
  // end.
  if (newParent && newParent->IsWithin(*this)) throw ScriptError(name + " cannot hold itself");

  // World values are computed through the parent, so they are read before it changes.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  const Vec2 size = rect ? rect->Size() : Vec2(0);

  std::erase(Siblings(), this);
  parent = newParent.Get();
  Siblings().push_back(this);
  // DoomRoots looks at this mark on roots only. An object that moves has to be kept anew.
  keptAcrossScenes = false;
  ++structureRevision;
  InvalidateMatrix();

  if (keep == Keep::World) {
    if (rect) rect->SetSize(size);
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
    for (int axis = 0; axis < 3; ++axis) {
      // A world scale of 2 under a parent scaled by 4 gives 0.5. Where the parent's scale is 0 no
      // value would do, and the local one stays.
      if (parentScale[axis] != 0) localScale[axis] = scale[axis] / parentScale[axis];
    }
    InvalidateMatrix();
  }
  // Last, because hooks may run here and should see the finished position and tree.
  RefreshActive();
}

bool Object::IsWithin(const Object& other) const {
  return this == &other || (parent && parent->IsWithin(other));
}

std::vector<Object*> Object::Subtree(Search search) {
  std::vector<Object*> found;
  Collect(*this, search, found);
  return found;
}

int Object::SiblingIndex() const {
  return std::ranges::find(Siblings(), this) - Siblings().begin();
}

// The index is the final position: moving A to 2 in A, B, C, D leaves B, C, D, then gives B, C, A,
// D.
void Object::SetSiblingIndex(int index) {
  std::vector<Object*>& siblings = Siblings();
  index = std::clamp(index, 0, Count(siblings) - 1);
  if (siblings[index] == this) return;
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + index, this);
  ++structureRevision;
}

Ref<Object> Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Object* child : children) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == path.npos) return child;
    // Siblings may share a name: for "Body/Head", a first Body without a Head does not end the
    // search.
    if (Ref<Object> found = child->Find(path.substr(slash + 1))) return found;
  }
  return {};
}

// Goes depth first, so a match deep below the first child comes before the second child itself.
Ref<Object> Object::FindDeep(std::string_view wanted) const {
  for (Object* child : children) {
    if (child->name == wanted) return child;
    if (Ref<Object> found = child->FindDeep(wanted)) return found;
  }
  return {};
}

std::string Object::Path() const {
  return parent ? parent->Path() + "/" + name : name;
}

void Object::Attach(std::unique_ptr<Component> component, const detail::ComponentType& type) {
  // Both fields are set before Refresh, which reads the object and may call Wake.
  component->object = this;
  component->type = &type;
  World::Get<Lifecycle>().Refresh(*components.emplace_back(std::move(component)));
}

}  // namespace brinko
