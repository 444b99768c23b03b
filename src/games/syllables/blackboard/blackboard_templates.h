#pragma once

namespace brinko::blackboard {}  // namespace brinko::blackboard
