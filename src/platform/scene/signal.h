#pragma once

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/scene/ref.h"

namespace brinko {

namespace detail {

/// `Guarded` out of line, so that a signal's users need not see it: calls `call(context)`, and
/// logs what it throws as an error, naming `where`.
void CallGuarded(const std::type_info& where, void (*call)(void*), void* context);

template <class Call>
void CallGuarded(const std::type_info& where, Call& call) {
  CallGuarded(where, [](void* context) { (*static_cast<Call*>(context))(); }, &call);
}

}  // namespace detail

/// Calls its listeners in the order they connected; what one throws is logged. A lower layer
/// declares one to reach a higher layer. In a copied object it starts with no listeners.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  /// Listens until `owner` is destroyed, so the listener may capture it.
  void Connect(Referable& owner, Listener listener) {
    Add(std::make_shared<Connection>(owner, true, std::move(listener)));
  }
  /// Listens for as long as the signal lives.
  void Connect(Listener listener) {
    Add(std::make_shared<Connection>(nullptr, false, std::move(listener)));
  }

  void Disconnect(Referable& owner) {
    for (const auto& connection : *connections) {
      if (connection->owner.Get() == &owner) connection->owner = nullptr;
    }
  }
  void DisconnectAll() { connections->clear(); }

  bool HasListeners() const {
    for (const auto& connection : *connections) {
      if (connection->IsOpen()) return true;
    }
    return false;
  }

  void Emit(Args... args) {
    std::erase_if(*connections, [](const auto& connection) { return !connection->IsOpen(); });
    // A snapshot: listeners may connect and disconnect while they are called.
    const auto snapshot = *connections;
    for (const auto& connection : snapshot) {
      if (!connection->IsOpen()) continue;
      auto call = [&] { connection->listener(args...); };
      detail::CallGuarded(connection->listener.target_type(), call);
    }
  }

 private:
  struct Connection {
    Ref<Referable> owner;
    bool owned;
    Listener listener;

    bool IsOpen() const { return !owned || owner; }
  };

  /// Those whose owners are gone are let go of before the room for them grows, and not only when
  /// it fires: one that seldom does, as a change of language, would keep the listeners of every
  /// scene's objects.
  void Add(std::shared_ptr<Connection> connection) {
    if (connections->size() == connections->capacity())
      std::erase_if(*connections, [](const auto& each) { return !each->IsOpen(); });
    connections->push_back(std::move(connection));
  }

  Uncopied<std::vector<std::shared_ptr<Connection>>> connections;
};

}  // namespace brinko
