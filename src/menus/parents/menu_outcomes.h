#pragma once

namespace brinko {

struct RestResult;

/// Leads to the login after an expired session, or shows the maintenance window. False when the
/// request ended in neither way.
bool HandleInterruption(const RestResult& result);

}  // namespace brinko
