#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace brinko {

class RectTransform;

/// What stays as it was when an object gets a new parent.
enum class Keep { Local, World };
enum class Space { Self, World };
/// Whether a search takes inactive objects too.
enum class Search { Active, All };

/// A node of the scene: a name, a transform, ordered children and ordered components.
/// The world owns it; it lives until the end of the frame in which it is destroyed.
class Object final : public Referable {
 public:
  static Object& Create(std::string name, Ref<Object> parent = {});
  ~Object() override;

  std::string name;
  std::string tag;
  /// 0 to 31. A new child starts on its parent's layer.
  int layer = 0;

  // Life

  bool IsActiveSelf() const { return activeSelf; }
  /// Active, and so is everything above it.
  bool IsActive() const { return active; }
  void SetActive(bool value);

  /// Takes effect, with the whole subtree, at the end of the frame.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyChildren();
  /// Whether this object or one above it will be gone when the frame ends.
  bool IsDoomed() const;
  /// Makes this object's root survive scene loads.
  void KeepAcrossScenes();

  /// Copies the subtree, with the same local values, as "name(Clone)": the last child of `parent`.
  Object& Copy(Ref<Object> parent = {}) const;

  // The tree

  Object& AddChild(std::string name);
  /// A child with a rectangle.
  Object& AddRectChild(std::string name);

  Ref<Object> Parent() const { return parent; }
  Object& Root();
  /// Becomes the last child; an absent parent makes it a root.
  void SetParent(Ref<Object> newParent, Keep keep);
  /// True for `other` itself too.
  bool IsWithin(const Object& other) const;

  int ChildCount() const { return Count(children); }
  /// Throws when there is none.
  Object& Child(int index) const { return *At(children, index); }
  /// A snapshot, safe to walk while the tree changes.
  std::vector<Object*> Children() const { return children; }
  /// For walks that run no scripts: any change of the children invalidates it.
  std::span<Object* const> ChildSpan() const { return children; }
  /// This object and all below it, parents first.
  std::vector<Object*> Subtree(Search search = Search::All);

  int SiblingIndex() const;
  /// The index is clamped.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

  /// A child by name, or a descendant by a path such as "Body/Head"; active or not.
  Ref<Object> Find(std::string_view path) const;
  /// The first descendant of that name at any depth; active or not.
  Ref<Object> FindDeep(std::string_view name) const;
  /// The names from the root down, joined by slashes.
  std::string Path() const;

  // Components

