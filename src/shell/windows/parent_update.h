#pragma once

#include "platform/scene/task.h"

namespace brinko {

/// Sends the parent's record behind the loading window. It saves the account when the backend
/// takes it, and otherwise has the companion say what went wrong.
Async<bool> SendParent();

}  // namespace brinko
