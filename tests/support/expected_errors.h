#pragma once

#include <string>
#include <vector>

#include "platform/base/log.h"

namespace brinko {

/// Collects logged errors and missing assets while it lives, so that they do not fail the test.
class ExpectedErrors final {
 public:
  std::vector<std::string> messages;

 private:
  LogListener listener{[this](LogLevel level, std::string_view message) {
    if (level < LogLevel::Missing) return false;
    messages.emplace_back(message);
    return true;
  }};
};

}  // namespace brinko
