#pragma once

namespace brinko::letter_tracing {}  // namespace brinko::letter_tracing
