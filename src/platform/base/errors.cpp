/*
 * Words the ScriptErrors thrown for absent things and bad indices.
 */
#include "platform/base/errors.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>

namespace brinko {

void ThrowAbsent(const std::type_info& type) {
  ThrowAbsent(TypeName(type));
}

void ThrowAbsent(std::string_view what) {
  throw ScriptError(fmt::format("absent {}", what));
}

// A size of 3 reads as 0..2, and an empty container as 0..-1.
void ThrowOutOfRange(long index, long size) {
  throw ScriptError(fmt::format("index {} is outside 0..{}", index, size - 1));
}

std::string TypeName(const std::type_info& type) {
  // The demangler allocates with malloc, so free must release its result; null falls back to the
  // raw name.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : type.name();
}

}  // namespace brinko
