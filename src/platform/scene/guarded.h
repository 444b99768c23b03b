#pragma once

#include <exception>
#include <typeinfo>

namespace brinko {

void ReportException(const std::type_info& where, const std::exception& error);

/// Calls a script. What it throws is logged as an error, naming `where`, and goes no further.
template <class Call>
void Guarded(const std::type_info& where, Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    ReportException(where, error);
  }
}

}  // namespace brinko
