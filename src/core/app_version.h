#pragma once

namespace brinko {

/// Dotted, as in "1.0.0".
extern const char kAppVersion[];

}  // namespace brinko
