#pragma once

#include <functional>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace brinko {

/// A signal that a scene can also bind. Bindings run first, in the order they were added. They are
/// copied with their object, and those that point inside it then point into the copy; listeners
/// added with `Connect` are not copied.
///
///     button.onClick.Bind(game, &Game::Answer, 2);     // in a scene or template
///     button.onClick.Connect(*this, [this] { ... });   // at run time
template <class... Args>
class Event final : public Signal<Args...> {
 public:
  /// `target` is an object or component. The method gets `bound` and then, if it takes them, the
  /// event's arguments; one that returns a task is run. Pass objects in `bound` as `Ref`s. A method
  /// that takes neither is refused where it is bound.
  template <class Target, class Method, class... Bound>
    requires std::derived_from<Target, Referable> && std::is_member_function_pointer_v<Method> &&
             (std::is_invocable_v<Method, Target&, const Bound&..., Args&...> ||
              std::is_invocable_v<Method, Target&, const Bound&...>)
  void Bind(Target& target, Method method, Bound... bound) {
    bindings.push_back({target, [method, bound...](Referable& receiver, Args&... args) {
                          auto& typed = static_cast<Target&>(receiver);
                          if constexpr (std::is_invocable_v<Method, Target&, Bound..., Args&...>) {
                            Call(typed, method, bound..., args...);
                          } else {
                            Call(typed, method, bound...);
                          }
                        }});
  }
  template <class Target, class Method, class... Bound>
    requires std::derived_from<Target, Referable> && std::is_member_function_pointer_v<Method> &&
             (std::is_invocable_v<Method, Target&, const Bound&..., Args&...> ||
              std::is_invocable_v<Method, Target&, const Bound&...>)
  void Bind(const Ref<Target>& target, Method method, Bound... bound) {
    Bind(*target, method, std::move(bound)...);
  }

  bool HasBindings() const { return !bindings.empty(); }
  void UnbindAll() { bindings.clear(); }

  void Emit(Args... args) {
    const auto snapshot = bindings;
    for (const Binding& binding : snapshot) {
      Referable* receiver = binding.receiver.Get();
      if (!receiver) continue;
      auto call = [&] { binding.call(*receiver, args...); };
      detail::CallGuarded(typeid(*receiver), call);
    }
    Signal<Args...>::Emit(args...);
  }

 private:
  struct Binding {
    Ref<Referable> receiver;
    std::function<void(Referable&, Args&...)> call;
  };

  template <class Target, class Method, class... Given>
  static void Call(Target& target, Method method, Given&... given) {
    if constexpr (std::is_same_v<std::invoke_result_t<Method, Target&, Given&...>, Task>) {
      target.Run((target.*method)(given...));
    } else {
      (target.*method)(given...);
    }
  }

  std::vector<Binding> bindings;
};

}  // namespace brinko
