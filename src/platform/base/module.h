#pragma once

#include <string>

namespace brinko {

/// A function of a shared object that lies beside the program. Logs a failure and gives null when
/// that does not load. Callable from any thread.
void* LoadModuleFunction(const std::string& module, const char* function);

}  // namespace brinko
