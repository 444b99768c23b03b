#pragma once

#include "platform/scene/ref.h"

namespace brinko {

/// One function that a widget calls if it has been given one. Assigning replaces it, also from
/// inside the call. A copy of the object starts without it.
template <class... Args>
class Callback final {
 public:
  Callback& operator=(std::function<void(Args...)> action) {
    *function = std::move(action);
    return *this;
  }
  explicit operator bool() const { return *function != nullptr; }

  void operator()(Args... args) const {
    if (const auto action = *function) action(args...);
  }

 private:
  Uncopied<std::function<void(Args...)>> function;
};

}  // namespace brinko
