#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

#include "platform/base/errors.h"

namespace brinko {

/// Shared ownership of a picture, clip, mesh or the like. It may be absent, and then using it
/// throws. It keeps its asset alive after the bundle that held it is unloaded.
template <class T>
class Asset final {
 public:
  Asset() = default;
  Asset(std::nullptr_t) {}
  Asset(std::shared_ptr<T> pointer) : pointer(std::move(pointer)) {}

  explicit operator bool() const { return pointer != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!pointer) ThrowAbsent(typeid(T));
    return *pointer;
  }

  /// Null when absent.
  T* Get() const { return pointer.get(); }
  const std::shared_ptr<T>& Shared() const { return pointer; }

  bool operator==(const Asset&) const = default;

 private:
  std::shared_ptr<T> pointer;
};

template <class T, class... Args>
Asset<T> MakeAsset(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace brinko
