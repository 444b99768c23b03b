#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/ref.h"
#include "platform/scene/task.h"

namespace brinko {

class Component;
class Object;

namespace detail {

struct ComponentType {
  std::unique_ptr<Component> (*copy)(const Component&);
  bool updates;
  bool lateUpdates;
};

}  // namespace detail

/// A behaviour of an object; made by `Object::Add`. Copying an object copy-constructs its
/// components, so every component must be copyable (see `Uncopied`). What a hook throws is logged.
class Component : public Referable {
 public:
  ~Component() override;

  /// Set before `Wake`, not yet in the constructor.
  Ref<Object> object;

  /// Once, as soon as the object is active, even if this component is disabled.
  virtual void Wake() {}
  virtual void OnEnable() {}
  /// Once, after the creator has had time to set fields and before the first update. A first-frame
  /// call that is a task is written `Run(Begin())`.
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  /// Only for a component that woke. Its object and everything destroyed with it are still there.
  virtual void OnDestroy() {}

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Awake, enabled and on an active object: between `OnEnable` and `OnDisable`.
  bool IsLive() const { return life->live; }

  /// Removes this component alone, at the end of the frame.
  void DestroyComponent();

  /// Runs the task to its first wait. It ends when the object is deactivated or this component is
  /// destroyed, and goes on while the component is only disabled. Not started on an inactive
  /// object.
  TaskHandle Run(Task task);
  /// These two are tasks of this component.
  TaskHandle After(float seconds, std::function<void()> action);
  TaskHandle Every(float firstDelay, float period, std::function<void()> action);
  void StopAllTasks();

 protected:
  Component();
  Component(const Component& original);

 private:
  friend class Lifecycle;
  friend class Object;
  friend class Scheduler;

  struct Life {
    bool awake = false;
    bool started = false;
    bool live = false;
    bool ended = false;
    int updateIndex = -1;
    int lateUpdateIndex = -1;
    std::vector<detail::TaskState*> tasks;
  };

  const detail::ComponentType* type = nullptr;
  bool enabled = true;
  Uncopied<Life> life;
};

namespace detail {

template <class T>
inline constexpr ComponentType kComponentType{
    .copy = [](const Component& original) -> std::unique_ptr<Component> {
      return std::unique_ptr<Component>(new T(static_cast<const T&>(original)));
    },
    // An override that is not public fails these requirements too, as it should.
    .updates = !requires {requires std::same_as<decltype(&T::Update), void (Component::*)()>;
}  // namespace detail
, .lateUpdates = !requires {
  requires std::same_as<decltype(&T::LateUpdate), void (Component::*)()>;
},
};  // namespace brinko

}  // namespace detail

}  // namespace brinko