  /// Wakes the component at once when the object is active, unless a `BuildScope` is open.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto* component = new T(std::forward<Args>(args)...);
    Attach(std::unique_ptr<Component>(component), detail::kComponentType<T>);
    return *component;
  }

  /// The first component that is a `T`.
  template <class T>
  Ref<T> Get() const {
    return As<T>();
  }
  template <class T>
  T& GetOrAdd() {
    T* found = As<T>();
    return found ? *found : Add<T>();
  }
  /// Like `Get`, for an interface too; null when there is none.
  template <class T>
  T* As() const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> found;
    CollectComponents(found);
    return found;
  }
  /// Looks at this object first.
  template <class T>
  Ref<T> GetInChildren(Search search = Search::Active) {
    for (const Object* each : Subtree(search)) {
      if (T* found = each->As<T>()) return found;
    }
    return {};
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) {
    std::vector<Ref<T>> found;
    for (const Object* each : Subtree(search)) {
      each->CollectComponents(found);
    }
    return found;
  }
  /// Looks at this object first.
  template <class T>
  Ref<T> GetInParents() const {
    for (const Object* each = this; each; each = each->parent) {
      if (T* found = each->As<T>()) return found;
    }
    return {};
  }
  /// For walks that run no scripts.
  std::span<const std::unique_ptr<Component>> ComponentSpan() const { return components; }

  /// Calls `method` on every component that implements its interface, and tells whether any did.
  /// A receiver that returns a task is run.
  template <class Interface, class Result, class... Params, class... Args>
  bool Send(Result (Interface::*method)(Params...), Args&&... args) {
    return Deliver(false, method, args...);
  }
  /// The same, passing over components that are not live.
  template <class Interface, class Result, class... Params, class... Args>
  bool SendToLive(Result (Interface::*method)(Params...), Args&&... args) {
    return Deliver(true, method, args...);
  }

  // The transform

  Vec3 LocalPosition() const;
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalEuler() const { return ToEuler(localRotation); }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  /// Puts back a rotation as `LocalRotation` gave it, which is one already normalised: normalised
  /// again, it may move by the last bit of a float.
  void PutBackLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  /// In the world; for an element of an overlay canvas that is screen pixels.
  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  void Translate(Vec3 offset, Space space = Space::Self);
  void Rotate(Vec3 degrees, Space space = Space::Self);
  void RotateAround(Vec3 point, Vec3 axis, float degrees);
  void LookAt(Vec3 point, Vec3 up = kUp);

  const Mat4& WorldMatrix() const;
  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  /// An axis that is scaled to nothing gives 0.
  Vec3 ToLocal(Vec3 worldPoint) const;

  bool HasRect() const { return rect != nullptr; }
  /// Throws when the object has none.
  RectTransform& Rect() const;
  /// Gives the object a rectangle, unless it has one.
  RectTransform& MakeRect();

  // For caches: each count rises with every such change, anywhere in the world.

  /// An object or component came, went, moved in the tree, or was switched on or off.
  static uint64_t StructureRevision() { return structureRevision; }
  /// A rectangle's anchors, pivot or size changed.
  static uint64_t ShapeRevision() { return shapeRevision; }

 private:
  friend class Lifecycle;
  friend class RectTransform;

  explicit Object(std::string name);

  void Attach(std::unique_ptr<Component> component, const detail::ComponentType& type);
  std::vector<Object*>& Siblings() const;
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& affected);
  void InvalidateMatrix();
  Object& CopyNodes(Object* newParent, std::vector<std::pair<const Object*, Object*>>& pairs) const;

  /// Logs what a receiver of `Send` threw, naming its component's type.
  static void ReportThrown(const Component& component, const std::exception& error);

  template <class T>
  void CollectComponents(std::vector<Ref<T>>& found) const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
  }

  template <class Interface, class Result, class... Params, class... Args>
  bool Deliver(bool liveOnly, Result (Interface::*method)(Params...), Args&... args) {
    bool received = false;
    // By index, and only those there now: a receiver may add components.
    for (size_t index = 0, count = components.size(); index < count; ++index) {
      Component& component = *components[index];
      auto* receiver = dynamic_cast<Interface*>(&component);
      if (!receiver || (liveOnly && !component.IsLive())) continue;
      received = true;
      // As `Guarded` does, without its header in every file that names an object.
      try {
        if constexpr (std::is_same_v<Result, Task>) {
          component.Run((receiver->*method)(args...));
        } else {
          (receiver->*method)(args...);
        }
      } catch (const std::exception& error) {
        ReportThrown(component, error);
      }
    }
    return received;
  }

  static inline uint64_t structureRevision = 0;
  static inline uint64_t shapeRevision = 0;

  Object* parent = nullptr;
  std::vector<Object*> children;
  std::vector<std::unique_ptr<Component>> components;
  std::unique_ptr<RectTransform> rect;

  Vec3 localPosition{0};
  Quat localRotation = kNoRotation;
  Vec3 localScale{1};
  mutable Mat4 worldMatrix{1};
  mutable bool matrixStale = true;

  bool activeSelf = true;
  bool active = true;
  bool doomed = false;
  bool keptAcrossScenes = false;
  size_t worldIndex = 0;
};

/// Holds back the waking of new components until the outermost scope ends, so that a builder can
/// set their fields first. They then wake in the order in which they were added. Scenes, templates
/// and copies are built inside one. Never keep one across a wait.
class BuildScope final {
 public:
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace brinko
