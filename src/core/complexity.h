#pragma once

namespace brinko {

/// How hard a challenge is, which decides the coins that it pays.
enum class Complexity { Low, Moderate, High };

}  // namespace brinko
