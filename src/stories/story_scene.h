#pragma once

namespace brinko {

/// The scene "Story" and the eight stories, each an activity that opens it.
void RegisterStories();

}  // namespace brinko
