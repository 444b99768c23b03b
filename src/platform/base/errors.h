#pragma once

#include <exception>
#include <stdexcept>
#include <string_view>
#include <typeinfo>

namespace brinko {

/// Thrown on using an absent reference or asset, or an index out of range.
class ScriptError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowAbsent(const std::type_info& type);
[[noreturn]] void ThrowAbsent(std::string_view what);
[[noreturn]] void ThrowOutOfRange(long index, long size);

/// The readable name of a type, for messages.
std::string TypeName(const std::type_info& type);

/// The element of a container at a signed index. Throws when there is none.
template <class Container>
decltype(auto) At(Container&& container, long index) {
  const auto size = static_cast<long>(std::size(container));
  if (index < 0 || index >= size) ThrowOutOfRange(index, size);
  return container[index];
}

/// The size of a container as the signed number that game rules count with.
template <class Container>
constexpr int Count(const Container& container) {
  return static_cast<int>(std::size(container));
}

}  // namespace brinko
