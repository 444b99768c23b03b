#pragma once

#include <cstdint>

namespace brinko {

/// A number that nothing else in the process has been given. A picture or a mesh takes a new one
/// at each change, so a kept picture of it can tell that it changed, even when the old one was
/// freed and a new one made at the same address.
uint64_t NewStamp();

}  // namespace brinko
