#pragma once

#include <cstddef>

namespace brinko {

/// Blocks from this size on are the system's own: each is mapped when it is taken and unmapped
/// when it is freed, its pages handed over and taken back one by one.
inline constexpr size_t kOwnBlockBytes = 256 * 1024;

/// Sets the heap up for a process that plays for hours, before its threads start: its memory is to
/// stay level all that time.
void KeepTheHeapLevel();

}  // namespace brinko
