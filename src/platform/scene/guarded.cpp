#include "platform/scene/guarded.h"

#include "platform/base/errors.h"
#include "platform/base/log.h"

namespace brinko {

void ReportException(const std::type_info& where, const std::exception& error) {
  LogError("{}: {}", TypeName(where), error.what());
}

}  // namespace brinko
