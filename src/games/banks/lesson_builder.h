#pragma once

#include "platform/scene/object.h"
#include "platform/storage/json.h"

namespace brinko {

/// Adds a template to `area` for each step of a packed lesson, in order.
void BuildLesson(const Json& lesson, Object& area);
/// Every picture that the lesson's steps may show, by the names that they look it up by.
std::vector<std::string> PicturesOf(const Json& lesson);

}  // namespace brinko
