#pragma once

#include <string_view>

namespace brinko {

/// Registers an activity for each lesson that the pack has made: see docs/lessons.md.
void RegisterLessons();

bool IsLesson(std::string_view slug);

}  // namespace brinko
