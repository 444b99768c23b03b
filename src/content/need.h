#pragma once

namespace brinko {

/// A required asset that is absent is logged as missing. A caller with a fallback of its own asks
/// for an optional one.
enum class Need { Required, Optional };

}  // namespace brinko
