/*
 * Logs a script's std::exception under the name of the type it came from and lets it go no
 * further; other thrown types pass through.
 */
#include "platform/scene/guarded.h"

#include "platform/base/errors.h"
#include "platform/base/log.h"
#include "platform/scene/signal.h"

namespace brinko {

void ReportException(const std::type_info& where, const std::exception& error) {
  LogError("{}: {}", TypeName(where), error.what());
}

namespace detail {

void CallGuarded(const std::type_info& where, void (*call)(void*), void* context) {
  Guarded(where, [&] { call(context); });
}

}  // namespace detail

}  // namespace brinko
