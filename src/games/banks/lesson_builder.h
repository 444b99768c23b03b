#pragma once

#include "platform/scene/object.h"
#include "platform/storage/json.h"

namespace brinko {

/// Adds a template to `area` for each step of a packed lesson, in order.
void BuildLesson(const Json& lesson, Object& area);

}  // namespace brinko
