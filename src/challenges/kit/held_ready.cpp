#include "challenges/kit/held_ready.h"

namespace brinko::kit {

Object& HeldReady(Object& owner) {
  constexpr std::string_view kName = "Held Ready";
  if (const Ref<Object> held = owner.Find(kName)) return *held;
  Object& held = owner.AddChild(std::string(kName));
  held.SetActive(false);
  return held;
}

}  // namespace brinko::kit
