#pragma once

#include "platform/scene/find.h"

namespace brinko {

/// The base of a component `T` of which there is one: a second destroys its own object as it wakes.
/// State that needs no object is better kept in a `Service`.
template <class T>
class Singleton : public Component {
 public:
  /// Whether its object survives scene changes.
  bool isPersistent = true;

  /// Makes one when there is none.
  static T& Instance() {
    if (!instance) instance = FindComponent<T>();
    if (!instance) instance = Object::Create("Singleton_" + TypeName(typeid(T))).Add<T>();
    return *instance;
  }
  static bool Exists() { return static_cast<bool>(instance); }
  bool IsCurrentSingleton() const { return instance && instance->object == object; }

  void Wake() override {
    if (!instance) instance = static_cast<T&>(*this);
    if (!IsCurrentSingleton()) {
      object->Destroy();
    } else if (isPersistent) {
      object->KeepAcrossScenes();
    }
  }

 private:
  static inline Ref<T> instance;
};

}  // namespace brinko
