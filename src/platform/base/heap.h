#pragma once

namespace brinko {

/// Sets the heap up for a process that plays for hours, before its threads start: its memory is to
/// stay level all that time.
void KeepTheHeapLevel();

}  // namespace brinko
