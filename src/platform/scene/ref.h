#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

#include "platform/base/errors.h"

namespace brinko {

class Referable;

namespace detail {

struct SlotId {
  uint32_t index = 0;
  uint32_t generation = 0;
  bool operator==(const SlotId&) const = default;
};

struct Slot {
  Referable* target = nullptr;
  uint32_t generation = 0;
};

extern constinit Slot* slots;
/// True while the components of an object's copy are being constructed.
extern constinit bool copying;
SlotId SlotInCopy(SlotId original);

inline Referable* TargetOf(SlotId id) {
  return slots[id.index].generation == id.generation ? slots[id.index].target : nullptr;
}

}  // namespace detail

/// What a `Ref` can point to: an object or a component.
class Referable {
 public:
  virtual ~Referable();
  Referable& operator=(const Referable&) = delete;

 protected:
  Referable();
  Referable(const Referable& original);

 private:
  template <class>
  friend class Ref;
  friend class CopyMap;
  friend class Lifecycle;

  void MakeAbsent();

  detail::SlotId slot;
};

/// A handle to an object or component that tests as absent once its target is destroyed; using it
/// then throws. When an object is copied, handles that point inside it point into the copy.
/// Keep these in fields and across waits; a plain reference is good only until the frame ends.
template <class T>
class Ref final {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(T& target) : slot(static_cast<const Referable&>(target).slot) {}
  Ref(T* target) : slot(target ? static_cast<const Referable*>(target)->slot : detail::SlotId{}) {}
  Ref(const Ref& other) : slot(detail::copying ? detail::SlotInCopy(other.slot) : other.slot) {}
  template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
  Ref(const Ref<Derived>& other) : slot(other.slot) {}
  Ref& operator=(const Ref&) = default;

  explicit operator bool() const { return detail::TargetOf(slot) != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) ThrowAbsent(typeid(T));
    return *target;
  }

  /// Null when absent.
  T* Get() const { return static_cast<T*>(detail::TargetOf(slot)); }

  /// Absent unless the target is a `Derived`.
  template <class Derived>
  Ref<Derived> As() const {
    return dynamic_cast<Derived*>(detail::TargetOf(slot));
  }

  /// All absent handles are equal.
  friend bool operator==(const Ref& a, const Ref& b) {
    return detail::TargetOf(a.slot) == detail::TargetOf(b.slot);
  }

 private:
  template <class>
  friend class Ref;

  detail::SlotId slot;
};

/// A field of a component that a copy of the object does not inherit: it starts afresh there.
/// It also lets a component hold what cannot be copied, such as a `std::unique_ptr`.
template <class T>
class Uncopied final {
 public:
  Uncopied() = default;
  Uncopied(const Uncopied&) {}
  Uncopied& operator=(const Uncopied&) = delete;

  T& operator*() { return value; }
  const T& operator*() const { return value; }
  T* operator->() { return &value; }
  const T* operator->() const { return &value; }

 private:
  T value{};
};

}  // namespace brinko
