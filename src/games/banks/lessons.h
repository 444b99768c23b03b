#pragma once

#include <string_view>

namespace brinko {

/// Whether the activity is one of those that the pack has made of a lesson: see docs/lessons.md.
/// Each registers itself.
bool IsLesson(std::string_view slug);

}  // namespace brinko
